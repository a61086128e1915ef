#include "TestConsoleSummaryHelpView.h"

#include <QLabel>

TestConsoleSummaryHelpView::TestConsoleSummaryHelpView(QWidget *parent)
    : HelpViewBase(parent)
{
    lblCounts = addParagraph(
        QStringLiteral("This screen shows how many questions there are in your test, how many of them you have "
                       "answered completely, how many are incomplete and how many you have flagged for review. "
                       "A question for which you hid some incorrect answers or showed the correct answers counts "
                       "as incomplete."),
        QStringLiteral("lblCounts"));
    lblReviews = addParagraph(
        QStringLiteral("To go back to your questions, choose to review the flagged questions, the incomplete "
                       "questions or all of the questions. You can change your answers and come back here at any "
                       "time."),
        QStringLiteral("lblReviews"));
    lblEndTest = addParagraph(
        QStringLiteral("When you are happy with your answers, press End Test to see your scores. Your results are "
                       "then saved and you cannot change your answers any more."),
        QStringLiteral("lblEndTest"));
}
