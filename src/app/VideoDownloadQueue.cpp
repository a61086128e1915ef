#include "VideoDownloadQueue.h"

#include "AppUtils.h"
#include "LessonVideoFiles.h"
#include "StudyHost.h"
#include "platform/AppendingFileWriter.h"
#include "platform/Guard.h"
#include "platform/WebStream.h"

#include <QDateTime>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace {
bool deleteIfExists(const QString &path)
{
    return path.isEmpty() || !QFileInfo::exists(path) || QFile::remove(path);
}
} // namespace

VideoDownloadQueue::VideoDownloadQueue(QObject *parent)
    : QObject(parent)
    , m_transferTimeoutMs(WebStream::DEFAULT_TIMEOUT_MS)
    , m_streamFactory([](QObject *p) { return new WebStream(p); })
    , m_writerFactory([](QObject *p) { return new AppendingFileWriter(p); })
{
}

VideoDownloadQueue::~VideoDownloadQueue()
{
    releaseStreams();
}

int VideoDownloadQueue::addEventListener(const QString &type, EventListener listener)
{
    const int id = m_nextListenerId++;
    m_listeners[type].append({id, std::move(listener)});
    return id;
}

int VideoDownloadQueue::addErrorEventListener(const QString &type, ErrorEventListener listener)
{
    const int id = m_nextListenerId++;
    m_errorListeners[type].append({id, std::move(listener)});
    return id;
}

void VideoDownloadQueue::removeEventListener(const QString &type, int id)
{
    const auto byId = [id](const auto &entry) { return entry.first == id; };
    if (auto it = m_listeners.find(type); it != m_listeners.end())
        it->removeIf(byId);
    if (auto it = m_errorListeners.find(type); it != m_errorListeners.end())
        it->removeIf(byId);
}

namespace {
// Each listener of the moment is called, unless an earlier one removed it.
template<typename Event, typename Listeners>
void callListeners(const Event &event, Listeners &all)
{
    const auto snapshot = all.value(event.type);
    for (const auto &[id, listener] : snapshot) {
        const auto &now = all.value(event.type);
        const bool stillThere = std::any_of(now.begin(), now.end(), [id = id](const auto &e) { return e.first == id; });
        if (stillThere)
            guard("VideoDownloadQueue listener", [&] { listener(event); });
    }
}
} // namespace

void VideoDownloadQueue::dispatch(const VideoDownloadQueueEvent &event)
{
    callListeners(event, m_listeners);
}

void VideoDownloadQueue::dispatch(const VideoDownloadQueueErrorEvent &event)
{
    callListeners(event, m_errorListeners);
}

void VideoDownloadQueue::mark(LessonVideo &video, Mark mark)
{
    video.isFileQueuedForDownload = mark == Mark::Queued;
    video.isFileDownloading = mark == Mark::Downloading;
    video.isFileDownloadCancelled = false;
    video.setIsFilePresent(mark == Mark::Downloaded);
    if (mark == Mark::Downloaded)
        video.setDownloadPercentage(100);
    else if (mark == Mark::Failed || mark == Mark::NotDownloaded)
        video.setDownloadPercentage(0);
    video.refreshDownloadStatus();
}

void VideoDownloadQueue::addVideoToDownload(const LessonVideoPtr &video)
{
    if (!video || video->isFilePresent() || video->isFileDownloading || video->isFileQueuedForDownload)
        return;
    mark(*video, Mark::Queued);
    videosToDownload.append(video);
    _numberOfVideosToDownload = double(videosToDownload.size());
}

void VideoDownloadQueue::prepareDownloadList(const QList<LessonVideoPtr> &list)
{
    for (const LessonVideoPtr &video : list)
        addVideoToDownload(video);
}

void VideoDownloadQueue::removeVideoFromQueue(const LessonVideoPtr &video)
{
    if (!video)
        return;
    for (qsizetype i = 0; i < videosToDownload.size(); ++i) {
        const LessonVideoPtr entry = videosToDownload.at(i);
        if (entry->id() != video->id())
            continue;
        // The running download is known by being current, not by its flags: deleting its file
        // marks it not downloaded while it still runs.
        if (entry == _currentVideo) {
            entry->isFileDownloadCancelled = true;
            // With nothing waiting to be written no report may come (a stalled reply), so the
            // cancellation is carried out on the next turn of the event loop.
            if (!_fileStream || _fileStream->bytesPending() == 0)
                QTimer::singleShot(0, this, guarded("VideoDownloadQueue::removeVideoFromQueue", [this, entry] {
                    if (entry == _currentVideo && entry->isFileDownloadCancelled
                        && (!_fileStream || _fileStream->bytesPending() == 0))
                        carryOutCancellation();
                }));
        } else if (entry->isFileQueuedForDownload) {
            videosToDownload.removeAt(i);
            mark(*entry, Mark::NotDownloaded);
        } else {
            videosToDownload.removeAt(i);
        }
        return;
    }
}

void VideoDownloadQueue::removeAllVideosFromQueue()
{
    const QList<LessonVideoPtr> leaving = videosToDownload;
    videosToDownload.clear();
    for (const LessonVideoPtr &entry : leaving)
        if (entry->isFileDownloading || entry->isFileQueuedForDownload)
            mark(*entry, Mark::NotDownloaded);
    _currentVideo.reset();
    _currentVideoFile.clear();
    _currentVideoTempFile.clear();
    releaseStreams();
}

void VideoDownloadQueue::startDownloadingIfNotAlreadyDownloading()
{
    if (_numberOfVideosToDownload <= 0 || isDownloading())
        return;
    try {
        AppUtils::clearTempFolder();
    } catch (const FileSystemError &e) {
        fail(VideoDownloadQueueErrorEvent::ERROR_FILE, QString::fromUtf8(e.what()), int(QFileDevice::RemoveError));
        return;
    }
    startNextDownload();
}

void VideoDownloadQueue::deleteDownloadedVideo(const LessonVideoPtr &video)
{
    if (!video)
        return;
    const QString file = AppUtils::getDownloadedVideoFilePath(*video);
    if (!deleteIfExists(file))
        throw FileSystemError("Could not delete the file " + file.toStdString());
    mark(*video, Mark::NotDownloaded);
    dispatch(VideoDownloadQueueEvent(VideoDownloadQueueEvent::DOWNLOAD_ONE_DELETED, video));
}

void VideoDownloadQueue::startNextDownload()
{
    if (videosToDownload.isEmpty()) {
        dispatch(VideoDownloadQueueEvent(VideoDownloadQueueEvent::DOWNLOAD_ALL_COMPLETED));
        return;
    }
    const LessonVideoPtr video = videosToDownload.first();
    _currentVideo = video;
    try {
        _currentVideoFile = AppUtils::getDownloadedVideoFilePath(*video);
        _currentVideoTempFile = AppUtils::getTempDownloadedVideoFilePath(*video);
    } catch (const FileSystemError &e) {
        fail(VideoDownloadQueueErrorEvent::ERROR_FILE, QString::fromUtf8(e.what()), int(QFileDevice::OpenError));
        return;
    }
    if (_currentVideoFile.isEmpty() || _currentVideoTempFile.isEmpty()) {
        fail(VideoDownloadQueueErrorEvent::ERROR_FILE,
             QStringLiteral("The video's file name cannot be used: ") + video->videoUrl(), int(QFileDevice::OpenError));
        return;
    }
    _currentVideoFileSize = -1;
    _currentVideoBytesDownloaded = 0;
    _currentVideoPercentDownloaded = 0;
    _kbPerSecond = 0;
    m_replyCheck.reset();

    mark(*video, Mark::Downloading);
    dispatch(VideoDownloadQueueEvent(VideoDownloadQueueEvent::DOWNLOAD_PROGRESS, video));
    if (_currentVideo != video)
        return; // a listener emptied the queue

    // A video that was already downloaded loses its file here.
    if (!deleteIfExists(_currentVideoFile) || !deleteIfExists(_currentVideoTempFile)) {
        fail(VideoDownloadQueueErrorEvent::ERROR_FILE, QStringLiteral("Could not delete the old file of the video"),
             int(QFileDevice::RemoveError));
        return;
    }
    releaseStreams();
    createStreams();
    sendRequest();
    _fileStream->open(_currentVideoTempFile);
}

void VideoDownloadQueue::createStreams()
{
    _networkStream = m_streamFactory(this);
    _networkStream->setTimeout(m_transferTimeoutMs);
    connect(_networkStream, &WebStream::opened, this,
            guarded("VideoDownloadQueue::networkStream_open", [this] { networkStream_openHandler(); }));
    connect(_networkStream, &WebStream::progress, this,
            guarded("VideoDownloadQueue::networkStream_progress",
                    [this](qint64 loaded, qint64 total) { networkStream_progressHandler(loaded, total); }));
    connect(_networkStream, &WebStream::completed, this,
            guarded("VideoDownloadQueue::networkStream_complete", [this] { networkStream_completeHandler(); }));
    connect(_networkStream, &WebStream::failed, this,
            guarded("VideoDownloadQueue::networkStream_ioError", [this](const QString &text, int code) {
                fail(VideoDownloadQueueErrorEvent::ERROR_NETWORK, text, code);
            }));
    _fileStream = m_writerFactory(this);
    connect(_fileStream, &AppendingFileWriter::writeProgress, this,
            guarded("VideoDownloadQueue::fileStream_outputProgress",
                    [this](qint64 handed, qint64 pending) { fileStream_outputProgressHandler(handed, pending); }));
    connect(_fileStream, &AppendingFileWriter::failed, this,
            guarded("VideoDownloadQueue::fileStream_ioError", [this](const QString &text, int code) {
                fail(VideoDownloadQueueErrorEvent::ERROR_FILE, text, code);
            }));
}

void VideoDownloadQueue::sendRequest()
{
    // The credentials are those of the latest sign-in, read afresh for every download.
    StudyHost *app = StudyHost::app();
    const QString base = app ? app->VIDEO_SERVICE_BASE_URL : QString();
    const WebParameters fields{
        {QStringLiteral("Username"), app ? app->username : QString()},
        {QStringLiteral("Password"), app ? app->password : QString()},
        {QStringLiteral("VideoID"), QString::number(_currentVideo->id())},
    };
    _networkStream->open(QUrl(base + ENDPOINT), fields);
}

void VideoDownloadQueue::releaseStreams()
{
    for (QObject *stream : {static_cast<QObject *>(_networkStream.data()), static_cast<QObject *>(_fileStream.data())}) {
        if (!stream)
            continue;
        stream->disconnect(this);
        stream->deleteLater();
    }
    if (_networkStream)
        _networkStream->close();
    if (_fileStream)
        _fileStream->close();
    _networkStream = nullptr;
    _fileStream = nullptr;
}

void VideoDownloadQueue::networkStream_openHandler()
{
    _startTimeForDownloadSpeed = QDateTime::currentMSecsSinceEpoch();
    _startKbForDownloadSpeed = 0;
}

bool VideoDownloadQueue::writeToDisk()
{
    if (!_networkStream || !_fileStream)
        return true;
    const QByteArray bytes = _networkStream->readAvailable();
    m_replyCheck.add(bytes);
    if (m_replyCheck.opensADocument()) {
        refuseReply();
        return false;
    }
    if (!bytes.isEmpty())
        _fileStream->write(bytes);
    return true;
}

void VideoDownloadQueue::networkStream_progressHandler(qint64 bytesLoaded, qint64 bytesTotal)
{
    if (!_currentVideo)
        return;
    _currentVideoFileSize = double(bytesTotal);
    if (!writeToDisk())
        return;
    if (bytesTotal <= 0)
        return;
    const double loadedKb = double(bytesLoaded) / 1024.0;
    const double elapsedSeconds = double(QDateTime::currentMSecsSinceEpoch() - _startTimeForDownloadSpeed) / 1000.0;
    if (loadedKb - _startKbForDownloadSpeed <= 0 || elapsedSeconds <= 0)
        return;
    _kbPerSecond = qint32(loadedKb / elapsedSeconds);
    dispatch(VideoDownloadQueueEvent(VideoDownloadQueueEvent::DOWNLOAD_PROGRESS, _currentVideo));
}

void VideoDownloadQueue::networkStream_completeHandler()
{
    if (!_currentVideo || !_fileStream)
        return;
    if (!writeToDisk())
        return;
    // A reply that announced no length is whole when the network says it ended well.
    if (_currentVideoFileSize <= 0)
        _currentVideoFileSize = double(_fileStream->bytesHanded());
    // With nothing left to write no report would come to complete it.
    if (_fileStream->bytesPending() == 0)
        fileStream_outputProgressHandler(_fileStream->bytesHanded(), 0);
}

void VideoDownloadQueue::fileStream_outputProgressHandler(qint64 bytesHanded, qint64 bytesPending)
{
    if (!_currentVideo)
        return;
    _currentVideoBytesDownloaded = bytesHanded;
    _currentVideoPercentDownloaded =
        _currentVideoFileSize <= 0 ? 0 : qint32(qBound(0.0, double(bytesHanded) * 100.0 / _currentVideoFileSize, 100.0));
    _currentVideo->setDownloadPercentage(_currentVideoPercentDownloaded);
    _currentVideo->refreshDownloadStatus();

    if (bytesPending == 0 && double(_currentVideoBytesDownloaded) == _currentVideoFileSize) {
        if (m_replyCheck.isUnusable())
            refuseReply();
        else
            completeDownload();
    }
    else if (_currentVideo->isFileDownloadCancelled)
        carryOutCancellation();
}

void VideoDownloadQueue::completeDownload()
{
    const LessonVideoPtr video = _currentVideo;
    releaseStreams();
    mark(*video, Mark::Downloaded);
    // The partial file replaces whatever lies at the video's file.
    if (!deleteIfExists(_currentVideoFile) || !QFile::rename(_currentVideoTempFile, _currentVideoFile)) {
        fail(VideoDownloadQueueErrorEvent::ERROR_FILE,
             QStringLiteral("Could not move the downloaded video into the download folder"), int(QFileDevice::RenameError));
        return;
    }
    dispatch(VideoDownloadQueueEvent(VideoDownloadQueueEvent::DOWNLOAD_ONE_COMPLETED, video));
    if (_currentVideo != video)
        return; // a listener emptied the queue
    advance();
    startNextDownload();
}

void VideoDownloadQueue::carryOutCancellation()
{
    const LessonVideoPtr video = _currentVideo;
    releaseStreams();
    mark(*video, Mark::NotDownloaded);
    dispatch(VideoDownloadQueueEvent(VideoDownloadQueueEvent::DOWNLOAD_CANCELLED, video));
    if (_currentVideo != video)
        return;
    QFile::remove(_currentVideoTempFile);
    advance();
    startNextDownload();
}

void VideoDownloadQueue::advance()
{
    videosToDownload.removeOne(_currentVideo);
    _currentVideo.reset();
    _currentVideoFile.clear();
    _currentVideoTempFile.clear();
    _currentVideoFileSize = -1;
    _currentVideoBytesDownloaded = 0;
    _currentVideoPercentDownloaded = 0;
    _numberOfVideosDownloaded += 1;
}

void VideoDownloadQueue::fail(const QString &type, const QString &text, int code)
{
    if (_currentVideo)
        discardCurrentVideo();
    removeAllVideosFromQueue();
    dispatch(VideoDownloadQueueErrorEvent(type, text, code));
}

void VideoDownloadQueue::discardCurrentVideo()
{
    deleteIfExists(_currentVideoFile);
    QFile::remove(_currentVideoTempFile); // a failure here changes nothing
    mark(*_currentVideo, Mark::Failed);
}

void VideoDownloadQueue::refuseReply()
{
    const QString text = m_replyCheck.isEmpty() ? EMPTY_REPLY_FAILURE : NOT_A_VIDEO_FAILURE;
    releaseStreams();
    discardCurrentVideo();
    advance();
    dispatch(VideoDownloadQueueErrorEvent(VideoDownloadQueueErrorEvent::ERROR_NETWORK, text,
                                          int(QNetworkReply::UnknownContentError)));
    if (!isDownloading())
        startNextDownload();
}
