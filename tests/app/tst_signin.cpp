#include "PLVRMultipleChoiceQuestions.h"
#include "StandInService.h"
#include "TestCertificates.h"
#include "TestSupport.h"
#include "TestType.h"
#include "User.h"
#include "platform/DeviceInfo.h"
#include "platform/ModalPopup.h"
#include "platform/RuntimeDPI.h"
#include "SettingsStore.h"
#include "platform/TabbedViewNavigator.h"
#include "popups/Dialogs.h"
#include "views/public_zone/LoginHelpView.h"
#include "views/public_zone/LoginView.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

// A small bank of test group 22: two questions in one module, one case study.
static const char *FIXTURE = R"SQL(
INSERT INTO versionNumber VALUES (39);
INSERT INTO testTypes (id, alias, name, questionCount, moduleCount, topicCount) VALUES (22, 'LORRY', 'LGV', 2, 1, 1);
INSERT INTO testTypes (id, alias, name, questionCount, moduleCount, topicCount) VALUES (21, 'CAR', 'Car', 0, 0, 0);
INSERT INTO topics (id, testTypeId, name, questionCount, moduleCount) VALUES (1, 22, 'Vehicle safety', 2, 1);
INSERT INTO modules (id, topicId, name, questionCount) VALUES (1, 1, 'Brakes', 2);
INSERT INTO questions (id, moduleId, text) VALUES (1, 1, 'Q1'), (2, 1, 'Q2');
INSERT INTO caseStudies (id, testTypeId, text) VALUES (1, 22, 'Case');
)SQL";

// The plus, ampersand, equals sign, percent sign and space all have a meaning in form-encoded
// text, and the ü takes two bytes in UTF-8. A missed escape would therefore alter the value: a
// bare + would be read as a space, and a bare & would end the field after "p+ss ".
static const QString AMY_PASSWORD = QString::fromUtf8("p+ss &=w%rd ü");

class TestSignIn : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls private slots in the order declared here. It runs init() and cleanup() around
    // every test and every data row, and takes the rows from the slot with the same name plus
    // _data.
    void initTestCase();
    void init();
    void cleanup();
    void screenSetUp();
    void firstOnlineSignInCreatesAndRegisters();
    void laterOnlineSignInRenewsTheCredential();
    void accountsReplies_data();
    void accountsReplies();
    void emptyCredentialsAreSentAsTheyAre();
    void readDeviceId_data();
    void readDeviceId();
    void registrationReplies_data();
    void registrationReplies();
    void offlineSignIn_data();
    void offlineSignIn();
    void databaseFailureStaysOnLogin_data();
    void databaseFailureStaysOnLogin();
    void missingTestTypeStaysOnLogin_data();
    void missingTestTypeStaysOnLogin();
    void discardedWhileSigningIn_data();
    void discardedWhileSigningIn();
    void rememberUsernameRoundTrip();
    void keyboardUnderBusyDialogStartsNothing();
    void screenshots();

private:
    // When signedIn is false, alert holds either the application's message or the helper's own
    // reason, "no Login screen" or "timed out". That is why failed checks print it.
    struct Outcome
    {
        bool signedIn = false;
        QString alert;
    };
    void makeApp();
    LoginView *showLogin();
    Outcome signIn(const QString &username, const QString &password, bool remember = false);
    qint64 count(const QString &sql, const QVariantMap &parameters = {});
    QString closedBaseUrl();
    // The sign-in's own busy dialog; the Progress tab's synchronisation after an online sign-in
    // shows a busy dialog of its own.
    bool busyOpen() const
    {
        // The text has to match the busy message exactly. If it drifted, this would return false
        // throughout and the checks that the dialog is closed would prove nothing; the tests that
        // require it to be open during a delayed request guard against that.
        const auto *busy = app->dialogs().busyIndicatorPopup();
        return busy && busy->isOpen() && busy->message() == QLatin1String("Logging in...");
    }
    // The synchronisation flags as they stood when the sign-in set the test type, before the
    // Progress tab (which lowers syncOnLogin as it starts a synchronisation) was built.
    void watchSyncFlags();
    // One test object serves the whole run, so these values carry over from test to test. A test
    // that reads them sets or overwrites them first.
    bool syncEnabledAtCompletion = false;
    bool syncOnLoginAtCompletion = false;

    // Starts listening on first use and then keeps its port, so later rows reuse the same address.
    QTcpServer closer;
    std::unique_ptr<TestCertificates> certificates;
    std::unique_ptr<StandInService> service;
    std::unique_ptr<TestStorage> storage;
    std::unique_ptr<PLVRMultipleChoiceQuestions> app;
};

void TestSignIn::initTestCase()
{
    // Without transitions and fades, views and popups do not have to be waited for while they
    // animate. These settings are made before the first window is built.
    ViewNavigator::setTransitionsEnabled(false);
    ModalPopup::setFadeDuration(0);
    RuntimeDPI::setRuntimeDPI(160);
    certificates = std::make_unique<TestCertificates>();
    service = std::make_unique<StandInService>();
    // The last number is the test group. Amy's 22 matches the LORRY row of the fixture, so she can
    // sign in; Carl's 21 does not, though his password is right.
    service->addAccount({"amy", AMY_PASSWORD, 501, "Amy", "Driver", 22});
    service->addAccount({"carl", "pw", 601, "Carl", "Car", 21}); // another group's account only
    // listen() gives 0 on failure. A failed check in initTestCase() makes Qt Test skip all the
    // test functions, so none of them runs without a server.
    QVERIFY(service->listen(QSslCertificate(certificates->certificatePem()), QSslKey(certificates->keyPem(), QSsl::Rsa)) != 0);
    // The certificate is made for the run and no system authority vouches for it, so the
    // application's requests must be told to accept it.
    WebRequest::addTrustedCertificates({QSslCertificate(certificates->certificatePem())});
}

void TestSignIn::init()
{
    // The order matters: the folder comes first, then the settings path and the database inside
    // it, and the application last, so that it starts on the new files and not on those of the
    // test before.
    storage = std::make_unique<TestStorage>();
    SettingsStore::setFile(storage->path() + "/settings.ini");
    TestSupport::buildDatabase(storage->workingDatabase(), FIXTURE);
    makeApp();
}

void TestSignIn::cleanup()
{
    // Delays and dropped requests belong to the shared server and would reach into the next test.
    // Clearing them here also covers a test that stopped halfway at a failed check.
    for (const char *endpoint : {"GetUserAccounts.ashx", "CreateUserDevice.ashx", "PushMcqData.ashx", "PullMcqData.ashx"}) {
        service->setReplyDelay(endpoint, 0);
        service->setDropRequests(endpoint, false);
    }
    // The application goes before the storage, because it works on the database in that folder.
    app.reset();
    storage.reset();
    SettingsStore::setFile(QString());
    DeviceInfo::resetCurrent();
}

void TestSignIn::makeApp()
{
    // Destroys the old instance before the new one is built. The assignment below alone would
    // construct the new one first, and two applications would share one database and settings file
    // for a moment. Storage is left alone, so a second call within a test acts as a restart.
    app.reset();
    app = std::make_unique<PLVRMultipleChoiceQuestions>();
    // Set before start(), so that nothing started there can use another address.
    app->WEB_SERVICE_BASE_URL = service->baseUrl();
    app->resize(320, 568);
    app->show();
    app->start();
}

LoginView *TestSignIn::showLogin()
{
    // Tab 1 holds the Login screen while the public tabs are shown. The wait below both looks for
    // the view and stores it; if another view stays active until the wait runs out, the caller
    // gets null.
    app->navigator()->setSelectedIndex(1);
    LoginView *view = nullptr;
    if (!QTest::qWaitFor([&] { return (view = qobject_cast<LoginView *>(app->navigator()->activeView())) != nullptr; }))
        return nullptr;
    return view;
}

TestSignIn::Outcome TestSignIn::signIn(const QString &username, const QString &password, bool remember)
{
    // The study tabs must not be showing yet: the wait below takes "Progress" on the first tab as
    // success. A test that signs in twice therefore goes back to the public tabs or rebuilds the
    // application in between.
    LoginView *view = showLogin();
    if (!view)
        return {false, "no Login screen"};
    view->txtUsername->setText(username);
    view->txtPassword->setText(password);
    view->chkRememberUsername->setChecked(remember);
    // An alert from an earlier attempt may still exist. Remembering its pointer lets the wait
    // react only to a different one, so a second failed sign-in in the same test is not ended by
    // the first one's message.
    AlertPopup *before = app->dialogs().alertPopup();
    QTest::mouseClick(view->btnLogin, Qt::LeftButton);
    Outcome outcome;
    // Either end stops the wait, so a refused sign-in returns as soon as its alert appears and
    // does not use up the 20 seconds.
    const bool ended = QTest::qWaitFor([&] {
        if (app->dialogs().alertPopup() != before)
            return true;
        return app->navigator()->navigatorAt(0)->label() == "Progress";
    }, 20000);
    if (!ended)
        return {false, "timed out"};
    if (app->dialogs().alertPopup() != before)
        outcome.alert = app->dialogs().alertPopup()->message();
    else
        outcome.signedIn = true;
    return outcome;
}

qint64 TestSignIn::count(const QString &sql, const QVariantMap &parameters)
{
    // The query has to name its result column n. An empty result reads as 0, just like a count of
    // zero.
    return app->ctx().dal->executeUnnamed(sql, parameters).data.value(0).value("n").toLongLong();
}

// A port of our own that closes every connection at once: a request to it gets no answer. (A
// port taken and freed again could be another test's by the time it is used.)
QString TestSignIn::closedBaseUrl()
{
    if (!closer.isListening()) {
        closer.listen(QHostAddress::LocalHost);
        connect(&closer, &QTcpServer::newConnection, &closer, [this] {
            // One newConnection signal can stand for several waiting connections, hence the loop.
            // abort() drops the connection without a TLS handshake, so an https request fails
            // quickly and no timeout has to pass.
            while (QTcpSocket *socket = closer.nextPendingConnection()) {
                socket->abort();
                socket->deleteLater();
            }
        });
    }
    return QStringLiteral("https://127.0.0.1:%1/Remoting/").arg(closer.serverPort());
}

void TestSignIn::watchSyncFlags()
{
    // The connection belongs to the current application object, so this must be called after
    // makeApp() and before the sign-in. A rebuilt application would need a new call.
    connect(app.get(), &PLVRMultipleChoiceQuestions::propertyChange, this, [this](const QString &name) {
        if (name != "currentTestType")
            return;
        syncEnabledAtCompletion = app->syncEnabled;
        syncOnLoginAtCompletion = app->syncOnLogin;
    });
}

void TestSignIn::screenSetUp()
{
    LoginView *view = showLogin();
    QVERIFY(view);
    QCOMPARE(view->title(), QString("Login"));
    QCOMPARE(view->txtPassword->echoMode(), QLineEdit::Password);
    // The tab bar shows on Login but not on Help, so Help can only be left through its own back
    // button, which is tried below.
    QVERIFY(view->tabBarVisible());
    QVERIFY(view->leftContent().isEmpty()); // no back button in this edition, not even a gap
    QVERIFY(!view->btnBack->isVisible());
    QCOMPARE(view->rightContent(), QList<QWidget *>{view->btnHelp});

    QTest::mouseClick(view->btnHelp, Qt::LeftButton);
    QTRY_VERIFY(qobject_cast<LoginHelpView *>(app->navigator()->activeView()));
    auto *help = qobject_cast<LoginHelpView *>(app->navigator()->activeView());
    QCOMPARE(help->title(), QString("Help"));
    QVERIFY(!help->tabBarVisible());
    QTest::mouseClick(help->btnBack, Qt::LeftButton);
    QTRY_VERIFY(qobject_cast<LoginView *>(app->navigator()->activeView()));
}

void TestSignIn::firstOnlineSignInCreatesAndRegisters()
{
    // Lowered first, so that finding it raised later proves the sign-in did it.
    app->syncEnabled = false;
    watchSyncFlags();
    const int registrations = service->requestCount("CreateUserDevice.ashx");
    const Outcome outcome = signIn("amy", AMY_PASSWORD);
    QVERIFY2(outcome.signedIn, qPrintable(outcome.alert));
    QVERIFY(!busyOpen());

    // The account's credentials went in the POST body, as typed.
    QCOMPARE(service->lastRequest("GetUserAccounts.ashx").value("password"), AMY_PASSWORD);
    // -1 stands for a device that is not registered yet. It goes out in the accounts request as
    // well as in the registration.
    QCOMPARE(service->lastRequest("GetUserAccounts.ashx").value("userDeviceId"), QString("-1"));
    const auto registration = service->lastRequest("CreateUserDevice.ashx");
    QCOMPARE(service->requestCount("CreateUserDevice.ashx"), registrations + 1);
    QCOMPARE(registration.value("userId"), QString("501"));
    QCOMPARE(registration.value("userDeviceId"), QString("-1"));
    QCOMPARE(registration.value("password"), AMY_PASSWORD);

    const UserPtr user = app->currentUser();
    QVERIFY(user);
    QCOMPARE(user->id(), 501);
    QCOMPARE(user->displayName(), QString("Amy Driver"));
    QCOMPARE(user->password(), AMY_PASSWORD);
    QVERIFY(user->deviceId() > 0);
    // The number must be both in the object in memory and in the row read back from the database.
    QCOMPARE(User::getByID(app->ctx(), 501)->deviceId(), user->deviceId());
    // The expected numbers follow the fixture: one progress row for each of its 2 questions, and
    // one each for its topic, module and case study.
    QCOMPARE(count("SELECT COUNT(*) AS n FROM userQuestions WHERE userId = 501"), 2);
    QCOMPARE(count("SELECT COUNT(*) AS n FROM userTopics WHERE userId = 501"), 1);
    QCOMPARE(count("SELECT COUNT(*) AS n FROM userModules WHERE userId = 501"), 1);
    QCOMPARE(count("SELECT COUNT(*) AS n FROM userCaseStudies WHERE userId = 501"), 1);
    // The stored credential is not the password.
    const QString stored = app->ctx().dal->executeUnnamed("SELECT password FROM users WHERE id = 501").data.value(0).value("password").toString();
    QVERIFY(!stored.isEmpty());
    QVERIFY(!stored.contains(AMY_PASSWORD));

    // syncOnLogin can only be checked through the snapshot, because the Progress tab has lowered
    // it again by now. syncEnabled stays raised and is checked both ways.
    QVERIFY(syncEnabledAtCompletion);
    QVERIFY(syncOnLoginAtCompletion);
    QVERIFY(app->syncEnabled);
    QVERIFY(app->currentTestType());
    QCOMPARE(app->currentTestType()->id(), 22);
    QCOMPARE(app->navigator()->selectedIndex(), 0);
}

void TestSignIn::laterOnlineSignInRenewsTheCredential()
{
    QVERIFY(signIn("amy", AMY_PASSWORD).signedIn);
    const int deviceId = app->currentUser()->deviceId();
    const int registrations = service->requestCount("CreateUserDevice.ashx");
    // Signs out within the same application, so the stored user and device number remain for the
    // second sign-in.
    app->setCurrentUser(nullptr);
    app->showPublicTabs();
    // A credential from before (plain text) and names changed on the server.
    app->ctx().dal->executeUnnamed("UPDATE users SET password = 'old' WHERE id = 501");
    // The reply carries other names on purpose. The stored "Amy Driver" must survive, which shows
    // that a later sign-in renews the credential but does not take over the names.
    service->setNextReply("GetUserAccounts.ashx", 200, R"([{"id":501,"firstName":"Renamed","lastName":"Amy","testGroupId":22}])");

    const Outcome outcome = signIn("amy", AMY_PASSWORD);
    QVERIFY2(outcome.signedIn, qPrintable(outcome.alert));
    QCOMPARE(service->requestCount("CreateUserDevice.ashx"), registrations); // registered once only
    // The request still carries -1 although the device has a number by now; the accounts request
    // does not depend on the registration.
    QCOMPARE(service->lastRequest("GetUserAccounts.ashx").value("userDeviceId"), QString("-1"));
    QCOMPARE(app->currentUser()->deviceId(), deviceId);
    QCOMPARE(app->currentUser()->displayName(), QString("Amy Driver"));
    // Both lookups go through the offline check: the replaced credential no longer opens the
    // account, and the password just typed does.
    QVERIFY(!User::getByUsernameAndPassword(app->ctx(), "amy", "old", 22));
    QVERIFY(User::getByUsernameAndPassword(app->ctx(), "amy", AMY_PASSWORD, 22));
}

void TestSignIn::accountsReplies_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("alert");
    QTest::addColumn<int>("userId"); // when signed in
    const QByteArray amy = R"([{"id":501,"firstName":"Amy","lastName":"Driver","testGroupId":22}])";
    // The body is a good one in both status rows, so the status alone must cause the refusal.
    QTest::newRow("status 500") << 500 << amy << LoginView::COULD_NOT_LOGIN_MESSAGE << 0;
    QTest::newRow("status 404") << 404 << amy << LoginView::COULD_NOT_LOGIN_MESSAGE << 0;
    // Text that cannot be parsed gets the code 2 message. JSON that parses but holds no matching
    // account, as in the rows after these three, gets the not-signed-up message.
    QTest::newRow("empty body") << 200 << QByteArray() << LoginView::CODE_2_MESSAGE << 0;
    QTest::newRow("not JSON") << 200 << QByteArray("<html>busy</html>") << LoginView::CODE_2_MESSAGE << 0;
    QTest::newRow("cut short") << 200 << QByteArray(R"([{"id":501,)") << LoginView::CODE_2_MESSAGE << 0;
    QTest::newRow("empty array") << 200 << QByteArray("[]") << LoginView::NOT_SIGNED_UP_MESSAGE << 0;
    // The text "2" is the start of "22" and must not count as a match.
    QTest::newRow("other groups") << 200 << QByteArray(R"([{"id":7,"testGroupId":21},{"id":8,"testGroupId":"2"}])")
                                  << LoginView::NOT_SIGNED_UP_MESSAGE << 0;
    QTest::newRow("object, not array") << 200 << QByteArray(R"({"id":501,"testGroupId":22})")
                                       << LoginView::NOT_SIGNED_UP_MESSAGE << 0;
    // The value equals the group number but is not an account in an array, so it matches nothing.
    QTest::newRow("bare number") << 200 << QByteArray("22") << LoginView::NOT_SIGNED_UP_MESSAGE << 0;
    // Account 7 is passed over for its group 21 and "junk" for not being an object. Account 8
    // matches because "22" as text counts like the number, and account 9 comes too late although
    // it matches as well. The result is user 8.
    QTest::newRow("first of the group, as text")
        << 200
        << QByteArray(R"([{"id":7,"firstName":"C","lastName":"Ar","testGroupId":21},"junk",)"
                      R"({"id":8,"firstName":"Text","lastName":"Group","testGroupId":"22"},)"
                      R"({"id":9,"firstName":"Later","lastName":"One","testGroupId":22}])")
        << QString() << 8;
    // The group matches here, so an account is found, but an id below 1 is refused with the
    // general message and not the not-signed-up one.
    QTest::newRow("id zero") << 200 << QByteArray(R"([{"id":0,"firstName":"Z","lastName":"Ero","testGroupId":22}])")
                             << LoginView::COULD_NOT_LOGIN_MESSAGE << 0;
    QTest::newRow("negative id") << 200 << QByteArray(R"([{"id":-5,"firstName":"N","lastName":"Eg","testGroupId":22}])")
                                 << LoginView::COULD_NOT_LOGIN_MESSAGE << 0;
    // JSON does not tell 12.0 from 12, so whole numbers written with a fraction part are accepted
    // and give user 12.
    QTest::newRow("number with a fraction") << 200 << QByteArray(R"([{"id":12.0,"firstName":"F","lastName":"R","testGroupId":22.0}])")
                                            << QString() << 12;
}

void TestSignIn::accountsReplies()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, alert);
    QFETCH(int, userId);
    service->setNextReply("GetUserAccounts.ashx", status, body);
    if (userId) // the stand-in knows nothing of these accounts
        service->setNextReply("CreateUserDevice.ashx", 200, "70");
    const Outcome outcome = signIn("amy", AMY_PASSWORD);
    if (userId) {
        QVERIFY2(outcome.signedIn, qPrintable(outcome.alert));
        QCOMPARE(app->currentUser()->id(), userId);
        // Only the chosen account is stored, even when the reply lists several.
        QCOMPARE(User::getAll(app->ctx()).size(), 1);
        return;
    }
    QCOMPARE(outcome.alert, alert);
    QVERIFY(!outcome.alert.contains(AMY_PASSWORD));
    QVERIFY(!busyOpen());
    // A refusal at this stage comes before anything is written, so there is no user row and no
    // current user.
    QVERIFY(User::getAll(app->ctx()).isEmpty());
    QVERIFY(!app->currentUser());
    auto *view = qobject_cast<LoginView *>(app->navigator()->activeView());
    QVERIFY(view);
    QCOMPARE(view->txtUsername->text(), QString("amy")); // what was typed stays
    QCOMPARE(view->txtPassword->text(), AMY_PASSWORD);
    QCOMPARE(app->password, AMY_PASSWORD);
}

void TestSignIn::emptyCredentialsAreSentAsTheyAre()
{
    const Outcome outcome = signIn("", "");
    QCOMPARE(outcome.alert, LoginView::NOT_SIGNED_UP_MESSAGE);
    const auto request = service->lastRequest("GetUserAccounts.ashx");
    // value() also gives an empty string for a field that was never sent. Only contains() shows
    // that the empty user name really went out.
    QVERIFY(request.contains("username"));
    QCOMPARE(request.value("username"), QString());
    QCOMPARE(request.value("password"), QString());
    // Right credentials in the wrong group end in the same message as unknown ones. This is also a
    // second attempt on the same screen, after the first alert.
    QCOMPARE(signIn("carl", "pw").alert, LoginView::NOT_SIGNED_UP_MESSAGE);
}

void TestSignIn::readDeviceId_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("deviceId"); // -1: none
    // The rows spell out the rule: white space in front is skipped, the digits that follow are
    // read, and what comes after them is ignored. Anything else in front of the digits, a sign
    // included, means no number. The value must lie between 1 and 2147483647, so 2147483648 is
    // refused and not wrapped round.
    QTest::newRow("plain") << "57" << 57;
    QTest::newRow("line break after") << "57\r\n" << 57;
    QTest::newRow("white space before, text after") << " \t\n58 registered" << 58;
    QTest::newRow("leading zeros") << "0059" << 59;
    QTest::newRow("one") << "1" << 1;
    QTest::newRow("32-bit limit") << "2147483647" << 2147483647;
    QTest::newRow("beyond the limit") << "2147483648" << -1;
    QTest::newRow("far beyond") << "99999999999999999999" << -1;
    QTest::newRow("zero") << "0" << -1;
    QTest::newRow("minus zero") << "-0" << -1;
    QTest::newRow("plus sign") << "+57" << -1;
    QTest::newRow("minus one") << "-1" << -1;
    QTest::newRow("text first") << "id 57" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("white space only") << "  \n" << -1;
    QTest::newRow("other digits") << QString::fromUtf8("\u0665\u0667") << -1; // Arabic-Indic 57
}

void TestSignIn::readDeviceId()
{
    QFETCH(QString, body);
    QFETCH(int, deviceId);
    const std::optional<qint32> read = LoginView::readDeviceId(body);
    // A missing value is turned into -1 to fit the int column; no accepted row uses that number.
    QCOMPARE(read.value_or(-1), deviceId);
}

void TestSignIn::registrationReplies_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("deviceId"); // -1: a failed registration
    QTest::newRow("57 and a line break") << 200 << QByteArray("57\n") << 57;
    QTest::newRow("spaces before, text after") << 200 << QByteArray("  \t58 registered") << 58;
    QTest::newRow("minus one") << 200 << QByteArray("-1") << -1;
    QTest::newRow("negative") << 200 << QByteArray("-40") << -1;
    QTest::newRow("no number") << 200 << QByteArray("device") << -1;
    QTest::newRow("empty") << 200 << QByteArray() << -1;
    // 4294967353 is 4294967296 + 57. Cut down to 32 bits it would pass for device 57, so it must
    // be refused before any narrowing.
    QTest::newRow("beyond 32 bits") << 200 << QByteArray("4294967353") << -1;
    // The body alone would be a good number; the status must be looked at first.
    QTest::newRow("status 500") << 500 << QByteArray("59") << -1;
    QTest::newRow("status 403") << 403 << QByteArray("Unknown account") << -1;
}

void TestSignIn::registrationReplies()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(int, deviceId);
    service->setNextReply("CreateUserDevice.ashx", status, body);
    const int registrations = service->requestCount("CreateUserDevice.ashx");
    const Outcome outcome = signIn("amy", AMY_PASSWORD);
    if (deviceId != -1) {
        QVERIFY2(outcome.signedIn, qPrintable(outcome.alert));
        QCOMPARE(app->currentUser()->deviceId(), deviceId);
        QCOMPARE(User::getByID(app->ctx(), 501)->deviceId(), deviceId);
        return;
    }
    QCOMPARE(outcome.alert, LoginView::COULD_NOT_LOGIN_MESSAGE);
    QVERIFY(!busyOpen());
    // Gives a repeated request time to arrive before the requests are counted.
    QTest::qWait(200);
    QCOMPARE(service->requestCount("CreateUserDevice.ashx"), registrations + 1); // asked once, no loop
    // The user stays stored, unregistered, and current while the public tabs stay.
    QCOMPARE(User::getByID(app->ctx(), 501)->deviceId(), -1);
    QVERIFY(app->currentUser());
    QCOMPARE(app->currentUser()->deviceId(), -1);
    QCOMPARE(app->navigator()->navigatorAt(1)->label(), QString("Login"));
    QVERIFY(qobject_cast<LoginView *>(app->navigator()->activeView()));
}

void TestSignIn::offlineSignIn_data()
{
    QTest::addColumn<QString>("username");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("storedDeviceId");
    QTest::addColumn<bool>("signedIn");
    QTest::newRow("right password") << "amy" << AMY_PASSWORD << 57 << true;
    // This is the beginning of the right password, so a comparison of the first characters only
    // would let it through.
    QTest::newRow("wrong password") << "amy" << "p+ss" << 57 << false;
    QTest::newRow("no stored user") << "bob" << AMY_PASSWORD << 57 << false;
    // The password is right, but a device number of -1 bars the offline way: the user has to have
    // registered online once.
    QTest::newRow("device not registered") << "amy" << AMY_PASSWORD << -1 << false;
}

void TestSignIn::offlineSignIn()
{
    QFETCH(QString, username);
    QFETCH(QString, password);
    QFETCH(int, storedDeviceId);
    QFETCH(bool, signedIn);
    // Stores the user directly, as an earlier online sign-in would have left it, without asking
    // the server.
    UserPtr stored = User::create(app->ctx(), 501, "Amy Driver", "amy", AMY_PASSWORD, 22);
    QVERIFY(stored);
    stored->setDeviceId(storedDeviceId);
    stored->updateDeviceID(app->ctx());
    app->WEB_SERVICE_BASE_URL = closedBaseUrl();
    app->syncEnabled = false;
    app->syncOnLogin = false;
    watchSyncFlags();
    // Set to the opposite of what is expected. Finding them false afterwards proves that the
    // handler ran and that the flags were down when the test type was set.
    syncEnabledAtCompletion = syncOnLoginAtCompletion = true;

    const Outcome outcome = signIn(username, password);
    QCOMPARE(outcome.signedIn, signedIn);
    QVERIFY(!busyOpen());
    // An offline sign-in arms no synchronisation.
    QVERIFY(!app->syncEnabled);
    QVERIFY(!app->syncOnLogin);
    if (signedIn) {
        QVERIFY(!syncEnabledAtCompletion);
        QVERIFY(!syncOnLoginAtCompletion);
        QCOMPARE(app->currentUser()->id(), 501);
        QCOMPARE(app->currentUser()->password(), AMY_PASSWORD);
        QCOMPARE(app->currentTestType()->id(), 22);
        return;
    }
    QCOMPARE(outcome.alert, LoginView::COULD_NOT_LOGIN_MESSAGE);
    // A refused attempt must not touch the stored device number.
    QCOMPARE(User::getByID(app->ctx(), 501)->deviceId(), storedDeviceId);
}

void TestSignIn::databaseFailureStaysOnLogin_data()
{
    QTest::addColumn<bool>("storedBefore");
    QTest::addColumn<QString>("breakSql");
    QTest::addColumn<int>("usersAfter");
    // Creating the progress rows fails; the creation rolls itself back.
    QTest::newRow("creating the user") << false << "DROP TABLE userCaseStudies" << 0;
    // The trigger fires only for updates that name the password column, so reading the user and
    // other writes still work.
    QTest::newRow("renewing the credential")
        << true << "CREATE TRIGGER fail BEFORE UPDATE OF password ON users BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END"
        << 1;
    // Creating the user is an insert and passes this trigger. The server then hands out a number,
    // and only storing it fails.
    QTest::newRow("storing the device id")
        << false << "CREATE TRIGGER fail BEFORE UPDATE OF deviceId ON users BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END"
        << 1;
}

void TestSignIn::databaseFailureStaysOnLogin()
{
    QFETCH(bool, storedBefore);
    QFETCH(QString, breakSql);
    QFETCH(int, usersAfter);
    if (storedBefore)
        QVERIFY(User::create(app->ctx(), 501, "Amy Driver", "amy", "older", 22));
    app->ctx().dal->executeUnnamed(breakSql);
    const Outcome outcome = signIn("amy", AMY_PASSWORD);
    QCOMPARE(outcome.alert, LoginView::COULD_NOT_LOGIN_MESSAGE);
    QVERIFY(!busyOpen());
    // Reads the database after the failure, so a half-finished creation would show up here and in
    // the count of progress rows below.
    QCOMPARE(count("SELECT COUNT(*) AS n FROM users"), usersAfter);
    if (usersAfter == 0)
        QCOMPARE(count("SELECT COUNT(*) AS n FROM userQuestions"), 0);
    if (app->currentUser())
        QCOMPARE(app->currentUser()->deviceId(), -1); // what was not stored is not kept
    // After a failed renewal the earlier credential must still work. In the other two rows no user
    // ever had it, so the lookup finds nothing.
    QCOMPARE(User::getByUsernameAndPassword(app->ctx(), "amy", "older", 22) != nullptr, storedBefore);
    QVERIFY(qobject_cast<LoginView *>(app->navigator()->activeView()));
}

void TestSignIn::missingTestTypeStaysOnLogin_data()
{
    QTest::addColumn<bool>("online");
    QTest::newRow("online") << true;
    QTest::newRow("offline") << false;
}

void TestSignIn::missingTestTypeStaysOnLogin()
{
    QFETCH(bool, online);
    // A user stored and registered before, so both ways reach the opening of the study tabs.
    UserPtr stored = User::create(app->ctx(), 501, "Amy Driver", "amy", AMY_PASSWORD, 22);
    QVERIFY(stored);
    stored->setDeviceId(57);
    stored->updateDeviceID(app->ctx());
    // Offline is staged here by a server that takes the request and gives no answer, in contrast
    // to the closed port used in offlineSignIn().
    if (!online)
        service->setDropRequests("GetUserAccounts.ashx", true);
    // Only the local row disappears; the server still reports group 22 for Amy. The credentials
    // are thus accepted and the failure comes afterwards, when the test type is looked up.
    app->ctx().dal->executeUnnamed("DELETE FROM testTypes WHERE id = 22");
    const Outcome outcome = signIn("amy", AMY_PASSWORD);
    QCOMPARE(outcome.alert, LoginView::COULD_NOT_LOGIN_MESSAGE);
    QVERIFY(!busyOpen());
    QVERIFY(!app->currentTestType());
    QCOMPARE(app->navigator()->navigatorAt(1)->label(), QString("Login"));
    QVERIFY(qobject_cast<LoginView *>(app->navigator()->activeView()));
}

void TestSignIn::discardedWhileSigningIn_data()
{
    QTest::addColumn<QString>("endpoint");
    QTest::newRow("accounts request") << "GetUserAccounts.ashx";
    QTest::newRow("device registration") << "CreateUserDevice.ashx";
}

void TestSignIn::discardedWhileSigningIn()
{
    QFETCH(QString, endpoint);
    LoginView *view = showLogin();
    QVERIFY(view);
    // Turns null by itself when the view is deleted, which lets the test wait for that without
    // touching freed memory.
    QPointer<LoginView> watched = view;
    view->txtUsername->setText("amy");
    view->txtPassword->setText(AMY_PASSWORD);
    // Holds back one of the two requests. In the registration row the accounts request is answered
    // at once, so the sign-in is caught in its second stage.
    service->setReplyDelay(endpoint, 1000);
    const int before = service->requestCount(endpoint);
    QTest::mouseClick(view->btnLogin, Qt::LeftButton);
    // The click only starts the sign-in. Waiting until the server has counted the request makes
    // sure the view is discarded while an answer is pending.
    QTRY_COMPARE(service->requestCount(endpoint), before + 1);
    QVERIFY(busyOpen());

    app->showPublicTabs();
    QTRY_VERIFY(!watched);
    QVERIFY(!busyOpen());
    // The wait is longer than the 1000 ms delay, so the late answer is due before the checks
    // below. It must neither raise an alert nor open the study tabs.
    QTest::qWait(1500); // the late answer finds no one
    QVERIFY(!busyOpen());
    QVERIFY(!app->currentTestType());
    QCOMPARE(app->navigator()->navigatorAt(1)->label(), QString("Login"));
    QVERIFY(app->dialogs().alertPopup() == nullptr || !app->dialogs().alertPopup()->isOpen());
}

void TestSignIn::rememberUsernameRoundTrip()
{
    QVERIFY(signIn("amy", AMY_PASSWORD, true).signedIn);
    QVERIFY(app->rememberUsername);
    // A restart on the same settings file and database; what the new Login screen shows can only
    // come from there.
    makeApp();
    LoginView *view = showLogin();
    QVERIFY(view);
    QVERIFY(view->chkRememberUsername->isChecked());
    QCOMPARE(view->txtUsername->text(), QString("amy"));
    QVERIFY(view->txtPassword->text().isEmpty());
    // Looks only for the ASCII start of the password, as an INI file may write the ü in escaped
    // form.
    QVERIFY(!TestSupport::readText(SettingsStore::file()).contains("p+ss"));

    // Signing in with the box cleared must remove the name stored by the round before, not merely
    // leave it unused.
    QVERIFY(signIn("amy", AMY_PASSWORD, false).signedIn);
    QVERIFY(!app->rememberUsername);
    makeApp();
    view = showLogin();
    QVERIFY(view);
    QVERIFY(!view->chkRememberUsername->isChecked());
    QVERIFY(view->txtUsername->text().isEmpty());
}

void TestSignIn::keyboardUnderBusyDialogStartsNothing()
{
    LoginView *view = showLogin();
    QVERIFY(view);
    view->txtUsername->setText("amy");
    view->txtPassword->setText(AMY_PASSWORD);
    // Keeps the busy dialog open long enough for all the key presses below.
    service->setReplyDelay("GetUserAccounts.ashx", 1500);
    const int before = service->requestCount("GetUserAccounts.ashx");
    view->txtPassword->setFocus();
    // Return in the password field starts the sign-in, just as the button does.
    QTest::keyClick(view->txtPassword, Qt::Key_Return);
    QTRY_COMPARE(service->requestCount("GetUserAccounts.ashx"), before + 1);
    QVERIFY(busyOpen());

    const auto *busy = app->dialogs().busyIndicatorPopup();
    const auto focusInBusy = [&] {
        QWidget *focus = QApplication::focusWidget();
        // isAncestorOf() is false for the widget itself, so the dialog holding the focus is a case
        // of its own.
        return focus && (focus == busy || busy->isAncestorOf(focus));
    };
    QVERIFY(focusInBusy());
    // Several Tabs in a row show that the focus goes round inside the dialog and does not escape
    // after its last control. Space and Return must neither close the dialog nor set off another
    // sign-in, wherever the focus stands.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(focusInBusy());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QVERIFY(focusInBusy());
    // Keys sent straight at the controls behind reach nothing; a click from code is ignored.
    QTest::keyClick(view->btnLogin, Qt::Key_Space);
    QTest::keyClick(view->txtPassword, Qt::Key_Return);
    QTest::keyClick(view->txtUsername, Qt::Key_X);
    QCOMPARE(view->txtUsername->text(), QString("amy"));
    view->btnLogin->click();
    // A second request would need a moment to reach the server, so the count is taken after a
    // pause.
    QTest::qWait(300);
    QCOMPARE(service->requestCount("GetUserAccounts.ashx"), before + 1);

    // All those keys must not have harmed the first sign-in either: it still completes once the
    // delay is over.
    QTRY_COMPARE_WITH_TIMEOUT(app->navigator()->navigatorAt(0)->label(), QString("Progress"), 10000);
    service->setReplyDelay("GetUserAccounts.ashx", 0);
    QCOMPARE(service->requestCount("GetUserAccounts.ashx"), before + 1);
    QCOMPARE(app->currentUser()->id(), 501);
}

void TestSignIn::screenshots()
{
    // Saves pictures to look at; the checks cover only that each file could be written. The busy
    // dialog and the alert are opened directly, so no request is sent.
    const QString dir = TestSupport::screenshotFolder();
    LoginView *view = showLogin();
    QVERIFY(view);
    view->txtUsername->setText("amy");
    view->txtPassword->setText("secret");
    view->chkRememberUsername->setChecked(true);
    QVERIFY(app->grab().save(dir + "/signin-login.png"));
    app->showBusyIndicator(LoginView::LOGGING_IN_MESSAGE);
    QVERIFY(app->grab().save(dir + "/signin-busy.png"));
    app->alert(LoginView::NOT_SIGNED_UP_MESSAGE);
    QVERIFY(app->grab().save(dir + "/signin-alert.png"));
    // The Help button lies behind the popups, so they have to be closed before it is clicked.
    app->closeAllPopups();
    QTest::mouseClick(view->btnHelp, Qt::LeftButton);
    QTRY_VERIFY(qobject_cast<LoginHelpView *>(app->navigator()->activeView()));
    QVERIFY(app->grab().save(dir + "/signin-help.png"));
}

// Supplies main() with the application object that widgets need. The include after it is required
// because a class with Q_OBJECT is declared in a .cpp file and its generated code has to be
// compiled here.
QTEST_MAIN(TestSignIn)
#include "tst_signin.moc"
