#include "StreamFetch.h"

#include "ArrivingBytesDevice.h"
#include "WebRequest.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

StreamFetch::StreamFetch(const QUrl &url, const QSslConfiguration &tls, int timeoutMs, qint64 maxBytes,
                         ArrivingBytesDevice *device)
    : m_url(url)
    , m_tls(tls)
    , m_timeoutMs(timeoutMs)
    , m_maxBytes(maxBytes)
    , m_device(device)
{
}

StreamFetch::~StreamFetch()
{
    stop();
}

void StreamFetch::start()
{
    if (!m_manager) {
        m_manager = new QNetworkAccessManager(this);
        m_manager->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    }
    QNetworkRequest request(m_url);
    request.setSslConfiguration(m_tls);
    request.setTransferTimeout(m_timeoutMs);
    m_reply = m_manager->get(request);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &StreamFetch::reply_metaDataChangedHandler);
    connect(m_reply, &QNetworkReply::readyRead, this, &StreamFetch::reply_readyReadHandler);
    connect(m_reply, &QNetworkReply::finished, this, &StreamFetch::reply_finishedHandler);
}

void StreamFetch::stop()
{
    WebRequest::abandonReply(m_reply, this);
}

bool StreamFetch::statusIsGood() const
{
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 200 && status < 300;
}

void StreamFetch::reply_metaDataChangedHandler()
{
    if (!m_reply || m_opened || m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isNull())
        return;
    // A redirect's own headers come first; only the final status counts.
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300 && status < 400)
        return;
    if (!statusIsGood()) {
        fail();
        return;
    }
    m_opened = true;
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    emit opened(length.isValid() ? length.toLongLong() : -1);
}

void StreamFetch::reply_readyReadHandler()
{
    if (!m_reply || !m_opened)
        return;
    const QByteArray bytes = m_reply->readAll();
    m_received += bytes.size();
    if (m_received > m_maxBytes) {
        fail();
        return;
    }
    m_device->append(bytes);
    emit arrived(m_received);
}

void StreamFetch::reply_finishedHandler()
{
    if (!m_reply)
        return;
    if (m_reply->error() != QNetworkReply::NoError || !statusIsGood()) {
        fail();
        return;
    }
    reply_metaDataChangedHandler();
    reply_readyReadHandler();
    if (!m_reply)
        return;
    WebRequest::abandonReply(m_reply, this);
    m_device->finish();
    emit ended(true);
}

void StreamFetch::fail()
{
    WebRequest::abandonReply(m_reply, this);
    m_device->fail();
    emit ended(false);
}
