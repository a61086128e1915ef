#pragma once

#include "platform/ViewNavigator.h"

// What takes the player screen's place when a video has played to its end: an empty screen
// with the tab bar shown again.
class LessonTopicVideoPostPlaybackOptionsView : public View
{
    Q_OBJECT
public:
    explicit LessonTopicVideoPostPlaybackOptionsView(QWidget *parent = nullptr);
};
