#pragma once

#include "views/shared/HelpViewBase.h"

// Help for a topic's video list: a title and a way back.
class LessonTopicVideoSelectorHelpView : public HelpViewBase
{
    Q_OBJECT
public:
    explicit LessonTopicVideoSelectorHelpView(QWidget *parent = nullptr);
};
