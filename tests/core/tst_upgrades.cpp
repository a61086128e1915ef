/*
 * Runs the schema upgrade chain on small banks built from SQL text and on the shipped database,
 * and checks where it ends, what it leaves stored and which callback it calls. A test puts a
 * database at a chosen version into a TestStorage, and may point the install folder at a
 * ScriptFolder with scripts of its own; otherwise the chain reads the shipped ones. runChain()
 * then starts the chain and turns the event loop until a callback has come. The markers table
 * shows which of a test's scripts were committed, and in what order. The content checks compare
 * the chain's result with the same scripts run directly through the DAL, or with counts made here.
 */
#include "BankRules.h"
#include "DAL.h"
#include "SchemaUpgrades.h"
#include "TestSupport.h"
#include "Paths.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <stdexcept>
#include <vector>

namespace {

// The older bank: two topics of the LGV test type with their modules, questions, answers and
// one case study, with the faults that scripts 3 to 16 correct. Column lists fit both layouts.
const char *const OLD_CONTENT = R"SQL(
INSERT INTO topics (id, testTypeId, name, covers, iconFilename, questionCount, mockTestQuestionCount, mockTestCorrectQuestionCount) VALUES
 (1, 22, 'Vehicle weights and dimensions', 'Weights, heights and bridges', 'topic-weights.png', 4, 2, 2),
 (2, 22, 'Drivers hours', 'Driving limits and rest', 'topic-hours.png', 3, 2, 2);
INSERT INTO modules (id, topicId, name, questionCount, sequenceNumber) VALUES
 (11, 1, 'Heights and bridges', 3, 1), (12, 1, 'Weight limits', 1, 2), (21, 2, 'Driving limit', 3, 1);
INSERT INTO questions (id, moduleId, text, image, narrative) VALUES
 (1001, 11, 'Where must the height of your vehicle be shown?', '', ''),
 (1002, 11, 'What does a weak bridge sign showing 18 T mean?', '', 'Vehicles whose total weight is over 18 tonnes must not cross.'),
 (1003, 11, 'Your lorry is 4.2 m high. A bridge ahead shows a headroom of 4.0 m. What should you do?', '', 'Your vehicle will not fit: find another route.'),
 (1004, 12, 'What is the maximum authorised weight of a six-axle articulated lorry in normal use?', '', ''),
 (2001, 21, 'Under EU rules, how long may you drive before taking a break?', '', ''),
 (2002, 21, 'What is the most you may drive in any two consecutive weeks under EU rules?', '', ''),
 (2003, 21, 'What is the maximum driving time over a fortnight under EU rules?', '', '');
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (10011, 1001, 'In the cab, where the driver can see it', '', 1), (10012, 1001, 'On the rear number plate', '', 0),
 (10021, 1002, 'Vehicles over 18 tonnes total weight must not cross', '', 1), (10022, 1002, 'Only 18 vehicles may cross at once', '', 0),
 (10031, 1003, 'Drive through slowly in the middle of the road', '', 1), (10032, 1003, 'Find another route', '', 0),
 (10041, 1004, '40 tonnes', '', 0), (10043, 1004, '44 tons', '', 1),
 (20011, 2001, '4.5 hours', '', 1), (20012, 2001, '6 hours', '', 0),
 (20021, 2002, '90 hours', '', 1), (20022, 2002, '112 hours', '', 0),
 (20031, 2003, '90 hours', '', 1), (20032, 2003, '100 hours', '', 0);
INSERT INTO caseStudies (id, testTypeId, text, sequenceNumber) VALUES (1, 22, 'You drive a lorry to Kent.', 1);
INSERT INTO caseStudyQuestions (id, caseStudyId, questionId, textOverride, sequenceNumber) VALUES
 (101, 1, 1003, 'On the way you reach a bridge with a headroom of 4.0 m. Your lorry is 4.2 m high. What should you do?', 1),
 (102, 1, 2001, 'How long may you drive before your first break?', 2);
)SQL";

// The counts agree with OLD_CONTENT: modules 11, 12 and 21 hold 3 + 1 + 3 = 7 questions in 2
// topics. Change them together.
const char *const NEW_TEST_TYPE = R"SQL(
INSERT INTO testTypes (id, alias, name, questionCount, moduleCount, topicCount, mockTestQuestionCount,
                       mockTestCorrectQuestionsToPassCount, mockTestDurationSeconds, hasCaseStudies)
VALUES (22, 'LORRY', 'LGV', 7, 3, 2, 4, 3, 600, 1);
)SQL";

// The layout before script 2: no constraints, and the topic count in topicTestCount.
const char *const OLD_LAYOUT = R"SQL(
DROP TABLE modules; DROP TABLE testTypes; DROP TABLE topics;
CREATE TABLE testTypes (id INTEGER PRIMARY KEY, alias TEXT, name TEXT, questionCount INTEGER, topicTestCount INTEGER,
  mockTestQuestionCount INTEGER, mockTestCorrectQuestionsToPassCount INTEGER, mockTestDurationSeconds INTEGER, hasCaseStudies INTEGER);
CREATE TABLE topics (id INTEGER PRIMARY KEY, testTypeId INTEGER, name TEXT, covers TEXT, iconFilename TEXT,
  questionCount INTEGER, mockTestQuestionCount INTEGER, mockTestCorrectQuestionCount INTEGER);
CREATE TABLE modules (id INTEGER PRIMARY KEY, topicId INTEGER, name TEXT, questionCount INTEGER, sequenceNumber INTEGER);
CREATE INDEX IX_modules_topicId ON modules (topicId);
INSERT INTO testTypes VALUES (22, 'LORRY', 'LGV', 7, 2, 4, 3, 600, 1);
)SQL";

// The version row is inserted, not updated, so the database this text is applied to must come with
// an empty versionNumber table. The markers table is for scripts to write to, as proof that they
// ran and were committed.
QString oldBankAt(int version)
{
    return QString::fromLatin1(NEW_TEST_TYPE) + QString::fromLatin1(OLD_CONTENT)
        + QStringLiteral("INSERT INTO versionNumber VALUES (%1);\nCREATE TABLE markers (value TEXT);\n").arg(version);
}

QString shippedUpgradesFolder()
{
    // The assets are looked up beside the test program, whatever install folder is set, so shipped
    // scripts can still be read while a ScriptFolder is in place.
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("assets/data/upgrades"));
}

QString shippedScript(const QString &name)
{
    return TestSupport::readText(QDir(shippedUpgradesFolder()).filePath(name));
}

// An install folder of the test's own, holding only the scripts the test writes.
class ScriptFolder
{
public:
    // The install folder is one setting for the whole process, so a test holds one ScriptFolder at
    // a time, made before the chain starts and kept until it has ended.
    ScriptFolder()
    {
        QDir().mkpath(folder());
        Paths::setInstallFolder(m_dir.path());
    }
    // Hands the setting back, so that the next test without a ScriptFolder finds the shipped
    // scripts again.
    ~ScriptFolder() { Paths::setInstallFolder(QString()); }
    QString folder() const { return QDir(m_dir.path()).filePath(QStringLiteral("assets/data/upgrades")); }
    // Writes the bytes as they are, which lets a test give a script CR LF line ends, a byte order
    // mark or invalid UTF-8. Writing a name again replaces the file. A failed QVERIFY returns from
    // write() alone, though the test is still marked as failed.
    void write(const QString &name, const QByteArray &bytes) const
    {
        QFile f(QDir(folder()).filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    void copyShipped(const QString &name) const { write(name, shippedScript(name).toUtf8()); }

private:
    QTemporaryDir m_dir;
};

struct ChainRun
{
    // Counters and not flags, so a callback that came twice, or a success followed by a failure,
    // shows up in the checks.
    int successes = 0;
    int failures = 0;
    // True if a callback ran before startUpgrades() returned, which the tests expect just when
    // there is nothing to upgrade.
    bool endedInsideStart = false;
};

// Runs one chain to its end and then lets the event loop run on, so that a late second
// callback or a further load would show.
ChainRun runChain(SchemaUpgrades &upgrades)
{
    ChainRun run;
    // The callbacks only count. Checks are left to the caller, since a QCOMPARE inside a lambda
    // would return from the lambda and not from the test.
    upgrades.startUpgrades([&run] { ++run.successes; }, [&run] { ++run.failures; });
    run.endedInsideStart = run.successes + run.failures > 0;
    // A chain that doesn't end within 60 seconds gives a warning here and leaves both counts at 0,
    // so the caller's checks fail with a hint at the cause.
    if (!QTest::qWaitFor([&run] { return run.successes + run.failures > 0; }, 60000))
        qWarning("the upgrade chain did not end");
    QTest::qWait(50);
    return run;
}

ChainRun runChain()
{
    // A SchemaUpgrades object takes one start, so every call makes a new one. This is also how a
    // test plays the next start of the application.
    SchemaUpgrades upgrades;
    return runChain(upgrades);
}

int storedVersion()
{
    // Opens a connection of its own, so it sees what the chain has committed and not what an open
    // transaction holds.
    DAL dal;
    return dal.getVersionNumber();
}

QString scalar(DAL &dal, const QString &sql, const QVariantMap &parameters = {})
{
    // Takes the first column of the first row. A row is a map sorted by column name, so with
    // several columns "first" would mean the lowest name: select a single value.
    const auto rows = dal.executeUnnamed(sql, parameters).data;
    // A text of its own for no row, because an empty string is a real result: a question without a
    // narrative gives "".
    if (rows.isEmpty() || rows.first().isEmpty())
        return QStringLiteral("<none>");
    return rows.first().first().toString();
}

QStringList markers()
{
    DAL dal;
    QStringList values;
    // The order of rowid is the order of insertion, so the list also shows the sequence in which
    // the scripts ran.
    for (const auto &row : dal.executeUnnamed(QStringLiteral("SELECT value FROM markers ORDER BY rowid")).data)
        values << row.value(QStringLiteral("value")).toString();
    return values;
}

// Runs shipped scripts straight through the DAL, to build fixtures at later versions.
void applyDirectly(DAL &dal, const QStringList &names)
{
    // One transaction per script, in the order of the names. The text is split here with a plain
    // split and not with SchemaUpgrades::splitScript(), so the reference made this way doesn't
    // rest on the code under test.
    for (const QString &name : names) {
        DALTransaction tx(dal);
        for (const QString &statement : shippedScript(name).split(QStringLiteral("\n---\n")))
            dal.executeUnnamed(statement);
        tx.commit();
    }
}

QStringList numberedScripts(int from, int to)
{
    // Both ends are included: 22 to 39 gives 18 names. With from above to the list is empty, as in
    // the call from 22 to 21 for a bank that needs no preparation.
    QStringList names;
    for (int v = from; v <= to; ++v)
        names << QString::number(v) + QStringLiteral(".txt");
    return names;
}

// A learner as user creation makes one: a row for every question, module, topic and case
// study of the test type, totals as for a fresh learner.
void addLearner(DAL &dal, int userId)
{
    DALTransaction tx(dal);
    // The id is part of the login name, so several learners can be added to one bank. Test type 22
    // is the one whose totals verifyTotalsMatchRecount() recounts.
    dal.addUser(userId, QStringLiteral("Learner"), QStringLiteral("learner%1").arg(userId), QStringLiteral("secret"), 22);
    tx.commit();
}

// Progress in a fixed pattern: every second question seen, some right, some aided, some
// in My Questions, all of topic 1 right; three mock tests, two passed.
void addProgress(DAL &dal, int userId)
{
    const QVariantMap id{{QStringLiteral("@id"), userId}};
    // Question 2002, for example, is even and so seen; 2002 % 3 is 1, so it is right; 2002 % 7 is
    // 0, so it was aided; 2002 % 5 is 2, so it is not listed. It counts both as correct and as
    // "incorrect or assisted".
    dal.executeUnnamed(QStringLiteral(
        "UPDATE userQuestions SET hasBeenSeen = 1, lastAnswerWasCorrect = (questionId % 3 <> 0), "
        "lastAttemptWasAssisted = (questionId % 7 = 0), isInMyQuestionsList = (questionId % 5 = 0), whenLastAttempted = 1700000000 "
        "WHERE userId = @id AND questionId % 2 = 0"), id);
    // Has to follow the first update, whose wrong answers it overrides: 1002 divides by 3 and was
    // just set to wrong. With all of topic 1 right, the learner has a passed topic test for the
    // totals to count.
    dal.executeUnnamed(QStringLiteral(
        "UPDATE userQuestions SET hasBeenSeen = 1, lastAnswerWasCorrect = 1, lastAttemptWasAssisted = 0 "
        "WHERE userId = @id AND questionId IN (SELECT q.id FROM questions q JOIN modules m ON m.id = q.moduleId WHERE m.topicId = 1)"), id);
    // Copies the state left by both updates, one history row for each seen question.
    // postUpgradeReconcilesLearnerRows() relies on the single row this gives for 2002.
    dal.executeUnnamed(QStringLiteral(
        "INSERT INTO userQuestionsHistory (userId, questionId, isCorrect, whenLastAttempted, wasCreatedLocally, serverId) "
        "SELECT userId, questionId, lastAnswerWasCorrect, whenLastAttempted, 1, -1 FROM userQuestions WHERE userId = @id AND hasBeenSeen = 1"), id);
    // The third test was not created locally and carries a server id; the totals count it like the
    // others, so 3 taken and 2 passed.
    dal.executeUnnamed(QStringLiteral(
        "INSERT INTO userMockTests (userId, dateTaken, isPassed, wasCreatedLocally, serverId) VALUES "
        "(@id, 1700000000, 1, 1, -1), (@id, 1700001000, 0, 1, -1), (@id, 1700002000, 1, 0, 77)"), id);
}

// Checks the learner's stored totals against a recount made here with grouped queries,
// independently of the post-upgrade script's correlated updates.
void verifyTotalsMatchRecount(DAL &dal, int userId)
{
    const QVariantMap id{{QStringLiteral("@id"), userId}};
    // Checked first, because the left joins below would count a question without a learner row in
    // none of the sums, not even as unseen.
    QCOMPARE(scalar(dal, QStringLiteral(
        "SELECT COUNT(*) FROM questions q JOIN modules m ON m.id = q.moduleId JOIN topics t ON t.id = m.topicId "
        "WHERE t.testTypeId = 22 AND NOT EXISTS (SELECT 1 FROM userQuestions uq WHERE uq.questionId = q.id AND uq.userId = @id)"), id),
             QStringLiteral("0"));

    // A comparison gives 1 or 0 in SQLite, so SUM counts the rows where it holds. The left joins
    // keep a module without questions in the result, and COALESCE turns its NULL sums into 0.
    const auto modules = dal.executeUnnamed(QStringLiteral(
        "SELECT m.id AS moduleId, m.topicId AS topicId, COUNT(q.id) AS questions, "
        "  COALESCE(SUM(uq.lastAnswerWasCorrect = 1), 0) AS correct, "
        "  COALESCE(SUM(uq.hasBeenSeen = 1 AND uq.lastAnswerWasCorrect = 0), 0) AS incorrect, "
        "  COALESCE(SUM(uq.hasBeenSeen = 1 AND (uq.lastAnswerWasCorrect = 0 OR uq.lastAttemptWasAssisted = 1)), 0) AS assisted, "
        "  COALESCE(SUM(uq.isInMyQuestionsList = 1), 0) AS mine, "
        "  COALESCE(SUM(uq.hasBeenSeen = 0), 0) AS unseen "
        "FROM modules m JOIN topics t ON t.id = m.topicId AND t.testTypeId = 22 "
        "LEFT JOIN questions q ON q.moduleId = m.id "
        "LEFT JOIN userQuestions uq ON uq.questionId = q.id AND uq.userId = @id "
        "GROUP BY m.id ORDER BY m.id"), id).data;
    QVERIFY(!modules.isEmpty());

    // The recount is carried upwards: module figures add up to a topic, topic figures to the user.
    // The stored figures are compared at each level but never added, so a wrong stored module
    // can't hide a wrong topic.
    struct Sums { qint64 questions = 0, correct = 0, incorrect = 0, assisted = 0, mine = 0, unseen = 0; };
    QMap<qint64, Sums> topics;
    // Entered with zeros beforehand, so a topic that has no modules still gets its stored row
    // checked.
    for (const auto &t : dal.executeUnnamed(QStringLiteral("SELECT id FROM topics WHERE testTypeId = 22")).data)
        topics.insert(t.value("id").toLongLong(), Sums());
    // The order must match both lists named expected below, which are compared by position:
    // correct, incorrect, incorrect or assisted, in My Questions, unseen.
    const QStringList columns = {"numberOfQuestionsCorrectlyAnswered", "numberOfQuestionsIncorrectlyAnswered",
                                 "numberOfQuestionsIncorrectlyAnsweredOrWasAssisted", "numberOfQuestionsInMyQuestionsList",
                                 "numberOfQuestionsNeverSeen"};
    for (const auto &m : modules) {
        const auto stored = dal.executeUnnamed(QStringLiteral("SELECT * FROM userModules WHERE userId = @id AND moduleId = @m"),
                                               {{"@id", userId}, {"@m", m.value("moduleId")}}).data;
        // Exactly one row: none means that the module never reached the learner, and two would
        // count it twice.
        QVERIFY2(stored.size() == 1, qPrintable(QStringLiteral("module %1").arg(m.value("moduleId").toLongLong())));
        const auto &row = stored.first();
        const qint64 questions = m.value("questions").toLongLong();
        QCOMPARE(row.value("numberOfQuestionsInModule").toLongLong(), questions);
        const QList<qint64> expected = {m.value("correct").toLongLong(), m.value("incorrect").toLongLong(),
                                        m.value("assisted").toLongLong(), m.value("mine").toLongLong(), m.value("unseen").toLongLong()};
        for (int c = 0; c < columns.size(); ++c)
            QCOMPARE(row.value(columns.at(c)).toLongLong(), expected.at(c));
        // Despite its name the column holds a share from 0 to 1: 3 right out of 4 is stored as
        // 0.75. A module without questions has 0, not a division by zero.
        QCOMPARE(row.value("numberOfQuestionsCorrectlyAnsweredPercentage").toDouble(),
                 questions > 0 ? double(expected.at(0)) / double(questions) : 0.0);
        Sums &s = topics[m.value("topicId").toLongLong()];
        s.questions += questions;
        s.correct += expected.at(0);
        s.incorrect += expected.at(1);
        s.assisted += expected.at(2);
        s.mine += expected.at(3);
        s.unseen += expected.at(4);
    }

    Sums user;
    qint64 passed = 0;
    for (auto it = topics.constBegin(); it != topics.constEnd(); ++it) {
        const auto stored = dal.executeUnnamed(QStringLiteral("SELECT * FROM userTopics WHERE userId = @id AND topicId = @t"),
                                               {{"@id", userId}, {"@t", it.key()}}).data;
        QVERIFY2(stored.size() == 1, qPrintable(QStringLiteral("topic %1").arg(it.key())));
        const auto &row = stored.first();
        const Sums &s = it.value();
        QCOMPARE(row.value("numberOfQuestionsInTopic").toLongLong(), s.questions);
        const QList<qint64> expected = {s.correct, s.incorrect, s.assisted, s.mine, s.unseen};
        for (int c = 0; c < columns.size(); ++c)
            QCOMPARE(row.value(columns.at(c)).toLongLong(), expected.at(c));
        const double share = s.questions > 0 ? double(s.correct) / double(s.questions) : 0.0;
        QCOMPARE(row.value("numberOfQuestionsCorrectlyAnsweredPercentage").toDouble(), share);
        // A topic test counts as passed from a share of 0.9, so 9 of 10 pass and 8 of 9 don't. A
        // topic without questions has share 0 and is not passed.
        passed += share >= 0.9 ? 1 : 0;
        user.questions += s.questions;
        user.correct += s.correct;
        user.incorrect += s.incorrect;
        user.assisted += s.assisted;
        user.mine += s.mine;
        user.unseen += s.unseen;
    }

    // A missing user gives an empty map, in which every figure reads as 0; the question total
    // below then fails for any bank with questions.
    const QVariantMap u = dal.executeUnnamed(QStringLiteral("SELECT * FROM users WHERE id = @id"), id).data.value(0);
    QCOMPARE(u.value("numberOfQuestionsNeverSeen").toLongLong(), user.unseen);
    QCOMPARE(u.value("numberOfQuestionsCorrectlyAnswered").toLongLong(), user.correct);
    QCOMPARE(u.value("numberOfQuestionsIncorrectlyAnswered").toLongLong(), user.incorrect);
    QCOMPARE(u.value("numberOfQuestionsIncorrectlyAnsweredOrWasAssisted").toLongLong(), user.assisted);
    QCOMPARE(u.value("numberOfQuestionsInMyQuestionsList").toLongLong(), user.mine);
    QCOMPARE(u.value("numberOfTopicTestsPassed").toLongLong(), passed);
    QCOMPARE(u.value("numberOfMockTestsTaken").toLongLong(),
             scalar(dal, QStringLiteral("SELECT COUNT(*) FROM userMockTests WHERE userId = @id"), id).toLongLong());
    QCOMPARE(u.value("numberOfMockTestsPassed").toLongLong(),
             scalar(dal, QStringLiteral("SELECT COUNT(*) FROM userMockTests WHERE userId = @id AND isPassed = 1"), id).toLongLong());
    QCOMPARE(u.value("numberOfQuestionsInAllTopics").toLongLong(), user.questions);
    // Counts topics without questions too, as the map was filled from the topics table.
    QCOMPARE(u.value("numberOfTopicTestsAvailable").toLongLong(), qint64(topics.size()));
}

// Every content row, so that two ways of reaching a version can be compared.
QByteArray contentDigest(DAL &dal)
{
    // Covers the content tables and the version, not the learner tables. A row goes in as
    // name=value pairs sorted by column name, so the order of a table's columns doesn't matter,
    // while renaming a column changes the digest. NULL and an empty text count as equal.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const char *table : {"testTypes", "topics", "modules", "questions", "answers", "caseStudies", "caseStudyQuestions", "versionNumber"}) {
        for (const QVariantMap row : dal.executeUnnamed(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(table))).data) {
            for (auto it = row.constBegin(); it != row.constEnd(); ++it)
                hash.addData((it.key() + QLatin1Char('=') + it.value().toString() + QLatin1Char('|')).toUtf8());
            hash.addData("\n");
        }
    }
    return hash.result().toHex();
}

} // namespace

// There is no init() here: each test makes its own TestStorage and SchemaUpgrades, and these
// locals put things back when the test leaves. Only m_upgradedBank lives on from one test to the
// next.
class TestUpgrades : public QObject
{
    Q_OBJECT
private slots:
    void upToDateRunsSuccessAtOnceAndLoadsNothing();
    void missingDatabaseRaisesFromTheCheck();
    void chainStopsAtTheFirstMissingScript_data();
    void chainStopsAtTheFirstMissingScript();
    void olderLayoutIsRebuilt();
    void shippedChainsReachTheRequiredVersion_data();
    void shippedChainsReachTheRequiredVersion();
    void learnerTotalsMatchARecountAfterTheShippedChain();
    void everyShippedCorrectionChangesARow();
    void correctionsStillFitTheShippedBank_data();
    void correctionsStillFitTheShippedBank();
    void upgradedBankKeepsTheBankRules_data();
    void upgradedBankKeepsTheBankRules();
    void postUpgradeReconcilesLearnerRows();
    void failingStatementLeavesNothingOfItsScript();
    void postUpgradeFailure_data();
    void postUpgradeFailure();
    void scriptReachingTheVersionEarlyTakesThePostUpgrade();
    void scriptText_data();
    void scriptText();
    void badScriptsEndTheChain_data();
    void badScriptsEndTheChain();
    void secondStartDoesNothing();
    void callbacksAreOptional();
    void raisingCallbacksStayInside();
    void shippedScriptsAreTheEditionsSet();

private:
    // The shipped bank brought to 39, made once for the content checks.
    QTemporaryDir m_upgradedBank;
};

void TestUpgrades::upToDateRunsSuccessAtOnceAndLoadsNothing()
{
    TestStorage storage;
    TestSupport::buildDatabase(storage.workingDatabase(), oldBankAt(39));
    ScriptFolder empty; // a load would fail: there is nothing to load
    SchemaUpgrades upgrades;
    QVERIFY(!upgrades.isUpgradeRequired());
    const ChainRun run = runChain(upgrades);
    // With nothing to do, success is called before startUpgrades() returns, so a caller has to be
    // ready for its callback at that moment.
    QVERIFY(run.endedInsideStart);
    QCOMPARE(run.successes, 1);
    QCOMPARE(run.failures, 0);
    // Set although no script ran: the flag tells that a start was made, not that something
    // changed.
    QVERIFY(upgrades.upgradeHasBeenAttempted);
}

void TestUpgrades::missingDatabaseRaisesFromTheCheck()
{
    TestStorage storage;
    ScriptFolder emptyInstall; // no shipped database either
    SchemaUpgrades upgrades;
    // Written as try and catch, since the message itself is compared. QFAIL returns from the test,
    // so a missing exception can't pass by.
    try {
        upgrades.isUpgradeRequired();
        QFAIL("expected a failure");
    } catch (const DatabaseError &e) {
        QCOMPARE(e.message(), QString("Cannot find the database in this app"));
    }
    int callbacks = 0;
    // The failure reaches the caller as an exception from startUpgrades() itself, and neither
    // callback is called, then or later. The wait gives a late one time to show.
    QVERIFY_THROWS_EXCEPTION(DatabaseError, upgrades.startUpgrades([&] { ++callbacks; }, [&] { ++callbacks; }));
    QTest::qWait(20);
    QCOMPARE(callbacks, 0);
}

void TestUpgrades::chainStopsAtTheFirstMissingScript_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("finalVersion");
    // Each query goes with the expected text at the same position, so both lists must keep the
    // same length and order.
    QTest::addColumn<QStringList>("queries");
    QTest::addColumn<QStringList>("expected");

    // Leaves the version table as it was created, without a row. The two rows for version 1 use
    // this text as it is, or drop the table as well.
    const QString oldLayout = QString::fromLatin1(OLD_LAYOUT) + QString::fromLatin1(OLD_CONTENT)
        + QStringLiteral("CREATE TABLE markers (value TEXT);\n");
    // Scripts 2 to 10 run, then 11 is missing.
    const QStringList fromOne = {
        "SELECT topicCount || '/' || moduleCount FROM testTypes WHERE id = 22",
        "SELECT moduleId FROM questions WHERE id = 1002",
        "SELECT isCorrect FROM answers WHERE id = 10031", "SELECT isCorrect FROM answers WHERE id = 10032",
        "SELECT COUNT(*) FROM answers WHERE questionId = 2003", "SELECT COUNT(*) FROM questions WHERE id = 2003",
        "SELECT text FROM answers WHERE id = 10043",
        "SELECT name FROM topics WHERE id = 2", "SELECT name FROM modules WHERE id = 21",
        "SELECT instr(text, '£80,000') > 0 FROM caseStudies WHERE id = 1",
        "SELECT questionId FROM caseStudyQuestions WHERE id = 102",
        "SELECT narrative FROM questions WHERE id = 2001"};
    // "2/0" shows that script 2 carries the old topic count over and leaves the module count at 0.
    // The rest are corrections: 1002 moves to module 12, the right answer of 1003 passes from
    // 10031 to 10032, and question 2003 goes together with its answers.
    const QStringList fromOneExpected = {"2/0", "12", "0", "1", "0", "0", "44 tonnes",
                                         "Drivers' hours and rest periods", "Driving limits and breaks", "1", "2001", ""};
    // A bank with no version table, or with an empty one, is taken as version 1, so script 2 is
    // the first to run.
    QTest::newRow("1: no version table") << oldLayout + "DROP TABLE versionNumber;" << 10 << fromOne << fromOneExpected;
    QTest::newRow("1: empty version table") << oldLayout << 10 << fromOne << fromOneExpected;

    // The chain fails at its first step. Question 1002 still sits in module 11, which shows that
    // the stored version decides and the scripts up to 10 are not made up for.
    QTest::newRow("10: nothing runs") << oldBankAt(10) << 10
                                      << QStringList{"SELECT moduleId FROM questions WHERE id = 1002", "SELECT name FROM modules WHERE id = 12"}
                                      << QStringList{"11", "Weight limits"};
    // 13 to 16 run, then 17 is missing.
    QTest::newRow("12: 13 to 16 run") << oldBankAt(12) << 16
                                      << QStringList{"SELECT questionId FROM caseStudyQuestions WHERE id = 102",
                                                     "SELECT narrative <> '' FROM questions WHERE id = 2001",
                                                     "SELECT text FROM questions WHERE id = 2001",
                                                     "SELECT name FROM modules WHERE id = 12",
                                                     "SELECT moduleId FROM questions WHERE id = 1002"}
                                      << QStringList{"2002", "1",
                                                     "Under EU rules, what is the longest you may drive before you must take a break of at least 45 minutes?",
                                                     "Weights and axle loads", "11"};
    // Seen beside the row for 12, this tells the scripts apart: link 102 stays at 2001 and the
    // narrative stays empty when 13 and 14 are skipped, while the new wording and the module name
    // still arrive.
    QTest::newRow("14: 15 and 16 run") << oldBankAt(14) << 16
                                       << QStringList{"SELECT questionId FROM caseStudyQuestions WHERE id = 102",
                                                      "SELECT narrative FROM questions WHERE id = 2001",
                                                      "SELECT text FROM questions WHERE id = 2001",
                                                      "SELECT name FROM modules WHERE id = 12"}
                                       << QStringList{"2001", "",
                                                      "Under EU rules, what is the longest you may drive before you must take a break of at least 45 minutes?",
                                                      "Weights and axle loads"};
    // A version above 39 also counts as needing an upgrade, so the check asks for the exact
    // version. With no script to follow, the chain fails and leaves 40 in place.
    QTest::newRow("40: above the required version") << oldBankAt(40) << 40 << QStringList() << QStringList();
}

void TestUpgrades::chainStopsAtTheFirstMissingScript()
{
    QFETCH(QString, fixture);
    QFETCH(int, finalVersion);
    QFETCH(QStringList, queries);
    QFETCH(QStringList, expected);
    TestStorage storage;
    TestSupport::buildDatabase(storage.workingDatabase(), fixture);

    SchemaUpgrades upgrades;
    QVERIFY(upgrades.isUpgradeRequired());
    const ChainRun run = runChain(upgrades);
    // A chain with something to do reports from the event loop even when it fails at its very
    // first script.
    QVERIFY(!run.endedInsideStart);
    QCOMPARE(run.failures, 1);
    QCOMPARE(run.successes, 0);
    // Scripts that completed before the gap stay applied; the version names the last of them.
    QCOMPARE(storedVersion(), finalVersion);
    DAL dal;
    for (int i = 0; i < queries.size(); ++i)
        QCOMPARE(scalar(dal, queries.at(i)), expected.at(i));
}

void TestUpgrades::olderLayoutIsRebuilt()
{
    TestStorage storage;
    TestSupport::buildDatabase(storage.workingDatabase(),
                               QString::fromLatin1(OLD_LAYOUT) + QString::fromLatin1(OLD_CONTENT) + "CREATE TABLE markers (value TEXT);");
    // The failure is expected: the chain rebuilds the layout with script 2 and ends at the missing
    // 11. The checks below look at what was committed on the way.
    QCOMPARE(runChain().failures, 1);

    DAL dal;
    QStringList testTypeColumns;
    for (const auto &row : dal.executeUnnamed("PRAGMA table_info(testTypes)").data)
        testTypeColumns << row.value("name").toString();
    QVERIFY(testTypeColumns.contains("topicCount"));
    QVERIFY(testTypeColumns.contains("moduleCount"));
    QVERIFY(!testTypeColumns.contains("topicTestCount"));
    // The rebuild must leave none of its helper tables behind.
    QCOMPARE(scalar(dal, "SELECT COUNT(*) FROM sqlite_master WHERE name LIKE 'tmp%'"), QString("0"));
    QCOMPARE(scalar(dal, "SELECT COUNT(*) FROM modules"), QString("3"));
    QCOMPARE(scalar(dal, "SELECT COUNT(*) FROM topics"), QString("2"));
    QCOMPARE(scalar(dal, "SELECT name FROM modules WHERE id = 11"), QString("Heights and bridges"));
    QCOMPARE(scalar(dal, "SELECT mockTestDurationSeconds FROM testTypes WHERE id = 22"), QString("600"));

    // Maps each index to its table, to see that the indexes belong to the rebuilt tables under
    // their final names. A missing index gives an empty name and fails the comparison.
    QMap<QString, QString> indexes;
    for (const auto &row : dal.executeUnnamed("SELECT name, tbl_name FROM sqlite_master WHERE type = 'index'").data)
        indexes.insert(row.value("name").toString(), row.value("tbl_name").toString());
    QCOMPARE(indexes.value("IX_modules_topicId"), QString("modules"));
    QCOMPARE(indexes.value("PK_modules"), QString("modules"));
    QCOMPARE(indexes.value("IX_testTypes_alias"), QString("testTypes"));
    QCOMPARE(indexes.value("PK_testTypes"), QString("testTypes"));
    // The word unique is an SQL keyword, so the column has to be quoted.
    QCOMPARE(scalar(dal, "SELECT \"unique\" FROM pragma_index_list('modules') WHERE name = 'PK_modules'"), QString("1"));
    // The new layout's constraints hold.
    QVERIFY_THROWS_EXCEPTION(DatabaseError, dal.executeUnnamed("INSERT INTO modules (id, topicId) VALUES (99, 1)"));
    // Both inserts leave out columns that the old tables, which had no constraints, would have
    // accepted as missing.
    QVERIFY_THROWS_EXCEPTION(DatabaseError, dal.executeUnnamed("INSERT INTO testTypes (id, name) VALUES (99, 'X')"));
}

void TestUpgrades::shippedChainsReachTheRequiredVersion_data()
{
    QTest::addColumn<int>("startVersion");
    QTest::newRow("21: the shipped bank") << 21;
    QTest::newRow("25") << 25;
    QTest::newRow("38") << 38;
}

void TestUpgrades::shippedChainsReachTheRequiredVersion()
{
    QFETCH(int, startVersion);

    // What the chain must produce: every script from 22 and the post-upgrade script, run directly.
    QByteArray reference;
    {
        // The block ends before the second storage is made, so the reference connection and its
        // storage are gone by then and only the digest is kept.
        TestStorage storage;
        TestSupport::installShippedDatabase(storage);
        DAL dal;
        applyDirectly(dal, numberedScripts(22, 39) << "post-upgrade.txt");
        reference = contentDigest(dal);
    }

    TestStorage storage;
    TestSupport::installShippedDatabase(storage);
    {
        DAL dal;
        QCOMPARE(dal.getVersionNumber(), 21);
        // Brings the bank to the start version by direct runs: nothing for 21, scripts 22 to 25
        // for 25. The post-upgrade script is left out, since the chain has to run it.
        applyDirectly(dal, numberedScripts(22, startVersion));
        QCOMPARE(dal.getVersionNumber(), startVersion);
    }
    const ChainRun run = runChain();
    QVERIFY(!run.endedInsideStart);
    QCOMPARE(run.successes, 1);
    QCOMPARE(run.failures, 0);
    QCOMPARE(storedVersion(), 39);
    QVERIFY(!SchemaUpgrades().isUpgradeRequired());

    DAL dal;
    // Equal digests mean that starting midway through the chain ends in the same content as
    // running everything from 21.
    QCOMPARE(contentDigest(dal), reference);
    // The post-upgrade script ran: the stored counts agree with the rows.
    QCOMPARE(scalar(dal, "SELECT COUNT(*) FROM modules m WHERE questionCount <> (SELECT COUNT(*) FROM questions q WHERE q.moduleId = m.id)"),
             QString("0"));
    // The comparison is made within SQL and gives 1 when the stored count equals the counted rows.
    QCOMPARE(scalar(dal, "SELECT questionCount = (SELECT COUNT(*) FROM questions q JOIN modules m ON m.id = q.moduleId "
                         "JOIN topics t ON t.id = m.topicId WHERE t.testTypeId = 22) FROM testTypes WHERE id = 22"),
             QString("1"));
}

void TestUpgrades::learnerTotalsMatchARecountAfterTheShippedChain()
{
    TestStorage storage;
    TestSupport::installShippedDatabase(storage);
    {
        // The learners are made before the upgrade, and their connection closes with the block.
        // Learner 5 has progress and learner 6 has none, so both kinds of totals are recounted.
        DAL dal;
        addLearner(dal, 5);
        addProgress(dal, 5);
        addLearner(dal, 6); // fresh
    }
    // The application's shared connection stays open, idle, while the chain runs.
    DAL shared;
    // Makes the shared connection really read from the database before the chain starts, so that
    // it has been used and isn't merely constructed.
    QCOMPARE(scalar(shared, "SELECT COUNT(*) FROM users"), QString("2"));
    const ChainRun run = runChain();
    QCOMPARE(run.successes, 1);
    QCOMPARE(run.failures, 0);
    DAL dal;
    verifyTotalsMatchRecount(dal, 5);
    verifyTotalsMatchRecount(dal, 6);

    // A totals refresh run now finds nothing to change.
    const QString totals = QStringLiteral(
        "SELECT 'm' || moduleId, numberOfQuestionsCorrectlyAnswered, numberOfQuestionsCorrectlyAnsweredPercentage, "
        "  numberOfQuestionsIncorrectlyAnswered, numberOfQuestionsIncorrectlyAnsweredOrWasAssisted, "
        "  numberOfQuestionsInMyQuestionsList, numberOfQuestionsNeverSeen FROM userModules WHERE userId = @id "
        "UNION ALL SELECT 't' || topicId, numberOfQuestionsCorrectlyAnswered, numberOfQuestionsCorrectlyAnsweredPercentage, "
        "  numberOfQuestionsIncorrectlyAnswered, numberOfQuestionsIncorrectlyAnsweredOrWasAssisted, "
        "  numberOfQuestionsInMyQuestionsList, numberOfQuestionsNeverSeen FROM userTopics WHERE userId = @id "
        "UNION ALL SELECT 'u', numberOfQuestionsCorrectlyAnswered, numberOfTopicTestsPassed, numberOfQuestionsIncorrectlyAnswered, "
        "  numberOfQuestionsIncorrectlyAnsweredOrWasAssisted, numberOfQuestionsInMyQuestionsList, "
        "  numberOfQuestionsNeverSeen || '/' || numberOfMockTestsTaken || '/' || numberOfMockTestsPassed FROM users WHERE id = @id "
        "ORDER BY 1");
    // Compares the post-upgrade script's totals with those of the application's own refresh. The
    // two count in separate code, so a change to one rule of counting has to be made in both.
    for (const int userId : {5, 6}) {
        const auto before = dal.executeUnnamed(totals, {{"@id", userId}}).data;
        DALTransaction tx(dal);
        dal.refreshUserScoreAggregates(userId);
        tx.commit();
        QCOMPARE(dal.executeUnnamed(totals, {{"@id", userId}}).data, before);
    }
    // Makes sure that learner 5's totals held something: a recount of nothing but zeros would
    // agree as well.
    QVERIFY(scalar(dal, "SELECT numberOfTopicTestsPassed FROM users WHERE id = 5").toInt() >= 1);
    QCOMPARE(scalar(dal, "SELECT numberOfQuestionsCorrectlyAnswered FROM users WHERE id = 6"), QString("0"));
}

void TestUpgrades::everyShippedCorrectionChangesARow()
{
    // A correction whose row the bank no longer holds would silently do nothing.
    TestStorage storage;
    TestSupport::installShippedDatabase(storage);
    DAL dal;
    // With the multiline option ^ matches at every line start, so an UPDATE below a comment line
    // is found too. The keywords are matched in capitals only.
    static const QRegularExpression change(QStringLiteral("^\\s*(UPDATE|DELETE)\\b"), QRegularExpression::MultilineOption);
    int corrections = 0;
    for (const QString &name : numberedScripts(22, 39)) {
        DALTransaction tx(dal);
        for (const QString &statement : shippedScript(name).split(QStringLiteral("\n---\n"))) {
            // The statements run in the order of the scripts, because a later correction may work
            // on rows that an earlier one has changed.
            const qint64 changed = dal.executeUnnamed(statement).rowsAffected;
            const bool correction = change.match(statement).hasMatch();
            corrections += correction ? 1 : 0;
            // Only updates and deletes must change a row; an insert either adds its row or raises.
            QVERIFY2(!correction || changed > 0, qPrintable(name + ": " + statement.trimmed()));
        }
        tx.commit();
    }
    // The pattern still finds the scripts' corrections, so the check above has checked some.
    QVERIFY(corrections > 0);
}

void TestUpgrades::correctionsStillFitTheShippedBank_data()
{
    // The questions that scripts delete or move, as the shipped bank must still hold them:
    // the bank is edited apart from the scripts, and an id can come to hold another question.
    QTest::addColumn<int>("questionId");
    QTest::addColumn<int>("moduleId");
    QTest::addColumn<QString>("textLike");
    // The module is the one before the script runs: 26, for example, moves 8019 away from 83. The
    // % signs let small edits around the quoted words pass.
    QTest::newRow("24 deletes") << 9013 << 93 << "%red warning lamp%";
    QTest::newRow("26 moves") << 8019 << 83 << "%orange hazard warning plates%leaking%";
    QTest::newRow("27 moves") << 7008 << 71 << "%without a permanent hard shoulder%";
    QTest::newRow("33 makes two answers") << 4011 << 42 << "Which of these can help to keep you alert%";
    QTest::newRow("36 moves") << 12901 << 121 << "%pass horse riders%";
    QTest::newRow("37 moves") << 14900 << 141 << "%card proves%Driver CPC%";
}

void TestUpgrades::correctionsStillFitTheShippedBank()
{
    QFETCH(int, questionId);
    QFETCH(int, moduleId);
    QFETCH(QString, textLike);
    TestStorage storage;
    TestSupport::installShippedDatabase(storage);
    DAL dal;
    QCOMPARE(scalar(dal, "SELECT moduleId FROM questions WHERE id = @id AND text LIKE @like",
                    {{"@id", questionId}, {"@like", textLike}}),
             QString::number(moduleId));
}

void TestUpgrades::upgradedBankKeepsTheBankRules_data()
{
    QTest::addColumn<QString>("sql");
    // One data row for each rule, named after it, so a broken rule shows in the report by its own
    // name.
    for (const auto &rule : BankRules::all())
        QTest::newRow(qPrintable(rule.first)) << rule.second;
}

void TestUpgrades::upgradedBankKeepsTheBankRules()
{
    QFETCH(QString, sql);
    const QString upgraded = QDir(m_upgradedBank.path()).filePath("PLVR.db");
    // The first rule to run builds the upgraded bank and the others copy it, which saves running
    // all the scripts for each rule. It also works when a single rule is run on its own.
    if (!QFileInfo::exists(upgraded)) {
        TestStorage storage;
        TestSupport::installShippedDatabase(storage);
        {
            // The connection has to be closed by the end of this block, before the file is copied.
            DAL dal;
            applyDirectly(dal, numberedScripts(22, 39) << "post-upgrade.txt");
        }
        QVERIFY(QFile::copy(storage.workingDatabase(), upgraded));
    }
    TestStorage storage;
    // QFile::copy() makes no folders and replaces no file, so the folder is made here and the
    // storage must still be without a database.
    QDir().mkpath(storage.storageFolder());
    QVERIFY(QFile::copy(upgraded, storage.workingDatabase()));
    // A copied file takes over the permissions of its source; this makes sure that the DAL can
    // write to it.
    QFile::setPermissions(storage.workingDatabase(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    DAL dal;
    // The rule's query returns the ids that break it, so an empty list means the rule is kept, and
    // the message names the offenders.
    const QStringList broken = BankRules::brokenIds(dal, sql);
    QVERIFY2(broken.isEmpty(), qPrintable("ids: " + broken.join(", ")));
}

void TestUpgrades::postUpgradeReconcilesLearnerRows()
{
    TestStorage storage;
    TestSupport::buildDatabase(storage.workingDatabase(), oldBankAt(38));
    {
        DAL dal;
        // Done at version 38, so the learner has rows for the old content only and the
        // post-upgrade script has to bring them into line with what 39 adds and removes.
        addLearner(dal, 5);
        addProgress(dal, 5);
    }
    ScriptFolder scripts;
    // The real post-upgrade script runs here after a made-up 39, whose changes are small enough to
    // count by hand.
    scripts.copyShipped("post-upgrade.txt");
    // Content that arrives after the learner was made, and a question that goes.
    scripts.write("39.txt", "INSERT INTO topics (id, testTypeId, name) VALUES (3, 22, 'Braking systems')\n---\n"
                            "INSERT INTO modules (id, topicId, name, sequenceNumber) VALUES (31, 3, 'Air brakes', 1)\n---\n"
                            "INSERT INTO modules (id, topicId, name, sequenceNumber) VALUES (13, 1, 'Lengths', 3)\n---\n"
                            "INSERT INTO questions (id, moduleId, text) VALUES (3001, 31, 'What does a low air pressure warning show?'), "
                            "(1005, 13, 'Where can you find the length of your vehicle?')\n---\n"
                            "UPDATE questions SET moduleId = 13 WHERE id = 1002\n---\n"
                            "INSERT INTO caseStudies (id, testTypeId, text, sequenceNumber) VALUES (2, 22, 'You drive a tipper.', 2)\n---\n"
                            "DELETE FROM answers WHERE questionId = 2002\n---\n"
                            "DELETE FROM questions WHERE id = 2002\n---\n"
                            "UPDATE versionNumber SET versionNumber = 39\n");
    const ChainRun run = runChain();
    QCOMPARE(run.successes, 1);
    QCOMPARE(run.failures, 0);

    DAL dal;
    QCOMPARE(scalar(dal, "SELECT COUNT(*) FROM userQuestions WHERE userId = 5 AND questionId IN (3001, 1005)"), QString("2"));
    // The learner's state for the deleted question goes, while its history row stays as a record
    // of the answer given.
    QCOMPARE(scalar(dal, "SELECT COUNT(*) FROM userQuestions WHERE questionId = 2002"), QString("0"));
    QCOMPARE(scalar(dal, "SELECT COUNT(*) FROM userQuestionsHistory WHERE questionId = 2002"), QString("1"));
    // The moved question keeps its state.
    QCOMPARE(scalar(dal, "SELECT hasBeenSeen FROM userQuestions WHERE userId = 5 AND questionId = 1002"), QString("1"));
    // One from the old bank and one for the case study that script 39 adds.
    QCOMPARE(scalar(dal, "SELECT COUNT(*) FROM userCaseStudies WHERE userId = 5"), QString("2"));
    // The old 7 questions plus 3001 and 1005 less 2002 give 8; 3 modules plus 31 and 13 give 5; 2
    // topics plus one give 3. The counts were not set by script 39, so the post-upgrade script
    // worked them out.
    QCOMPARE(scalar(dal, "SELECT questionCount || '/' || moduleCount || '/' || topicCount FROM testTypes"), QString("8/5/3"));
    // Topic 2 keeps 2001 and 2003 in its one module.
    QCOMPARE(scalar(dal, "SELECT questionCount || '/' || moduleCount FROM topics WHERE id = 2"), QString("2/1"));
    // This also asks for learner rows for the new modules 13 and 31 and the new topic 3, and for
    // 1002 to be counted in module 13 and no longer in 11.
    verifyTotalsMatchRecount(dal, 5);
}

void TestUpgrades::failingStatementLeavesNothingOfItsScript()
{
    TestStorage storage;
    TestSupport::buildDatabase(storage.workingDatabase(), oldBankAt(21));
    ScriptFolder scripts;
    scripts.write("22.txt", "INSERT INTO markers VALUES ('22')\n---\nUPDATE versionNumber SET versionNumber = 22");
    // The third statement fails after two that worked, so the script has something to undo: a
    // marker and a changed question text.
    scripts.write("23.txt", "INSERT INTO markers VALUES ('23')\n---\nUPDATE questions SET text = 'x' WHERE id = 1001\n---\n"
                            "INSERT INTO noSuchTable VALUES (1)\n---\nUPDATE versionNumber SET versionNumber = 23");
    scripts.write("24.txt", "INSERT INTO markers VALUES ('24')\n---\nUPDATE versionNumber SET versionNumber = 24");
    scripts.write("post-upgrade.txt", "INSERT INTO markers VALUES ('post')");

    const ChainRun run = runChain();
    QCOMPARE(run.failures, 1);
    QCOMPARE(run.successes, 0);
    // Script 22 was committed on its own and stays. Neither 24 nor the post-upgrade script left a
    // marker, so the chain went no further.
    QCOMPARE(storedVersion(), 22);
    QCOMPARE(markers(), QStringList{"22"});
    DAL dal;
    QCOMPARE(scalar(dal, "SELECT text FROM questions WHERE id = 1001"), QString("Where must the height of your vehicle be shown?"));
}

void TestUpgrades::postUpgradeFailure_data()
{
    QTest::addColumn<QByteArray>("postUpgrade");
    // An empty value stands for no file at all: the test then doesn't write one.
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("failing statement") << QByteArray("INSERT INTO markers VALUES ('post')\n---\nUPDATE noSuchTable SET x = 1");
}

void TestUpgrades::postUpgradeFailure()
{
    QFETCH(QByteArray, postUpgrade);
    TestStorage storage;
    TestSupport::buildDatabase(storage.workingDatabase(), oldBankAt(38));
    ScriptFolder scripts;
    scripts.write("39.txt", "INSERT INTO markers VALUES ('39')\n---\nUPDATE versionNumber SET versionNumber = 39");
    if (!postUpgrade.isEmpty())
        scripts.write("post-upgrade.txt", postUpgrade);

    const ChainRun run = runChain();
    QCOMPARE(run.failures, 1);
    QCOMPARE(run.successes, 0);
    // The last script went with it, so the version still asks for both.
    QCOMPARE(storedVersion(), 38);
    // The marker of 39 is gone too, so the last script and the post-upgrade script are stored
    // together or not at all. Committed apart, the version would be 39 with the post-upgrade work
    // undone, and no later start would ask for it.
    QCOMPARE(markers(), QStringList());
    QVERIFY(SchemaUpgrades().isUpgradeRequired());

    // The next start runs the last script and the post-upgrade again.
    scripts.write("post-upgrade.txt", "INSERT INTO markers VALUES ('post')");
    const ChainRun retry = runChain();
    QCOMPARE(retry.successes, 1);
    QCOMPARE(retry.failures, 0);
    QCOMPARE(storedVersion(), 39);
    // "39" appears once: the first attempt's marker was undone, and the second attempt wrote it
    // anew.
    QCOMPARE(markers(), (QStringList{"39", "post"}));
}

void TestUpgrades::scriptReachingTheVersionEarlyTakesThePostUpgrade()
{
    TestStorage storage;
    TestSupport::buildDatabase(storage.workingDatabase(), oldBankAt(37));
    ScriptFolder scripts;
    // Goes from 37 straight to 39. There is no 39.txt here, so a chain that went by file numbers
    // and not by the stored version would fail looking for it.
    scripts.write("38.txt", "INSERT INTO markers VALUES ('38')\n---\nUPDATE versionNumber SET versionNumber = 39");
    scripts.write("post-upgrade.txt", "INSERT INTO markers VALUES ('post')");
    const ChainRun run = runChain();
    QCOMPARE(run.successes, 1);
    QCOMPARE(run.failures, 0);
    QCOMPARE(storedVersion(), 39);
    QCOMPARE(markers(), (QStringList{"38", "post"}));
}

void TestUpgrades::scriptText_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QStringList>("expectedMarkers");
    // Has no line end, so most rows also show that a script may stop right after its last
    // statement.
    const QByteArray end = "UPDATE versionNumber SET versionNumber = 39";
    QTest::newRow("LF") << QByteArray("INSERT INTO markers VALUES ('a')\n---\nINSERT INTO markers VALUES ('b')\n---\n" + end + "\n")
                        << QStringList{"a", "b"};
    QTest::newRow("CR LF") << QByteArray("INSERT INTO markers VALUES ('a')\r\n---\r\nINSERT INTO markers VALUES ('b')\r\n---\r\n" + end + "\r\n")
                           << QStringList{"a", "b"};
    // A script without any separator is a single statement.
    QTest::newRow("one statement, no separator") << QByteArray("UPDATE versionNumber SET versionNumber = 39") << QStringList();
    QTest::newRow("one statement, CR LF") << QByteArray("-- only the version\r\nUPDATE versionNumber SET versionNumber = 39\r\n") << QStringList();
    // Only a line of exactly three dashes separates. Dashes inside a value, at the end of a
    // comment or at the start of a longer line are part of the statement, and the second marker
    // keeps its line breaks.
    QTest::newRow("dashes within a line") << QByteArray("INSERT INTO markers VALUES ('a---b') -- note ---\n---\n"
                                                        "-- a comment line ---\nINSERT INTO markers VALUES ('\n--- inside a text\n')\n---\n" + end)
                                          << QStringList{"a---b", "\n--- inside a text\n"};
    // The marker is read back and compared, so the pound sign, the dash and the curly quotes must
    // come through decoding and storing unchanged.
    QTest::newRow("UTF-8 text") << QByteArray("INSERT INTO markers VALUES ('fine of £100 – “caution”')\n---\n" + end)
                                << QStringList{QString::fromUtf8("fine of £100 – “caution”")};
    QTest::newRow("UTF-8 with a byte order mark") << QByteArray("\xEF\xBB\xBFINSERT INTO markers VALUES ('a')\n---\n" + end)
                                                  << QStringList{"a"};
}

void TestUpgrades::scriptText()
{
    QFETCH(QByteArray, script);
    QFETCH(QStringList, expectedMarkers);
    TestStorage storage;
    TestSupport::buildDatabase(storage.workingDatabase(), oldBankAt(38));
    ScriptFolder scripts;
    scripts.write("39.txt", script);
    // A script with no effect, there because the chain fails when the post-upgrade file is
    // missing.
    scripts.write("post-upgrade.txt", "SELECT 1");
    const ChainRun run = runChain();
    QCOMPARE(run.successes, 1);
    QCOMPARE(run.failures, 0);
    QCOMPARE(storedVersion(), 39);
    QCOMPARE(markers(), expectedMarkers);
}

void TestUpgrades::badScriptsEndTheChain_data()
{
    QTest::addColumn<QByteArray>("script");
    // Without a guard the chain would ask for 38.txt for ever.
    QTest::newRow("version not raised") << QByteArray("INSERT INTO markers VALUES ('a')");
    // The bytes A3 FF are not valid UTF-8. The script is refused as a whole and not run with
    // replacement characters in the learner's texts.
    QTest::newRow("not UTF-8") << QByteArray("INSERT INTO markers VALUES ('\xA3\xFF')\n---\nUPDATE versionNumber SET versionNumber = 38");
    // A line end after the last statement is accepted, but a separator there leaves an empty piece
    // behind it, and the script fails.
    QTest::newRow("separator after the last statement") << QByteArray("INSERT INTO markers VALUES ('a')\n---\nUPDATE versionNumber SET versionNumber = 38\n---\n");
    // Each piece has to be one statement, so a missing separator ends the chain and the second
    // statement isn't silently dropped.
    QTest::newRow("two statements in one piece") << QByteArray("INSERT INTO markers VALUES ('a'); UPDATE versionNumber SET versionNumber = 38");
}

void TestUpgrades::badScriptsEndTheChain()
{
    QFETCH(QByteArray, script);
    TestStorage storage;
    TestSupport::buildDatabase(storage.workingDatabase(), oldBankAt(37));
    ScriptFolder scripts;
    scripts.write("38.txt", script);
    // The next script and the post-upgrade script are in place, so 38 is the only thing that can
    // end the chain.
    scripts.write("39.txt", "UPDATE versionNumber SET versionNumber = 39");
    scripts.write("post-upgrade.txt", "SELECT 1");
    const ChainRun run = runChain();
    QCOMPARE(run.failures, 1);
    QCOMPARE(run.successes, 0);
    // Three of the scripts contain the step to 38, yet the version stays at 37: nothing of a
    // refused script is kept.
    QCOMPARE(storedVersion(), 37);
}

void TestUpgrades::secondStartDoesNothing()
{
    TestStorage storage;
    TestSupport::buildDatabase(storage.workingDatabase(), oldBankAt(38));
    ScriptFolder scripts;
    scripts.write("39.txt", "INSERT INTO markers VALUES ('39')\n---\nUPDATE versionNumber SET versionNumber = 39");
    scripts.write("post-upgrade.txt", "INSERT INTO markers VALUES ('post')");

    SchemaUpgrades upgrades;
    // The callbacks of the later starts count into a variable of their own, so a single call from
    // either of them is seen.
    int successes = 0, failures = 0, late = 0;
    upgrades.startUpgrades([&] { ++successes; }, [&] { ++failures; });
    upgrades.startUpgrades([&] { ++late; }, [&] { ++late; }); // while the first chain runs
    QTRY_COMPARE(successes, 1);
    upgrades.startUpgrades([&] { ++late; }, [&] { ++late; }); // after it ended
    QTest::qWait(50);
    QCOMPARE(successes, 1);
    QCOMPARE(failures, 0);
    QCOMPARE(late, 0);
    // Each marker appears once, so the extra starts ran no script again. Another attempt takes a
    // new SchemaUpgrades object.
    QCOMPARE(markers(), (QStringList{"39", "post"}));
}

void TestUpgrades::callbacksAreOptional()
{
    TestStorage storage;
    TestSupport::buildDatabase(storage.workingDatabase(), oldBankAt(37));
    ScriptFolder scripts;
    scripts.write("38.txt", "INSERT INTO markers VALUES ('38')\n---\nUPDATE versionNumber SET versionNumber = 38");
    {
        SchemaUpgrades upgrades;
        upgrades.startUpgrades(); // ends at the missing 39.txt, silently
        // Without callbacks the stored marker is the sign to wait for. The wait after it lets the
        // chain reach the missing file while the object still exists.
        QTRY_COMPARE(markers(), QStringList{"38"});
        QTest::qWait(50);
    }
    scripts.write("39.txt", "INSERT INTO markers VALUES ('39')\n---\nUPDATE versionNumber SET versionNumber = 39");
    scripts.write("post-upgrade.txt", "INSERT INTO markers VALUES ('post')");
    SchemaUpgrades upgrades;
    // An empty success callback is accepted beside a real failure callback. The chain goes on from
    // 38, where the first object left off, so "38" isn't written a second time.
    upgrades.startUpgrades({}, [] { QFAIL("the chain should succeed"); });
    QTRY_COMPARE(markers(), (QStringList{"38", "39", "post"}));
}

// The chain's callbacks run from the event loop, which no exception may cross.
void TestUpgrades::raisingCallbacksStayInside()
{
    // One standard exception and one plain int, so catching std::exception alone would not be
    // enough.
    const std::vector<std::function<void()>> raisers{
        [] { throw std::runtime_error("from the callback"); },
        [] { throw 42; },
    };
    for (const auto &raise : raisers) {
        TestStorage storage;
        TestSupport::buildDatabase(storage.workingDatabase(), oldBankAt(38));
        ScriptFolder scripts;
        scripts.write("39.txt", "UPDATE versionNumber SET versionNumber = 39");
        scripts.write("post-upgrade.txt", "INSERT INTO markers VALUES ('post')");
        SchemaUpgrades upgrades;
        bool called = false;
        upgrades.startUpgrades([&] {
            // Set before raising, so the test can tell a callback that ran and raised from one
            // that was never called.
            called = true;
            raise();
        });
        QTRY_VERIFY(called);
        // Gives the event loop time to go on after the exception; if one escaped, the test would
        // not come through this wait.
        QTest::qWait(20);
        // The upgrade was already committed when the callback raised, so it stands.
        QCOMPARE(storedVersion(), 39);
    }
}

void TestUpgrades::shippedScriptsAreTheEditionsSet()
{
    // There are gaps at 11 and 12 and from 17 to 21, so a bank below 21 ends its chain at one of
    // them. chainStopsAtTheFirstMissingScript() builds on these gaps.
    QStringList expected = numberedScripts(2, 10) + numberedScripts(13, 16) + numberedScripts(22, 39);
    expected << "post-upgrade.txt";
    QStringList shipped = QDir(shippedUpgradesFolder()).entryList(QDir::Files);
    // Both lists are sorted as text, where "10.txt" comes before "2.txt"; it matters only that
    // they are sorted alike. An extra file fails the comparison just as a missing one does.
    std::sort(expected.begin(), expected.end());
    std::sort(shipped.begin(), shipped.end());
    QCOMPARE(shipped, expected);
    // The chain reads the next file from the version each script leaves behind.
    for (const QString &name : numberedScripts(3, 10) + numberedScripts(13, 16) + numberedScripts(22, 39)) {
        // Uses the chain's own splitter, so "last statement" means what the chain would run last.
        // 2.txt is left out of the loop: a bank at version 1 may have an empty version table or
        // none, which an UPDATE could not raise.
        const QStringList statements = SchemaUpgrades::splitScript(shippedScript(name));
        // The base name is the number, so 22.txt has to end by setting 22. A wrong number would
        // make the chain skip scripts, run some again or stop.
        QCOMPARE(statements.last().trimmed(), "UPDATE versionNumber SET versionNumber = " + QFileInfo(name).baseName());
    }
}

// Runs without a display but with a QCoreApplication, which the chain's event loop and
// applicationDirPath() need.
QTEST_GUILESS_MAIN(TestUpgrades)
#include "tst_upgrades.moc"
