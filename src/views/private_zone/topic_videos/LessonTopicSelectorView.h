#pragma once

#include "platform/ViewNavigator.h"

class PLVRMultipleChoiceQuestions;

// The Learn tab's first screen (lesson videos are switched off in this edition).
class LessonTopicSelectorView : public View
{
    Q_OBJECT
public:
    explicit LessonTopicSelectorView(QWidget *parent = nullptr);

protected:
    void viewCreated() override;
    void viewActivated() override;

private:
    PLVRMultipleChoiceQuestions *app;
};
