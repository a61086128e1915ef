/*
 * Builds the help text of the Progress tab as five paragraphs in the constructor, then hides the
 * synchronisation paragraph if that feature is off.
 */
#include "views/private_zone/progress/SAHomeHelpView.h"

#include "StudyHost.h"
#include "TextPlaceholders.h"

#include <QLabel>

// testGroupName is const, so it is set in the initialiser list, and the first paragraph's text
// then uses it.
SAHomeHelpView::SAHomeHelpView(QWidget *parent)
    : HelpViewBase(parent)
    , testGroupName(StudyHost::TEST_GROUP_NAME)
{
    // The marker occurs once in this text, which is all that replaceFirst handles.
    lblProgressHelp = addParagraph(
        TextPlaceholders::replaceFirst(
            QStringLiteral("This screen shows how far you have come with the [TEST_GROUP_NAME] question bank. The bar "
                           "shows the questions you last answered correctly in green, those you last answered "
                           "incorrectly in red, and those you have not seen yet in grey."),
            QStringLiteral("[TEST_GROUP_NAME]"), testGroupName),
        QStringLiteral("lblProgressHelp"));
    // The three causes named here describe what Question::getForQuickTest is expected to pick, and
    // the settings are the two that SAHomeView passes to it; keep the wording in step with them.
    lblQuickTestHelp = addParagraph(
        QStringLiteral("A quick test picks questions you have not seen yet, answered incorrectly, or answered with "
                       "help. Tap the settings button next to it to choose how many questions it asks, and whether "
                       "some of them come from your My Questions list."),
        QStringLiteral("lblQuickTestHelp"));
    lblTopicTestsHelp = addParagraph(
        QStringLiteral("Until you have answered your first question, a button here takes you to the Practice tab, "
                       "where you can choose a topic to start with."),
        QStringLiteral("lblTopicTestsHelp"));
    lblSyncHelp = addParagraph(
        QStringLiteral("Synchronise to send your progress to our web service and receive the progress you made on "
                       "your other devices. You need a network connection for this. The date of the last "
                       "synchronisation shows under the bar."),
        QStringLiteral("lblSyncHelp"));
    lblLogoutHelp = addParagraph(
        QStringLiteral("Logout takes you back to the Home and Login tabs. Your progress stays stored on this device."),
        QStringLiteral("lblLogoutHelp"));
    // Hidden, the paragraph takes no room in the column.
    lblSyncHelp->setVisible(app && app->syncEnabled);
}
