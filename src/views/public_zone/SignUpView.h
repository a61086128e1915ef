#pragma once

#include "platform/ViewNavigator.h"

#include <QUrl>

class PLVRMultipleChoiceQuestions;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// The "Sign Up" tab's first screen (Android only): accounts are made on the web site, so it
// explains that and opens the web site's sign-up page in the system browser.
class SignUpView : public View
{
    Q_OBJECT
public:
    explicit SignUpView(QWidget *parent = nullptr);

    // The sign-up page: the web site's link redirector with "SIGN_UP_" and the group's alias.
    QUrl signUpUrl() const;

    QScrollArea *scroller1;
    QVBoxLayout *layout1;
    QLabel *lblIntro;
    QLabel *lblAfterSignUp;
    QPushButton *btnSignUp;
    QPushButton *btnHelp;

private:
    void btnSignUp_clickHandler();
    void btnHelp_clickHandler();

    PLVRMultipleChoiceQuestions *app;
};
