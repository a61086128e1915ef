#include "LoginHelpView.h"

#include "PLVRMultipleChoiceQuestions.h"
#include "TextPlaceholders.h"

#include <QLabel>

LoginHelpView::LoginHelpView(QWidget *parent)
    : HelpViewBase(parent)
{
    lblThisApp = addParagraph(TextPlaceholders::replaceFirst(THIS_APP_TEXT, QStringLiteral("[TEST_GROUP_NAME]"),
                                                             PLVRMultipleChoiceQuestions::TEST_GROUP_NAME),
                              QStringLiteral("lblThisApp"));
    lblOffline = addParagraph(QStringLiteral("The first time you log in on this device you need a network connection. "
                                             "After that you can also log in without one, with the same username and "
                                             "password."),
                              QStringLiteral("lblOffline"));
    lblRemember = addParagraph(QStringLiteral("Tick \"Remember my username\" to have your username filled in next "
                                              "time. Your password is never stored in the settings."),
                               QStringLiteral("lblRemember"));
    lblSignUp = addParagraph(QStringLiteral("No account yet? Open the Sign Up tab to sign up on our web site, then "
                                            "come back here to log in."),
                             QStringLiteral("lblSignUp"));
    // Hidden, the paragraph takes no room in the column.
    // The platform is the shell's to know, not the study screens' host that the help base holds.
    const PLVRMultipleChoiceQuestions *shell = PLVRMultipleChoiceQuestions::app();
    lblSignUp->setVisible(shell && shell->isANDROID);
}
