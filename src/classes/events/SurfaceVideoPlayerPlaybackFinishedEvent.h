#pragma once

#include <QString>

// Playback stopped at the end of the video.
class SurfaceVideoPlayerPlaybackFinishedEvent
{
public:
    static inline const QString FINISHED = QStringLiteral("videoFinished");

    explicit SurfaceVideoPlayerPlaybackFinishedEvent(bool userClickedStop = false)
        : m_userClickedStop(userClickedStop)
    {
    }

    QString type() const { return FINISHED; }
    bool bubbles() const { return true; }
    bool UserClickedStop() const { return m_userClickedStop; }

private:
    bool m_userClickedStop;
};
