#include "WebStream.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

WebStream::WebStream(QObject *parent)
    : QObject(parent)
{
}

WebStream::~WebStream()
{
    close();
}

void WebStream::close()
{
    ++m_opens; // a refusal still to come is dropped too
    m_opened = false;
    m_read = 0;
    if (m_reply) {
        QNetworkReply *reply = m_reply;
        m_reply = nullptr;
        reply->disconnect(this);
        // Not at once: this may run inside one of the reply's own notices.
        QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
        reply->deleteLater();
    }
}

void WebStream::open(const QUrl &url, const WebParameters &parameters)
{
    close();
    const quint64 openNumber = m_opens;
    // The failure comes as a step of its own.
    if (!WebRequest::isSecureAddress(url)) {
        QTimer::singleShot(0, this, [this, openNumber] {
            if (openNumber == m_opens)
                emit failed(WebRequest::NOT_HTTPS_FAULT, QNetworkReply::ProtocolUnknownError);
        });
        return;
    }
    QNetworkRequest request = WebRequest::formPost(url, m_timeoutMs, WebRequest::sharedConfiguration());
    request.setRawHeader(QByteArrayLiteral("Accept-Encoding"), QByteArrayLiteral("identity"));

    m_reply = WebRequest::sharedManager()->post(request, WebRequest::encodeForm(parameters));
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &WebStream::reply_metaDataChangedHandler);
    // Every arrival is reported: the manager's own progress notices are thinned out in time, so
    // the last bytes of a reply that then stalls would wait unread.
    connect(m_reply, &QNetworkReply::readyRead, this, &WebStream::reply_readyReadHandler);
    connect(m_reply, &QNetworkReply::finished, this, &WebStream::reply_finishedHandler);
}

QByteArray WebStream::readAvailable()
{
    if (!m_reply || !m_reply->isOpen())
        return {};
    const QByteArray bytes = m_reply->readAll();
    m_read += bytes.size();
    return bytes;
}

void WebStream::fail(const QString &text, int code)
{
    close();
    emit failed(text, code);
}

void WebStream::reply_metaDataChangedHandler()
{
    if (!m_reply || m_opened)
        return;
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        return;
    // An error page is not the file asked for.
    if (status.toInt() >= 300) {
        fail(QStringLiteral("The service answered with HTTP status %1").arg(status.toInt()), status.toInt());
        return;
    }
    m_opened = true;
    emit opened();
}

qint64 WebStream::bytesReceived() const
{
    return m_read + (m_reply && m_reply->isOpen() ? m_reply->bytesAvailable() : 0);
}

qint64 WebStream::announcedLength() const
{
    const QVariant length = m_reply ? m_reply->header(QNetworkRequest::ContentLengthHeader) : QVariant();
    return length.isValid() ? length.toLongLong() : -1;
}

void WebStream::reply_readyReadHandler()
{
    if (!m_reply || !m_opened)
        return;
    emit progress(bytesReceived(), announcedLength());
}

void WebStream::reply_finishedHandler()
{
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    if (reply->error() == QNetworkReply::OperationCanceledError || reply->error() == QNetworkReply::TimeoutError) {
        // Only the transfer timeout cancels a reply still listened to.
        fail(TIMED_OUT_FAILURE, QNetworkReply::TimeoutError);
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid() && status.toInt() >= 300) {
            fail(QStringLiteral("The service answered with HTTP status %1").arg(status.toInt()), status.toInt());
            return;
        }
        const QString text = reply->errorString();
        fail(text.isEmpty() ? QStringLiteral("The download failed") : text, int(reply->error()));
        return;
    }
    reply_metaDataChangedHandler(); // a reply without a body may finish before any header notice
    if (!m_reply)
        return;
    const qint64 length = announcedLength();
    if (length >= 0 && bytesReceived() != length) {
        fail(CUT_SHORT_FAILURE, QNetworkReply::RemoteHostClosedError);
        return;
    }
    emit completed();
}
