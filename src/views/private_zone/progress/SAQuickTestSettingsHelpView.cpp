/*
 * Builds the help text as two paragraphs through addParagraph, in the order in which the settings
 * screen shows its controls, and keeps the returned labels in the public fields.
 */
#include "views/private_zone/progress/SAQuickTestSettingsHelpView.h"

#include <QLabel>

SAQuickTestSettingsHelpView::SAQuickTestSettingsHelpView(QWidget *parent)
    : HelpViewBase(parent)
{
    // The steps and limits named here are those that
    // SAQuickTestSettingsView::adjustQuickTestQuestions applies, so the two must change together.
    lblNumberOfQuestionsHelp = addParagraph(
        QStringLiteral("Use the minus and plus buttons to choose how many questions a quick test asks, in steps of "
                       "ten, from 1 up to every question in the app. When fewer questions are left to practise, the "
                       "test is shorter."),
        QStringLiteral("lblNumberOfQuestionsHelp"));
    lblIncludeMyQuestionsHelp = addParagraph(
        QStringLiteral("Tick the box to include some of the questions in your My Questions list that you last "
                       "answered correctly, so that you keep them fresh. About one question in ten comes from there."),
        QStringLiteral("lblIncludeMyQuestionsHelp"));
}
