#pragma once

#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QUrl>

class ArrivingBytesDevice;
class QNetworkAccessManager;
class QNetworkReply;

// A GET of a video's streaming address, verified as every request of the app, whose body goes
// into a device as it arrives. It runs on a thread of its own, so that the media backend may
// wait in a read of the device on any other thread (its first reads run on the GUI thread)
// while the bytes still come. Its reports reach the owner's thread queued.
class StreamFetch : public QObject
{
    Q_OBJECT
public:
    // The device must outlive the fetch.
    StreamFetch(const QUrl &url, const QSslConfiguration &tls, int timeoutMs, qint64 maxBytes,
                ArrivingBytesDevice *device);
    ~StreamFetch() override;

    // Both on the fetch's thread; after stop() nothing more is reported.
    void start();
    void stop();

signals:
    // The status (below 300) and headers arrived; -1 when no length was announced.
    void opened(qint64 announcedLength);
    void arrived(qint64 bytesReceived);
    // The body is whole (ok), or the fetch failed and the device with it.
    void ended(bool ok);

private:
    void reply_metaDataChangedHandler();
    void reply_readyReadHandler();
    void reply_finishedHandler();
    bool statusIsGood() const;
    void fail();

    const QUrl m_url;
    const QSslConfiguration m_tls;
    const int m_timeoutMs;
    const qint64 m_maxBytes;
    ArrivingBytesDevice *m_device;
    QNetworkAccessManager *m_manager = nullptr;
    QPointer<QNetworkReply> m_reply;
    qint64 m_received = 0;
    bool m_opened = false;
};
