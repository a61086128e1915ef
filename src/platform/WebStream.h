#pragma once

#include "WebRequest.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

class QNetworkReply;

// A POST of form fields whose reply body is read piece by piece as it arrives, for replies too
// big to hold in memory. It goes through the same trusted manager and TLS settings as
// WebRequest. An HTTP status of 300 or more, a reply cut short of its announced length and a
// transfer that stalls are failures, as is an address that is not https.
class WebStream : public QObject
{
    Q_OBJECT
public:
    static constexpr int DEFAULT_TIMEOUT_MS = 30000;
    static inline const QString TIMED_OUT_FAILURE = QStringLiteral("The download timed out");
    static inline const QString CUT_SHORT_FAILURE = QStringLiteral("The download was cut short");

    explicit WebStream(QObject *parent = nullptr);
    ~WebStream() override;

    // Longest wait with nothing arriving.
    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }

    // Sends the pairs (a running request is closed first); the reply body is asked for in its
    // own encoding, never compressed, so the reported lengths are the file's.
    virtual void open(const QUrl &url, const WebParameters &parameters);
    // The bytes that have arrived since the last read.
    virtual QByteArray readAvailable();
    // Ends the request; nothing more is reported.
    virtual void close();
    bool isOpen() const { return !m_reply.isNull(); }

signals:
    // The reply's status and headers arrived, with a status below 300.
    void opened();
    // Bytes of the body received so far and the announced length (-1 when none was).
    void progress(qint64 bytesLoaded, qint64 bytesTotal);
    // The whole body arrived.
    void completed();
    // Nothing more follows. The code is the HTTP status, or the network error's number.
    void failed(const QString &text, int code);

private:
    void reply_metaDataChangedHandler();
    void reply_readyReadHandler();
    qint64 bytesReceived() const;
    qint64 announcedLength() const;
    void reply_finishedHandler();
    void fail(const QString &text, int code);

    int m_timeoutMs = DEFAULT_TIMEOUT_MS;
    QPointer<QNetworkReply> m_reply;
    bool m_opened = false;
    qint64 m_read = 0;
    quint64 m_opens = 0;
};
