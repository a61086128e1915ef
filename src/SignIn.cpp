#include "SignIn.h"

#include "PLVRMultipleChoiceQuestions.h"
#include "ServiceJson.h"
#include "TestType.h"
#include "User.h"
#include "platform/Guard.h"
#include "platform/TabbedViewNavigator.h"
#include "platform/WebRequest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <limits>

namespace {

// Any JSON value, not only the object or array that QJsonDocument takes at the top: a body is
// one JSON value exactly when, wrapped in brackets, it is an array of one element.
std::optional<QJsonValue> parseJsonValue(const QString &body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray("[") + body.toUtf8() + "]", &error);
    if (error.error != QJsonParseError::NoError || !document.isArray() || document.array().size() != 1)
        return std::nullopt;
    return document.array().at(0);
}

// The test group matches in value: the number 22 and the text "22" alike.
bool isOfTestGroup(const QJsonValue &testGroupId)
{
    double number = 0;
    if (testGroupId.isDouble()) {
        number = testGroupId.toDouble();
    } else if (testGroupId.isString()) {
        bool ok = false;
        number = testGroupId.toString().trimmed().toDouble(&ok);
        if (!ok)
            return false;
    } else {
        return false;
    }
    return number == PLVRMultipleChoiceQuestions::TEST_GROUP_ID;
}

// The first account of the reply in the app's test group.
bool findTestGroupAccount(const QJsonValue &reply, QJsonObject &account)
{
    for (const QJsonValue &element : reply.toArray()) { // not an array: no elements
        if (element.isObject() && isOfTestGroup(element.toObject().value(QStringLiteral("testGroupId")))) {
            account = element.toObject();
            return true;
        }
    }
    return false;
}

} // namespace

SignIn::SignIn(PLVRMultipleChoiceQuestions *app, WebRequest &accounts, WebRequest &registration,
               std::function<bool()> rememberUsername, QObject *parent)
    : QObject(parent)
    , app(app)
    , m_accounts(accounts)
    , m_registration(registration)
    , m_rememberUsername(std::move(rememberUsername))
{
}

bool SignIn::isRunning() const
{
    return m_accounts.isRunning() || m_registration.isRunning();
}

void SignIn::abandon(PLVRMultipleChoiceQuestions *application)
{
    if (!isRunning())
        return;
    m_accounts.abort();
    m_registration.abort();
    if (application)
        application->hideBusyIndicator();
}

void SignIn::start(const QString &username, const QString &password)
{
    // A second attempt would abort the running one and sign in twice.
    if (isRunning())
        return;
    app->showBusyIndicator(LOGGING_IN_MESSAGE);
    app->username = username;
    app->password = password;
    m_accounts.setUrl(QUrl(app->WEB_SERVICE_BASE_URL + QStringLiteral("GetUserAccounts.ashx")));
    m_accounts.send(app->getParameters());
}

void SignIn::accountsReplied(int statusCode, const QString &body)
{
    if (statusCode >= 300) {
        app->alert(COULD_NOT_LOGIN_MESSAGE);
        return;
    }
    const std::optional<QJsonValue> reply = parseJsonValue(body);
    if (!reply) {
        app->alert(CODE_2_MESSAGE);
        return;
    }
    QJsonObject account;
    if (!findTestGroupAccount(*reply, account)) {
        app->alert(NOT_SIGNED_UP_MESSAGE);
        return;
    }
    // An account without a usable id cannot become a local user.
    const std::optional<qint64> id = wholeNumber(account.value(QStringLiteral("id")));
    if (!id || *id < 1 || *id > std::numeric_limits<qint32>::max()) {
        fail();
        return;
    }

    UserPtr user;
    const bool stored = guard("SignIn: storing the account", [&] {
        ObjectContext &ctx = app->ctx();
        user = User::getByID(ctx, qint32(*id));
        if (!user) {
            const QString displayName = account.value(QStringLiteral("firstName")).toString() + QLatin1Char(' ')
                                        + account.value(QStringLiteral("lastName")).toString();
            user = User::create(ctx, qint32(*id), displayName, app->username, app->password,
                                PLVRMultipleChoiceQuestions::TEST_GROUP_ID);
        } else {
            user->setPassword(app->password);
            user->updateAccountStatus(ctx);
        }
    }, [this] { fail(); });
    if (!stored)
        return;
    if (!user) {
        fail();
        return;
    }
    app->setCurrentUser(user);
    app->syncEnabled = true;
    app->syncOnLogin = true;
    complete();
}

void SignIn::accountsFailed()
{
    UserPtr user;
    if (!guard("SignIn: offline sign-in", [&] {
            user = User::getByUsernameAndPassword(app->ctx(), app->username, app->password,
                                                  PLVRMultipleChoiceQuestions::TEST_GROUP_ID);
        }, [this] { fail(); }))
        return;
    if (!user) {
        app->alert(COULD_NOT_LOGIN_MESSAGE);
        return;
    }
    app->setCurrentUser(user);
    complete();
}

void SignIn::complete()
{
    const UserPtr user = app->currentUser();
    if (!user) {
        fail();
        return;
    }
    if (user->deviceId() == -1) {
        registerDevice();
        return;
    }
    // Without its test type the study tabs have nothing to show.
    std::shared_ptr<TestType> testType;
    if (!guard("SignIn: reading the test type", [&] { testType = TestType::getByID(app->ctx(), user->testTypeId()); },
               [this] { fail(); }))
        return;
    if (testType)
        app->setCurrentTestType(testType);
    if (!testType) {
        fail();
        return;
    }
    app->rememberUsername = m_rememberUsername();
    app->savePersistedData();
    app->hideBusyIndicator();
    // Discards this screen, later. Should the study tabs fail to open, the learner is back on a
    // fresh Login screen.
    PLVRMultipleChoiceQuestions *application = app;
    guard("SignIn: opening the study tabs", [application] { application->showPrivateTabs(); }, [application] {
        application->showPublicTabs();
        application->navigator()->setSelectedIndex(1);
        application->alert(COULD_NOT_LOGIN_MESSAGE);
    });
}

void SignIn::registerDevice()
{
    WebParameters parameters = app->getParameters();
    parameters.append({QStringLiteral("userId"), QString::number(app->currentUser()->id())});
    m_registration.setUrl(QUrl(app->WEB_SERVICE_BASE_URL + QStringLiteral("CreateUserDevice.ashx")));
    m_registration.send(parameters);
}

std::optional<qint32> SignIn::readDeviceId(const QString &body)
{
    qsizetype i = 0;
    while (i < body.size() && body.at(i).isSpace())
        ++i;
    const qsizetype start = i;
    qint64 value = 0;
    while (i < body.size() && body.at(i) >= QLatin1Char('0') && body.at(i) <= QLatin1Char('9')) {
        value = value * 10 + (body.at(i).unicode() - '0');
        if (value > std::numeric_limits<qint32>::max())
            return std::nullopt;
        ++i;
    }
    if (i == start || value < 1)
        return std::nullopt;
    return qint32(value);
}

void SignIn::registrationReplied(int statusCode, const QString &body)
{
    const std::optional<qint32> deviceId = statusCode < 300 ? readDeviceId(body) : std::nullopt;
    const UserPtr user = app->currentUser();
    if (!deviceId || !user) {
        fail();
        return;
    }
    user->setDeviceId(*deviceId);
    if (!guard("SignIn: storing the device id", [&] { user->updateDeviceID(app->ctx()); }, [this, user] {
            user->setDeviceId(-1); // not stored: the next sign-in registers again
            fail();
        }))
        return;
    complete();
}

void SignIn::registrationFailed()
{
    fail();
}

void SignIn::fail()
{
    app->hideBusyIndicator();
    app->alert(COULD_NOT_LOGIN_MESSAGE);
}
