#pragma once

#include <QString>

// The address played cannot be found (or opened).
class SurfaceVideoPlayerDownloadErrorEvent
{
public:
    static inline const QString DOWNLOAD_ERROR = QStringLiteral("downloadError");

    QString type() const { return DOWNLOAD_ERROR; }
    bool bubbles() const { return false; }
};
