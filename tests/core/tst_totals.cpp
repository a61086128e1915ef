/*
 * Checks that refreshing a learner's stored totals gives what the question rows and mock tests
 * imply. A case makes its own storage and installs the fixture bank before it opens an
 * ObjectContext, then creates the learner and changes rows by direct SQL, which leaves the totals
 * stale until refreshScoreAggregates runs. Results are compared with ExpectedTotals, with figures
 * written out in the case, or with an earlier snapshot of the three totals tables. The last case
 * makes the refresh fail midway to show who owns the transaction.
 */
#include "DAL.h"
#include "DateUtils.h"
#include "ObjectContext.h"
#include "ProgressFixture.h"
#include "TestSupport.h"
#include "User.h"

#include <QRandomGenerator>
#include <QtTest>

using ExpectedTotals::QuestionState;

class TestTotals : public QObject
{
    Q_OBJECT
private slots:
    void freshUser();
    void refreshEqualsAnIndependentRecount();
    void topicPassRule_data();
    void topicPassRule();
    void mockTestsOfBothOrigins();
    void emptyModuleAndTopicHaveNoShare();
    void failingStatementLeavesTheRollbackToTheCaller();
};

namespace {

// Sets the four flags of one existing userQuestions row; totals, attempt time and history stay as
// they were. A pair of ids without a row changes nothing, so the learner must be created first.
void setState(DAL &dal, int userId, int questionId, const QuestionState &s)
{
    dal.executeUnnamed("UPDATE userQuestions SET hasBeenSeen = @seen, lastAnswerWasCorrect = @correct, "
                       "lastAttemptWasAssisted = @assisted, isInMyQuestionsList = @my WHERE userId = @u AND questionId = @q",
                       {{"@seen", s.seen}, {"@correct", s.correct}, {"@assisted", s.assisted},
                        {"@my", s.inMyQuestions}, {"@u", userId}, {"@q", questionId}});
}

// Taken from the learner's own rows, so it needs a created learner. The fixed order matters to the
// seeded test: the n-th random number must reach the same question on each run.
QList<int> questionIds(DAL &dal, int userId)
{
    QList<int> ids;
    for (const DataRow &row :
         dal.executeUnnamed("SELECT questionId FROM userQuestions WHERE userId = @u ORDER BY questionId", {{"@u", userId}}).data)
        ids << row.value("questionId").toInt();
    return ids;
}

// A snapshot of module, topic and user rows, in that order, for all learners. Lists are compared
// by position, so each query needs its ORDER BY.
QList<DataRow> allTotals(DAL &dal)
{
    QList<DataRow> rows = dal.executeUnnamed("SELECT * FROM userModules ORDER BY userId, moduleId").data;
    rows += dal.executeUnnamed("SELECT * FROM userTopics ORDER BY id").data;
    rows += dal.executeUnnamed("SELECT * FROM users ORDER BY id").data;
    return rows;
}

} // namespace

void TestTotals::freshUser()
{
    TestStorage storage;
    ProgressFixture::install(storage);
    ObjectContext ctx;
    const UserPtr user = User::create(ctx, 7, "Amy", "amy", "a", 22);
    const QList<DataRow> created = allTotals(*ctx.dal);
    user->refreshScoreAggregates(ctx);
    ExpectedTotals::verify(*ctx.dal, 7, 22, {}, 0, 0);
    // Creation already wrote what a refresh computes.
    QCOMPARE(allTotals(*ctx.dal), created);
}

void TestTotals::refreshEqualsAnIndependentRecount()
{
    TestStorage storage;
    ProgressFixture::install(storage);
    ObjectContext ctx;
    DAL &dal = *ctx.dal;
    const UserPtr amy = User::create(ctx, 7, "Amy", "amy", "a", 22);
    QVERIFY(User::create(ctx, 8, "Ben", "ben", "b", 22));

    // Every combination of the four flags, spread over the bank with a fixed seed.
    QRandomGenerator random(20240305);
    QHash<int, QuestionState> states;
    for (int questionId : questionIds(dal, 7)) {
        // One bit for each flag: 5 (binary 0101) is seen and assisted. A value with the correct
        // bit but no seen bit is raised to seen, as a right answer implies an attempt; 2 thus
        // gives the same state as 3.
        const quint32 bits = random.bounded(16u);
        QuestionState s{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0};
        if (s.correct)
            s.seen = true;
        states.insert(questionId, s);
        setState(dal, 7, questionId, s);
    }
    // A row whose question has gone counts nowhere.
    dal.executeUnnamed("INSERT INTO userQuestions (userId, questionId, hasBeenSeen, lastAnswerWasCorrect, isInMyQuestionsList) "
                       "VALUES (7, 5555, 1, 1, 1)");
    // Another learner's progress must not leak in.
    for (int questionId : questionIds(dal, 8))
        setState(dal, 8, questionId, QuestionState{true, true, false, true});
    // Ben's question rows now say seen and right, but his module totals still date from creation.
    // A refresh of user 7 that reached his rows would therefore change them and show here.
    const QList<DataRow> benBefore =
        dal.executeUnnamed("SELECT * FROM userModules WHERE userId = 8 ORDER BY moduleId").data;

    amy->refreshScoreAggregates(ctx);
    ExpectedTotals::verify(dal, 7, 22, states, 0, 0);
    QCOMPARE(dal.executeUnnamed("SELECT * FROM userModules WHERE userId = 8 ORDER BY moduleId").data, benBefore);

    // Stateless: a second run changes nothing.
    const QList<DataRow> once = allTotals(dal);
    amy->refreshScoreAggregates(ctx);
    QCOMPARE(allTotals(dal), once);

    const UserPtr reread = User::getByID(ctx, 7);
    int correct = 0;
    for (const QuestionState &s : std::as_const(states))
        correct += s.correct ? 1 : 0;
    QCOMPARE(reread->numberOfQuestionsCorrectlyAnswered(), correct);
    // The fixture bank's 40 questions; the row for question 5555 does not make it 41.
    QCOMPARE(reread->numberOfQuestionsInAllTopics(), 40);
}

void TestTotals::topicPassRule_data()
{
    QTest::addColumn<int>("correctInModule11"); // of 10
    QTest::addColumn<int>("correctInModule12"); // of 20
    QTest::addColumn<double>("module11Share");
    QTest::addColumn<double>("topicShare");
    QTest::addColumn<int>("passed");
    // A topic's share is taken over its questions, not averaged over its modules: (10 + 17) / 30 =
    // 0.9 passes, as the limit itself counts. The average of the module shares would be (1.0 +
    // 0.85) / 2 = 0.925.
    QTest::newRow("27 of 30 passes") << 10 << 17 << 1.0 << 0.9 << 1;
    QTest::newRow("26 of 30 does not") << 10 << 16 << 1.0 << 26.0 / 30.0 << 0;
    // The module reaches 0.9 but its topic has 9 / 30 = 0.3; passes are counted by topic, so none
    // results.
    QTest::newRow("9 of 10 in a module is 0.9") << 9 << 0 << 0.9 << 0.3 << 0;
    QTest::newRow("all") << 10 << 20 << 1.0 << 1.0 << 1;
    QTest::newRow("none") << 0 << 0 << 0.0 << 0.0 << 0;
}

void TestTotals::topicPassRule()
{
    QFETCH(int, correctInModule11);
    QFETCH(int, correctInModule12);
    QFETCH(double, module11Share);
    QFETCH(double, topicShare);
    QFETCH(int, passed);
    TestStorage storage;
    ProgressFixture::install(storage);
    ObjectContext ctx;
    DAL &dal = *ctx.dal;
    const UserPtr user = User::create(ctx, 7, "Amy", "amy", "a", 22);
    for (int i = 1; i <= correctInModule11; ++i)
        setState(dal, 7, 1100 + i, {true, true, false, false});
    for (int i = 1; i <= correctInModule12; ++i)
        setState(dal, 7, 1200 + i, {true, true, false, false});
    user->refreshScoreAggregates(ctx);

    const double module11 = dal.executeUnnamed("SELECT numberOfQuestionsCorrectlyAnsweredPercentage AS p FROM userModules "
                                               "WHERE userId = 7 AND moduleId = 11")
                                .data.first().value("p").toDouble();
    const double topic1 = dal.executeUnnamed("SELECT numberOfQuestionsCorrectlyAnsweredPercentage AS p FROM userTopics "
                                             "WHERE userId = 7 AND topicId = 1")
                              .data.first().value("p").toDouble();
    // Exact: the pass rule compares the stored real with 0.9.
    QVERIFY2(module11 == module11Share, qPrintable(QString::number(module11, 'g', 17)));
    // 17 significant digits tell any two different doubles apart, so a mismatch in the last bit is
    // visible in the message.
    QVERIFY2(topic1 == topicShare, qPrintable(QString::number(topic1, 'g', 17)));
    QCOMPARE(User::getByID(ctx, 7)->numberOfTopicTestsPassed(), passed);
}

void TestTotals::mockTestsOfBothOrigins()
{
    TestStorage storage;
    ProgressFixture::install(storage);
    ObjectContext ctx;
    DAL &dal = *ctx.dal;
    const UserPtr user = User::create(ctx, 7, "Amy", "amy", "a", 22);
    QVERIFY(User::create(ctx, 8, "Ben", "ben", "b", 22));
    const qint64 now = DateUtils::nowTime();
    dal.addMockTest(7, now, 10, 8, 2, 0, true);
    dal.addMockTest(7, now, 10, 3, 5, 2, false);
    // Downloaded tests carry zero counts here, yet count like local ones: taken is 2 + 2 = 4, and
    // passed is the two rows flagged true, one of each origin.
    dal.addMockTestAsDownloadFromServer(7, now - 100, 0, 0, 0, 0, true, 501);
    dal.addMockTestAsDownloadFromServer(7, now - 200, 0, 0, 0, 0, false, 502);
    dal.addMockTest(8, now, 10, 10, 0, 0, true);
    user->refreshScoreAggregates(ctx);
    const UserPtr reread = User::getByID(ctx, 7);
    QCOMPARE(reread->numberOfMockTestsTaken(), 4);
    QCOMPARE(reread->numberOfMockTestsPassed(), 2);
    QCOMPARE(User::getByID(ctx, 8)->numberOfMockTestsTaken(), 0); // not refreshed
}

void TestTotals::emptyModuleAndTopicHaveNoShare()
{
    TestStorage storage;
    ProgressFixture::install(storage);
    ObjectContext ctx;
    DAL &dal = *ctx.dal;
    const UserPtr user = User::create(ctx, 7, "Amy", "amy", "a", 22);
    // Stale shares, as a recount of the bank could leave behind, must not survive nor pass.
    dal.executeUnnamed("UPDATE userTopics SET numberOfQuestionsCorrectlyAnsweredPercentage = 0.95, "
                       "numberOfQuestionsNeverSeen = 4 WHERE topicId = 3");
    // Module 22 has no questions and topic 3 no modules, so a share would be 0 / 0; the refresh
    // has to write 0 instead. The planted 0.95 lies above the 0.9 limit, so a topic share left in
    // place would count as a passed test.
    dal.executeUnnamed("UPDATE userModules SET numberOfQuestionsCorrectlyAnsweredPercentage = 0.95 WHERE moduleId = 22");
    user->refreshScoreAggregates(ctx);

    const QVariantMap module = dal.executeUnnamed("SELECT * FROM userModules WHERE userId = 7 AND moduleId = 22").data.first();
    QCOMPARE(module.value("numberOfQuestionsCorrectlyAnsweredPercentage").toDouble(), 0.0);
    QCOMPARE(module.value("numberOfQuestionsNeverSeen").toInt(), 0);
    const QVariantMap topic = dal.executeUnnamed("SELECT * FROM userTopics WHERE userId = 7 AND topicId = 3").data.first();
    QCOMPARE(topic.value("numberOfQuestionsCorrectlyAnsweredPercentage").toDouble(), 0.0);
    QCOMPARE(topic.value("numberOfQuestionsNeverSeen").toInt(), 0); // no modules: no sums, read as 0
    QCOMPARE(User::getByID(ctx, 7)->numberOfTopicTestsPassed(), 0);
    ExpectedTotals::verify(dal, 7, 22, {}, 0, 0);
}

void TestTotals::failingStatementLeavesTheRollbackToTheCaller()
{
    TestStorage storage;
    ProgressFixture::install(storage);
    ObjectContext ctx;
    DAL &dal = *ctx.dal;
    const UserPtr user = User::create(ctx, 7, "Amy", "amy", "a", 22);
    // One right answer makes the coming refresh change module and topic rows; otherwise the check
    // for partial writes would find no difference.
    setState(dal, 7, 1101, {true, true, false, false});
    const QList<DataRow> before = allTotals(dal);
    // The user's figures come last, after every module and topic has been written.
    dal.executeUnnamed("CREATE TRIGGER failUsers BEFORE UPDATE OF numberOfMockTestsPassed ON users "
                       "BEGIN SELECT RAISE(ABORT, 'injected'); END");

    dal.beginTransaction();
    // The trigger's ABORT undoes just the failing statement, so the module and topic writes made
    // before it are still pending in the caller's transaction when the exception arrives.
    QVERIFY_THROWS_EXCEPTION(DatabaseError, user->refreshScoreAggregates(ctx));
    QVERIFY(dal.inTransaction()); // the refresh opens and ends nothing of its own
    QVERIFY(allTotals(dal) != before);
    dal.rollbackTransaction();
    QCOMPARE(allTotals(dal), before);
}

QTEST_GUILESS_MAIN(TestTotals)
#include "tst_totals.moc"
