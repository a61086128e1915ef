#include "TestConsoleAnswersHelpView.h"

#include <QLabel>

TestConsoleAnswersHelpView::TestConsoleAnswersHelpView(QWidget *parent)
    : HelpViewBase(parent)
{
    lblAnswersHelp = addParagraph(
        QStringLiteral("This screen shows the questions you answered incorrectly in your test, one at a time. The "
                       "correct answers are selected and ticked; the other answers are greyed out. Nothing can be "
                       "changed here."),
        QStringLiteral("lblAnswersHelp"));
    lblMovingHelp = addParagraph(QStringLiteral("Tap Next to see the next question and Prev to go back."),
                                 QStringLiteral("lblMovingHelp"));
    lblNarrativeHelp = addParagraph(QStringLiteral("Tap Explain to read why the correct answers are correct."),
                                    QStringLiteral("lblNarrativeHelp"));
    lblResultsHelp = addParagraph(QStringLiteral("Tap Back to return to the results of your test."),
                                  QStringLiteral("lblResultsHelp"));
}
