#pragma once

#include "MediaStream.h"
#include "SoftwareVideo.h"

#include <QBuffer>
#include <QMediaPlayer>
#include <QPointer>

class QAudioOutput;
class QNetworkAccessManager;
class QNetworkReply;

// The media stream on Qt Multimedia. A file address is played directly; an HTTP or HTTPS
// address is fetched by our own network client (TLS verified, as every request of the app)
// and played from memory once it has arrived, since the media backend's own client would not
// verify the server.
class QtMediaStream : public MediaStream
{
    Q_OBJECT
public:
    // Longest video fetched over the network.
    static constexpr qint64 MAX_FETCH_BYTES = 512LL * 1024 * 1024;
    static constexpr int FETCH_TIMEOUT_MS = 30000;

    explicit QtMediaStream(QObject *parent = nullptr);
    ~QtMediaStream() override;

    void play(const QString &address) override;
    void pause() override;
    void resume() override;
    void seek(double seconds) override;
    double time() const override;
    void close() override;
    void attachVideo(SoftwareVideo *video) override;

private:
    void fetch(const QUrl &url);
    void reply_readyReadHandler();
    void reply_finishedHandler();
    void player_playbackStateChangedHandler(QMediaPlayer::PlaybackState state);
    void player_mediaStatusChangedHandler(QMediaPlayer::MediaStatus status);
    void player_errorOccurredHandler(QMediaPlayer::Error error, const QString &text);
    void player_metaDataChangedHandler();
    void dropFetch();

    QMediaPlayer m_player;
    QAudioOutput *m_audio = nullptr;
    QPointer<SoftwareVideo> m_video;
    QNetworkAccessManager *m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_fetched;
    QBuffer *m_buffer = nullptr;
    // Between play() and the start it reports.
    bool m_awaitingStart = false;
    bool m_wantPause = false;
    bool m_closed = false;
};
