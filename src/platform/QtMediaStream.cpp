#include "QtMediaStream.h"

#include "SoftwareVideo.h"
#include "VideoOutput.h"
#include "WebRequest.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaMetaData>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <algorithm>
#include <cmath>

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
}

void QtMediaStream::play(const QString &address)
{
    if (m_closed)
        return;
    dropFetch();
    m_player.stop();
    m_awaitingStart = true;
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
    if (!m_network) {
        m_network = new QNetworkAccessManager(this);
        m_network->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    }
    QNetworkRequest request(url);
    // Trusted as the app's other requests are, so an edition's own certificate reaches streams too.
    request.setSslConfiguration(WebRequest::tlsConfiguration());
    request.setTransferTimeout(FETCH_TIMEOUT_MS);
    m_fetched.clear();
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &QtMediaStream::reply_readyReadHandler);
    connect(m_reply, &QNetworkReply::finished, this, &QtMediaStream::reply_finishedHandler);
}

void QtMediaStream::reply_readyReadHandler()
{
    if (!m_reply)
        return;
    m_fetched += m_reply->readAll();
    if (m_fetched.size() > MAX_FETCH_BYTES) {
        dropFetch();
        m_awaitingStart = false;
        emit statusReported(Status::StreamNotFound);
    }
}

void QtMediaStream::reply_finishedHandler()
{
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    m_fetched += reply->readAll();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool ok = reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
    const QUrl url = reply->url();
    m_reply = nullptr;
    reply->deleteLater();
    if (!ok || m_fetched.isEmpty()) {
        m_fetched.clear();
        m_awaitingStart = false;
        emit statusReported(Status::StreamNotFound);
        return;
    }
    delete m_buffer;
    m_buffer = new QBuffer(&m_fetched, this);
    m_buffer->open(QIODevice::ReadOnly);
    m_player.setSourceDevice(m_buffer, url);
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
    // Still fetching: the stream plays once the video has arrived.
    if (m_reply)
        return;
    m_player.play();
}

void QtMediaStream::seek(double seconds)
{
    m_player.setPosition(qint64(std::llround(std::max(0.0, seconds) * 1000)));
}

double QtMediaStream::time() const
{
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
    m_video = nullptr;
}

void QtMediaStream::attachVideo(SoftwareVideo *video)
{
    m_video = video;
    m_player.setVideoSink(video ? video->videoSink() : nullptr);
}

void QtMediaStream::dropFetch()
{
    WebRequest::abandonReply(m_reply, this);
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
    if (status == QMediaPlayer::EndOfMedia)
        emit statusReported(Status::PlayStop);
}

void QtMediaStream::player_errorOccurredHandler(QMediaPlayer::Error error, const QString &text)
{
    if (error == QMediaPlayer::NoError)
        return;
    if (error == QMediaPlayer::NetworkError) {
        emit ioErrorReported(text);
        return;
    }
    m_awaitingStart = false;
    emit statusReported(Status::StreamNotFound);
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
