#pragma once

#include <QString>

// The picture was fitted into the viewport again.
class SurfaceVideoPlayerRenderCompleteEvent
{
public:
    QString type() const { return QStringLiteral("renderComplete"); }
    bool bubbles() const { return false; }
};
