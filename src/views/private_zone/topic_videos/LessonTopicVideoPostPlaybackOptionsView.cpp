#include "LessonTopicVideoPostPlaybackOptionsView.h"

LessonTopicVideoPostPlaybackOptionsView::LessonTopicVideoPostPlaybackOptionsView(QWidget *parent)
    : View(parent)
{
    setTitle(QStringLiteral("LessonTopicVideoPostPlaybackOptionsView"));
}
