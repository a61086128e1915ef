#include "LessonTopicSelectorHelpView.h"

LessonTopicSelectorHelpView::LessonTopicSelectorHelpView(QWidget *parent)
    : HelpViewBase(parent)
{
}
