#pragma once

#include "platform/ViewNavigator.h"

// The "Login" tab's first screen.
class LoginView : public View
{
    Q_OBJECT
public:
    explicit LoginView(QWidget *parent = nullptr);
};
