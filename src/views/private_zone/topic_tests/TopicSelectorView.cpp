#include "TopicSelectorView.h"

#include "PLVRMultipleChoiceQuestions.h"

TopicSelectorView::TopicSelectorView(QWidget *parent)
    : View(parent)
    , app(PLVRMultipleChoiceQuestions::app())
{
    setTitle(QStringLiteral("Practice"));
}

void TopicSelectorView::viewCreated()
{
    loadData();
    app->refreshPracticeTabOnNextView = false;
}

void TopicSelectorView::viewActivated()
{
    if (app->refreshPracticeTabOnNextView) {
        loadData();
        app->refreshPracticeTabOnNextView = false;
    }
}
