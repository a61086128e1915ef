#pragma once

#include "LessonVideo.h"
#include "platform/ViewNavigator.h"

#include <QPointer>

class LessonVideoPlayer;
class StudyHost;
class QPushButton;

// Plays a video in landscape below the action bar, with the tab bar hidden and the device kept
// awake. Pushed with the LessonVideo as data. Each activation makes a lesson player and each
// deactivation releases it and undoes the orientation lock and the keep-awake; a video played
// to its end gives way to the post-playback screen.
class LessonTopicVideoPlayerView : public View
{
    Q_OBJECT
public:
    explicit LessonTopicVideoPlayerView(QWidget *parent = nullptr);

    QPushButton *btnBack;
    QPushButton *btnPlayPause;
    // Hides the picture while the video prepares: beneath the player's drawing, above the picture.
    QWidget *curtain;

    // Null while the screen is not active.
    LessonVideoPlayer *lessonVideoPlayer() const;

protected:
    void viewActivated() override;
    void viewDeactivated() override;

private:
    void releasePlayer();
    void refreshPlayPause();
    void lessonVideoPlayer_videoReadyToStartHandler();
    void lessonVideoPlayer_videoFinishedHandler();
    void lessonVideoPlayer_clickedSurfaceHandler();
    void btnBack_clickHandler();
    void btnPlayPause_clickHandler();

    StudyHost *app;
    LessonVideoPtr lessonVideo;
    QPointer<LessonVideoPlayer> m_lessonVideoPlayer;
};
