#include "LoginView.h"

#include "LoginHelpView.h"
#include "PLVRMultipleChoiceQuestions.h"
#include "PublicZoneControls.h"
#include "TestType.h"
#include "User.h"
#include "platform/Guard.h"
#include "platform/LayoutMetrics.h"
#include "platform/TabbedViewNavigator.h"
#include "platform/WebRequest.h"
#include "skins/FlatButtonSkins.h"
#include "skins/FlatCheckBoxSkin.h"
#include "skins/FlatPalette.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

using namespace PublicZoneControls;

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

// A JSON number (its fraction cut off) or decimal text, within 32 bits.
std::optional<qint32> wholeNumber(const QJsonValue &value)
{
    double number = 0;
    if (value.isDouble()) {
        number = value.toDouble();
    } else if (value.isString()) {
        bool ok = false;
        number = value.toString().trimmed().toDouble(&ok);
        if (!ok)
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (!std::isfinite(number))
        return std::nullopt;
    number = std::trunc(number);
    if (number < std::numeric_limits<qint32>::min() || number > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(number);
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

QLabel *fieldLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    LayoutMetrics::setTextSize(label, LayoutMetrics::TEXT_SMALL, true);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(FlatPalette::standard().up.name()));
    return label;
}

void styleInput(QLineEdit *input)
{
    LayoutMetrics::setTextSize(input, LayoutMetrics::TEXT_BODY);
    input->setMinimumHeight(pixels(38));
    input->setStyleSheet(QStringLiteral("QLineEdit { border: %1px solid %4; border-radius: %2px; padding: 0 %3px;"
                                        " background: white; color: #222222; }"
                                        "QLineEdit:focus { border-color: %5; }")
                             .arg(qMax(1, pixels(1)))
                             .arg(pixels(4))
                             .arg(pixels(8))
                             .arg(FlatPalette::standard().disabled.name(), FlatPalette::blue().up.name()));
}

} // namespace

LoginView::LoginView(QWidget *parent)
    : View(parent)
    , scroller1(new QScrollArea)
    , txtUsername(new QLineEdit)
    , txtPassword(new QLineEdit)
    , chkRememberUsername(new QCheckBox(QStringLiteral("Remember my username")))
    , btnLogin(new QPushButton(QStringLiteral("Login")))
    , btnHelp(makeHelpButton())
    , btnBack(makeBackButton())
    , httpGetUserAccounts(new WebRequest(this))
    , httpCreateUserDevice(new WebRequest(this))
    , app(PLVRMultipleChoiceQuestions::app())
{
    setTitle(QStringLiteral("Login"));

    txtUsername->setObjectName(QStringLiteral("txtUsername"));
    txtUsername->setPlaceholderText(QStringLiteral("Your username"));
    txtUsername->setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
    styleInput(txtUsername);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setPlaceholderText(QStringLiteral("Your password"));
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoAutoUppercase
                                     | Qt::ImhNoPredictiveText);
    styleInput(txtPassword);
    chkRememberUsername->setObjectName(QStringLiteral("chkRememberUsername"));
    setSkin<FlatCheckBoxSkin>(chkRememberUsername);
    btnLogin->setObjectName(QStringLiteral("btnLogin"));
    setSkin<FlatButtonSkinGreen>(btnLogin);

    auto *intro = makeParagraph(QStringLiteral("Log in with the username and password of your account on our web site."),
                                QStringLiteral("lblIntro"));
    // In a scroller, so that a window too small for the form can still reach all of it.
    using namespace LayoutMetrics;
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("loginContent"));
    setBackground(content, QColor(0xF2, 0xF4, 0xF6));
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(pixels(MARGIN), pixels(MARGIN), pixels(MARGIN), pixels(MARGIN));
    layout->setSpacing(pixels(GAP));
    layout->addWidget(intro);
    layout->addSpacing(pixels(SPACING - GAP));
    layout->addWidget(fieldLabel(QStringLiteral("Username")));
    layout->addWidget(txtUsername);
    layout->addSpacing(pixels(SPACING - GAP));
    layout->addWidget(fieldLabel(QStringLiteral("Password")));
    layout->addWidget(txtPassword);
    layout->addSpacing(pixels(SPACING));
    layout->addWidget(chkRememberUsername, 0, Qt::AlignLeft);
    layout->addSpacing(pixels(SPACING));
    layout->addWidget(btnLogin);
    layout->addStretch(1);
    fillWithScroller(this, scroller1, content);

    setRightContent({btnHelp});
    if (app && !app->isLEGACY_NAVIGATION)
        setLeftContent({btnBack});
    else {
        btnBack->setParent(this); // not in the bar at all: it takes no room there
        btnBack->hide();
    }

    // Whatever escapes a step of the sign-in ends it as a failed one.
    const auto failed = [this] { signInFailed(); };
    connect(btnLogin, &QPushButton::clicked, this,
            guarded("LoginView::btnLogin", [this] { btnLogin_clickHandler(); }, failed));
    connect(txtPassword, &QLineEdit::returnPressed, btnLogin, &QPushButton::click);
    connect(btnHelp, &QPushButton::clicked, this, &LoginView::btnHelp_clickHandler);
    connect(btnBack, &QPushButton::clicked, this, &LoginView::btnBack_clickHandler);
    connect(httpGetUserAccounts, &WebRequest::resultReceived, this,
            guarded("LoginView: accounts reply", [this](int status, const QString &body) {
                httpGetUserAccounts_resultHandler(status, body);
            }, failed));
    connect(httpGetUserAccounts, &WebRequest::faultOccurred, this,
            guarded("LoginView: accounts fault", [this](const QString &text) { httpGetUserAccounts_faultHandler(text); },
                    failed));
    connect(httpCreateUserDevice, &WebRequest::resultReceived, this,
            guarded("LoginView: registration reply", [this](int status, const QString &body) {
                httpCreateUserDevice_resultHandler(status, body);
            }, failed));
    connect(httpCreateUserDevice, &WebRequest::faultOccurred, this,
            guarded("LoginView: registration fault",
                    [this](const QString &text) { httpCreateUserDevice_faultHandler(text); }, failed));
}

LoginView::~LoginView()
{
    // The application may already be on its way out, so it is asked for afresh.
    abandonSignIn(PLVRMultipleChoiceQuestions::app());
}

void LoginView::viewCreated()
{
    setTabBarVisible(false);
}

void LoginView::viewActivated()
{
    chkRememberUsername->setChecked(app->rememberUsername);
    if (app->rememberUsername)
        txtUsername->setText(app->username);
    setTabBarVisible(true);
}

void LoginView::viewDeactivated()
{
    // Nothing else leaves this screen while the busy dialog covers it: it is being discarded or
    // another tab was chosen for the learner, and a sign-in finishing later must not open the
    // study tabs from a screen no longer shown.
    abandonSignIn(app);
}

void LoginView::abandonSignIn(PLVRMultipleChoiceQuestions *application)
{
    if (!httpGetUserAccounts->isRunning() && !httpCreateUserDevice->isRunning())
        return;
    httpGetUserAccounts->abort();
    httpCreateUserDevice->abort();
    if (application)
        application->hideBusyIndicator();
}

void LoginView::btnHelp_clickHandler()
{
    if (navigator())
        navigator()->pushView(ViewNavigator::factory<LoginHelpView>());
}

void LoginView::btnBack_clickHandler()
{
    if (navigator())
        navigator()->popView();
}

void LoginView::btnLogin_clickHandler()
{
    // A second attempt would abort the running one and sign in twice.
    if (httpGetUserAccounts->isRunning() || httpCreateUserDevice->isRunning())
        return;
    app->showBusyIndicator(LOGGING_IN_MESSAGE);
    app->username = txtUsername->text();
    app->password = txtPassword->text();
    httpGetUserAccounts->setUrl(QUrl(app->WEB_SERVICE_BASE_URL + QStringLiteral("GetUserAccounts.ashx")));
    httpGetUserAccounts->send(app->getParameters());
}

void LoginView::httpGetUserAccounts_resultHandler(int statusCode, const QString &body)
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
    bool found = false;
    for (const QJsonValue &element : reply->toArray()) { // not an array: no elements
        if (element.isObject() && isOfTestGroup(element.toObject().value(QStringLiteral("testGroupId")))) {
            account = element.toObject();
            found = true;
            break;
        }
    }
    if (!found) {
        app->alert(NOT_SIGNED_UP_MESSAGE);
        return;
    }
    // An account without a usable id cannot become a local user.
    const std::optional<qint32> id = wholeNumber(account.value(QStringLiteral("id")));
    if (!id || *id < 1) {
        signInFailed();
        return;
    }

    UserPtr user;
    const bool stored = guard("LoginView: storing the account", [&] {
        ObjectContext &ctx = app->ctx();
        user = User::getByID(ctx, *id);
        if (!user) {
            const QString displayName = account.value(QStringLiteral("firstName")).toString() + QLatin1Char(' ')
                                        + account.value(QStringLiteral("lastName")).toString();
            user = User::create(ctx, *id, displayName, app->username, app->password,
                                PLVRMultipleChoiceQuestions::TEST_GROUP_ID);
        } else {
            user->setPassword(app->password);
            user->updateAccountStatus(ctx);
        }
    }, [this] { signInFailed(); });
    if (!stored)
        return;
    if (!user) {
        signInFailed();
        return;
    }
    app->setCurrentUser(user);
    app->syncEnabled = true;
    app->syncOnLogin = true;
    goToPrivateZone();
}

void LoginView::httpGetUserAccounts_faultHandler(const QString &)
{
    UserPtr user;
    if (!guard("LoginView: offline sign-in", [&] {
            user = User::getByUsernameAndPassword(app->ctx(), app->username, app->password,
                                                  PLVRMultipleChoiceQuestions::TEST_GROUP_ID);
        }, [this] { signInFailed(); }))
        return;
    if (!user) {
        app->alert(COULD_NOT_LOGIN_MESSAGE);
        return;
    }
    app->setCurrentUser(user);
    goToPrivateZone();
}

void LoginView::goToPrivateZone()
{
    const UserPtr user = app->currentUser();
    if (!user) {
        signInFailed();
        return;
    }
    if (user->deviceId() == -1) {
        createUserDevice();
        return;
    }
    // Without its test type the study tabs have nothing to show.
    std::shared_ptr<TestType> testType;
    if (!guard("LoginView: reading the test type", [&] { testType = TestType::getByID(app->ctx(), user->testTypeId()); },
               [this] { signInFailed(); }))
        return;
    if (testType)
        app->setCurrentTestType(testType);
    if (!testType) {
        signInFailed();
        return;
    }
    app->rememberUsername = chkRememberUsername->isChecked();
    app->savePersistedData();
    app->hideBusyIndicator();
    // Discards this screen, later. Should the study tabs fail to open, the learner is back on a
    // fresh Login screen.
    PLVRMultipleChoiceQuestions *application = app;
    guard("LoginView: opening the study tabs", [application] { application->showPrivateTabs(); }, [application] {
        application->showPublicTabs();
        application->navigator()->setSelectedIndex(1);
        application->alert(COULD_NOT_LOGIN_MESSAGE);
    });
}

void LoginView::createUserDevice()
{
    WebParameters parameters = app->getParameters();
    parameters.append({QStringLiteral("userId"), QString::number(app->currentUser()->id())});
    httpCreateUserDevice->setUrl(QUrl(app->WEB_SERVICE_BASE_URL + QStringLiteral("CreateUserDevice.ashx")));
    httpCreateUserDevice->send(parameters);
}

std::optional<qint32> LoginView::readDeviceId(const QString &body)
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

void LoginView::httpCreateUserDevice_resultHandler(int statusCode, const QString &body)
{
    const std::optional<qint32> deviceId = statusCode < 300 ? readDeviceId(body) : std::nullopt;
    const UserPtr user = app->currentUser();
    if (!deviceId || !user) {
        signInFailed();
        return;
    }
    user->setDeviceId(*deviceId);
    if (!guard("LoginView: storing the device id", [&] { user->updateDeviceID(app->ctx()); }, [this, user] {
            user->setDeviceId(-1); // not stored: the next sign-in registers again
            signInFailed();
        }))
        return;
    goToPrivateZone();
}

void LoginView::httpCreateUserDevice_faultHandler(const QString &)
{
    signInFailed();
}

void LoginView::signInFailed()
{
    app->hideBusyIndicator();
    app->alert(COULD_NOT_LOGIN_MESSAGE);
}
