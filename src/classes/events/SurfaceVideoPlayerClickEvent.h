#pragma once

#include <QString>

// The video area was tapped while playing; the position then, in seconds.
class SurfaceVideoPlayerClickEvent
{
public:
    static inline const QString CLICK = QStringLiteral("clickedSurface");

    explicit SurfaceVideoPlayerClickEvent(double videoPlaybackLocation = 0)
        : m_location(videoPlaybackLocation)
    {
    }

    QString type() const { return CLICK; }
    bool bubbles() const { return false; }
    double VideoPlaybackLocation() const { return m_location; }

private:
    double m_location;
};
