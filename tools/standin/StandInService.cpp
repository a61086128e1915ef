#include "StandInService.h"

#include <QCryptographicHash>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPasswordDigestor>
#include <QPointer>
#include <QFile>
#include <QRandomGenerator>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpSocket>
#include <QUrlQuery>
#include <QElapsedTimer>
#include <QTimer>

#include <sqlite3.h>

#include <cmath>
#include <optional>
#include <stdexcept>

namespace {
const QString BASE_PATH = QStringLiteral("/Remoting/");
const QString VIDEO_BASE_PATH = QStringLiteral("/Learning/Educational Videos/API/1.0/");
const QString VIDEO_ENDPOINT = QStringLiteral("GetLessonVideoFile.ashx");
constexpr qint64 VIDEO_PIECE = 64 * 1024;
constexpr int DIGEST_ROUNDS = 2000; // a stand-in: enough that the file holds no clear password

QHttpServerResponse text(const QByteArray &body, QHttpServerResponse::StatusCode status = QHttpServerResponse::StatusCode::Ok)
{
    return QHttpServerResponse(QByteArrayLiteral("text/plain"), body, status);
}

QHttpServerResponse json(const QJsonDocument &document)
{
    return QHttpServerResponse(QByteArrayLiteral("application/json"), document.toJson(QJsonDocument::Compact));
}

// A push that cannot be stored as it stands: answered 400, and nothing of it is kept.
class BadPush : public std::runtime_error
{
public:
    explicit BadPush(const QString &message)
        : std::runtime_error(message.toStdString())
    {
    }
};

// What a field of a pushed row must hold. Numbers may carry fractions (cut off, as the app does);
// ids and times stay within 2^53, where JSON numbers are exact.
enum class Kind { RowId, Id32, Time, Count, Flag };

bool fits(const QJsonValue &v, Kind kind)
{
    if (kind == Kind::Flag)
        return v.isBool() || (v.isDouble() && std::isfinite(v.toDouble()));
    if (!v.isDouble() || !std::isfinite(v.toDouble()))
        return false;
    const double d = std::trunc(v.toDouble());
    constexpr double exact = 9007199254740992.0; // 2^53
    switch (kind) {
    case Kind::RowId:
        return d >= 1 && d <= exact;
    case Kind::Id32:
        return d >= 1 && d <= 2147483647.0;
    case Kind::Time:
        return d >= 0 && d <= exact;
    case Kind::Count:
        return d >= 0 && d <= 2147483647.0;
    case Kind::Flag:
        break;
    }
    return false;
}

// The pushed list in `field` (none when the field is left out), each row an object holding
// every field the protocol gives it, each within range.
QJsonArray checkedList(const QMap<QString, QString> &form, const QString &field,
                       const QList<std::pair<const char *, Kind>> &fields)
{
    if (!form.contains(field))
        return {};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(form.value(field).toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        throw BadPush(QStringLiteral("\"%1\" is not a JSON array").arg(field));
    const QJsonArray rows = document.array();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (!rows.at(i).isObject())
            throw BadPush(QStringLiteral("item %1 of \"%2\" is not an object").arg(i + 1).arg(field));
        const QJsonObject row = rows.at(i).toObject();
        for (const auto &[name, kind] : fields) {
            if (!fits(row.value(QLatin1String(name)), kind))
                throw BadPush(QStringLiteral("item %1 of \"%2\" has no usable \"%3\"").arg(i + 1).arg(field, QLatin1String(name)));
        }
    }
    return rows;
}

QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QJsonObject object(const QVariant &stored)
{
    return QJsonDocument::fromJson(stored.toString().toUtf8()).object();
}

qint64 whole(const QJsonValue &v)
{
    if (v.isString())
        return v.toString().toLongLong();
    if (v.isBool())
        return v.toBool() ? 1 : 0;
    return qint64(std::trunc(v.toDouble()));
}

qint64 latestDate(const QJsonObject &state)
{
    return qMax(whole(state.value(QStringLiteral("dateAdded"))), whole(state.value(QStringLiteral("dateRemoved"))));
}

QByteArray digest(const QString &password, const QByteArray &salt)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, DIGEST_ROUNDS, 32);
}

const char *const SCHEMA[] = {
    "CREATE TABLE IF NOT EXISTS account (id INTEGER PRIMARY KEY, username TEXT NOT NULL, salt BLOB NOT NULL,"
    " digest BLOB NOT NULL, firstName TEXT, lastName TEXT, testGroupId)",
    "CREATE INDEX IF NOT EXISTS account_username ON account (username)",
    "CREATE TABLE IF NOT EXISTS device (id INTEGER PRIMARY KEY, accountId INTEGER NOT NULL)",
    // History rows and mock tests share one run of server ids, as the service's pull reports them.
    "CREATE TABLE IF NOT EXISTS upload (serverId INTEGER PRIMARY KEY, kind TEXT NOT NULL,"
    " accountId INTEGER NOT NULL, deviceId INTEGER NOT NULL, row TEXT NOT NULL, localId INTEGER)",
    "CREATE INDEX IF NOT EXISTS upload_account ON upload (accountId, kind, serverId)",
    "CREATE TABLE IF NOT EXISTS myQuestion (accountId INTEGER NOT NULL, questionId INTEGER NOT NULL,"
    " state TEXT NOT NULL, PRIMARY KEY (accountId, questionId))",
    "CREATE TABLE IF NOT EXISTS caseStudy (accountId INTEGER PRIMARY KEY, position TEXT NOT NULL)",
};

// Commits on commit(), rolls back otherwise.
class Transaction
{
public:
    explicit Transaction(sqlite3 *db)
        : m_db(db)
    {
        if (sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(m_db));
    }
    ~Transaction()
    {
        if (!m_done)
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    void commit()
    {
        if (sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(m_db));
        m_done = true;
    }

private:
    sqlite3 *m_db;
    bool m_done = false;
};
const char *const RECEIVED = "plvrReceived"; // bytes of the request under way on a connection
const char *const REFUSED = "plvrRefused";

// Hands each connection to the HTTP server only after watching what it sends: a request larger
// than the cap is answered 413 and its connection closed, before it can fill the memory.
class CappedServer : public QSslServer
{
public:
    explicit CappedServer(QObject *parent)
        : QSslServer(parent)
    {
    }

    qint64 cap = StandInService::MAX_REQUEST_BYTES;

    QTcpSocket *nextPendingConnection() override
    {
        QTcpSocket *socket = QSslServer::nextPendingConnection();
        if (!socket)
            return nullptr;
        // Connected before the HTTP server's own handler, which reads all there is: this one sees
        // each piece first.
        const QPointer<CappedServer> server = this;
        connect(socket, &QIODevice::readyRead, socket, [socket, server] {
            if (socket->property(REFUSED).toBool()) {
                socket->readAll();
                return;
            }
            const qint64 received = socket->property(RECEIVED).toLongLong() + socket->bytesAvailable();
            socket->setProperty(RECEIVED, received);
            if (!server || received <= server->cap)
                return;
            socket->setProperty(REFUSED, true);
            socket->readAll();
            const QByteArray body = QByteArrayLiteral("Request too large");
            socket->write("HTTP/1.1 413 Payload Too Large\r\nContent-Type: text/plain\r\nConnection: close\r\n"
                          "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
            socket->disconnectFromHost();
        });
        return socket;
    }

    // The request on this connection has been read whole: the next one starts from nothing.
    static void requestRead(QTcpSocket *socket)
    {
        if (socket)
            socket->setProperty(RECEIVED, 0);
    }
};

// Sends a file as a reply body a piece at a time, as the socket takes them, up to a limit;
// then, for a limit short of the file, drops the connection or leaves it silent. It lives as
// long as the connection.
class VideoReply : public QObject
{
public:
    VideoReply(QHttpServerResponder &&responder, const QString &path, qint64 limit, bool drop, qint64 bytesPerSecond)
        : QObject(responder.socket())
        , m_responder(std::move(responder))
        , m_file(path)
        , m_drop(drop)
        , m_bytesPerSecond(bytesPerSecond)
    {
        m_clock.start();
        QTcpSocket *socket = m_responder.socket();
        if (!m_file.open(QIODevice::ReadOnly)) {
            m_responder.write(QHttpServerResponder::StatusCode::NotFound);
            m_done = true;
            return;
        }
        m_limit = limit < 0 ? m_file.size() : qMin(limit, m_file.size());
        m_responder.writeStatusLine(QHttpServerResponder::StatusCode::Ok);
        m_responder.writeHeaders({{QByteArrayLiteral("Content-Type"), QByteArrayLiteral("video/mp4")},
                                  {QByteArrayLiteral("Content-Length"), QByteArray::number(m_file.size())}});
        connect(socket, &QTcpSocket::bytesWritten, this, &VideoReply::pump);
        if (auto *ssl = qobject_cast<QSslSocket *>(socket))
            connect(ssl, &QSslSocket::encryptedBytesWritten, this, &VideoReply::pump);
        // The socket does not always say when its buffer drains: look again now and then.
        connect(&m_poll, &QTimer::timeout, this, &VideoReply::pump);
        m_poll.start(5);
        pump();
    }

private:
    void pump()
    {
        QTcpSocket *socket = m_responder.socket();
        if (m_done || !socket)
            return;
        const auto *ssl = qobject_cast<QSslSocket *>(socket);
        while (m_sent < m_limit && socket->bytesToWrite() + (ssl ? ssl->encryptedBytesToWrite() : 0) < 4 * VIDEO_PIECE) {
            qint64 room = qMin(VIDEO_PIECE, m_limit - m_sent);
            // A slow line: no more than the rate allows so far.
            if (m_bytesPerSecond > 0)
                room = qMin(room, m_bytesPerSecond * m_clock.elapsed() / 1000 - m_sent);
            if (room <= 0)
                break;
            const QByteArray piece = m_file.read(room);
            if (piece.isEmpty())
                break;
            m_responder.writeBody(piece);
            m_sent += piece.size();
        }
        if (m_sent < m_limit)
            return;
        m_done = true;
        m_poll.stop();
        if (m_sent < m_file.size() && m_drop)
            socket->disconnectFromHost();
    }

    QHttpServerResponder m_responder;
    QTimer m_poll;
    QFile m_file;
    qint64 m_limit = 0;
    qint64 m_sent = 0;
    bool m_drop;
    qint64 m_bytesPerSecond;
    QElapsedTimer m_clock;
    bool m_done = false;
};
} // namespace

StandInService::StandInService(const QString &dataFile, QObject *parent)
    : QObject(parent)
{
    const QByteArray name = dataFile.isEmpty() ? QByteArrayLiteral(":memory:") : dataFile.toUtf8();
    if (sqlite3_open_v2(name.constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        const std::string message = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        throw std::runtime_error("cannot open the stand-in's data file: " + message);
    }
    try {
        createSchema();
    } catch (...) {
        sqlite3_close(m_db);
        throw;
    }

    for (const char *endpoint : {"GetUserAccounts.ashx", "CreateUserDevice.ashx", "PushMcqData.ashx", "PullMcqData.ashx"}) {
        const QString name = QString::fromLatin1(endpoint);
        m_server.route(BASE_PATH + name, [this, name](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
            CappedServer::requestRead(responder.socket());
            if (m_drop.contains(name)) {
                m_lastRequests.insert(name, parseForm(request.body()));
                m_requestCounts[name] += 1;
                responder.socket()->abort();
                return;
            }
            const int delay = m_delays.value(name);
            if (delay <= 0) {
                handle(name, request).write(std::move(responder));
                return;
            }
            // Answered later from the event loop, so other requests are served meanwhile. A client
            // that gave up has closed its socket by then, and gets nothing.
            auto response = std::make_shared<QHttpServerResponse>(handle(name, request));
            auto later = std::make_shared<QHttpServerResponder>(std::move(responder));
            QPointer<QTcpSocket> socket = later->socket();
            QTimer::singleShot(delay, this, [response, later, socket] {
                if (socket && socket->state() == QAbstractSocket::ConnectedState)
                    response->write(std::move(*later));
            });
        });
    }
    m_server.route(VIDEO_BASE_PATH + VIDEO_ENDPOINT, [this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
        CappedServer::requestRead(responder.socket());
        serveVideo(request, std::move(responder));
    });
}

StandInService::~StandInService()
{
    sqlite3_close(m_db);
}

void StandInService::createSchema()
{
    run("PRAGMA journal_mode = WAL");
    for (const char *statement : SCHEMA)
        run(statement);
    // Files from before rows were keyed by the device's own row id.
    bool hasLocalId = false;
    for (const Row &column : run("PRAGMA table_info(upload)"))
        hasLocalId = hasLocalId || column.value(1).toString() == QLatin1String("localId");
    if (!hasLocalId)
        run("ALTER TABLE upload ADD COLUMN localId INTEGER");
    // A push repeated (a client re-sends a request whose connection dropped) stores nothing twice.
    run("CREATE UNIQUE INDEX IF NOT EXISTS upload_once ON upload (accountId, deviceId, kind, localId)");
}

QList<StandInService::Row> StandInService::run(const char *sql, const Bindings &bindings) const
{
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(m_db));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> owner(statement, sqlite3_finalize);
    for (const auto &[name, value] : bindings) {
        const int index = sqlite3_bind_parameter_index(statement, name);
        if (index == 0)
            throw std::runtime_error(std::string("no parameter ") + name);
        int rc = SQLITE_OK;
        switch (value.typeId()) {
        case QMetaType::UnknownType:
            rc = sqlite3_bind_null(statement, index);
            break;
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Bool:
            rc = sqlite3_bind_int64(statement, index, value.toLongLong());
            break;
        case QMetaType::Double:
            rc = sqlite3_bind_double(statement, index, value.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            rc = sqlite3_bind_blob64(statement, index, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            const QByteArray utf8 = value.toString().toUtf8();
            rc = sqlite3_bind_text64(statement, index, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
        }
        }
        if (rc != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(m_db));
    }
    if (sqlite3_bind_parameter_count(statement) != int(bindings.size()))
        throw std::runtime_error(std::string("unbound parameters in ") + sql);

    QList<Row> rows;
    for (;;) {
        const int rc = sqlite3_step(statement);
        if (rc == SQLITE_DONE)
            return rows;
        if (rc != SQLITE_ROW)
            throw std::runtime_error(sqlite3_errmsg(m_db));
        Row row;
        for (int c = 0, n = sqlite3_column_count(statement); c < n; ++c) {
            switch (sqlite3_column_type(statement, c)) {
            case SQLITE_INTEGER:
                row.append(qint64(sqlite3_column_int64(statement, c)));
                break;
            case SQLITE_FLOAT:
                row.append(sqlite3_column_double(statement, c));
                break;
            case SQLITE_TEXT:
                row.append(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, c)),
                                             sqlite3_column_bytes(statement, c)));
                break;
            case SQLITE_BLOB:
                row.append(QByteArray(static_cast<const char *>(sqlite3_column_blob(statement, c)),
                                      sqlite3_column_bytes(statement, c)));
                break;
            default:
                row.append(QVariant());
            }
        }
        rows.append(row);
    }
}

QList<StandInService::Account> StandInService::parseAccounts(const QString &lines)
{
    QList<Account> accounts;
    const QStringList all = lines.split(QLatin1Char('\n'));
    for (qsizetype n = 0; n < all.size(); ++n) {
        const QString line = all.at(n).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList parts = line.split(QLatin1Char(':'));
        bool idOk = false;
        const qint64 id = parts.value(2).toLongLong(&idOk);
        if ((parts.size() != 5 && parts.size() != 6) || parts[0].isEmpty() || !idOk)
            throw std::runtime_error("account line " + std::to_string(n + 1)
                                     + " is not username:password:id:firstName:lastName[:testGroupId]");
        QJsonValue group = 22;
        if (parts.size() == 6) {
            bool groupOk = false;
            const qint64 number = parts[5].toLongLong(&groupOk);
            group = groupOk ? QJsonValue(number) : QJsonValue(parts[5]);
        }
        accounts.append({parts[0], parts[1], id, parts[3], parts[4], group});
    }
    return accounts;
}

void StandInService::addAccount(const Account &account)
{
    QByteArray salt(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), salt.size() / 4);
    QVariant group = account.testGroupId.toVariant();
    if (account.testGroupId.isDouble() && account.testGroupId.toDouble() == std::trunc(account.testGroupId.toDouble()))
        group = qint64(account.testGroupId.toDouble());
    run("INSERT INTO account (id, username, salt, digest, firstName, lastName, testGroupId)"
        " VALUES (@id, @username, @salt, @digest, @firstName, @lastName, @testGroupId)"
        " ON CONFLICT (id) DO UPDATE SET username = excluded.username, salt = excluded.salt, digest = excluded.digest,"
        " firstName = excluded.firstName, lastName = excluded.lastName, testGroupId = excluded.testGroupId",
        {{"@id", account.id},
         {"@username", account.username},
         {"@salt", salt},
         {"@digest", digest(account.password, salt)},
         {"@firstName", account.firstName},
         {"@lastName", account.lastName},
         {"@testGroupId", group}});
}

quint16 StandInService::listen(const QSslCertificate &certificate, const QSslKey &key, quint16 port)
{
    auto *server = new CappedServer(this);
    server->cap = m_maxRequestBytes;
    m_listener = server;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(certificate);
    tls.setPrivateKey(key);
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    server->setSslConfiguration(tls);
    if (!server->listen(QHostAddress::LocalHost, port)) {
        delete server;
        return 0;
    }
    m_server.bind(server);
    m_port = server->serverPort();
    return m_port;
}

QString StandInService::baseUrl() const
{
    return QStringLiteral("https://127.0.0.1:%1%2").arg(m_port).arg(BASE_PATH);
}

void StandInService::setMaxRequestBytes(qint64 bytes)
{
    m_maxRequestBytes = bytes;
    if (auto *server = static_cast<CappedServer *>(m_listener.data()))
        server->cap = bytes;
}

void StandInService::setNextReply(const QString &endpoint, int status, const QByteArray &body, const Headers &headers)
{
    m_canned.insert(endpoint, Canned{status, body, headers});
}

void StandInService::setDropRequests(const QString &endpoint, bool drop)
{
    if (drop)
        m_drop.insert(endpoint);
    else
        m_drop.remove(endpoint);
}

void StandInService::setReplyDelay(const QString &endpoint, int milliseconds)
{
    if (milliseconds > 0)
        m_delays.insert(endpoint, milliseconds);
    else
        m_delays.remove(endpoint);
}

QMap<QString, QString> StandInService::lastRequest(const QString &endpoint) const
{
    return m_lastRequests.value(endpoint);
}

int StandInService::requestCount(const QString &endpoint) const
{
    return m_requestCounts.value(endpoint);
}

int StandInService::uploadCount(const char *kind) const
{
    return int(run("SELECT COUNT(*) FROM upload WHERE kind = @kind", {{"@kind", QString::fromLatin1(kind)}})
                   .value(0).value(0).toLongLong());
}

int StandInService::storedHistoryCount() const
{
    return uploadCount("history");
}

int StandInService::storedMockTestCount() const
{
    return uploadCount("mockTest");
}

QMap<QString, QString> StandInService::parseForm(const QByteArray &body)
{
    QMap<QString, QString> form;
    for (const QByteArray &pair : body.split('&')) {
        if (pair.isEmpty())
            continue;
        const int eq = pair.indexOf('=');
        QByteArray name = eq < 0 ? pair : pair.left(eq);
        QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        name.replace('+', ' ');
        value.replace('+', ' ');
        form.insert(QString::fromUtf8(QByteArray::fromPercentEncoding(name)),
                    QString::fromUtf8(QByteArray::fromPercentEncoding(value)));
    }
    return form;
}

void StandInService::serveVideo(const QHttpServerRequest &request, QHttpServerResponder &&responder)
{
    const bool post = request.method() == QHttpServerRequest::Method::Post;
    const bool get = request.method() == QHttpServerRequest::Method::Get;
    const QMap<QString, QString> form =
        post ? parseForm(request.body())
             : QMap<QString, QString>{{QStringLiteral("VideoID"), QUrlQuery(request.url()).queryItemValue(QStringLiteral("VideoID"))}};
    m_lastRequests.insert(VIDEO_ENDPOINT, form);
    m_requestCounts[VIDEO_ENDPOINT] += 1;

    // Either a whole reply decided now, or the file to send.
    std::optional<QHttpServerResponse> reply;
    QString file;
    const auto canned = m_canned.constFind(VIDEO_ENDPOINT);
    if (canned != m_canned.constEnd()) {
        QHttpServerResponse response = text(canned->body, QHttpServerResponse::StatusCode(canned->status));
        for (const auto &[name, value] : canned->headers)
            response.setHeader(name, value); // in place of a default one
        m_canned.remove(VIDEO_ENDPOINT);
        reply.emplace(std::move(response));
    } else if (!post && !get) {
        reply.emplace(text("POST or GET only", QHttpServerResponse::StatusCode::MethodNotAllowed));
    } else if (post && !videoCredentialsMatch(form)) {
        reply.emplace(text("Unknown account", QHttpServerResponse::StatusCode::Forbidden));
    } else {
        bool idOk = false;
        const qint64 id = form.value(QStringLiteral("VideoID")).toLongLong(&idOk);
        file = idOk ? m_videoFiles.value(id) : QString();
        if (file.isEmpty())
            reply.emplace(text("No such video", QHttpServerResponse::StatusCode::NotFound));
    }

    const qint64 limit = m_videoCutShortBytes;
    const bool drop = m_videoCutShort == CutShort::Drop;
    const qint64 rate = m_videoBytesPerSecond;
    auto held = std::make_shared<QHttpServerResponder>(std::move(responder));
    auto answer = [held, reply = std::make_shared<std::optional<QHttpServerResponse>>(std::move(reply)), file, limit, drop, rate] {
        if (reply->has_value())
            (*reply)->write(std::move(*held));
        else
            new VideoReply(std::move(*held), file, limit, drop, rate);
    };
    const int delay = m_delays.value(VIDEO_ENDPOINT);
    if (delay <= 0) {
        answer();
        return;
    }
    // A client that gave up has closed its socket by then, and gets nothing.
    QPointer<QTcpSocket> socket = held->socket();
    QTimer::singleShot(delay, this, [socket, answer] {
        if (socket && socket->state() == QAbstractSocket::ConnectedState)
            answer();
    });
}

bool StandInService::videoCredentialsMatch(const QMap<QString, QString> &form) const
{
    const QString password = form.value(QStringLiteral("Password"));
    for (const Row &a : run("SELECT salt, digest FROM account WHERE username = @username",
                            {{"@username", form.value(QStringLiteral("Username"))}}))
        if (digest(password, a[0].toByteArray()) == a[1].toByteArray())
            return true;
    return false;
}

QString StandInService::videoBaseUrl() const
{
    return QStringLiteral("https://127.0.0.1:%1%2").arg(m_port).arg(VIDEO_BASE_PATH);
}

void StandInService::addVideoFile(qint64 videoId, const QString &filePath)
{
    m_videoFiles.insert(videoId, filePath);
}

void StandInService::setVideoCutShort(qint64 bytes, CutShort how)
{
    m_videoCutShortBytes = bytes;
    m_videoCutShort = how;
}

void StandInService::setVideoBytesPerSecond(qint64 bytesPerSecond)
{
    m_videoBytesPerSecond = bytesPerSecond;
}

QHttpServerResponse StandInService::handle(const QString &endpoint, const QHttpServerRequest &request)
{
    if (request.method() != QHttpServerRequest::Method::Post)
        return text("POST only", QHttpServerResponse::StatusCode::MethodNotAllowed);
    const QMap<QString, QString> form = parseForm(request.body());
    m_lastRequests.insert(endpoint, form);
    m_requestCounts[endpoint] += 1;

    const auto canned = m_canned.constFind(endpoint);
    if (canned != m_canned.constEnd()) {
        const Canned reply = canned.value();
        m_canned.remove(endpoint);
        QHttpServerResponse response = text(reply.body, QHttpServerResponse::StatusCode(reply.status));
        for (const auto &[name, value] : reply.headers)
            response.setHeader(name, value); // in place of a default one
        return response;
    }
    try {
        if (endpoint == QLatin1String("GetUserAccounts.ashx"))
            return getUserAccounts(form);
        if (endpoint == QLatin1String("CreateUserDevice.ashx"))
            return createUserDevice(form);
        if (endpoint == QLatin1String("PushMcqData.ashx"))
            return pushMcqData(form);
        return pullMcqData(form);
    } catch (const BadPush &e) {
        return text(QByteArrayLiteral("Bad request: ") + e.what(), QHttpServerResponse::StatusCode::BadRequest);
    } catch (const std::exception &e) {
        qWarning("stand-in service: %s", e.what());
        return text("Server error", QHttpServerResponse::StatusCode::InternalServerError);
    }
}

bool StandInService::credentialsMatch(const QMap<QString, QString> &form, qint64 accountId) const
{
    const QList<Row> rows = run("SELECT salt, digest FROM account WHERE id = @id AND username = @username",
                                {{"@id", accountId}, {"@username", form.value(QStringLiteral("username"))}});
    return !rows.isEmpty()
        && digest(form.value(QStringLiteral("password")), rows[0][0].toByteArray()) == rows[0][1].toByteArray();
}

qint64 StandInService::deviceAccount(const QMap<QString, QString> &form) const
{
    const QList<Row> rows = run("SELECT accountId FROM device WHERE id = @id",
                                {{"@id", form.value(QStringLiteral("userDeviceId")).toLongLong()}});
    if (rows.isEmpty() || !credentialsMatch(form, rows[0][0].toLongLong()))
        return -1;
    return rows[0][0].toLongLong();
}

QHttpServerResponse StandInService::getUserAccounts(const QMap<QString, QString> &form)
{
    const QString password = form.value(QStringLiteral("password"));
    QJsonArray accounts;
    for (const Row &a : run("SELECT id, firstName, lastName, testGroupId, salt, digest FROM account"
                            " WHERE username = @username ORDER BY rowid",
                            {{"@username", form.value(QStringLiteral("username"))}})) {
        if (digest(password, a[4].toByteArray()) != a[5].toByteArray())
            continue;
        accounts.append(QJsonObject{{QStringLiteral("id"), a[0].toLongLong()},
                                    {QStringLiteral("firstName"), a[1].toString()},
                                    {QStringLiteral("lastName"), a[2].toString()},
                                    {QStringLiteral("testGroupId"), QJsonValue::fromVariant(a[3])}});
    }
    return json(QJsonDocument(accounts));
}

QHttpServerResponse StandInService::createUserDevice(const QMap<QString, QString> &form)
{
    const qint64 userId = form.value(QStringLiteral("userId")).toLongLong();
    if (!credentialsMatch(form, userId))
        return text("Unknown account", QHttpServerResponse::StatusCode::Forbidden);
    run("INSERT INTO device (id, accountId) SELECT COALESCE(MAX(id), 56) + 1, @accountId FROM device",
        {{"@accountId", userId}});
    return text(QByteArray::number(qint64(sqlite3_last_insert_rowid(m_db))) + "\r\n");
}

QHttpServerResponse StandInService::pushMcqData(const QMap<QString, QString> &form)
{
    const qint64 account = deviceAccount(form);
    if (account < 0)
        return text("Unknown device", QHttpServerResponse::StatusCode::Forbidden);
    const qint64 device = form.value(QStringLiteral("userDeviceId")).toLongLong();

    // Every list is checked before anything is stored: a row another device cannot read would
    // break that device's every synchronisation.
    const QJsonArray history = checkedList(form, QStringLiteral("questionsHistory"),
                                           {{"id", Kind::RowId}, {"questionId", Kind::Id32}, {"isCorrect", Kind::Flag},
                                            {"wasAssisted", Kind::Flag}, {"whenLastAttempted", Kind::Time}});
    const QJsonArray mockTests = checkedList(form, QStringLiteral("mockTests"),
                                             {{"id", Kind::RowId}, {"dateTaken", Kind::Time},
                                              {"numberOfQuestionsInMockTest", Kind::Count},
                                              {"numberOfQuestionsCorrectlyAnswered", Kind::Count},
                                              {"numberOfQuestionsIncorrectlyAnswered", Kind::Count},
                                              {"numberOfQuestionsNotAnswered", Kind::Count}, {"isPassed", Kind::Flag}});
    const QJsonArray myQuestions = checkedList(form, QStringLiteral("myQuestions"),
                                               {{"questionId", Kind::Id32}, {"isInMyQuestionsList", Kind::Flag},
                                                {"dateAdded", Kind::Time}, {"dateRemoved", Kind::Time}});
    const QJsonArray caseStudy = checkedList(form, QStringLiteral("caseStudy"),
                                             {{"caseStudyId", Kind::Id32}, {"dateLastSeen", Kind::Time}});

    Transaction transaction(m_db);
    const auto store = [&](const char *kind, const QJsonArray &rows) {
        for (const QJsonValue &v : rows) {
            const QJsonObject row = v.toObject();
            const QJsonValue id = row.value(QStringLiteral("id"));
            run("INSERT OR IGNORE INTO upload (kind, accountId, deviceId, row, localId)"
                " VALUES (@kind, @accountId, @deviceId, @row, @localId)",
                {{"@kind", QString::fromLatin1(kind)},
                 {"@accountId", account},
                 {"@deviceId", device},
                 {"@row", compact(row)},
                 {"@localId", whole(id)}});
        }
    };
    store("history", history);
    store("mockTest", mockTests);

    // The latest change of each question wins, so a device that never touched it cannot undo it.
    for (const QJsonValue &v : myQuestions) {
        const QJsonObject state = v.toObject();
        const qint64 questionId = whole(state.value(QStringLiteral("questionId")));
        const QList<Row> held = run("SELECT state FROM myQuestion WHERE accountId = @accountId AND questionId = @questionId",
                                    {{"@accountId", account}, {"@questionId", questionId}});
        if (held.isEmpty() || latestDate(state) > latestDate(object(held[0][0])))
            run("INSERT OR REPLACE INTO myQuestion (accountId, questionId, state) VALUES (@accountId, @questionId, @state)",
                {{"@accountId", account}, {"@questionId", questionId}, {"@state", compact(state)}});
    }
    for (const QJsonValue &v : caseStudy) {
        const QJsonObject position = v.toObject();
        const QList<Row> held = run("SELECT position FROM caseStudy WHERE accountId = @accountId", {{"@accountId", account}});
        if (held.isEmpty()
            || whole(position.value(QStringLiteral("dateLastSeen"))) >= whole(object(held[0][0]).value(QStringLiteral("dateLastSeen"))))
            run("INSERT OR REPLACE INTO caseStudy (accountId, position) VALUES (@accountId, @position)",
                {{"@accountId", account}, {"@position", compact(position)}});
    }
    transaction.commit();
    return text("OK");
}

QHttpServerResponse StandInService::pullMcqData(const QMap<QString, QString> &form)
{
    const qint64 account = deviceAccount(form);
    if (account < 0)
        return text("Unknown device", QHttpServerResponse::StatusCode::Forbidden);
    const qint64 device = form.value(QStringLiteral("userDeviceId")).toLongLong();
    const char *othersSince = "SELECT serverId, row FROM upload WHERE kind = @kind AND accountId = @accountId"
                              " AND deviceId <> @deviceId AND serverId > @seen ORDER BY serverId";
    const auto others = [&](const char *kind, const QString &seenField) {
        return run(othersSince, {{"@kind", QString::fromLatin1(kind)},
                                 {"@accountId", account},
                                 {"@deviceId", device},
                                 {"@seen", form.value(seenField).toLongLong()}});
    };

    QJsonArray questions;
    for (const Row &s : others("history", QStringLiteral("highestSeenServerQuestionHistoryID"))) {
        QJsonObject row = object(s[1]);
        row.insert(QStringLiteral("id"), s[0].toLongLong());
        questions.append(row);
    }
    QJsonArray mockTests;
    for (const Row &s : others("mockTest", QStringLiteral("highestSeenServerMockTestID"))) {
        const QJsonObject row = object(s[1]);
        mockTests.append(QJsonObject{{QStringLiteral("id"), s[0].toLongLong()},
                                     {QStringLiteral("dateTaken"), row.value(QStringLiteral("dateTaken"))},
                                     {QStringLiteral("isPassed"), row.value(QStringLiteral("isPassed"))}});
    }
    QJsonArray myQuestions;
    for (const Row &s : run("SELECT state FROM myQuestion WHERE accountId = @accountId ORDER BY questionId", {{"@accountId", account}}))
        myQuestions.append(object(s[0]));
    QJsonArray caseStudies;
    for (const Row &s : run("SELECT position FROM caseStudy WHERE accountId = @accountId", {{"@accountId", account}}))
        caseStudies.append(object(s[0]));

    return json(QJsonDocument(QJsonObject{{QStringLiteral("questions"), questions},
                                          {QStringLiteral("mockTests"), mockTests},
                                          {QStringLiteral("myQuestions"), myQuestions},
                                          {QStringLiteral("caseStudies"), caseStudies}}));
}
