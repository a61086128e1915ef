#include "LessonTopicVideoSelectorHelpView.h"

LessonTopicVideoSelectorHelpView::LessonTopicVideoSelectorHelpView(QWidget *parent)
    : HelpViewBase(parent)
{
}
