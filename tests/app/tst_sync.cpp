/*
 * Runs the synchronisation of one or two simulated installations against a service inside the test
 * process and judges it by what lies in their databases, at the service and in the requests it
 * received. A Device is the host that the synchronisation calls back into, and it holds the
 * storage, the signed-in record and a log of the busy dialog. Tests write local results through
 * the Device, may arrange the service's next reply, call runSync and then compare rows. The
 * service is new for each test and must be listening before a device is made, since a device takes
 * its address and registers at once.
 */
#include "../core/ProgressFixture.h"
#include "DAL.h"
#include "DateUtils.h"
#include "ObjectContext.h"
#include "StandInService.h"
#include "Synchronisation.h"
#include "TestCertificates.h"
#include "TestSupport.h"
#include "User.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {
const int ACCOUNT = 501;
const QString USERNAME = "amy";
// The plus sign, space, ampersand, equals sign and percent sign all have a meaning in form-encoded
// data. A request that left them unescaped would deliver another password, so each request also
// tests the encoding.
const QString PASSWORD = "p+ss &=w%rd";

// One installation of the app: its own working database, signed in to the shared account.
class Device : public SyncHost
{
public:
    // The order matters: the storage exists before the fixture fills it, the context is opened on
    // the filled database, and the user is created through that context. The extra SQL goes in
    // with the fixture, so a trigger given here is in place before a test writes its first answer.
    explicit Device(const QString &baseUrl, const QString &extraSql = QString())
        : baseUrl(baseUrl)
    {
        storage = std::make_unique<TestStorage>();
        ProgressFixture::install(*storage, extraSql);
        context = std::make_unique<ObjectContext>();
        user = User::create(*context, ACCOUNT, "Amy Driver", USERNAME, PASSWORD, 22);
    }

    ObjectContext &ctx() override { return *context; }
    // Works without a signed-in user too: the device id is then sent as -1. A device that is only
    // now registering also uses these parameters, so the id they carry at that point is not yet
    // one from the service.
    WebParameters getParameters() const override
    {
        return {{"username", USERNAME},
                {"password", PASSWORD},
                {"userDeviceId", QString::number(user ? user->deviceId() : -1)},
                {"t", QString::number(QDateTime::currentMSecsSinceEpoch())}};
    }
    UserPtr currentUser() const override { return user; }
    void setCurrentUser(UserPtr u) override
    {
        // Throws before touching the user, so the previous record stays in place. Since save also
        // ends here, a test that sets the flag must write its answers first or its own writing
        // would throw.
        if (failSettingUser)
            throw DatabaseError("the screens could not take the user");
        // The new record gets the typed password before it takes the old one's place, so a record
        // freshly read from the database still carries it. Null is accepted and means signed out.
        if (u)
            u->setPassword(PASSWORD);
        user = u;
    }
    void showBusyIndicator(const QString &message) override
    {
        // Messages are collected and never cleared, so their number tells how often the dialog was
        // opened during the whole test, while busyOpen tells only whether it is open now.
        busyMessages << message;
        busyOpen = true;
    }
    void hideBusyIndicator() override { busyOpen = false; }
    QString webServiceBaseUrl() const override { return baseUrl; }

    DAL &dal() { return *context->dal; }
    // Binds @u to the account, which is why the queries passed in use that name and none of them
    // repeats the number.
    QList<DataRow> rows(const QString &sql) { return dal().executeUnnamed(sql, {{"@u", ACCOUNT}}).data; }
    // The query must name its result column n. If there is no row, value(0) yields an empty one
    // and the result is 0, so a 0 can mean either a stored zero or no row at all.
    qint64 scalar(const QString &sql) { return rows(sql).value(0).value("n").toLongLong(); }

    // Asks the service for a device id, waits for the answer and keeps the id both in the record
    // and in the database. The stored copy matters because save replaces the record with one read
    // again, which must still carry the id when the next push is sent.
    void registerDevice()
    {
        WebRequest request;
        request.setUrl(QUrl(baseUrl + "CreateUserDevice.ashx"));
        // The spy is connected before the request is sent, so the result cannot be missed. The
        // second argument of the signal, index 1, is read as the body.
        QSignalSpy results(&request, &WebRequest::resultReceived);
        WebParameters parameters = getParameters();
        parameters.append({"userId", QString::number(ACCOUNT)});
        request.send(parameters);
        QVERIFY(QTest::qWaitFor([&] { return !results.isEmpty(); }, 20000));
        const int deviceId = results.first().at(1).toString().trimmed().toInt();
        // Text that is not a number converts to 0, so this one check rejects an error page as well
        // as an id of zero or below.
        QVERIFY(deviceId > 0);
        user->setDeviceId(deviceId);
        user->updateDeviceID(*context);
    }

    // What the results screen writes for a finished test, in one transaction, then the reload.
    void answer(int questionId, bool correct, bool assisted, qint32 when)
    {
        // The history call receives only the question id, not the result or the time. The
        // question's row must therefore be updated first, so that the attempt is recorded with its
        // own values and not those of the attempt before.
        save([&] {
            dal().updateQuestion(ACCOUNT, questionId, true, correct, assisted, when);
            dal().addQuestionsHistory(ACCOUNT, questionId);
        });
    }
    void addToMyQuestions(int questionId, qint32 when)
    {
        save([&] { dal().updateQuestionIsInMyQuestionsList(ACCOUNT, questionId, true, when); });
    }
    void takeMockTest(qint32 when, bool passed)
    {
        // The figures add up to the 10 questions either way: 9, 1 and 0 for a pass, 4, 6 and 0 for
        // a fail. The test for the second push looks for the 9.
        save([&] {
            dal().addMockTest(ACCOUNT, when, 10, passed ? 9 : 4, passed ? 1 : 6, 0, passed);
        });
    }
    void seeCaseStudy(int caseStudyId, qint32 when)
    {
        save([&] { dal().updateCaseStudyDateLastSeen(ACCOUNT, caseStudyId, when); });
    }

    // The state that must agree between devices once both have synchronised.
    QList<DataRow> questionStates()
    {
        // The fixed order by question lets two lists be compared position by position, between two
        // devices or before and after a run on one.
        return rows("SELECT questionId, hasBeenSeen, lastAnswerWasCorrect, lastAttemptWasAssisted, whenLastAttempted, "
                    "numTimesAnsweredCorrectly, numTimesAnsweredIncorrectly, isInMyQuestionsList, "
                    "dateAddedToMyQuestionsList FROM userQuestions WHERE userId = @u ORDER BY questionId");
    }
    // Joins module rows, topic rows and the account's row into one list that can be compared in a
    // single step. Columns that may rightly differ between two installations are taken out first.
    QList<DataRow> totals()
    {
        QList<DataRow> all = rows("SELECT * FROM userModules WHERE userId = @u ORDER BY moduleId");
        all += rows("SELECT * FROM userTopics WHERE userId = @u ORDER BY topicId");
        // The id of a module or topic row is the local database's own key and says nothing about
        // progress. The account's row is added after this loop, so its id, the same on both
        // devices, stays in the comparison.
        for (DataRow &row : all)
            row.remove("id");
        QVariantMap u = rows("SELECT * FROM users WHERE id = @u").value(0);
        // These columns belong to the installation, not to the learner's progress. Two devices
        // have different device ids, and they may have pulled up to different marks at different
        // times although their scores agree.
        for (const char *own : {"password", "deviceId", "highestSeenServerQuestionHistoryId", "highestSeenServerMockTestId",
                                "dateLastSynced"})
            u.remove(own);
        all.append(u);
        return all;
    }
    QList<DataRow> caseStudies()
    {
        return rows("SELECT caseStudyId, dateLastSeen FROM userCaseStudies WHERE userId = @u ORDER BY caseStudyId");
    }
    qint64 historyCount() { return scalar("SELECT COUNT(*) AS n FROM userQuestionsHistory WHERE userId = @u"); }
    qint64 unsentCount()
    {
        // Both conditions are needed. A row received from the service is stored with
        // hasBeenUploaded 0 and wasCreatedLocally 0, so testing the first column alone would count
        // received rows as waiting to be sent. One unsent attempt plus one unsent mock test gives
        // 2.
        return scalar("SELECT (SELECT COUNT(*) FROM userQuestionsHistory WHERE userId = @u AND hasBeenUploaded = 0 "
                      "AND wasCreatedLocally = 1) + (SELECT COUNT(*) FROM userMockTests WHERE userId = @u "
                      "AND hasBeenUploaded = 0 AND wasCreatedLocally = 1) AS n");
    }
    QVariantMap userRow() { return rows("SELECT * FROM users WHERE id = @u").value(0); }

    QString baseUrl;
    std::unique_ptr<TestStorage> storage;
    std::unique_ptr<ObjectContext> context;
    UserPtr user;
    QStringList busyMessages;
    bool busyOpen = false;
    bool failSettingUser = false;
    // Declared last so that it is destroyed first, while the context and storage it works on
    // through the host still exist. It is also built before the constructor body runs, when
    // storage and context are still null, so it can be handed the host but not yet use them.
    Synchronisation sync{*this};

private:
    template<typename Work>
    void save(Work work)
    {
        // The work and the refreshed totals are committed together, so the database never shows an
        // answer without its effect on the scores. The user is read again only after the commit;
        // otherwise the record in memory would keep the old totals.
        DALTransaction transaction(dal());
        work();
        dal().refreshUserScoreAggregates(ACCOUNT);
        transaction.commit();
        setCurrentUser(User::getByID(*context, ACCOUNT));
    }
};

// Holds counts instead of flags, so that a callback made twice, or both callbacks for one run,
// shows up as a wrong number. After a timeout both counts are 0 and the message says so.
struct Outcome
{
    int successes = 0;
    int errors = 0;
    QString message;
};

// Runs one synchronisation to its end and lets the event loop settle, so a second callback would show.
Outcome runSync(Device &device, Synchronisation::SuccessCallback extraOnSuccess = {})
{
    Outcome outcome;
    device.sync.startSync(
        [&] {
            // Counted before the extra callback runs, so a callback that throws still leaves the
            // success on record. The test with a failing success callback depends on this order.
            ++outcome.successes;
            if (extraOnSuccess)
                extraOnSuccess();
        },
        [&](const QString &message) {
            ++outcome.errors;
            outcome.message = message;
        });
    // Waits up to 20 seconds for either callback. A timeout does not stop the test here: both
    // counts stay at 0, and the caller's comparison with 1 then fails.
    if (!QTest::qWaitFor([&] { return outcome.successes + outcome.errors > 0; }, 20000))
        outcome.message = "timed out in the test";
    QTest::qWait(50);
    return outcome;
}

// Turns a reply into text so that it fits the string column of the test data; the test converts it
// back to UTF-8 bytes when it hands it to the service.
QString cannedPull(const QJsonObject &reply)
{
    return QString::fromUtf8(QJsonDocument(reply).toJson(QJsonDocument::Compact));
}
} // namespace

// The certificate is made once for all tests, while the service is replaced around every test and
// every data row. Devices live inside the test functions, so they are gone before cleanup removes
// the service they talk to.
class TestSync : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void twoDevicesConverge();
    void firstRunSendsEveryQuestionAndNothingElse();
    void unusablePullReplyRollsBack_data();
    void unusablePullReplyRollsBack();
    void valuesAreTruncatedAndFlagsRead();
    void idsAndTimesBeyond32BitsAreKept();
    void marksTakeTheGreatestIdEvenWhenLower();
    void replyWithoutNewsStillRefreshes();
    void refusedOrFailedPushMarksNothing_data();
    void refusedOrFailedPushMarksNothing();
    void failedMarkingKeepsRowsForTheNextRun();
    void signedOutFailsAtOnce();
    void readFailureBeforePushIsReported();
    void failureAfterCommitIsReportedOnce();
    void receivedRowsAreNeverCountedTwice();
    void failingSuccessCallbackIsNotAFailure();
    void lateReplyIsIgnored();

private:
    std::unique_ptr<Device> newDevice(const QString &extraSql = QString());

    std::unique_ptr<TestCertificates> certificates;
    std::unique_ptr<StandInService> service;
    // Base time for the local events, in seconds. It lies 100000 seconds, nearly 28 hours, before
    // the start of the tests, so offsets such as T + 130 order the events and still leave all of
    // them in the past.
    qint32 T = 0;
};

void TestSync::initTestCase()
{
    certificates = std::make_unique<TestCertificates>();
    // The certificate does not come from a public authority, so requests to the service would be
    // refused unless it is added here. This has to happen before the first device registers.
    WebRequest::addTrustedCertificates({QSslCertificate(certificates->certificatePem())});
    T = DateUtils::nowTime() - 100000;
}

void TestSync::init()
{
    // A new service begins with no stored rows, no request counts and no arranged replies, so
    // exact checks such as one stored attempt or zero pull requests hold whatever test ran before.
    service = std::make_unique<StandInService>();
    service->addAccount({USERNAME, PASSWORD, ACCOUNT, "Amy", "Driver", 22});
    // Listens with the same certificate that was added as trusted, together with its key. A result
    // of 0 means that listening failed, and the test then stops here.
    QVERIFY(service->listen(QSslCertificate(certificates->certificatePem()), QSslKey(certificates->keyPem(), QSsl::Rsa)) != 0);
}

void TestSync::cleanup()
{
    service.reset();
}

// Each call makes a separate database and registers separately for the same account, which is what
// makes two devices in one test distinct to the service. The service must be listening, because
// its base address is read here.
std::unique_ptr<Device> TestSync::newDevice(const QString &extraSql)
{
    auto device = std::make_unique<Device>(service->baseUrl(), extraSql);
    device->registerDevice();
    return device;
}

void TestSync::twoDevicesConverge()
{
    auto a = newDevice();
    auto b = newDevice();
    QVERIFY(a->user->deviceId() != b->user->deviceId());

    // Device a makes four attempts and b three, which gives the 7 history rows expected later on
    // each device and at the service. Questions 1101 and 1102 are answered on both, with
    // interleaved times, so the order of merging must not decide which answer counts as the last.
    a->answer(1101, true, false, T + 10);
    a->answer(1102, false, false, T + 20);
    a->answer(1201, true, true, T + 30);
    a->answer(1101, false, false, T + 40);
    a->addToMyQuestions(2101, T + 50);
    a->takeMockTest(T + 60, true);
    a->seeCaseStudy(202, T + 60);

    b->answer(1101, true, false, T + 100); // later than a's last attempt: it wins
    b->answer(2102, false, false, T + 110);
    b->answer(1102, true, false, T + 5); // earlier than a's wrong answer: that one stays the latest
    b->addToMyQuestions(1105, T + 120);
    b->takeMockTest(T + 130, false);
    b->seeCaseStudy(201, T + 130);

    // In the first round a can only send, while b sends its rows and receives a's. The second
    // round brings b's rows to a, and b's last run has nothing of its own to send and must leave
    // the agreed state alone. Each device therefore opens the busy dialog twice.
    for (Device *d : {a.get(), b.get(), a.get(), b.get()}) {
        const Outcome outcome = runSync(*d);
        QCOMPARE(outcome.errors, 0);
        QCOMPARE(outcome.successes, 1);
        QVERIFY(!d->busyOpen);
    }
    QCOMPARE(a->busyMessages, QStringList({"Synchronising...", "Synchronising..."}));

    QCOMPARE(a->questionStates(), b->questionStates());
    QCOMPARE(a->totals(), b->totals());
    QCOMPARE(a->caseStudies(), b->caseStudies());
    // The rows are sorted by case study, so index 0 is 201 and index 1 is 202. Device b's look at
    // 201 at T + 130 is later than a's at 202 at T + 60, so the shared position moves back to 201
    // and 202 reads 0 again.
    QCOMPARE(a->caseStudies().value(0).value("dateLastSeen").toLongLong(), qint64(T + 130));
    QCOMPARE(a->caseStudies().value(1).value("dateLastSeen").toLongLong(), qint64(0));

    // Every attempt once on each device and once at the service.
    QCOMPARE(a->historyCount(), qint64(7));
    QCOMPARE(b->historyCount(), qint64(7));
    QCOMPARE(service->storedHistoryCount(), 7);
    QCOMPARE(service->storedMockTestCount(), 2);
    QCOMPARE(a->unsentCount() + b->unsentCount(), qint64(0));

    // The latest attempt decides. Question 1101 was right at T + 10, wrong at T + 40 and right at
    // T + 100, so it ends as right, with two correct and one incorrect. Question 1102 was right at
    // T + 5 and wrong at T + 20, so it ends as wrong although b's right answer was merged later.
    QHash<int, ExpectedTotals::QuestionState> expected;
    expected[1101] = {true, true, false, false};
    expected[1102] = {true, false, false, false};
    expected[1201] = {true, true, true, false};
    expected[2102] = {true, false, false, false};
    expected[2101].inMyQuestions = true;
    expected[1105].inMyQuestions = true;
    // The last two arguments are the mock tests taken and passed: one by each device makes 2, and
    // only a's was a pass.
    ExpectedTotals::verify(a->dal(), ACCOUNT, 22, expected, 2, 1);
    const QVariantMap q1101 = a->rows("SELECT * FROM userQuestions WHERE userId = @u AND questionId = 1101").value(0);
    QCOMPARE(q1101.value("numTimesAnsweredCorrectly").toInt(), 2);
    QCOMPARE(q1101.value("numTimesAnsweredIncorrectly").toInt(), 1);

    // The signed-in record is the stored one, read again, still carrying the typed password.
    for (Device *d : {a.get(), b.get()}) {
        QCOMPARE(d->user->numberOfMockTestsTaken(), 2);
        QCOMPARE(d->user->password(), PASSWORD);
        QVERIFY(d->user->dateLastSynced() >= DateUtils::nowTime() - 60);
        QCOMPARE(qint64(d->user->highestSeenServerQuestionHistoryId()),
                 d->userRow().value("highestSeenServerQuestionHistoryId").toLongLong());
    }
    QVERIFY(a->user->highestSeenServerQuestionHistoryId() > 0);
    QVERIFY(a->user->highestSeenServerMockTestId() > 0);
}

void TestSync::firstRunSendsEveryQuestionAndNothingElse()
{
    auto a = newDevice();
    QCOMPARE(runSync(*a).successes, 1);
    const auto push = service->lastRequest("PushMcqData.ashx");
    QCOMPARE(push.value("username"), USERNAME);
    QCOMPARE(push.value("password"), PASSWORD);
    QCOMPARE(push.value("userDeviceId"), QString::number(a->user->deviceId()));
    QCOMPARE(push.value("questionsHistory"), QString("[]"));
    QCOMPARE(push.value("mockTests"), QString("[]"));
    QCOMPARE(push.value("caseStudy"), QString("[]"));
    const QJsonArray mine = QJsonDocument::fromJson(push.value("myQuestions").toUtf8()).array();
    // The list holds 40 entries although nothing was ever added to My Questions. Questions off the
    // list are sent too, with flag 0 and date 0.
    QCOMPARE(mine.size(), 40);
    const QJsonObject first = mine.first().toObject();
    // QJsonObject returns its keys in alphabetical order, so the comparison is exact: a column
    // added to or dropped from the query fails here.
    QCOMPARE(first.keys(), QStringList({"dateAdded", "dateRemoved", "isInMyQuestionsList", "questionId"}));
    // The default of -1 tells a real 0 from a value that is missing or is not a number; with a
    // default of 0 those cases would pass unnoticed.
    QCOMPARE(first.value("isInMyQuestionsList").toInt(-1), 0);
    QCOMPARE(first.value("dateAdded").toInt(-1), 0);

    // A test taken since: its rows go exactly once, with the columns their queries select.
    a->answer(1203, true, true, T + 7);
    a->takeMockTest(T + 8, true);
    a->seeCaseStudy(203, T + 8);
    QCOMPARE(runSync(*a).successes, 1);
    const auto second = service->lastRequest("PushMcqData.ashx");
    const QJsonArray history = QJsonDocument::fromJson(second.value("questionsHistory").toUtf8()).array();
    QCOMPARE(history.size(), 1);
    const QJsonObject attempt = history.first().toObject();
    QCOMPARE(attempt.keys(), QStringList({"id", "isCorrect", "questionId", "wasAssisted", "whenLastAttempted"}));
    QCOMPARE(attempt.value("questionId").toInt(), 1203);
    QCOMPARE(attempt.value("wasAssisted").toInt(), 1);
    QCOMPARE(attempt.value("whenLastAttempted").toInt(), T + 7);
    const QJsonObject mock = QJsonDocument::fromJson(second.value("mockTests").toUtf8()).array().first().toObject();
    QCOMPARE(mock.keys().size(), 7);
    QCOMPARE(mock.value("numberOfQuestionsCorrectlyAnswered").toInt(), 9);
    QCOMPARE(mock.value("isPassed").toInt(), 1);
    QCOMPARE(second.value("caseStudy"), QString("[{\"caseStudyId\":203,\"dateLastSeen\":%1}]").arg(T + 8));
    // The marks this device had when it pulled.
    const auto pull = service->lastRequest("PullMcqData.ashx");
    // These are from the second run and still 0. Nothing had been stored at the service when the
    // first run pulled, so that run had no id to move the marks to, and sending rows does not move
    // them.
    QCOMPARE(pull.value("highestSeenServerQuestionHistoryID"), QString("0"));
    QCOMPARE(pull.value("highestSeenServerMockTestID"), QString("0"));

    QCOMPARE(runSync(*a).successes, 1);
    const auto third = service->lastRequest("PushMcqData.ashx");
    QCOMPARE(third.value("questionsHistory"), QString("[]"));
    QCOMPARE(third.value("mockTests"), QString("[]"));
    QCOMPARE(service->storedHistoryCount(), 1);
}

void TestSync::unusablePullReplyRollsBack_data()
{
    // Each row gives the body and status of the pull reply, whether the service drops the request
    // instead, and a piece of text the error message must contain. Where drop is true, the body
    // and status are not used.
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("drop");
    QTest::addColumn<QString>("inMessage");
    QTest::addColumn<int>("status");

    // One valid element in each list. The two status rows at the end send this reply unchanged,
    // which shows that the status alone is enough to reject it.
    const QJsonObject good{{"questions", QJsonArray{QJsonObject{
                                             {"id", 40}, {"questionId", 1110}, {"isCorrect", 1}, {"wasAssisted", 0},
                                             {"whenLastAttempted", 1700000000}}}},
                           {"mockTests", QJsonArray{QJsonObject{{"id", 41}, {"dateTaken", 1700000000}, {"isPassed", 1}}}},
                           {"myQuestions", QJsonArray{QJsonObject{{"questionId", 1111}, {"isInMyQuestionsList", 1},
                                                                  {"dateAdded", 1700000000}, {"dateRemoved", 0}}}},
                           {"caseStudies", QJsonArray{QJsonObject{{"caseStudyId", 203}, {"dateLastSeen", 1700000000}}}}};
    auto without = [&](const QString &list) {
        // Works on a copy, so each test row starts again from the complete reply and differs from
        // it in one list only.
        QJsonObject reply = good;
        reply.remove(list);
        return cannedPull(reply);
    };
    // The good rows come first, so a failure on a later one must undo them.
    auto withBadElement = [&](const QString &list, const QString &key, const QJsonValue &value,
                              const QJsonObject &alsoSet = {}) {
        // Copies the first element of the list, spoils the copy and appends it, so the bad element
        // is the second one; that is why messages speak of item 2. The extra values are set last,
        // for cases where two keys must change together.
        QJsonObject reply = good;
        QJsonArray elements = reply.value(list).toArray();
        QJsonObject bad = elements.first().toObject();
        // Undefined stands for a key that is absent, while null is inserted as a value. The two
        // are different replies, and both have to be refused for a field that is needed.
        if (value.isUndefined())
            bad.remove(key);
        else
            bad.insert(key, value);
        for (auto it = alsoSet.begin(); it != alsoSet.end(); ++it)
            bad.insert(it.key(), it.value());
        elements.append(bad);
        reply.insert(list, elements);
        return cannedPull(reply);
    };

    QTest::newRow("not JSON") << "<html>Service unavailable</html>" << false << "could not be read" << 200;
    QTest::newRow("an array") << "[]" << false << "not a JSON object" << 200;
    QTest::newRow("no questions") << without("questions") << false << "\"questions\"" << 200;
    QTest::newRow("no mockTests") << without("mockTests") << false << "\"mockTests\"" << 200;
    QTest::newRow("no myQuestions") << without("myQuestions") << false << "\"myQuestions\"" << 200;
    QTest::newRow("no caseStudies") << without("caseStudies") << false << "\"caseStudies\"" << 200;
    QTest::newRow("history row without id") << withBadElement("questions", "id", QJsonValue::Undefined) << false
                                            << "item 2 of \"questions\" has no usable \"id\"" << 200;
    // The text looks like a number, but it is not converted: an id must be a JSON number.
    QTest::newRow("history row with a text id") << withBadElement("questions", "id", "42") << false << "\"id\"" << 200;
    QTest::newRow("history row without questionId") << withBadElement("questions", "questionId", QJsonValue::Undefined)
                                                    << false << "\"questionId\"" << 200;
    QTest::newRow("mock test without id") << withBadElement("mockTests", "id", QJsonValue::Undefined) << false
                                          << "item 2 of \"mockTests\"" << 200;
    QTest::newRow("My Questions row without questionId")
        << withBadElement("myQuestions", "questionId", QJsonValue::Null) << false << "\"questionId\"" << 200;
    // The date the flag uses must be there.
    QTest::newRow("in My Questions without dateAdded") << withBadElement("myQuestions", "dateAdded", QJsonValue::Undefined)
                                                       << false << "item 2 of \"myQuestions\" has no usable \"dateAdded\"" << 200;
    QTest::newRow("out of My Questions with a null dateRemoved")
        << withBadElement("myQuestions", "isInMyQuestionsList", 0, {{"dateRemoved", QJsonValue::Null}}) << false
        << "item 2 of \"myQuestions\" has no usable \"dateRemoved\"" << 200;
    // The largest signed 32-bit value is 2147483647, so 3000000000 does not fit a question id.
    // Server ids may be that large, as another test shows; the limit concerns the question id.
    QTest::newRow("question id beyond 32 bits") << withBadElement("questions", "questionId", 3000000000.0) << false
                                                << "item 2 of \"questions\" has a \"questionId\" out of range" << 200;
    QTest::newRow("flag as text") << withBadElement("questions", "isCorrect", "yes") << false << "\"isCorrect\"" << 200;
    // This id is well formed and passes the checks on the reply, so the failure comes from the
    // trigger the test installs. It shows that statements already carried out are undone, not
    // merely that a bad reply is refused beforehand.
    QTest::newRow("a statement fails") << withBadElement("questions", "questionId", 9999) << false << "rejected by the test" << 200;
    QTest::newRow("no answer") << QString() << true << "" << 200;
    // An error page in JSON, as a proxy may send, is not the service's reply.
    QTest::newRow("status 404 with a usable body") << cannedPull(good) << false << "status 404" << 404;
    QTest::newRow("status 503 with a usable body") << cannedPull(good) << false << "status 503" << 503;
}

void TestSync::unusablePullReplyRollsBack()
{
    QFETCH(QString, body);
    QFETCH(bool, drop);
    QFETCH(QString, inMessage);
    QFETCH(int, status);

    // The database refuses history for question 9999, so a statement of the merge fails midway.
    auto a = newDevice("CREATE TRIGGER refuse BEFORE INSERT ON userQuestionsHistory WHEN NEW.questionId = 9999 "
                       "BEGIN SELECT RAISE(ABORT, 'rejected by the test'); END;");
    a->answer(1101, true, false, T + 1);
    a->answer(1102, false, false, T + 2);
    a->takeMockTest(T + 3, true);
    // The local answers come before these snapshots and the run after them, so any difference
    // found later was caused by the run. The account row includes the marks and the time of the
    // last synchronisation, which a failed pull must not move.
    const auto statesBefore = a->questionStates();
    const auto totalsBefore = a->totals();
    const auto caseStudiesBefore = a->caseStudies();
    const QVariantMap userBefore = a->userRow();

    if (drop)
        service->setDropRequests("PullMcqData.ashx", true);
    else
        service->setNextReply("PullMcqData.ashx", status, body.toUtf8());
    const Outcome failed = runSync(*a);
    QCOMPARE(failed.successes, 0);
    QCOMPARE(failed.errors, 1);
    QVERIFY(!failed.message.isEmpty());
    QVERIFY2(failed.message.contains(inMessage), qPrintable(failed.message));
    QVERIFY(!a->busyOpen);
    // Dropping stays on until it is switched off, whereas an arranged reply serves one request.
    // Without this line the second run below would fail as well.
    service->setDropRequests("PullMcqData.ashx", false);

    // Only the two local attempts remain. The valid first element of the reply, for question 1110,
    // would make it 3 if part of the merge had been kept.
    QCOMPARE(a->historyCount(), qint64(2));
    QCOMPARE(a->scalar("SELECT COUNT(*) AS n FROM userMockTests WHERE userId = @u"), qint64(1));
    QCOMPARE(a->questionStates(), statesBefore);
    QCOMPARE(a->totals(), totalsBefore);
    QCOMPARE(a->caseStudies(), caseStudiesBefore);
    QCOMPARE(a->userRow(), userBefore);
    QCOMPARE(a->user->dateLastSynced(), 0);

    // The push went through: its rows stay marked and are not sent again.
    QCOMPARE(a->unsentCount(), qint64(0));
    QCOMPARE(service->storedHistoryCount(), 2);
    QCOMPARE(runSync(*a).successes, 1);
    QCOMPARE(service->lastRequest("PushMcqData.ashx").value("questionsHistory"), QString("[]"));
    QCOMPARE(service->storedHistoryCount(), 2);
    QCOMPARE(service->storedMockTestCount(), 1);
}

void TestSync::valuesAreTruncatedAndFlagsRead()
{
    auto a = newDevice();
    // Values are cut, not rounded: id 5.9 becomes 5 and question 1101.7 becomes 1101. Flags may be
    // true or false or a number, and any number but zero is true, as with wasAssisted 2. An
    // unknown key at the end must not disturb the reading.
    const QString reply = R"({
      "questions": [
        {"id": 5.9, "questionId": 1101.7, "isCorrect": true, "wasAssisted": 0, "whenLastAttempted": 1700000000.99},
        {"id": 9.2, "questionId": 1102, "isCorrect": 1, "wasAssisted": false, "whenLastAttempted": 1700000100},
        {"id": 7, "questionId": 1103, "isCorrect": false, "wasAssisted": 2, "whenLastAttempted": 1700000200.5}],
      "mockTests": [
        {"id": 3.7, "dateTaken": 1700000300.8, "isPassed": true, "numberOfQuestionsInMockTest": 50},
        {"id": 2, "dateTaken": 1700000400, "isPassed": 0.0}],
      "myQuestions": [
        {"questionId": 1104.5, "isInMyQuestionsList": true, "dateAdded": 1700000500.9},
        {"questionId": 1105, "isInMyQuestionsList": 0, "dateAdded": null, "dateRemoved": 1700000600.1},
        {"questionId": 1106, "isInMyQuestionsList": 1, "dateAdded": 1700000700, "dateRemoved": 0}],
      "caseStudies": [{"caseStudyId": 202.9, "dateLastSeen": 1700000800.6}],
      "anythingElse": 1})";
    // Puts question 1105 on the list with the recognisable date 11. The reply takes it off with a
    // null dateAdded, so finding 11 afterwards proves that the unused date was left alone.
    a->dal().executeUnnamed("UPDATE userQuestions SET isInMyQuestionsList = 1, dateAddedToMyQuestionsList = 11 "
                            "WHERE userId = @u AND questionId = 1105",
                            {{"@u", ACCOUNT}});
    service->setNextReply("PullMcqData.ashx", 200, reply.toUtf8());
    const Outcome outcome = runSync(*a);
    QVERIFY2(outcome.errors == 0, qPrintable(outcome.message));

    const auto history = a->rows("SELECT serverId, questionId, isCorrect, wasAssisted, whenLastAttempted, wasCreatedLocally, "
                                 "hasBeenUploaded FROM userQuestionsHistory WHERE userId = @u ORDER BY serverId");
    QCOMPARE(history.size(), 3);
    auto values = [](const QVariantMap &row, const QStringList &keys) {
        QList<qint64> out;
        for (const QString &k : keys)
            out << row.value(k).toLongLong();
        return out;
    };
    const QStringList h{"serverId", "questionId", "isCorrect", "wasAssisted", "whenLastAttempted", "wasCreatedLocally",
                        "hasBeenUploaded"};
    // Rows are read by server id, so the order is 5, 7, 9 although the reply has 5, 9, 7. Received
    // rows carry 0 in both wasCreatedLocally and hasBeenUploaded, which keeps them out of the next
    // push.
    QCOMPARE(values(history[0], h), QList<qint64>({5, 1101, 1, 0, 1700000000, 0, 0}));
    QCOMPARE(values(history[1], h), QList<qint64>({7, 1103, 0, 1, 1700000200, 0, 0}));
    QCOMPARE(values(history[2], h), QList<qint64>({9, 1102, 1, 0, 1700000100, 0, 0}));

    const auto mocks = a->rows("SELECT serverId, dateTaken, dateCreated, isPassed, numberOfQuestionsInMockTest, "
                               "numberOfQuestionsCorrectlyAnswered, numberOfQuestionsIncorrectlyAnswered, "
                               "numberOfQuestionsNotAnswered FROM userMockTests WHERE userId = @u ORDER BY serverId");
    const QStringList m{"serverId", "dateTaken", "dateCreated", "isPassed", "numberOfQuestionsInMockTest",
                        "numberOfQuestionsCorrectlyAnswered", "numberOfQuestionsIncorrectlyAnswered",
                        "numberOfQuestionsNotAnswered"};
    // The creation date is filled from the date taken. The four question counts stay 0, even for
    // test 3, whose element in the reply says 50 questions.
    QCOMPARE(values(mocks.value(0), m), QList<qint64>({2, 1700000400, 1700000400, 0, 0, 0, 0, 0}));
    QCOMPARE(values(mocks.value(1), m), QList<qint64>({3, 1700000300, 1700000300, 1, 0, 0, 0, 0}));

    // The greatest id in the reply, fractions cut off.
    const QVariantMap user = a->userRow();
    // Id 9.2 stands in the middle of the list and 7 comes last, so 9 shows that the greatest id is
    // taken and not that of the last element. For mock tests it is 3, the first one.
    QCOMPARE(user.value("highestSeenServerQuestionHistoryId").toInt(), 9);
    QCOMPARE(user.value("highestSeenServerMockTestId").toInt(), 3);
    QCOMPARE(user.value("numberOfMockTestsTaken").toInt(), 2);
    QCOMPARE(user.value("numberOfMockTestsPassed").toInt(), 1);
    // Questions 1104 and 1106 were put on the list and 1105 was taken off, which leaves 2.
    QCOMPARE(user.value("numberOfQuestionsInMyQuestionsList").toInt(), 2);

    // The date the flag does not use may be missing or null: it is neither needed nor changed.
    const auto mine = a->rows("SELECT questionId, isInMyQuestionsList, dateAddedToMyQuestionsList AS a, "
                              "dateRemovedFromMyQuestionsList AS r FROM userQuestions "
                              "WHERE userId = @u AND questionId IN (1104, 1105, 1106) ORDER BY questionId");
    QCOMPARE(values(mine[0], {"isInMyQuestionsList", "a", "r"}), QList<qint64>({1, 1700000500, 0}));
    QCOMPARE(values(mine[1], {"isInMyQuestionsList", "a", "r"}), QList<qint64>({0, 11, 1700000600}));
    QCOMPARE(values(mine[2], {"isInMyQuestionsList", "a", "r"}), QList<qint64>({1, 1700000700, 0}));

    // Case study 202 and the one before it in sequence read as seen; the later one as never.
    const auto seen = a->caseStudies();
    QCOMPARE(values(seen[0], {"caseStudyId", "dateLastSeen"}), QList<qint64>({201, 1700000800}));
    QCOMPARE(values(seen[1], {"caseStudyId", "dateLastSeen"}), QList<qint64>({202, 1700000800}));
    QCOMPARE(values(seen[2], {"caseStudyId", "dateLastSeen"}), QList<qint64>({203, 0}));

    // The question state rebuilt from the received attempts.
    const auto q1103 = a->rows("SELECT * FROM userQuestions WHERE userId = @u AND questionId = 1103").value(0);
    // The only attempt was wrong and assisted. It sets the last answer, the assisted flag and the
    // time, yet it adds to neither count, so both read 0.
    QCOMPARE(values(q1103, {"hasBeenSeen", "lastAnswerWasCorrect", "lastAttemptWasAssisted", "whenLastAttempted",
                            "numTimesAnsweredCorrectly", "numTimesAnsweredIncorrectly"}),
             QList<qint64>({1, 0, 1, 1700000200, 0, 0}));
    QCOMPARE(a->user->numberOfQuestionsCorrectlyAnswered(), 2);
}

void TestSync::idsAndTimesBeyond32BitsAreKept()
{
    // Server ids past 2^31 and times after 2038, with fractions cut off.
    auto a = newDevice();
    // Ids and times here exceed 2147483647, so a 32-bit step anywhere between the reply and the
    // database would change them. The question and case study ids stay small, since only server
    // ids and times need the wider range.
    const QString reply = R"({
      "questions": [{"id": 3000000000.7, "questionId": 1101, "isCorrect": 1, "wasAssisted": 0,
                     "whenLastAttempted": 4102444800.5}],
      "mockTests": [{"id": 5000000000, "dateTaken": 4102444900, "isPassed": 1}],
      "myQuestions": [{"questionId": 1104, "isInMyQuestionsList": 1, "dateAdded": 4102445000, "dateRemoved": 0}],
      "caseStudies": [{"caseStudyId": 202, "dateLastSeen": 4102445100}]})";
    service->setNextReply("PullMcqData.ashx", 200, reply.toUtf8());
    const Outcome outcome = runSync(*a);
    QVERIFY2(outcome.successes == 1, qPrintable(outcome.message));

    const QVariantMap history = a->rows("SELECT serverId, whenLastAttempted FROM userQuestionsHistory WHERE userId = @u").value(0);
    QCOMPARE(history.value("serverId").toLongLong(), 3000000000LL);
    QCOMPARE(history.value("whenLastAttempted").toLongLong(), 4102444800LL);
    const QVariantMap mock = a->rows("SELECT serverId, dateTaken FROM userMockTests WHERE userId = @u").value(0);
    QCOMPARE(mock.value("serverId").toLongLong(), 5000000000LL);
    QCOMPARE(mock.value("dateTaken").toLongLong(), 4102444900LL);
    QCOMPARE(a->scalar("SELECT dateAddedToMyQuestionsList AS n FROM userQuestions WHERE userId = @u AND questionId = 1104"),
             4102445000LL);
    QCOMPARE(a->scalar("SELECT whenLastAttempted AS n FROM userQuestions WHERE userId = @u AND questionId = 1101"),
             4102444800LL);
    QCOMPARE(a->caseStudies().value(1).value("dateLastSeen").toLongLong(), 4102445100LL);
    const QVariantMap user = a->userRow();
    QCOMPARE(user.value("highestSeenServerQuestionHistoryId").toLongLong(), 3000000000LL);
    QCOMPARE(user.value("highestSeenServerMockTestId").toLongLong(), 5000000000LL);

    // The next pull asks from those marks, whole.
    QCOMPARE(runSync(*a).successes, 1);
    const auto pull = service->lastRequest("PullMcqData.ashx");
    // The comparison is with plain digits, so a mark that had wrapped round, or been written with
    // an exponent as floating-point formatting may do, would fail.
    QCOMPARE(pull.value("highestSeenServerQuestionHistoryID"), QString("3000000000"));
    QCOMPARE(pull.value("highestSeenServerMockTestID"), QString("5000000000"));
}

void TestSync::marksTakeTheGreatestIdEvenWhenLower()
{
    // Stored marks above every id of the reply: the reply's greatest ids replace them.
    auto a = newDevice();
    a->dal().executeUnnamed("UPDATE users SET highestSeenServerQuestionHistoryId = 50, highestSeenServerMockTestId = 60 "
                            "WHERE id = @u",
                            {{"@u", ACCOUNT}});
    // The SQL above changed only the database, so the record is read again to agree with it.
    // Assigning it directly skips the password step, which does no harm here because getParameters
    // sends the constant.
    a->user = User::getByID(*a->context, ACCOUNT);
    service->setNextReply("PullMcqData.ashx", 200, R"({
      "questions": [
        {"id": 3, "questionId": 1101, "isCorrect": 1, "wasAssisted": 0, "whenLastAttempted": 1700000000},
        {"id": 9, "questionId": 1102, "isCorrect": 0, "wasAssisted": 0, "whenLastAttempted": 1700000100},
        {"id": 7, "questionId": 1103, "isCorrect": 1, "wasAssisted": 0, "whenLastAttempted": 1700000200}],
      "mockTests": [{"id": 4, "dateTaken": 1700000300, "isPassed": 1}, {"id": 2, "dateTaken": 1700000400, "isPassed": 0}],
      "myQuestions": [], "caseStudies": []})");
    const Outcome outcome = runSync(*a);
    QVERIFY2(outcome.successes == 1, qPrintable(outcome.message));
    QCOMPARE(service->lastRequest("PullMcqData.ashx").value("highestSeenServerQuestionHistoryID"), QString("50"));
    QCOMPARE(service->lastRequest("PullMcqData.ashx").value("highestSeenServerMockTestID"), QString("60"));
    const QVariantMap user = a->userRow();
    // The ids 3, 9 and 7 give 9, which replaces 50, and 4 and 2 give 4, which replaces 60. The old
    // mark is not part of the comparison, so a mark can move down.
    QCOMPARE(user.value("highestSeenServerQuestionHistoryId").toLongLong(), qint64(9));
    QCOMPARE(user.value("highestSeenServerMockTestId").toLongLong(), qint64(4));
    QCOMPARE(a->user->highestSeenServerQuestionHistoryId(), 9);
    QCOMPARE(a->user->highestSeenServerMockTestId(), 4);
}

void TestSync::replyWithoutNewsStillRefreshes()
{
    auto a = newDevice();
    a->answer(1101, true, false, T + 1);
    a->seeCaseStudy(202, T + 1);
    QCOMPARE(runSync(*a).successes, 1);
    a->dal().executeUnnamed("UPDATE users SET highestSeenServerQuestionHistoryId = 12, highestSeenServerMockTestId = 13, "
                            "dateLastSynced = 0 WHERE id = @u",
                            {{"@u", ACCOUNT}});
    a->user = User::getByID(*a->context, ACCOUNT);
    // Counts and totals off from the history: the run puts them right again.
    a->dal().executeUnnamed("UPDATE userQuestions SET numTimesAnsweredCorrectly = 99, hasBeenSeen = 0 WHERE userId = @u",
                            {{"@u", ACCOUNT}});
    a->dal().executeUnnamed("UPDATE users SET numberOfQuestionsCorrectlyAnswered = 77 WHERE id = @u", {{"@u", ACCOUNT}});
    const auto caseStudiesBefore = a->caseStudies();
    QCOMPARE(caseStudiesBefore.value(1).value("dateLastSeen").toLongLong(), qint64(T + 1));

    // Two case studies: the position is left as it is.
    service->setNextReply("PullMcqData.ashx", 200,
                          R"({"questions": [], "mockTests": [], "myQuestions": [], "caseStudies": [
                               {"caseStudyId": 203, "dateLastSeen": 1700000000}, {"caseStudyId": 201}]})");
    const Outcome outcome = runSync(*a);
    QVERIFY2(outcome.successes == 1, qPrintable(outcome.message));
    QCOMPARE(service->lastRequest("PullMcqData.ashx").value("highestSeenServerQuestionHistoryID"), QString("12"));
    QCOMPARE(service->lastRequest("PullMcqData.ashx").value("highestSeenServerMockTestID"), QString("13"));

    const QVariantMap user = a->userRow();
    // An empty list has no greatest id, so the marks stay at 12 and 13 and do not fall to 0. The
    // synchronisation time is still brought up to date.
    QCOMPARE(user.value("highestSeenServerQuestionHistoryId").toInt(), 12);
    QCOMPARE(user.value("highestSeenServerMockTestId").toInt(), 13);
    QVERIFY(user.value("dateLastSynced").toLongLong() >= DateUtils::nowTime() - 60);
    QCOMPARE(user.value("numberOfQuestionsCorrectlyAnswered").toInt(), 1);
    const auto q = a->rows("SELECT hasBeenSeen, numTimesAnsweredCorrectly FROM userQuestions "
                           "WHERE userId = @u AND questionId IN (1101, 1102) ORDER BY questionId");
    // Question 1101 goes from 99 back to 1, its single attempt. Question 1102 has no history at
    // all and goes from 99 to 0, so the rebuild also covers questions without attempts.
    QCOMPARE(q[0].value("hasBeenSeen").toInt(), 1);
    QCOMPARE(q[0].value("numTimesAnsweredCorrectly").toInt(), 1);
    QCOMPARE(q[1].value("numTimesAnsweredCorrectly").toInt(), 0);
    QCOMPARE(a->caseStudies(), caseStudiesBefore);
}

void TestSync::refusedOrFailedPushMarksNothing_data()
{
    QTest::addColumn<QString>("how");
    // The text selects what goes wrong; where it is a number, it is also the HTTP status the
    // service replies with.
    QTest::newRow("server error") << "500";
    QTest::newRow("redirect") << "302";
    QTest::newRow("unregistered device") << "device";
    QTest::newRow("no answer") << "drop";
}

void TestSync::refusedOrFailedPushMarksNothing()
{
    QFETCH(QString, how);
    auto a = newDevice();
    a->answer(1101, true, false, T + 1);
    a->takeMockTest(T + 2, false);

    if (how == "device") {
        // Only the record in memory loses its id. The database keeps the right one, which is why
        // reading the user again further down is enough to make the next run succeed.
        a->user->setDeviceId(-1);
    } else if (how == "drop") {
        service->setDropRequests("PushMcqData.ashx", true);
    } else {
        service->setNextReply("PushMcqData.ashx", how.toInt(), "not now");
    }
    const Outcome failed = runSync(*a);
    QCOMPARE(failed.errors, 1);
    QCOMPARE(failed.successes, 0);
    QVERIFY(!failed.message.isEmpty());
    // A dropped request brings no reply, so there is nothing the service could have refused and
    // the message has other wording. The redirect counts as a refusal like the rest.
    if (how != "drop")
        QVERIFY2(failed.message.contains("did not accept"), qPrintable(failed.message));
    QVERIFY(!a->busyOpen);
    // One attempt and one mock test are still waiting. The pull must not have been requested,
    // because a run ends at a push that was not accepted.
    QCOMPARE(a->unsentCount(), qint64(2));
    QCOMPARE(service->requestCount("PullMcqData.ashx"), 0);
    QCOMPARE(a->userRow().value("dateLastSynced").toLongLong(), qint64(0));
    QCOMPARE(service->storedHistoryCount(), 0);
    service->setDropRequests("PushMcqData.ashx", false);

    // Nothing was lost: the next run sends the rows, once.
    if (how == "device")
        a->user = User::getByID(*a->context, ACCOUNT);
    QCOMPARE(runSync(*a).successes, 1);
    QCOMPARE(a->unsentCount(), qint64(0));
    QCOMPARE(service->storedHistoryCount(), 1);
    QCOMPARE(service->storedMockTestCount(), 1);
}

void TestSync::failedMarkingKeepsRowsForTheNextRun()
{
    // The database refuses to mark the second attempt: the marks of the first are undone too.
    auto a = newDevice("CREATE TRIGGER refuseMark BEFORE UPDATE OF hasBeenUploaded ON userQuestionsHistory "
                       "WHEN NEW.questionId = 1102 BEGIN SELECT RAISE(ABORT, 'no marking'); END;");
    a->answer(1101, true, false, T + 1);
    a->answer(1102, true, false, T + 2);
    a->takeMockTest(T + 3, true);
    // The service has accepted the push, and only the local marking fails. That does not end the
    // run: it goes on to the pull and reports success.
    const Outcome outcome = runSync(*a);
    QCOMPARE(outcome.errors, 0);
    QCOMPARE(outcome.successes, 1);
    QCOMPARE(service->requestCount("PullMcqData.ashx"), 1);
    // Two attempts and one mock test. The mark on attempt 1101 and that on the mock test are
    // undone along with the refused one, so everything is offered again next time instead of part
    // of it.
    QCOMPARE(a->unsentCount(), qint64(3));
    QVERIFY(a->userRow().value("dateLastSynced").toLongLong() > 0);

    a->dal().executeUnnamed("DROP TRIGGER refuseMark");
    QCOMPARE(runSync(*a).successes, 1);
    QCOMPARE(QJsonDocument::fromJson(service->lastRequest("PushMcqData.ashx").value("questionsHistory").toUtf8())
                 .array()
                 .size(),
             2);
    QCOMPARE(a->unsentCount(), qint64(0));
}

void TestSync::signedOutFailsAtOnce()
{
    // Signed out, the run fails without a request or the busy dialog. "At once" means from the
    // next turn of the event loop: callbacks never run inside the call that started the run.
    auto a = newDevice();
    a->user = nullptr;
    int errors = 0;
    QString message;
    // The callbacks are checked in two steps: none may have run when startSync returns, and
    // exactly one error must arrive once the event loop turns. The wait of 50 milliseconds further
    // down would reveal a second one.
    a->sync.startSync([] { QFAIL("no success while signed out"); }, [&](const QString &m) {
        ++errors;
        message = m;
    });
    QCOMPARE(errors, 0); // not yet: still inside startSync's caller
    QVERIFY(!a->sync.isRunning());
    QTRY_COMPARE(errors, 1);
    QCOMPARE(message, Synchronisation::NOT_SIGNED_IN_MESSAGE);
    QVERIFY(a->busyMessages.isEmpty());
    QTest::qWait(50);
    QCOMPARE(errors, 1);
    QCOMPARE(service->requestCount("PushMcqData.ashx"), 0);
    QCOMPARE(service->requestCount("PullMcqData.ashx"), 0);
    QVERIFY(!a->sync.isRunning());

    // Without callbacks nothing breaks either.
    a->sync.startSync();
    QTest::qWait(20);
}

void TestSync::readFailureBeforePushIsReported()
{
    auto a = newDevice();
    // Renaming the table makes the query for unsent mock tests fail before a request can be sent.
    // The message must name the table, so the database's own error text has to reach the caller.
    a->dal().executeUnnamed("ALTER TABLE userMockTests RENAME TO userMockTestsGone");
    const Outcome outcome = runSync(*a);
    QCOMPARE(outcome.errors, 1);
    QVERIFY2(outcome.message.contains("userMockTests"), qPrintable(outcome.message));
    // The dialog had been opened before the read failed, so the failure path has to close it too.
    QCOMPARE(a->busyMessages.size(), 1);
    QVERIFY(!a->busyOpen);
    QCOMPARE(service->requestCount("PushMcqData.ashx"), 0);
}

void TestSync::failureAfterCommitIsReportedOnce()
{
    auto a = newDevice();
    // Set only after the device is registered. The exception then comes from handing over the
    // reloaded user, a step that follows the commit, so the run reports an error although the
    // merged data is kept.
    a->failSettingUser = true;
    const Outcome outcome = runSync(*a);
    QCOMPARE(outcome.successes, 0);
    QCOMPARE(outcome.errors, 1);
    QCOMPARE(outcome.message, QString("the screens could not take the user"));
    QVERIFY(!a->busyOpen);
    // The merge had been committed and stays.
    QVERIFY(a->userRow().value("dateLastSynced").toLongLong() > 0);
}

void TestSync::receivedRowsAreNeverCountedTwice()
{
    auto a = newDevice();
    // Server id 5 and mock test 3 come twice within the reply.
    const QByteArray reply = R"({
      "questions": [
        {"id": 5, "questionId": 1101, "isCorrect": 1, "wasAssisted": 0, "whenLastAttempted": 1700000000},
        {"id": 6, "questionId": 1102, "isCorrect": 0, "wasAssisted": 0, "whenLastAttempted": 1700000100},
        {"id": 5, "questionId": 1101, "isCorrect": 1, "wasAssisted": 0, "whenLastAttempted": 1700000000}],
      "mockTests": [{"id": 3, "dateTaken": 1700000200, "isPassed": 1}, {"id": 3, "dateTaken": 1700000200, "isPassed": 1}],
      "myQuestions": [], "caseStudies": []})";
    // Run after each of the two pulls with the same reply. Three question elements with ids 5, 6
    // and 5 make two rows, and the repeated mock test makes one, so the first pull tests repeats
    // within a reply and the second tests repeats between runs.
    auto check = [&] {
        QCOMPARE(a->historyCount(), qint64(2));
        QCOMPARE(a->scalar("SELECT COUNT(*) AS n FROM userMockTests WHERE userId = @u"), qint64(1));
        QCOMPARE(a->scalar("SELECT numTimesAnsweredCorrectly AS n FROM userQuestions WHERE userId = @u AND questionId = 1101"),
                 qint64(1));
        const QVariantMap user = a->userRow();
        QCOMPARE(user.value("numberOfQuestionsCorrectlyAnswered").toInt(), 1);
        QCOMPARE(user.value("numberOfMockTestsTaken").toInt(), 1);
    };

    // The merge commits, but the learner cannot be read back: the record keeps the old marks.
    a->failSettingUser = true;
    service->setNextReply("PullMcqData.ashx", 200, reply);
    QCOMPARE(runSync(*a).errors, 1);
    check();

    // The next pull asks from the stored marks; a service that sends the same rows again adds nothing.
    a->failSettingUser = false;
    service->setNextReply("PullMcqData.ashx", 200, reply);
    const Outcome outcome = runSync(*a);
    QVERIFY2(outcome.successes == 1, qPrintable(outcome.message));
    // The first run committed the mark 6 but could not replace the record in memory. Asking from 6
    // therefore shows that the pull takes its marks from the database and not from that record.
    QCOMPARE(service->lastRequest("PullMcqData.ashx").value("highestSeenServerQuestionHistoryID"), QString("6"));
    QCOMPARE(service->lastRequest("PullMcqData.ashx").value("highestSeenServerMockTestID"), QString("3"));
    check();
    QCOMPARE(a->user->numberOfQuestionsCorrectlyAnswered(), 1);
}

void TestSync::failingSuccessCallbackIsNotAFailure()
{
    auto a = newDevice();
    a->answer(1101, true, false, T + 1);
    // The exception leaves the caller's success callback, after the run has done its work. It must
    // not turn into a call of the error callback, which would report one run as both succeeded and
    // failed.
    const Outcome outcome = runSync(*a, [] { throw std::runtime_error("the screen failed"); });
    QCOMPARE(outcome.successes, 1);
    QCOMPARE(outcome.errors, 0);
    QVERIFY(!a->busyOpen);
    QVERIFY(!a->sync.isRunning());
    QCOMPARE(a->unsentCount(), qint64(0));
}

void TestSync::lateReplyIsIgnored()
{
    auto a = newDevice();
    a->answer(1101, true, false, T + 1);
    QCOMPARE(runSync(*a).successes, 1);
    const qint64 history = a->historyCount();
    const QVariantMap userBefore = a->userRow();

    // Replies for a run that has ended: nothing merged, marked or called.
    a->answer(1102, true, false, T + 2);
    // Calls the handlers directly, in the way a network reply would reach them, while no run is
    // active. Had the push reply been accepted, attempt 1102 would be marked as sent without ever
    // having been sent.
    a->sync.httpSyncPush_resultHandler(200, "OK");
    a->sync.httpSyncPull_resultHandler(
        200, R"({"questions": [{"id": 900, "questionId": 1103, "isCorrect": 1, "wasAssisted": 0, "whenLastAttempted": 5}],
                 "mockTests": [], "myQuestions": [], "caseStudies": []})");
    a->sync.httpSyncPull_faultHandler("late");
    // The extra row is the local answer to 1102; a merged row 900 would make it two. Only the mark
    // is compared with the earlier account row, since answering 1102 has rightly changed the
    // totals.
    QCOMPARE(a->historyCount(), history + 1);
    QCOMPARE(a->unsentCount(), qint64(1));
    QCOMPARE(a->userRow().value("highestSeenServerQuestionHistoryId"), userBefore.value("highestSeenServerQuestionHistoryId"));
    QVERIFY(!a->sync.isRunning());

    // A pull reply that arrives while a new run is still pushing is not taken for that run's.
    int successes = 0;
    a->sync.startSync([&] { ++successes; });
    // Called straight after startSync, before the event loop has turned, so the push of the new
    // run cannot have been answered yet. A pull reply at this stage must belong to another run.
    a->sync.httpSyncPull_resultHandler(
        200, R"({"questions": [{"id": 901, "questionId": 1103, "isCorrect": 1, "wasAssisted": 0, "whenLastAttempted": 5}],
                 "mockTests": [], "myQuestions": [], "caseStudies": []})");
    QTRY_COMPARE(successes, 1);
    // The ids 900 and 901 are far above any the service gives out in this test, so this one query
    // finds a merged row from either of the late replies.
    QCOMPARE(a->scalar("SELECT COUNT(*) AS n FROM userQuestionsHistory WHERE userId = @u AND serverId >= 900"), qint64(0));
    QCOMPARE(a->unsentCount(), qint64(0));
}

// Runs each private slot as a test, with init and cleanup around every function and every data
// row. The include after it brings in the meta-object code, which is needed here because the class
// with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestSync)
#include "tst_sync.moc"
