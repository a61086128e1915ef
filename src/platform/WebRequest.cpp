#include "WebRequest.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QNetworkReply>
#include <QNetworkRequest>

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

void WebRequest::abort()
{
    ++m_sends; // a refusal still to come is dropped too
    m_refusing = false;
    dropReply();
}

void WebRequest::dropReply()
{
    m_deadline.stop();
    abandonReply(m_reply, this);
}

void WebRequest::abandonReply(QPointer<QNetworkReply> &reply, const QObject *owner)
{
    QNetworkReply *abandoned = reply;
    reply = nullptr;
    if (!abandoned)
        return;
    abandoned->disconnect(owner);
    abandoned->abort();
    abandoned->deleteLater();
}

QNetworkAccessManager *WebRequest::sharedManager()
{
    static QPointer<QNetworkAccessManager> manager;
    if (!manager) {
        manager = new QNetworkAccessManager(QCoreApplication::instance());
        manager->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
        // Gone while the application object still stands: closing a pooled TLS connection on
        // the network thread looks the TLS backend up through it.
        qAddPostRoutine([] { delete manager.data(); });
    }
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

QSslConfiguration WebRequest::tlsConfiguration()
{
    return sharedConfiguration();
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

bool WebRequest::isSecureAddress(const QUrl &url)
{
    return url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

QNetworkRequest WebRequest::formPost(const QUrl &url, int timeoutMs, const QSslConfiguration &configuration)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setTransferTimeout(timeoutMs);
    request.setSslConfiguration(configuration);
    return request;
}

void WebRequest::send(const WebParameters &parameters)
{
    dropReply();
    const quint64 sendNumber = ++m_sends;
    m_refusing = false;
    // The fault is a step of its own, as any other.
    if (!isSecureAddress(m_url)) {
        m_refusing = true;
        QTimer::singleShot(0, this, [this, sendNumber] {
            if (sendNumber != m_sends)
                return; // another send came since
            m_refusing = false;
            emit faultOccurred(NOT_HTTPS_FAULT);
        });
        return;
    }
    const QNetworkRequest request =
        formPost(m_url, m_timeoutMs, m_ownConfiguration ? *m_ownConfiguration : sharedConfiguration());

    QNetworkAccessManager *manager = m_ownManager ? m_ownManager : sharedManager();
    m_reply = manager->post(request, encodeForm(parameters));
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
    // A status of 300 or more is itself an error to the network layer; below it, an error means
    // the transfer broke off and the body is not the one the server meant to send.
    if (status.isValid() && (status.toInt() >= 300 || reply->error() == QNetworkReply::NoError)) {
        emit resultReceived(status.toInt(), QString::fromUtf8(reply->readAll()));
        return;
    }
    QString text = reply->errorString();
    if (text.isEmpty())
        text = QStringLiteral("The request failed");
    emit faultOccurred(text);
}
