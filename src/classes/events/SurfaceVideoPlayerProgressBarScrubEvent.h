#pragma once

#include <QString>

// The progress strip asks for a position, in seconds.
class SurfaceVideoPlayerProgressBarScrubEvent
{
public:

    explicit SurfaceVideoPlayerProgressBarScrubEvent(double videoPlaybackLocation = 0)
        : m_location(videoPlaybackLocation)
    {
    }

    QString type() const { return QStringLiteral("scrub"); }
    bool bubbles() const { return false; }
    double VideoPlaybackLocation() const { return m_location; }

private:
    double m_location;
};
