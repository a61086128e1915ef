#pragma once

#include <QString>

// The first position was reported: the picture is ready to be shown.
class SurfaceVideoPlayerPlaybackReadyToStartEvent
{
public:
    static inline const QString READY_TO_START = QStringLiteral("videoReadyToStart");

    QString type() const { return READY_TO_START; }
    bool bubbles() const { return true; }
};
