#pragma once

#include "LessonVideo.h"

#include <QString>

// A report of the download queue about one video (or none, when all are done).
class VideoDownloadQueueEvent
{
public:
    static inline const QString DOWNLOAD_PROGRESS = QStringLiteral("DOWNLOAD_PROGRESS");
    static inline const QString DOWNLOAD_ONE_COMPLETED = QStringLiteral("DOWNLOAD_ONE_COMPLETED");
    static inline const QString DOWNLOAD_ALL_COMPLETED = QStringLiteral("DOWNLOAD_ALL_COMPLETED");
    static inline const QString DOWNLOAD_CANCELLED = QStringLiteral("DOWNLOAD_CANCELLED");
    static inline const QString DOWNLOAD_ONE_DELETED = QStringLiteral("DOWNLOAD_ONE_DELETED");

    explicit VideoDownloadQueueEvent(const QString &type, LessonVideoPtr video = nullptr, bool bubbles = false,
                                     bool cancelable = false)
        : type(type)
        , video(std::move(video))
        , bubbles(bubbles)
        , cancelable(cancelable)
    {
    }

    QString type;
    LessonVideoPtr video;
    bool bubbles;
    bool cancelable;
};
