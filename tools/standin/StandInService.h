#pragma once

#include <QHash>
#include <QHttpServer>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QVariant>

#include <memory>
#include <utility>

struct sqlite3;

// A stand-in for the product's web service, served over HTTPS on the loopback address, so the
// app's sign-in, device registration and synchronisation can be exercised for real. Accounts,
// registered devices and the progress pushed per account (which a pull hands to the account's
// other devices) live in its own SQLite file, or in memory when no file is given.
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

    // Longest request taken, headers and body: a push carries the state of every question of the
    // bank, far below this.
    static constexpr qint64 MAX_REQUEST_BYTES = 8 * 1024 * 1024;

    // Opens (creating if need be) the data file; throws std::runtime_error when it cannot.
    explicit StandInService(const QString &dataFile = QString(), QObject *parent = nullptr);
    ~StandInService() override;

    // Accounts, one a line: "username:password:id:firstName:lastName[:testGroupId]" (the group
    // 22 when left out); empty lines and lines starting with "#" are skipped. Throws
    // std::runtime_error naming the line, never its text, which holds a password.
    static QList<Account> parseAccounts(const QString &lines);

    // Adds the account, or replaces the one with its id.
    void addAccount(const Account &account);
    // Listens on 127.0.0.1; returns the port, 0 on failure.
    quint16 listen(const QSslCertificate &certificate, const QSslKey &key, quint16 port = 0);
    QString baseUrl() const; // "https://127.0.0.1:PORT/Remoting/"

    // Lesson videos, at "GetLessonVideoFile.ashx" under videoBaseUrl(): a POST with the form
    // fields Username, Password and VideoID downloads one for an account whose credentials
    // match; a GET with "?VideoID=" streams it without credentials. The reply is the file,
    // its length announced, read piece by piece. setNextReply and setReplyDelay apply too.
    QString videoBaseUrl() const; // "https://127.0.0.1:PORT/Learning/Educational Videos/API/1.0/"
    void addVideoFile(qint64 videoId, const QString &filePath);
    enum class CutShort { Drop, Stall };
    // Each video reply still announces the whole length but sends only `bytes` of the file,
    // then drops the connection or holds it open, silent; a negative count ends it.
    void setVideoCutShort(qint64 bytes, CutShort how = CutShort::Drop);
    // Each video reply sends no faster than this, as over a slow line; 0 (as at first) is no limit.
    void setVideoBytesPerSecond(qint64 bytesPerSecond);

    using Headers = QList<std::pair<QByteArray, QByteArray>>;
    // A cap of its own (a test's, to send little over it).
    void setMaxRequestBytes(qint64 bytes);
    // The next request to `endpoint` (as "PullMcqData.ashx") gets this reply instead, once; its
    // headers take the place of the default ones of the same name (the text/plain type).
    void setNextReply(const QString &endpoint, int status, const QByteArray &body, const Headers &headers = {});
    // While on, every request to `endpoint` is read and its connection dropped unanswered (the
    // client retries a dropped request on a fresh connection, so once would not be enough).
    void setDropRequests(const QString &endpoint, bool drop);
    // Every request to `endpoint` is handled at once but answered only after this long; 0 ends it.
    void setReplyDelay(const QString &endpoint, int milliseconds);
    // The form fields of the latest request to `endpoint`.
    QMap<QString, QString> lastRequest(const QString &endpoint) const;
    int requestCount(const QString &endpoint) const;

    int storedHistoryCount() const;
    int storedMockTestCount() const;

    static QMap<QString, QString> parseForm(const QByteArray &body);

private:
    struct Canned
    {
        int status;
        QByteArray body;
        Headers headers;
    };
    using Row = QList<QVariant>;
    using Bindings = QList<std::pair<const char *, QVariant>>;

    // Runs one statement with every value bound by name; throws std::runtime_error on failure.
    QList<Row> run(const char *sql, const Bindings &bindings = {}) const;
    void createSchema();

    QHttpServerResponse handle(const QString &endpoint, const QHttpServerRequest &request);
    void serveVideo(const QHttpServerRequest &request, QHttpServerResponder &&responder);
    bool videoCredentialsMatch(const QMap<QString, QString> &form) const;
    QHttpServerResponse getUserAccounts(const QMap<QString, QString> &form);
    QHttpServerResponse createUserDevice(const QMap<QString, QString> &form);
    QHttpServerResponse pushMcqData(const QMap<QString, QString> &form);
    QHttpServerResponse pullMcqData(const QMap<QString, QString> &form);
    // The account the request's credentials and device belong to, or -1.
    qint64 deviceAccount(const QMap<QString, QString> &form) const;
    bool credentialsMatch(const QMap<QString, QString> &form, qint64 accountId) const;
    int uploadCount(const char *kind) const;

    QHttpServer m_server;
    quint16 m_port = 0;
    QPointer<QObject> m_listener;
    qint64 m_maxRequestBytes = MAX_REQUEST_BYTES;
    sqlite3 *m_db = nullptr;
    QHash<QString, Canned> m_canned;
    QSet<QString> m_drop;
    QHash<QString, int> m_delays;
    QHash<QString, QMap<QString, QString>> m_lastRequests;
    QHash<QString, int> m_requestCounts;
    QHash<qint64, QString> m_videoFiles;
    qint64 m_videoCutShortBytes = -1;
    CutShort m_videoCutShort = CutShort::Drop;
    qint64 m_videoBytesPerSecond = 0;
};
