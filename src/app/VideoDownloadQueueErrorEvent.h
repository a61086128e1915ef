#pragma once

#include <QString>

// A failure that ended all downloading: the text and code as the stream or the file writer
// reported them.
class VideoDownloadQueueErrorEvent
{
public:
    static inline const QString ERROR_NETWORK = QStringLiteral("ERROR_NETWORK");
    static inline const QString ERROR_FILE = QStringLiteral("ERROR_FILE");

    VideoDownloadQueueErrorEvent(const QString &type, const QString &text, int errorID, bool bubbles = false,
                                 bool cancelable = false)
        : type(type)
        , text(text)
        , errorID(errorID)
        , bubbles(bubbles)
        , cancelable(cancelable)
    {
    }

    QString type;
    QString text;
    int errorID;
    bool bubbles;
    bool cancelable;
};
