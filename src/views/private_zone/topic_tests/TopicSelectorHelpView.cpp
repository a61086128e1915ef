#include "TopicSelectorHelpView.h"

#include "StudyHost.h"

TopicSelectorHelpView::TopicSelectorHelpView(QWidget *parent)
    : HelpViewBase(parent)
{
    addParagraph(QStringLiteral("The bar at the top shows how many topics you have passed. A topic counts as passed "
                                "when you answered at least 90% of its questions correctly at your last attempt."),
                 QStringLiteral("lblPassed"));
    const bool modules = !app || app->showModuleSelector;
    addParagraph(modules ? QStringLiteral("Tap a topic to choose one of its modules, or all of them, and then the kind "
                                          "of test to take.")
                         : QStringLiteral("Tap a topic to choose the kind of test to take on it."),
                 QStringLiteral("lblTopics"));
    addParagraph(QStringLiteral("The bar of each topic shows the questions you answered correctly (green) and "
                                "incorrectly (red) at your last attempt, and those you have never seen (grey)."),
                 QStringLiteral("lblBars"));
    addParagraph(QStringLiteral("Struggling Questions starts a test at once on every question you answered "
                                "incorrectly, or had help on, when you last attempted it. My Questions starts a test "
                                "on every question in your 'My Questions' list."),
                 QStringLiteral("lblPseudoTopics"));
}
