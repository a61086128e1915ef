#include "TestConsoleHelpView.h"

#include <QLabel>

TestConsoleHelpView::TestConsoleHelpView(QWidget *parent)
    : HelpViewBase(parent)
{
    lblAnswering = addParagraph(
        QStringLiteral("Read the question, then tap the answer you think is correct. The line above the answers "
                       "tells you how many answers to select; when it asks for more than one, tap each of them."),
        QStringLiteral("lblAnswering"));
    lblMoving = addParagraph(
        QStringLiteral("Tap Next to go on to the next question and Prev to go back. Tap Review at any time to see "
                       "a summary of the test so far. On the last question, View Summary takes you to the summary."),
        QStringLiteral("lblMoving"));
    lblFlags = addParagraph(QStringLiteral("Tap Add Flag to mark a question you want to come back to; the summary "
                                           "lets you review the flagged questions."),
                            QStringLiteral("lblFlags"));
    lblMyQuestions = addParagraph(
        QStringLiteral("Tap Add to My Questions to keep a question in your own list for later practice; it is "
                       "saved at once. Tap Remove from My Questions to take it out again."),
        QStringLiteral("lblMyQuestions"));
    lblAssistance = addParagraph(
        QStringLiteral("50:50 hides some of the incorrect answers, Reveal shows the correct answers and Explain "
                       "shows an explanation of the question. A question on which you hide answers or reveal "
                       "them is not scored and counts as incomplete. These features are not available in Mock "
                       "Tests."),
        QStringLiteral("lblAssistance"));
    lblQuit = addParagraph(QStringLiteral("Tap Quit to leave the test. Your scores for the test are then not saved, "
                                          "but changes to My Questions are kept."),
                           QStringLiteral("lblQuit"));
}
