/*
 * Runs one whole synchronisation through the application object against a local HTTPS service and
 * a temporary database. The slot signs in first, which registers a device and stores one answer,
 * then calls startSync() and lets the event loop run until a callback arrives. It then checks the
 * dialog, the reloaded user and what the service received. init() builds the service, storage and
 * application afresh, and cleanup() takes them down in the reverse order.
 */
#include "../core/ProgressFixture.h"
#include "DAL.h"
#include "DateUtils.h"
#include "ObjectContext.h"
#include "PLVRMultipleChoiceQuestions.h"
#include "StandInService.h"
#include "TestCertificates.h"
#include "TestSupport.h"
#include "User.h"
#include "platform/DeviceInfo.h"
#include "platform/RuntimeDPI.h"
#include "SettingsStore.h"
#include "popups/Dialogs.h"

#include <QtTest>

namespace {
const int ACCOUNT = 501;
const QString USERNAME = "amy";
// Holds the characters that form encoding treats specially: sent raw, "&" would end the value
// after "p+ss " and "+" would be read as a space. The push check at the end therefore also proves
// the encoding.
const QString PASSWORD = "p+ss &=w%rd";
} // namespace

// The synchronisation as the application object runs it: its busy dialog, its request pairs
// and its way of taking the reloaded user.
class TestAppSync : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startSyncThroughTheApplication();

private:
    void signIn();

    std::unique_ptr<TestCertificates> certificates;
    std::unique_ptr<StandInService> service;
    std::unique_ptr<TestStorage> storage;
    std::unique_ptr<PLVRMultipleChoiceQuestions> app;
};

void TestAppSync::initTestCase()
{
    ViewNavigator::setTransitionsEnabled(false);
    ModalPopup::setFadeDuration(0);
    RuntimeDPI::setRuntimeDPI(160);
    certificates = std::make_unique<TestCertificates>();
    WebRequest::addTrustedCertificates({QSslCertificate(certificates->certificatePem())});
}

void TestAppSync::init()
{
    service = std::make_unique<StandInService>();
    service->addAccount({USERNAME, PASSWORD, ACCOUNT, "Amy", "Driver", 22});
    // The service must be listening before baseUrl() is handed to the application below; a result
    // of 0 counts as failure.
    QVERIFY(service->listen(QSslCertificate(certificates->certificatePem()), QSslKey(certificates->keyPem(), QSsl::Rsa)) != 0);
    storage = std::make_unique<TestStorage>();
    SettingsStore::setFile(storage->path() + "/settings.ini");
    ProgressFixture::install(*storage);
    // Built only after the settings file and the database are in place, so that it starts on the
    // temporary ones.
    app = std::make_unique<PLVRMultipleChoiceQuestions>();
    app->WEB_SERVICE_BASE_URL = service->baseUrl();
    app->resize(320, 568);
    app->show();
}

void TestAppSync::cleanup()
{
    app.reset();
    storage.reset();
    service.reset();
    SettingsStore::setFile(QString());
    DeviceInfo::resetCurrent();
}

// What an online sign-in leaves behind: the typed credentials, a registered device, the record.
void TestAppSync::signIn()
{
    app->username = USERNAME;
    app->password = PASSWORD;
    UserPtr user = User::create(app->ctx(), ACCOUNT, "Amy Driver", USERNAME, PASSWORD, 22);
    QVERIFY(user);
    app->setCurrentUser(user);

    WebRequest request;
    request.setUrl(QUrl(service->baseUrl() + "CreateUserDevice.ashx"));
    // Attached before send(), so that the answer cannot arrive unrecorded.
    QSignalSpy results(&request, &WebRequest::resultReceived);
    WebParameters parameters = app->getParameters();
    parameters.append({"userId", QString::number(ACCOUNT)});
    request.send(parameters);
    QVERIFY(QTest::qWaitFor([&] { return !results.isEmpty(); }, 20000));
    // toInt() gives 0 for text that is not a number, so the next check rejects an error message as
    // well as a bad id.
    const int deviceId = results.first().at(1).toString().trimmed().toInt();
    QVERIFY(deviceId > 0);
    user->setDeviceId(deviceId);
    // Written out as well as set, because the last line of signIn() replaces this object with one
    // read by id.
    user->updateDeviceID(app->ctx());

    // One answer to send.
    DAL &dal = *app->ctx().dal;
    DALTransaction transaction(dal);
    dal.updateQuestion(ACCOUNT, 1101, true, true, false, DateUtils::nowTime());
    dal.addQuestionsHistory(ACCOUNT, 1101);
    dal.refreshUserScoreAggregates(ACCOUNT);
    transaction.commit();
    app->setCurrentUser(User::getByID(app->ctx(), ACCOUNT));
}

void TestAppSync::startSyncThroughTheApplication()
{
    signIn();
    // A failed QVERIFY in signIn() returns from signIn() only, so the caller has to stop here
    // itself.
    if (QTest::currentTestFailed())
        return;
    const UserPtr before = app->currentUser();
    QCOMPARE(before->dateLastSynced(), 0);

    int successes = 0;
    int errors = 0;
    QString message;
    // Starts as true so that only a success callback that finds the dialog closed can clear it.
    bool busyOpenInCallback = true;
    auto busyOpen = [this] {
        const auto *busy = app->dialogs().busyIndicatorPopup();
        return busy && busy->isOpen();
    };
    app->startSync(
        [&] {
            ++successes;
            busyOpenInCallback = busyOpen();
        },
        [&](const QString &m) {
            ++errors;
            message = m;
        });
    // No event loop has run since startSync() returned, so the dialog must have been opened inside
    // that call.
    QVERIFY(busyOpen());
    QCOMPARE(app->dialogs().busyIndicatorPopup()->message(), QString("Synchronising..."));
    QVERIFY(QTest::qWaitFor([&] { return successes + errors > 0; }, 20000));
    QTest::qWait(50); // a second callback would show here
    QVERIFY2(errors == 0, qPrintable(message));
    QCOMPARE(successes, 1);
    QVERIFY(!busyOpenInCallback);
    QVERIFY(!busyOpen());

    // A new record, read again from the database, carrying the password typed at sign-in.
    const UserPtr after = app->currentUser();
    QVERIFY(after);
    QVERIFY(after != before);
    QCOMPARE(after->id(), ACCOUNT);
    QCOMPARE(after->password(), app->password);
    // Leaves room for time passing since the stamp was set: with a clock of 1000, 940 passes and
    // 939 fails.
    QVERIFY(after->dateLastSynced() >= DateUtils::nowTime() - 60);
    // The old object still shows 0, so the synchronisation replaced the user and did not alter it
    // in place.
    QCOMPARE(before->dateLastSynced(), 0);

    // The application's own request pairs opened the push.
    const auto push = service->lastRequest("PushMcqData.ashx");
    QCOMPARE(push.value("username"), USERNAME);
    QCOMPARE(push.value("password"), PASSWORD);
    QCOMPARE(push.value("userDeviceId"), QString::number(after->deviceId()));
    // Matches the single addQuestionsHistory() call in signIn().
    QCOMPARE(service->storedHistoryCount(), 1);
}

QTEST_MAIN(TestAppSync)
#include "tst_appsync.moc"
