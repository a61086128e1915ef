#pragma once

#include "DAL.h"

#include <memory>

// The handle every record operation takes first; it owns one DAL.
class ObjectContext
{
public:
    // Keeps the given DAL, or opens a new one (and so throws what the DAL throws).
    explicit ObjectContext(std::unique_ptr<DAL> dal = nullptr);
    void dispose();

    std::unique_ptr<DAL> dal;
};
