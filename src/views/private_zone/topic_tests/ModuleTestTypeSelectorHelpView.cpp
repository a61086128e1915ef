#include "ModuleTestTypeSelectorHelpView.h"

ModuleTestTypeSelectorHelpView::ModuleTestTypeSelectorHelpView(QWidget *parent)
    : HelpViewBase(parent)
{
    addParagraph(QStringLiteral("Full Test: every question."), QStringLiteral("lblFullTest"));
    addParagraph(QStringLiteral("Unseen Test: only the questions you have never seen."), QStringLiteral("lblUnseenTest"));
    addParagraph(QStringLiteral("Top-Up Test: the questions you have never seen, answered incorrectly or had help on "
                                "at your last attempt."),
                 QStringLiteral("lblTopUpTest"));
    addParagraph(QStringLiteral("Struggling Test: the questions you answered incorrectly or had help on at your last "
                                "attempt."),
                 QStringLiteral("lblStrugglingTest"));
    addParagraph(QStringLiteral("My Questions Test: the questions in your My Questions list. While you take a test you "
                                "can add the difficult questions to that list."),
                 QStringLiteral("lblMyQuestionsTest"));
    addParagraph(QStringLiteral("The four small bars of each row show which questions the test draws on: unseen, "
                                "helped, incorrectly answered and correctly answered. A filled bar means the test "
                                "includes them."),
                 QStringLiteral("lblBars"));
}
