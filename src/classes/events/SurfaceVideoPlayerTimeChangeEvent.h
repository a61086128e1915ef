#pragma once

#include <QString>

// The playing position changed (at a poll), or a seek asked for one; in seconds.
class SurfaceVideoPlayerTimeChangeEvent
{
public:
    static inline const QString TIME_CHANGED = QStringLiteral("timeChanged");

    explicit SurfaceVideoPlayerTimeChangeEvent(double time = 0)
        : m_time(time)
    {
    }

    QString type() const { return TIME_CHANGED; }
    bool bubbles() const { return false; }
    double time() const { return m_time; }

private:
    double m_time;
};
