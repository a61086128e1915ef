#pragma once

#include "platform/ViewNavigator.h"

// The "Other Apps" tab's first screen.
class OtherAppsView : public View
{
    Q_OBJECT
public:
    explicit OtherAppsView(QWidget *parent = nullptr);
};
