#pragma once

#include "MediaStream.h"
#include "SoftwareVideo.h"

#include <QMediaPlayer>
#include <QPointer>
#include <QUrl>

#include <optional>
#include <utility>

class ArrivingBytesDevice;
class QAudioOutput;
class QThread;
class StreamFetch;

// The media stream on Qt Multimedia. A file address is played directly; an HTTP or HTTPS
// address is fetched by our own network client (TLS verified, as every request of the app),
// since the media backend's own client would not verify the server. The player reads the
// fetched body while it still arrives, once the video's index is there; a video whose index
// comes after its pictures plays once it has arrived whole. The player opens the body and
// seeks in it on the GUI thread, which must not wait for the network: an opening short of
// bytes is tried again later, and a seek ahead of the transfer is held until its bytes are here.
class QtMediaStream : public MediaStream
{
    Q_OBJECT
public:
    // Longest video fetched over the network.
    static constexpr qint64 MAX_FETCH_BYTES = 512LL * 1024 * 1024;
    static constexpr int FETCH_TIMEOUT_MS = 30000;
    // Bytes past the index at hand before playback starts, so that the player's opening
    // seldom needs a second try.
    static constexpr qint64 START_MARGIN_BYTES = 64 * 1024;
    // Time past a seek's moment whose bytes, by an even spread, are at hand before it is made.
    static constexpr qint64 SEEK_MARGIN_MS = 5000;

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
    void fetch_openedHandler(qint64 announcedLength);
    void fetch_arrivedHandler(qint64 bytesReceived);
    void fetch_endedHandler(bool ok);
    // Hands the device to the player once the index and a margin are there, or all of it.
    void startWhenReady(bool whole);
    // Seeks at once, or holds the seek until its bytes are surely here.
    void seekTo(qint64 ms);
    // The bytes to have before a seek to that moment while the body still arrives.
    qint64 bytesToSeek(qint64 ms) const;
    void player_playbackStateChangedHandler(QMediaPlayer::PlaybackState state);
    void player_mediaStatusChangedHandler(QMediaPlayer::MediaStatus status);
    void player_errorOccurredHandler(QMediaPlayer::Error error, const QString &text);
    void player_metaDataChangedHandler();
    void dropFetch();
    // Lets go of the fetched body once the player no longer reads it.
    void releaseDevice();
    void reportNotFound();

    QMediaPlayer m_player;
    QAudioOutput *m_audio = nullptr;
    QPointer<SoftwareVideo> m_video;
    QThread *m_fetchThread = nullptr;
    StreamFetch *m_fetch = nullptr;
    quint64 m_fetchNumber = 0;
    ArrivingBytesDevice *m_device = nullptr;
    QUrl m_fetchUrl;
    qint64 m_indexEnd = -1;
    // The bytes to have before the player is given the body; -1 until its index is seen.
    qint64 m_openingNeeds = -1;
    // A seek waiting for its bytes; -1 when none.
    qint64 m_heldSeekMs = -1;
    // The bytes a seek that found too few wants before it is made again; -1 when none.
    qint64 m_seekNeeds = -1;
    bool m_whole = false;
    // Inside the player's opening, whose error counts only if the opening is kept.
    bool m_opening = false;
    std::optional<std::pair<QMediaPlayer::Error, QString>> m_errorWhileOpening;
    bool m_sourceIsDevice = false;
    bool m_fetchFailed = false;
    // Between play() and the start it reports.
    bool m_awaitingStart = false;
    bool m_notFoundReported = false;
    bool m_wantPause = false;
    bool m_closed = false;
};
