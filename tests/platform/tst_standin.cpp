#include "StandInService.h"
#include "TestCertificates.h"
#include "platform/WebRequest.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestStandIn : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void keepsItsDataAcrossRestarts();
    void delayedReply_data();
    void delayedReply();
    void delayedReplyLeavesOthersServed();
    void repeatedPushStoresOneCopy_data();
    void repeatedPushStoresOneCopy();
    void accountsStayOffTheCommandLine();
    void badPushIsRefusedWhole_data();
    void badPushIsRefusedWhole();
    void oversizedRequestIsRefused();

private:
    struct Outcome
    {
        bool fault = false;
        int status = 0;
        QString body;
    };
    Outcome post(const StandInService &service, const QString &endpoint, const WebParameters &parameters, int timeoutMs = 20000);
    std::unique_ptr<StandInService> listening(const QString &file);

    std::unique_ptr<TestCertificates> certificates;
};

static const QString PASSWORD = QString::fromUtf8("lorry+1 &ü");

// Rows as the app pushes them.
static QString historyRow(int id, int questionId, qint64 when)
{
    return QString(R"({"id":%1,"questionId":%2,"isCorrect":1,"wasAssisted":0,"whenLastAttempted":%3})")
        .arg(id).arg(questionId).arg(when);
}

static QString mockTestRow(int id, qint64 dateTaken)
{
    return QString(R"({"id":%1,"dateTaken":%2,"numberOfQuestionsInMockTest":50,"numberOfQuestionsCorrectlyAnswered":45,)"
                   R"("numberOfQuestionsIncorrectlyAnswered":5,"numberOfQuestionsNotAnswered":0,"isPassed":1})")
        .arg(id).arg(dateTaken);
}

void TestStandIn::initTestCase()
{
    certificates = std::make_unique<TestCertificates>();
    WebRequest::addTrustedCertificates({QSslCertificate(certificates->certificatePem())});
}

std::unique_ptr<StandInService> TestStandIn::listening(const QString &file)
{
    auto service = std::make_unique<StandInService>(file);
    if (service->listen(QSslCertificate(certificates->certificatePem()), QSslKey(certificates->keyPem(), QSsl::Rsa)) == 0)
        return nullptr;
    return service;
}

TestStandIn::Outcome TestStandIn::post(const StandInService &service, const QString &endpoint, const WebParameters &parameters, int timeoutMs)
{
    WebRequest request;
    request.setUrl(QUrl(service.baseUrl() + endpoint));
    request.setTimeout(timeoutMs);
    QSignalSpy results(&request, &WebRequest::resultReceived);
    QSignalSpy faults(&request, &WebRequest::faultOccurred);
    request.send(parameters);
    if (!QTest::qWaitFor([&] { return results.count() + faults.count() > 0; }, timeoutMs + 10000))
        return {true, 0, "timed out in the test"};
    if (!faults.isEmpty())
        return {true, 0, faults.first().at(0).toString()};
    return {false, results.first().at(0).toInt(), results.first().at(1).toString()};
}

void TestStandIn::keepsItsDataAcrossRestarts()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("standin.db");
    const WebParameters credentials{{"username", "amy"}, {"password", PASSWORD}};
    QString firstDevice;
    {
        auto service = listening(file);
        QVERIFY(service);
        service->addAccount({"amy", PASSWORD, 501, "Amy", "Driver", 22});
        const Outcome device = post(*service, "CreateUserDevice.ashx", credentials + WebParameters{{"userId", "501"}});
        QCOMPARE(device.status, 200);
        firstDevice = device.body.trimmed();
        const Outcome push = post(*service, "PushMcqData.ashx", credentials + WebParameters{
            {"userDeviceId", firstDevice},
            {"questionsHistory", "[" + historyRow(1, 7, 100) + "]"},
            {"mockTests", "[" + mockTestRow(1, 200) + "]"},
            {"myQuestions", R"([{"questionId":7,"isInMyQuestionsList":1,"dateAdded":150,"dateRemoved":0}])"},
            {"caseStudy", R"([{"caseStudyId":3,"dateLastSeen":300}])"}});
        QCOMPARE(push.status, 200);
    }
    QFile raw(file);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    QVERIFY(!raw.readAll().contains(PASSWORD.toUtf8()));

    // A second service on the same file, told nothing: the account, the device and the uploads are there.
    auto service = listening(file);
    QVERIFY(service);
    QCOMPARE(service->storedHistoryCount(), 1);
    QCOMPARE(service->storedMockTestCount(), 1);
    const Outcome accounts = post(*service, "GetUserAccounts.ashx", credentials);
    QCOMPARE(accounts.status, 200);
    QCOMPARE(QJsonDocument::fromJson(accounts.body.toUtf8()).array(),
             QJsonArray({QJsonObject{{"id", 501}, {"firstName", "Amy"}, {"lastName", "Driver"}, {"testGroupId", 22}}}));
    QCOMPARE(post(*service, "GetUserAccounts.ashx", {{"username", "amy"}, {"password", "wrong"}}).body, QString("[]"));

    const Outcome second = post(*service, "CreateUserDevice.ashx", credentials + WebParameters{{"userId", "501"}});
    QCOMPARE(second.status, 200);
    QVERIFY(second.body.trimmed() != firstDevice);
    const Outcome pull = post(*service, "PullMcqData.ashx", credentials + WebParameters{
        {"userDeviceId", second.body.trimmed()},
        {"highestSeenServerQuestionHistoryID", "0"},
        {"highestSeenServerMockTestID", "0"}});
    QCOMPARE(pull.status, 200);
    const QJsonObject reply = QJsonDocument::fromJson(pull.body.toUtf8()).object();
    QCOMPARE(reply.value("questions").toArray().size(), 1);
    QCOMPARE(reply.value("questions")[0].toObject().value("questionId").toInt(), 7);
    QCOMPARE(reply.value("mockTests").toArray().size(), 1);
    QCOMPARE(reply.value("mockTests")[0].toObject().value("dateTaken").toInt(), 200);
    QCOMPARE(reply.value("myQuestions")[0].toObject().value("dateAdded").toInt(), 150);
    QCOMPARE(reply.value("caseStudies")[0].toObject().value("caseStudyId").toInt(), 3);

    // The first device's own pull leaves out what it uploaded itself.
    const Outcome own = post(*service, "PullMcqData.ashx", credentials + WebParameters{{"userDeviceId", firstDevice}});
    QCOMPARE(QJsonDocument::fromJson(own.body.toUtf8()).object().value("questions").toArray().size(), 0);
}

void TestStandIn::delayedReply_data()
{
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<bool>("fault");
    QTest::newRow("client gives up first") << 300 << true;
    QTest::newRow("client waits long enough") << 5000 << false;
}

void TestStandIn::delayedReply()
{
    QFETCH(int, timeoutMs);
    QFETCH(bool, fault);
    auto service = listening(QString());
    QVERIFY(service);
    service->addAccount({"amy", PASSWORD, 501, "Amy", "Driver", 22});
    service->setReplyDelay("GetUserAccounts.ashx", 1000);
    QElapsedTimer clock;
    clock.start();
    const Outcome outcome = post(*service, "GetUserAccounts.ashx", {{"username", "amy"}, {"password", PASSWORD}}, timeoutMs);
    QCOMPARE(outcome.fault, fault);
    if (fault) {
        QVERIFY(clock.elapsed() < 1000);
        QTest::qWait(1200); // the late answer finds the connection gone
    } else {
        QVERIFY(clock.elapsed() >= 1000);
        QCOMPARE(outcome.status, 200);
        QVERIFY2(outcome.body.contains("\"id\":501"), qPrintable(outcome.body));
    }

    service->setReplyDelay("GetUserAccounts.ashx", 0);
    clock.restart();
    QCOMPARE(post(*service, "GetUserAccounts.ashx", {{"username", "amy"}, {"password", PASSWORD}}).status, 200);
    QVERIFY(clock.elapsed() < 1000);
}

void TestStandIn::delayedReplyLeavesOthersServed()
{
    auto service = listening(QString());
    QVERIFY(service);
    service->setReplyDelay("PullMcqData.ashx", 3000);
    WebRequest slow;
    slow.setUrl(QUrl(service->baseUrl() + "PullMcqData.ashx"));
    QSignalSpy slowResults(&slow, &WebRequest::resultReceived);
    slow.send({{"userDeviceId", "1"}});
    QTRY_COMPARE(service->requestCount("PullMcqData.ashx"), 1);

    QElapsedTimer clock;
    clock.start();
    QCOMPARE(post(*service, "GetUserAccounts.ashx", {{"username", "nobody"}}).body, QString("[]"));
    QVERIFY(clock.elapsed() < 2000);
    QVERIFY(slowResults.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(slowResults.count(), 1, 10000);
    QCOMPARE(slowResults.first().at(0).toInt(), 403);
}

void TestStandIn::repeatedPushStoresOneCopy_data()
{
    QTest::addColumn<bool>("firstReplyLost");
    QTest::newRow("pushed twice") << false;
    QTest::newRow("reply lost, pushed again") << true;
}

void TestStandIn::repeatedPushStoresOneCopy()
{
    QFETCH(bool, firstReplyLost);
    auto service = listening(QString());
    QVERIFY(service);
    service->addAccount({"amy", PASSWORD, 501, "Amy", "Driver", 22});
    const WebParameters credentials{{"username", "amy"}, {"password", PASSWORD}};
    const QString device = post(*service, "CreateUserDevice.ashx", credentials + WebParameters{{"userId", "501"}}).body.trimmed();
    const QString other = post(*service, "CreateUserDevice.ashx", credentials + WebParameters{{"userId", "501"}}).body.trimmed();
    const WebParameters push = credentials + WebParameters{
        {"userDeviceId", device},
        {"questionsHistory", "[" + historyRow(1, 7, 100) + "," + historyRow(2, 8, 110) + "]"},
        {"mockTests", "[" + mockTestRow(1, 200) + "]"}};

    if (firstReplyLost) {
        // Stored at once, answered too late for the client.
        service->setReplyDelay("PushMcqData.ashx", 1000);
        QVERIFY(post(*service, "PushMcqData.ashx", push, 300).fault);
        service->setReplyDelay("PushMcqData.ashx", 0);
    } else {
        QCOMPARE(post(*service, "PushMcqData.ashx", push).status, 200);
    }
    QCOMPARE(post(*service, "PushMcqData.ashx", push).status, 200);
    QCOMPARE(service->storedHistoryCount(), 2);
    QCOMPARE(service->storedMockTestCount(), 1);

    // The same local ids from another device are rows of their own.
    WebParameters fromOther = push;
    fromOther[2].second = other;
    QCOMPARE(post(*service, "PushMcqData.ashx", fromOther).status, 200);
    QCOMPARE(service->storedHistoryCount(), 4);
    const Outcome pull = post(*service, "PullMcqData.ashx", credentials + WebParameters{{"userDeviceId", other}});
    QCOMPARE(QJsonDocument::fromJson(pull.body.toUtf8()).object().value("questions").toArray().size(), 2);
}


void TestStandIn::accountsStayOffTheCommandLine()
{
    QTemporaryDir dir;
    const auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    QVERIFY(write("cert.pem", certificates->certificatePem()));
    QVERIFY(write("key.pem", certificates->keyPem()));
    QVERIFY(write("accounts.txt", "# the test's accounts\n\namy:" + PASSWORD.toUtf8() + ":501:Amy:Driver\n"));
    const QStringList tls{"--cert", dir.filePath("cert.pem"), "--key", dir.filePath("key.pem")};

    // Accounts from a file and from the environment together.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PLVR_STANDIN_ACCOUNTS", "bob:env-secret-2:502:Bob:Lorry:22");
    QProcess service;
    service.setProcessEnvironment(environment);
    service.start(PLVR_STANDIN_SERVICE, tls + QStringList{"--accounts", dir.filePath("accounts.txt")});
    auto stop = qScopeGuard([&] {
        service.kill();
        service.waitForFinished();
    });
    QVERIFY(service.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(service.canReadLine() || service.state() != QProcess::Running, 10000);
    const QString baseUrl = QString::fromUtf8(service.readLine()).trimmed();
    QVERIFY2(baseUrl.startsWith("https://127.0.0.1:"), qPrintable(service.readAllStandardError()));
    for (const auto &[username, password, id] :
         {std::tuple{QString("amy"), PASSWORD, 501}, std::tuple{QString("bob"), QString("env-secret-2"), 502}}) {
        WebRequest request;
        request.setUrl(QUrl(baseUrl + "GetUserAccounts.ashx"));
        QSignalSpy results(&request, &WebRequest::resultReceived);
        request.send({{"username", username}, {"password", password}});
        QTRY_COMPARE_WITH_TIMEOUT(results.count(), 1, 20000);
        const QJsonArray accounts = QJsonDocument::fromJson(results.first().at(1).toString().toUtf8()).array();
        QCOMPARE(accounts.size(), 1);
        QCOMPARE(accounts.at(0).toObject().value("id").toInt(), id);
    }

    // A password on the command line is refused; a bad line is named by its number, not shown.
    const auto refused = [&](const QStringList &arguments, const QString &accountsVariable) {
        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PLVR_STANDIN_ACCOUNTS", accountsVariable);
        run.setProcessEnvironment(env);
        run.start(PLVR_STANDIN_SERVICE, tls + arguments);
        if (!run.waitForFinished(10000)) {
            run.kill();
            run.waitForFinished();
            return QString("still running");
        }
        const QString errors = QString::fromUtf8(run.readAllStandardError());
        return run.exitCode() != 0 && !errors.contains("cli-secret") ? errors : QString("accepted: ") + errors;
    };
    QVERIFY(!refused({"--account", "amy:cli-secret:501:Amy:Driver"}, QString()).startsWith("accepted"));
    const QString badLine = refused({}, "amy:cli-secret:501");
    QVERIFY2(badLine.contains("account line 1"), qPrintable(badLine));
}

void TestStandIn::badPushIsRefusedWhole_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("rows"); // pushed after one good row of the same kind
    QTest::newRow("history of numbers") << "questionsHistory" << "1,2,3";
    QTest::newRow("history row without questionId")
        << "questionsHistory" << R"({"id":5,"isCorrect":1,"wasAssisted":0,"whenLastAttempted":100})";
    QTest::newRow("history id 1e308")
        << "questionsHistory" << R"({"id":1e308,"questionId":7,"isCorrect":1,"wasAssisted":0,"whenLastAttempted":100})";
    QTest::newRow("questionId beyond 32 bits")
        << "questionsHistory" << R"({"id":5,"questionId":4294967303,"isCorrect":1,"wasAssisted":0,"whenLastAttempted":100})";
    QTest::newRow("flag as text")
        << "questionsHistory" << R"({"id":5,"questionId":7,"isCorrect":"yes","wasAssisted":0,"whenLastAttempted":100})";
    QTest::newRow("mock test without isPassed") << "mockTests" << R"({"id":5,"dateTaken":200})";
    QTest::newRow("my question as null") << "myQuestions" << "null";
    QTest::newRow("my question id as text")
        << "myQuestions" << R"({"questionId":"7","isInMyQuestionsList":1,"dateAdded":150,"dateRemoved":0})";
    QTest::newRow("case study id 0") << "caseStudy" << R"({"caseStudyId":0,"dateLastSeen":300})";
    QTest::newRow("list not JSON") << "mockTests" << "{";
}

void TestStandIn::badPushIsRefusedWhole()
{
    QFETCH(QString, field);
    QFETCH(QString, rows);
    auto service = listening(QString());
    QVERIFY(service);
    service->addAccount({"amy", PASSWORD, 501, "Amy", "Driver", 22});
    const WebParameters credentials{{"username", "amy"}, {"password", PASSWORD}};
    const QString device = post(*service, "CreateUserDevice.ashx", credentials + WebParameters{{"userId", "501"}}).body.trimmed();
    const QString other = post(*service, "CreateUserDevice.ashx", credentials + WebParameters{{"userId", "501"}}).body.trimmed();
    const QMap<QString, QString> good{
        {"questionsHistory", historyRow(1, 7, 100)},
        {"mockTests", mockTestRow(1, 200)},
        {"myQuestions", R"({"questionId":7,"isInMyQuestionsList":1,"dateAdded":150,"dateRemoved":0})"},
        {"caseStudy", R"({"caseStudyId":3,"dateLastSeen":300})"}};
    WebParameters push = credentials + WebParameters{{"userDeviceId", device}};
    for (auto it = good.cbegin(); it != good.cend(); ++it)
        push.append({it.key(), it.key() == field ? "[" + it.value() + "," + rows + "]" : "[" + it.value() + "]"});

    const Outcome refused = post(*service, "PushMcqData.ashx", push);
    QCOMPARE(refused.status, 400);
    QVERIFY2(refused.body.contains(field), qPrintable(refused.body));
    QCOMPARE(service->storedHistoryCount(), 0);
    QCOMPARE(service->storedMockTestCount(), 0);
    const QJsonObject pulled = QJsonDocument::fromJson(
        post(*service, "PullMcqData.ashx", credentials + WebParameters{{"userDeviceId", other}}).body.toUtf8()).object();
    QCOMPARE(pulled.value("myQuestions").toArray().size(), 0);
    QCOMPARE(pulled.value("caseStudies").toArray().size(), 0);

    // The good rows alone go through.
    for (auto &pair : push)
        if (good.contains(pair.first))
            pair.second = "[" + good.value(pair.first) + "]";
    QCOMPARE(post(*service, "PushMcqData.ashx", push).status, 200);
    QCOMPARE(service->storedHistoryCount(), 1);
    QCOMPARE(service->storedMockTestCount(), 1);
}

void TestStandIn::oversizedRequestIsRefused()
{
    auto service = listening(QString());
    QVERIFY(service);
    service->addAccount({"amy", PASSWORD, 501, "Amy", "Driver", 22});
    const WebParameters credentials{{"username", "amy"}, {"password", PASSWORD}};
    const QString device = post(*service, "CreateUserDevice.ashx", credentials + WebParameters{{"userId", "501"}}).body.trimmed();
    const int pushes = service->requestCount("PushMcqData.ashx");

    // Over the cap: refused before it is handled (a 413, or the connection closed on it).
    service->setMaxRequestBytes(64 * 1024);
    const Outcome huge = post(*service, "PushMcqData.ashx", credentials + WebParameters{
        {"userDeviceId", device}, {"questionsHistory", "[" + historyRow(1, 7, 100) + "]"},
        {"padding", QString(200 * 1024, QLatin1Char('a'))}});
    QVERIFY2(huge.fault || huge.status == 413, qPrintable(QString::number(huge.status)));
    QCOMPARE(service->requestCount("PushMcqData.ashx"), pushes);
    QCOMPARE(service->storedHistoryCount(), 0);
    service->setMaxRequestBytes(StandInService::MAX_REQUEST_BYTES);

    // A push of a whole bank's My Questions is well within the service's own cap, and the
    // service still serves.
    QStringList mine;
    for (int id = 1; id <= 5000; ++id)
        mine << QString(R"({"questionId":%1,"isInMyQuestionsList":0,"dateAdded":0,"dateRemoved":0})").arg(id);
    const Outcome bank = post(*service, "PushMcqData.ashx", credentials + WebParameters{
        {"userDeviceId", device}, {"questionsHistory", "[" + historyRow(1, 7, 100) + "]"},
        {"myQuestions", "[" + mine.join(",") + "]"}});
    QCOMPARE(bank.status, 200);
    QCOMPARE(service->storedHistoryCount(), 1);
}

QTEST_MAIN(TestStandIn)
#include "tst_standin.moc"
