#include "StandInService.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSslConfiguration>
#include <QTcpSocket>

#include <cmath>

namespace {
const QString BASE_PATH = QStringLiteral("/Remoting/");

QHttpServerResponse text(const QByteArray &body, QHttpServerResponse::StatusCode status = QHttpServerResponse::StatusCode::Ok)
{
    return QHttpServerResponse(QByteArrayLiteral("text/plain"), body, status);
}

QHttpServerResponse json(const QJsonDocument &document)
{
    return QHttpServerResponse(QByteArrayLiteral("application/json"), document.toJson(QJsonDocument::Compact));
}

QJsonArray parseArray(const QString &textValue)
{
    return QJsonDocument::fromJson(textValue.toUtf8()).array();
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
} // namespace

StandInService::StandInService(QObject *parent)
    : QObject(parent)
{
    for (const char *endpoint : {"GetUserAccounts.ashx", "CreateUserDevice.ashx", "PushMcqData.ashx", "PullMcqData.ashx"}) {
        const QString name = QString::fromLatin1(endpoint);
        m_server.route(BASE_PATH + name, [this, name](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
            if (m_drop.contains(name)) {
                m_lastRequests.insert(name, parseForm(request.body()));
                m_requestCounts[name] += 1;
                responder.socket()->abort();
                return;
            }
            handle(name, request).write(std::move(responder));
        });
    }
}

void StandInService::addAccount(const Account &account)
{
    m_accounts.append(account);
}

quint16 StandInService::listen(const QSslCertificate &certificate, const QSslKey &key, quint16 port)
{
    m_server.sslSetup(certificate, key);
    m_port = m_server.listen(QHostAddress::LocalHost, port);
    return m_port;
}

QString StandInService::baseUrl() const
{
    return QStringLiteral("https://127.0.0.1:%1%2").arg(m_port).arg(BASE_PATH);
}

void StandInService::setNextReply(const QString &endpoint, int status, const QByteArray &body)
{
    m_canned.insert(endpoint, Canned{status, body});
}

void StandInService::setDropRequests(const QString &endpoint, bool drop)
{
    if (drop)
        m_drop.insert(endpoint);
    else
        m_drop.remove(endpoint);
}

QMap<QString, QString> StandInService::lastRequest(const QString &endpoint) const
{
    return m_lastRequests.value(endpoint);
}

int StandInService::requestCount(const QString &endpoint) const
{
    return m_requestCounts.value(endpoint);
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
        return text(reply.body, QHttpServerResponse::StatusCode(reply.status));
    }
    if (endpoint == QLatin1String("GetUserAccounts.ashx"))
        return getUserAccounts(form);
    if (endpoint == QLatin1String("CreateUserDevice.ashx"))
        return createUserDevice(form);
    if (endpoint == QLatin1String("PushMcqData.ashx"))
        return pushMcqData(form);
    return pullMcqData(form);
}

bool StandInService::credentialsMatch(const QMap<QString, QString> &form, qint64 accountId) const
{
    for (const Account &a : m_accounts) {
        if (a.id == accountId && a.username == form.value(QStringLiteral("username"))
            && a.password == form.value(QStringLiteral("password")))
            return true;
    }
    return false;
}

qint64 StandInService::deviceAccount(const QMap<QString, QString> &form) const
{
    const qint64 device = form.value(QStringLiteral("userDeviceId")).toLongLong();
    const auto found = m_deviceAccounts.constFind(device);
    if (found == m_deviceAccounts.constEnd() || !credentialsMatch(form, found.value()))
        return -1;
    return found.value();
}

QHttpServerResponse StandInService::getUserAccounts(const QMap<QString, QString> &form)
{
    QJsonArray accounts;
    for (const Account &a : m_accounts) {
        if (a.username != form.value(QStringLiteral("username")) || a.password != form.value(QStringLiteral("password")))
            continue;
        accounts.append(QJsonObject{{QStringLiteral("id"), a.id},
                                    {QStringLiteral("firstName"), a.firstName},
                                    {QStringLiteral("lastName"), a.lastName},
                                    {QStringLiteral("testGroupId"), a.testGroupId}});
    }
    return json(QJsonDocument(accounts));
}

QHttpServerResponse StandInService::createUserDevice(const QMap<QString, QString> &form)
{
    const qint64 userId = form.value(QStringLiteral("userId")).toLongLong();
    if (!credentialsMatch(form, userId))
        return text("Unknown account", QHttpServerResponse::StatusCode::Forbidden);
    const qint64 device = m_nextDeviceId++;
    m_deviceAccounts.insert(device, userId);
    return text(QByteArray::number(device) + "\r\n");
}

QHttpServerResponse StandInService::pushMcqData(const QMap<QString, QString> &form)
{
    const qint64 account = deviceAccount(form);
    if (account < 0)
        return text("Unknown device", QHttpServerResponse::StatusCode::Forbidden);
    const qint64 device = form.value(QStringLiteral("userDeviceId")).toLongLong();

    for (const QJsonValue &v : parseArray(form.value(QStringLiteral("questionsHistory"))))
        m_history.append(Stored{m_nextServerId++, account, device, v.toObject()});
    for (const QJsonValue &v : parseArray(form.value(QStringLiteral("mockTests"))))
        m_mockTests.append(Stored{m_nextServerId++, account, device, v.toObject()});

    // The latest change of each question wins, so a device that never touched it cannot undo it.
    auto &mine = m_myQuestions[account];
    for (const QJsonValue &v : parseArray(form.value(QStringLiteral("myQuestions")))) {
        const QJsonObject state = v.toObject();
        const qint64 questionId = whole(state.value(QStringLiteral("questionId")));
        const auto held = mine.constFind(questionId);
        if (held == mine.constEnd() || latestDate(state) > latestDate(held.value()))
            mine.insert(questionId, state);
    }
    for (const QJsonValue &v : parseArray(form.value(QStringLiteral("caseStudy")))) {
        const QJsonObject position = v.toObject();
        const QJsonObject held = m_caseStudy.value(account);
        if (held.isEmpty() || whole(position.value(QStringLiteral("dateLastSeen"))) >= whole(held.value(QStringLiteral("dateLastSeen"))))
            m_caseStudy.insert(account, position);
    }
    return text("OK");
}

QHttpServerResponse StandInService::pullMcqData(const QMap<QString, QString> &form)
{
    const qint64 account = deviceAccount(form);
    if (account < 0)
        return text("Unknown device", QHttpServerResponse::StatusCode::Forbidden);
    const qint64 device = form.value(QStringLiteral("userDeviceId")).toLongLong();
    const qint64 seenHistory = form.value(QStringLiteral("highestSeenServerQuestionHistoryID")).toLongLong();
    const qint64 seenMockTests = form.value(QStringLiteral("highestSeenServerMockTestID")).toLongLong();

    QJsonArray questions;
    for (const Stored &s : m_history) {
        if (s.accountId != account || s.deviceId == device || s.serverId <= seenHistory)
            continue;
        QJsonObject row = s.row;
        row.insert(QStringLiteral("id"), s.serverId);
        questions.append(row);
    }
    QJsonArray mockTests;
    for (const Stored &s : m_mockTests) {
        if (s.accountId != account || s.deviceId == device || s.serverId <= seenMockTests)
            continue;
        mockTests.append(QJsonObject{{QStringLiteral("id"), s.serverId},
                                     {QStringLiteral("dateTaken"), s.row.value(QStringLiteral("dateTaken"))},
                                     {QStringLiteral("isPassed"), s.row.value(QStringLiteral("isPassed"))}});
    }
    QJsonArray myQuestions;
    for (const QJsonObject &state : m_myQuestions.value(account))
        myQuestions.append(state);
    QJsonArray caseStudies;
    if (m_caseStudy.contains(account))
        caseStudies.append(m_caseStudy.value(account));

    return json(QJsonDocument(QJsonObject{{QStringLiteral("questions"), questions},
                                          {QStringLiteral("mockTests"), mockTests},
                                          {QStringLiteral("myQuestions"), myQuestions},
                                          {QStringLiteral("caseStudies"), caseStudies}}));
}
