#pragma once

#include <QHash>
#include <QHttpServer>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSslCertificate>
#include <QSet>
#include <QSslKey>
#include <QString>

// A stand-in for the product's web service, served over HTTPS on the loopback address, so the
// app's sign-in, device registration and synchronisation can be exercised for real. It keeps
// everything in memory: accounts given to it, registered devices, and the progress pushed per
// account, which a pull hands to the account's other devices.
class StandInService : public QObject
{
    Q_OBJECT
public:
    struct Account
    {
        QString username;
        QString password;
        qint64 id = 0;
        QString firstName;
        QString lastName;
        QJsonValue testGroupId; // a number or text, as the service would send it
    };

    explicit StandInService(QObject *parent = nullptr);

    void addAccount(const Account &account);
    // Listens on 127.0.0.1; returns the port, 0 on failure.
    quint16 listen(const QSslCertificate &certificate, const QSslKey &key, quint16 port = 0);
    QString baseUrl() const; // "https://127.0.0.1:PORT/Remoting/"

    // The next request to `endpoint` (as "PullMcqData.ashx") gets this reply instead, once.
    void setNextReply(const QString &endpoint, int status, const QByteArray &body);
    // While on, every request to `endpoint` is read and its connection dropped unanswered (the
    // client retries a dropped request on a fresh connection, so once would not be enough).
    void setDropRequests(const QString &endpoint, bool drop);
    // The form fields of the latest request to `endpoint`.
    QMap<QString, QString> lastRequest(const QString &endpoint) const;
    int requestCount(const QString &endpoint) const;

    int storedHistoryCount() const { return int(m_history.size()); }
    int storedMockTestCount() const { return int(m_mockTests.size()); }

    static QMap<QString, QString> parseForm(const QByteArray &body);

private:
    struct Stored
    {
        qint64 serverId;
        qint64 accountId;
        qint64 deviceId;
        QJsonObject row;
    };
    struct Canned
    {
        int status;
        QByteArray body;
    };

    QHttpServerResponse handle(const QString &endpoint, const QHttpServerRequest &request);
    QHttpServerResponse getUserAccounts(const QMap<QString, QString> &form);
    QHttpServerResponse createUserDevice(const QMap<QString, QString> &form);
    QHttpServerResponse pushMcqData(const QMap<QString, QString> &form);
    QHttpServerResponse pullMcqData(const QMap<QString, QString> &form);
    // The account the request's credentials and device belong to, or -1.
    qint64 deviceAccount(const QMap<QString, QString> &form) const;
    bool credentialsMatch(const QMap<QString, QString> &form, qint64 accountId) const;

    QHttpServer m_server;
    quint16 m_port = 0;
    QList<Account> m_accounts;
    QHash<qint64, qint64> m_deviceAccounts; // device id -> account id
    qint64 m_nextDeviceId = 57;
    qint64 m_nextServerId = 1;
    QList<Stored> m_history;
    QList<Stored> m_mockTests;
    QHash<qint64, QMap<qint64, QJsonObject>> m_myQuestions; // account -> question -> state
    QHash<qint64, QJsonObject> m_caseStudy;                  // account -> latest position
    QHash<QString, Canned> m_canned;
    QSet<QString> m_drop;
    QHash<QString, QMap<QString, QString>> m_lastRequests;
    QHash<QString, int> m_requestCounts;
};
