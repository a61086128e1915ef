#pragma once

#include "views/shared/HelpViewBase.h"

// Help for the Login screen. The sign-up paragraph shows only on Android, where the Sign Up
// tab exists.
class LoginHelpView : public HelpViewBase
{
    Q_OBJECT
public:
    explicit LoginHelpView(QWidget *parent = nullptr);

    static inline const QString THIS_APP_TEXT = QStringLiteral(
        "This app helps you prepare for the multiple-choice part of the [TEST_GROUP_NAME] theory test. "
        "Log in with the username and password of the account you made on our web site.");

    QLabel *lblThisApp;
    QLabel *lblOffline;
    QLabel *lblRemember;
    QLabel *lblSignUp;
};
