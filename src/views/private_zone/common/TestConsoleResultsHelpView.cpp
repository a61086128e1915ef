#include "TestConsoleResultsHelpView.h"

#include "StudyHost.h"

#include <QLabel>

TestConsoleResultsHelpView::TestConsoleResultsHelpView(QWidget *parent)
    : HelpViewBase(parent)
{
    lblScoreHelp = addParagraph(
        QStringLiteral("This screen shows how you did in the test you have just finished. The bar shows the "
                       "questions you answered correctly in green, those you answered incorrectly in red, and those "
                       "you did not fully answer in grey. A question on which you hid answers or revealed them "
                       "counts as not fully answered. After a mock test it also tells you whether you passed."),
        QStringLiteral("lblScoreHelp"));
    lblMyQuestionsHelp = addParagraph(
        QStringLiteral("Add to My Questions puts the questions you answered incorrectly, or with help, into your My "
                       "Questions list. Remove from My Questions takes the questions you answered correctly out of "
                       "it. Update My Questions does both at once. Each of these can be done once per test."),
        QStringLiteral("lblMyQuestionsHelp"));
    lblReviewHelp = addParagraph(
        QStringLiteral("Review Incorrect Answers shows each question you answered incorrectly with its correct "
                       "answers ticked."),
        QStringLiteral("lblReviewHelp"));
    lblSyncHelp = addParagraph(
        QStringLiteral("Synchronise Progress sends your results to our web service and receives the progress you "
                       "made on your other devices. You need a network connection for this."),
        QStringLiteral("lblSyncHelp"));
    lblDoneHelp = addParagraph(
        QStringLiteral("Done, at the foot of the screen, takes you back to the screen from which you started the test."),
        QStringLiteral("lblDoneHelp"));
    // Hidden, the paragraph takes no room in the column.
    lblSyncHelp->setVisible(app && app->syncEnabled);
}
