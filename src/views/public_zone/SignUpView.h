#pragma once

#include "platform/ViewNavigator.h"

// The "Sign Up" tab's first screen.
class SignUpView : public View
{
    Q_OBJECT
public:
    explicit SignUpView(QWidget *parent = nullptr);
};
