#pragma once

#include "views/shared/HelpViewBase.h"

// Help for the Sign Up screen: a fixed text.
class SignUpHelpView : public HelpViewBase
{
    Q_OBJECT
public:
    explicit SignUpHelpView(QWidget *parent = nullptr);

    QLabel *lblSignUp;
    QLabel *lblLogin;
};
