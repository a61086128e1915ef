#pragma once

#include "platform/ViewNavigator.h"

// The test summary: for now only its place in the road from the console.
class TestConsoleSummaryView : public View
{
    Q_OBJECT
public:
    explicit TestConsoleSummaryView(QWidget *parent = nullptr);
};
