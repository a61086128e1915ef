#pragma once

#include "LessonVideo.h"
#include "VideoDownloadQueueErrorEvent.h"
#include "VideoDownloadQueueEvent.h"
#include "VideoReplyCheck.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class AppendingFileWriter;
class WebStream;

// The app-wide queue of lesson-video downloads, one at a time, from the video service into the
// download folder. Each reply is streamed into a partial file in the temporary folder and moved
// onto the video's file once the writer reports every byte written. The queue keeps the flags,
// percentage and status of the very records it is given. Listeners are added by event type and
// called at once, while the queue's work is under way; what a listener throws stays with it.
class VideoDownloadQueue : public QObject
{
    Q_OBJECT
public:
    using EventListener = std::function<void(const VideoDownloadQueueEvent &)>;
    using ErrorEventListener = std::function<void(const VideoDownloadQueueErrorEvent &)>;
    // Makers of the stream and the writer of each download (a test hands in its own).
    using StreamFactory = std::function<WebStream *(QObject *parent)>;
    using WriterFactory = std::function<AppendingFileWriter *(QObject *parent)>;

    static inline const QString ENDPOINT = QStringLiteral("GetLessonVideoFile.ashx");
    // Network failures of a reply that arrived whole but is not the video.
    static inline const QString EMPTY_REPLY_FAILURE = QStringLiteral("The video service sent an empty reply instead of the video");
    static inline const QString NOT_A_VIDEO_FAILURE = QStringLiteral("The video service sent a web page instead of the video");

    explicit VideoDownloadQueue(QObject *parent = nullptr);
    ~VideoDownloadQueue() override;

    // Each returns an id for removeEventListener.
    int addEventListener(const QString &type, EventListener listener);
    int addErrorEventListener(const QString &type, ErrorEventListener listener);
    void removeEventListener(const QString &type, int id);

    double numberOfVideosToDownload() const { return _numberOfVideosToDownload; }
    double numberOfVideosDownloaded() const { return _numberOfVideosDownloaded; }
    qint32 currentVideoPercentDownloaded() const { return _currentVideoPercentDownloaded; }
    qint32 kbPerSecond() const { return _kbPerSecond; }
    bool isDownloading() const { return _currentVideo != nullptr; }
    const QList<LessonVideoPtr> &queuedVideos() const { return videosToDownload; }

    void addVideoToDownload(const LessonVideoPtr &video);
    void prepareDownloadList(const QList<LessonVideoPtr> &list);
    // The downloading video is cancelled at the writer's next report, or at once when nothing
    // is waiting to be written.
    void removeVideoFromQueue(const LessonVideoPtr &video);
    void removeAllVideosFromQueue();
    void startDownloadingIfNotAlreadyDownloading();
    // Throws FileSystemError when the file is there and cannot be deleted.
    void deleteDownloadedVideo(const LessonVideoPtr &video);

    // Longest a download may go with nothing arriving.
    void setTransferTimeout(int milliseconds) { m_transferTimeoutMs = milliseconds; }
    void setStreamFactory(StreamFactory factory) { m_streamFactory = std::move(factory); }
    void setWriterFactory(WriterFactory factory) { m_writerFactory = std::move(factory); }

private:
    enum class Mark { Queued, Downloading, Downloaded, Failed, NotDownloaded };
    static void mark(LessonVideo &video, Mark mark);

    void startNextDownload();
    // The download's network and file streams, each with its handlers.
    void createStreams();
    void sendRequest();
    // False when the bytes showed that the reply is not the video (the queue has gone on).
    bool writeToDisk();
    void advance();
    void releaseStreams();
    void carryOutCancellation();
    void completeDownload();
    void fail(const QString &type, const QString &text, int code);
    // The running video's files go and it is marked failed.
    void discardCurrentVideo();
    // A reply that is not the video fails its video alone; the queue goes on with the next.
    void refuseReply();

    void networkStream_openHandler();
    void networkStream_progressHandler(qint64 bytesLoaded, qint64 bytesTotal);
    void networkStream_completeHandler();
    void fileStream_outputProgressHandler(qint64 bytesHanded, qint64 bytesPending);

    void dispatch(const VideoDownloadQueueEvent &event);
    void dispatch(const VideoDownloadQueueErrorEvent &event);

    double _numberOfVideosToDownload = 0;
    double _numberOfVideosDownloaded = 0;
    LessonVideoPtr _currentVideo;
    QString _currentVideoFile;
    QString _currentVideoTempFile;
    double _currentVideoFileSize = -1;
    qint64 _currentVideoBytesDownloaded = 0; // 64 bits: a file over 2 GiB must still complete
    qint32 _currentVideoPercentDownloaded = 0;
    QPointer<WebStream> _networkStream;
    QPointer<AppendingFileWriter> _fileStream;
    qint64 _startTimeForDownloadSpeed = 0;
    double _startKbForDownloadSpeed = 0;
    qint32 _kbPerSecond = 0;
    QList<LessonVideoPtr> videosToDownload;
    VideoReplyCheck m_replyCheck;

    int m_transferTimeoutMs;
    StreamFactory m_streamFactory;
    WriterFactory m_writerFactory;
    int m_nextListenerId = 1;
    QHash<QString, QList<std::pair<int, EventListener>>> m_listeners;
    QHash<QString, QList<std::pair<int, ErrorEventListener>>> m_errorListeners;
};
