#include "WebRequest.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {
// A request body that can be read once only. Qt re-posts a request whose connection closed
// before the reply; with a body it cannot rewind, the re-post fails instead of reaching the
// server a second time (a push stored twice).
class OneShotBody : public QIODevice
{
public:
    OneShotBody(QByteArray data, QObject *parent)
        : QIODevice(parent)
        , m_data(std::move(data))
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return m_data.size() - m_position + QIODevice::bytesAvailable(); }
    bool atEnd() const override { return m_position >= m_data.size() && QIODevice::bytesAvailable() == 0; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = qMin(maxSize, m_data.size() - m_position);
        if (n <= 0)
            return m_position >= m_data.size() ? -1 : 0;
        memcpy(data, m_data.constData() + m_position, size_t(n));
        m_position += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_data;
    qint64 m_position = 0;
};
} // namespace

WebRequest::WebRequest(QObject *parent)
    : QObject(parent)
{
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, &WebRequest::deadline_timeoutHandler);
}

WebRequest::~WebRequest()
{
    dropReply();
}

void WebRequest::dropReply()
{
    m_deadline.stop();
    if (m_reply) {
        QNetworkReply *reply = m_reply;
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

QNetworkAccessManager *WebRequest::sharedManager()
{
    static QNetworkAccessManager *manager = [] {
        auto *m = new QNetworkAccessManager(QCoreApplication::instance());
        m->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
        return m;
    }();
    return manager;
}

QSslConfiguration &WebRequest::sharedConfiguration()
{
    static QSslConfiguration configuration = [] {
        QSslConfiguration c = QSslConfiguration::defaultConfiguration();
        c.setPeerVerifyMode(QSslSocket::VerifyPeer);
        return c;
    }();
    return configuration;
}

void WebRequest::addTrustedCertificates(const QList<QSslCertificate> &certificates)
{
    QSslConfiguration &c = sharedConfiguration();
    c.setCaCertificates(c.caCertificates() + certificates);
}

void WebRequest::useOwnManager(const QSslConfiguration &configuration)
{
    if (!m_ownManager) {
        m_ownManager = new QNetworkAccessManager(this);
        m_ownManager->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    }
    QSslConfiguration c = configuration;
    c.setPeerVerifyMode(QSslSocket::VerifyPeer);
    m_ownConfiguration = c;
}

QByteArray WebRequest::encodeForm(const WebParameters &parameters)
{
    QByteArray body;
    for (const auto &pair : parameters) {
        if (!body.isEmpty())
            body += '&';
        body += QUrl::toPercentEncoding(pair.first) + '=' + QUrl::toPercentEncoding(pair.second);
    }
    return body;
}

void WebRequest::send(const WebParameters &parameters)
{
    dropReply();
    const quint64 sendNumber = ++m_sends;
    m_refusing = false;
    // Credentials must never travel in the clear. The fault is a step of its own, as any other.
    if (m_url.scheme() != QLatin1String("https") || m_url.host().isEmpty()) {
        m_refusing = true;
        QTimer::singleShot(0, this, [this, sendNumber] {
            if (sendNumber != m_sends)
                return; // another send came since
            m_refusing = false;
            emit faultOccurred(NOT_HTTPS_FAULT);
        });
        return;
    }
    QNetworkRequest request(m_url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setTransferTimeout(m_timeoutMs);
    request.setSslConfiguration(m_ownConfiguration ? *m_ownConfiguration : sharedConfiguration());

    const QByteArray body = encodeForm(parameters);
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    auto *upload = new OneShotBody(body, nullptr);

    QNetworkAccessManager *manager = m_ownManager ? m_ownManager : sharedManager();
    m_reply = manager->post(request, upload);
    upload->setParent(m_reply);
    connect(m_reply, &QNetworkReply::finished, this, &WebRequest::reply_finishedHandler);
    m_deadline.start(m_deadlineMs);
}

void WebRequest::deadline_timeoutHandler()
{
    if (!m_reply)
        return;
    dropReply();
    emit faultOccurred(TIMED_OUT_FAULT);
}

void WebRequest::reply_finishedHandler()
{
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    if (!reply)
        return;
    m_deadline.stop();
    reply->deleteLater();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid()) {
        emit resultReceived(status.toInt(), QString::fromUtf8(reply->readAll()));
        return;
    }
    QString text = reply->errorString();
    if (text.isEmpty())
        text = QStringLiteral("The request failed");
    emit faultOccurred(text);
}
