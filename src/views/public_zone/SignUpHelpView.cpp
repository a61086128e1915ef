#include "SignUpHelpView.h"

SignUpHelpView::SignUpHelpView(QWidget *parent)
    : HelpViewBase(parent)
{
    lblSignUp = addParagraph(QStringLiteral("Accounts are made on our web site, not in the app. The sign-up button "
                                            "opens the sign-up page in your browser."),
                             QStringLiteral("lblSignUp"));
    lblLogin = addParagraph(QStringLiteral("When you have your username and password, open the Login tab and log in. "
                                           "Your progress then follows you to every device you log in on."),
                            QStringLiteral("lblLogin"));
}
