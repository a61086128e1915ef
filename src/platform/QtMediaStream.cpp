#include "QtMediaStream.h"

#include "ArrivingBytesDevice.h"
#include "Mp4Opening.h"
#include "SoftwareVideo.h"
#include "StreamFetch.h"
#include "VideoOutput.h"
#include "WebRequest.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaMetaData>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

QtMediaStream::QtMediaStream(QObject *parent)
    : MediaStream(parent)
{
    // Without an audio device an audio output would fail the whole player.
    if (!QMediaDevices::audioOutputs().isEmpty()) {
        m_audio = new QAudioOutput(this);
        m_player.setAudioOutput(m_audio);
    }
    connect(&m_player, &QMediaPlayer::playbackStateChanged, this, &QtMediaStream::player_playbackStateChangedHandler);
    connect(&m_player, &QMediaPlayer::mediaStatusChanged, this, &QtMediaStream::player_mediaStatusChangedHandler);
    connect(&m_player, &QMediaPlayer::errorOccurred, this, &QtMediaStream::player_errorOccurredHandler);
    connect(&m_player, &QMediaPlayer::metaDataChanged, this, &QtMediaStream::player_metaDataChangedHandler);
}

QtMediaStream::~QtMediaStream()
{
    close();
    if (m_fetchThread) {
        m_fetchThread->quit();
        m_fetchThread->wait();
    }
}

void QtMediaStream::play(const QString &address)
{
    if (m_closed)
        return;
    dropFetch();
    m_player.stop();
    releaseDevice();
    m_awaitingStart = true;
    m_notFoundReported = false;
    const QUrl url(address);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        fetch(url);
        return;
    }
    m_player.setSource(url.isRelative() ? QUrl::fromLocalFile(address) : url);
    m_player.play();
}

void QtMediaStream::fetch(const QUrl &url)
{
    if (!m_fetchThread) {
        m_fetchThread = new QThread(this);
        m_fetchThread->setObjectName(QStringLiteral("QtMediaStream fetch"));
        m_fetchThread->start();
    }
    m_fetchUrl = url;
    m_indexEnd = -1;
    m_openingNeeds = -1;
    m_heldSeekMs = -1;
    m_seekNeeds = -1;
    m_whole = false;
    m_fetchFailed = false;
    m_device = new ArrivingBytesDevice(FETCH_TIMEOUT_MS, this);
    m_device->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    // Trusted as the app's other requests are, so an edition's own certificate reaches streams too.
    m_fetch = new StreamFetch(url, WebRequest::tlsConfiguration(), FETCH_TIMEOUT_MS, MAX_FETCH_BYTES, m_device);
    m_fetch->moveToThread(m_fetchThread);
    // A report queued before its fetch was dropped still comes (disconnecting does not take it
    // back), so each is taken only from the fetch that is current.
    const quint64 number = ++m_fetchNumber;
    auto current = [this, number] { return m_fetch && number == m_fetchNumber; };
    connect(m_fetch, &StreamFetch::opened, this, [this, current](qint64 length) {
        if (current())
            fetch_openedHandler(length);
    });
    connect(m_fetch, &StreamFetch::arrived, this, [this, current](qint64 received) {
        if (current())
            fetch_arrivedHandler(received);
    });
    connect(m_fetch, &StreamFetch::ended, this, [this, current](bool ok) {
        if (current())
            fetch_endedHandler(ok);
    });
    QMetaObject::invokeMethod(m_fetch, &StreamFetch::start);
}

void QtMediaStream::fetch_openedHandler(qint64 announcedLength)
{
    if (m_device)
        m_device->setAnnouncedLength(announcedLength);
}

void QtMediaStream::fetch_arrivedHandler(qint64)
{
    startWhenReady(false);
    if (m_heldSeekMs >= 0)
        seekTo(m_heldSeekMs);
}

void QtMediaStream::fetch_endedHandler(bool ok)
{
    if (!m_device)
        return;
    if (ok && m_device->arrivedLength() > 0) {
        m_whole = true;
        startWhenReady(true);
        if (m_heldSeekMs >= 0)
            seekTo(m_heldSeekMs);
        return;
    }
    // Cut short while playing: the player would take the cut for the video's end.
    m_fetchFailed = true;
    reportNotFound();
}

void QtMediaStream::startWhenReady(bool whole)
{
    if (m_sourceIsDevice || !m_device)
        return;
    if (!whole) {
        // Without its length the player could not find the body's end while it still arrives.
        if (m_device->announcedLength() < 0)
            return;
        if (m_openingNeeds < 0) {
            m_indexEnd = Mp4Opening::indexEnd(*m_device);
            if (m_indexEnd < 0)
                return;
            m_openingNeeds = m_indexEnd + START_MARGIN_BYTES;
        }
        if (m_device->arrivedLength() < m_openingNeeds)
            return;
    }
    // The player opens the body here, on the GUI thread, whose reads never wait: an opening
    // that wanted bytes still on their way is taken back and tried again once they are here.
    m_device->takeRefusedRead();
    m_errorWhileOpening.reset();
    m_opening = true;
    m_player.setSourceDevice(m_device, m_fetchUrl);
    m_opening = false;
    const qint64 refused = m_device->takeRefusedRead();
    if (refused >= 0 && !whole) {
        m_player.setSource(QUrl());
        m_openingNeeds = refused + START_MARGIN_BYTES;
        return;
    }
    m_sourceIsDevice = true;
    if (m_errorWhileOpening) {
        const auto [error, text] = *std::exchange(m_errorWhileOpening, std::nullopt);
        player_errorOccurredHandler(error, text);
        return;
    }
    m_player.play();
    if (m_wantPause)
        m_player.pause();
}

void QtMediaStream::pause()
{
    m_wantPause = true;
    m_player.pause();
}

void QtMediaStream::resume()
{
    m_wantPause = false;
    // Still fetching the opening: the stream plays once it has arrived.
    if (m_device && !m_sourceIsDevice)
        return;
    m_player.play();
}

void QtMediaStream::seek(double seconds)
{
    m_seekNeeds = -1;
    seekTo(qint64(std::llround(std::max(0.0, seconds) * 1000)));
}

void QtMediaStream::seekTo(qint64 ms)
{
    const bool arriving = m_device && m_sourceIsDevice && !m_whole;
    // The player's seek reads on this thread: a moment whose bytes may not be here yet waits
    // for them, and so does one while the player waits in a read (it holds its own lock).
    if (arriving && (m_device->arrivedLength() < bytesToSeek(ms) || m_device->isReadWaiting())) {
        m_heldSeekMs = ms;
        return;
    }
    m_heldSeekMs = -1;
    if (arriving)
        m_device->takeRefusedRead();
    m_player.setPosition(ms);
    // The spread was wrong: the seek is made again once the bytes it wanted are here.
    const qint64 refused = arriving ? m_device->takeRefusedRead() : -1;
    if (refused >= 0) {
        m_heldSeekMs = ms;
        m_seekNeeds = refused + START_MARGIN_BYTES;
    }
}

qint64 QtMediaStream::bytesToSeek(qint64 ms) const
{
    const qint64 duration = m_player.duration();
    const qint64 length = m_device ? m_device->announcedLength() : -1;
    const qint64 media = length - m_indexEnd;
    if (duration <= 0 || m_indexEnd < 0 || media <= 0)
        return std::numeric_limits<qint64>::max();
    // As if the media data were spread evenly over the video's time, with some seconds' worth
    // more, as it is not.
    const qint64 at = m_indexEnd + (media * std::min(ms + SEEK_MARGIN_MS, duration)) / duration;
    return std::max(std::min(at + START_MARGIN_BYTES, length), m_seekNeeds);
}

double QtMediaStream::time() const
{
    if (m_heldSeekMs >= 0)
        return m_heldSeekMs / 1000.0;
    return m_player.position() / 1000.0;
}

void QtMediaStream::close()
{
    if (m_closed)
        return;
    m_closed = true;
    dropFetch();
    m_player.stop();
    m_player.setVideoOutput(nullptr);
    m_player.setSource(QUrl());
    releaseDevice();
    m_heldSeekMs = -1;
    m_video = nullptr;
}

void QtMediaStream::attachVideo(SoftwareVideo *video)
{
    m_video = video;
    m_player.setVideoSink(video ? video->videoSink() : nullptr);
}

void QtMediaStream::dropFetch()
{
    StreamFetch *fetch = std::exchange(m_fetch, nullptr);
    if (fetch) {
        disconnect(fetch, nullptr, this, nullptr);
        // Stopped on its own thread, where its reply lives; after it nothing more is reported.
        QMetaObject::invokeMethod(fetch, [fetch] { delete fetch; }, Qt::BlockingQueuedConnection);
    }
    // A read waiting for bytes gives up, so that the player can stop.
    if (m_device)
        m_device->fail();
}

void QtMediaStream::releaseDevice()
{
    if (!m_device)
        return;
    if (m_sourceIsDevice)
        m_player.setSource(QUrl());
    m_sourceIsDevice = false;
    delete std::exchange(m_device, nullptr);
}

void QtMediaStream::reportNotFound()
{
    m_awaitingStart = false;
    if (m_notFoundReported)
        return;
    m_notFoundReported = true;
    emit statusReported(Status::StreamNotFound);
}

void QtMediaStream::player_playbackStateChangedHandler(QMediaPlayer::PlaybackState state)
{
    if (state == QMediaPlayer::PlayingState && m_awaitingStart) {
        m_awaitingStart = false;
        emit statusReported(Status::PlayStart);
    }
}

void QtMediaStream::player_mediaStatusChangedHandler(QMediaPlayer::MediaStatus status)
{
    if (status == QMediaPlayer::EndOfMedia && !m_fetchFailed)
        emit statusReported(Status::PlayStop);
}

void QtMediaStream::player_errorOccurredHandler(QMediaPlayer::Error error, const QString &text)
{
    if (error == QMediaPlayer::NoError)
        return;
    if (m_opening) {
        m_errorWhileOpening = {error, text};
        return;
    }
    if (error == QMediaPlayer::NetworkError) {
        emit ioErrorReported(text);
        return;
    }
    reportNotFound();
}

void QtMediaStream::player_metaDataChangedHandler()
{
    QSize size = m_player.metaData().value(QMediaMetaData::Resolution).toSize();
    const QList<QMediaMetaData> tracks = m_player.videoTracks();
    if (size.isEmpty() && !tracks.isEmpty())
        size = tracks.value(std::max(0, m_player.activeVideoTrack())).value(QMediaMetaData::Resolution).toSize();
    if (m_player.metaData().isEmpty() && size.isEmpty())
        return;
    if (m_video && !size.isEmpty())
        m_video->setVideoSize(size);
    emit metadataReceived();
}
