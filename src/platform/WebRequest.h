#pragma once

#include <QList>
#include <QNetworkRequest>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

// Name/value pairs of a web-service request, in the order they were added.
using WebParameters = QList<QPair<QString, QString>>;

// One web-service request: a POST of form fields to a fixed address. A reply that carries an
// HTTP status is a result (status and body); a request that got no HTTP answer at all, or whose
// reply below 300 broke off before its end, is a fault. TLS is always verified; values travel
// only in the body.
class WebRequest : public QObject
{
    Q_OBJECT
public:
    static constexpr int DEFAULT_TIMEOUT_MS = 30000;
    static constexpr int DEFAULT_DEADLINE_MS = 60000;
    static inline const QString TIMED_OUT_FAULT = QStringLiteral("The request timed out");
    static inline const QString NOT_HTTPS_FAULT = QStringLiteral("The address is not a secure (https) one");

    explicit WebRequest(QObject *parent = nullptr);
    ~WebRequest() override;

    QUrl url() const { return m_url; }
    void setUrl(const QUrl &url) { m_url = url; }
    // Longest wait with nothing arriving.
    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }
    // Longest a send may take in all, however slowly the answer trickles in.
    void setDeadline(int milliseconds) { m_deadlineMs = milliseconds; }

    // Sends the pairs; a request still running is aborted first (its outcome is dropped). An
    // address that is not https is never sent to: the send ends in a fault.
    void send(const WebParameters &parameters);
    bool isRunning() const { return !m_reply.isNull() || m_refusing; }
    // Ends a running request; neither a result nor a fault follows.
    void abort();

    // The form body the pairs are sent as: every name and value percent-encoded ("+" as %2B).
    static QByteArray encodeForm(const WebParameters &parameters);

    // Certificates trusted beyond the system's, for every request of the shared manager. Set
    // before the first request: a pooled connection keeps the TLS settings it was opened with.
    static void addTrustedCertificates(const QList<QSslCertificate> &certificates);
    // What every HTTPS request of the app is verified with, lesson video streams included.
    static QSslConfiguration tlsConfiguration();
    // Lets go of a reply its owner no longer wants: no further notices reach the owner, and it
    // is stopped and deleted.
    static void abandonReply(QPointer<QNetworkReply> &reply, const QObject *owner);
    // A request that uses its own manager and TLS settings (a test of refusal, for one).
    void useOwnManager(const QSslConfiguration &configuration);

signals:
    void resultReceived(int statusCode, const QString &body);
    void faultOccurred(const QString &faultText);

private:
    friend class WebStream; // streams go through the same trusted manager
    void reply_finishedHandler();
    void deadline_timeoutHandler();
    void dropReply();
    static QNetworkAccessManager *sharedManager();
    static QSslConfiguration &sharedConfiguration();
    // Credentials must never travel in the clear: only an https address with a host is sent to.
    static bool isSecureAddress(const QUrl &url);
    // A form POST to the address, same-origin redirects only, verified with the configuration.
    static QNetworkRequest formPost(const QUrl &url, int timeoutMs, const QSslConfiguration &configuration);

    QUrl m_url;
    int m_timeoutMs = DEFAULT_TIMEOUT_MS;
    int m_deadlineMs = DEFAULT_DEADLINE_MS;
    QTimer m_deadline;
    quint64 m_sends = 0;
    bool m_refusing = false;
    QPointer<QNetworkReply> m_reply;
    QNetworkAccessManager *m_ownManager = nullptr;
    std::optional<QSslConfiguration> m_ownConfiguration;
};
