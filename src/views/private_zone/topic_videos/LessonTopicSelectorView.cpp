#include "LessonTopicSelectorView.h"

#include "PLVRMultipleChoiceQuestions.h"

LessonTopicSelectorView::LessonTopicSelectorView(QWidget *parent)
    : View(parent)
    , app(PLVRMultipleChoiceQuestions::app())
{
    setTitle(QStringLiteral("Learn"));
}

void LessonTopicSelectorView::viewCreated()
{
    app->refreshLearnTabOnNextView = false;
}

void LessonTopicSelectorView::viewActivated()
{
    app->refreshLearnTabOnNextView = false;
}
