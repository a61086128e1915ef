#pragma once

#include "views/shared/HelpViewBase.h"

// Help for the Learn tab's first screen and the video screen: a title and a way back.
class LessonTopicSelectorHelpView : public HelpViewBase
{
    Q_OBJECT
public:
    explicit LessonTopicSelectorHelpView(QWidget *parent = nullptr);
};
