/*
 * Drives TestRunStore against a freshly built database and checks that each tested step is stored
 * whole or not at all. init() installs the fixture, makes the learner and lists two questions;
 * answeredRun() then builds a run of five questions in known states, which a test hands to the
 * store. Results are checked on three sides that must agree: the rows read through the DAL, the
 * marks on the run's question objects, and the totals of a user record read again. The user object
 * a test already holds keeps its old totals, so checks of stored totals go through
 * readUserAfresh().
 */
#include "CaseStudy.h"
#include "DAL.h"
#include "DateUtils.h"
#include "ObjectContext.h"
#include "ProgressFixture.h"
#include "Question.h"
#include "StudyBank.h"
#include "TestParameters.h"
#include "TestRunStore.h"
#include "TestSupport.h"
#include "TestType.h"
#include "User.h"

#include <QtTest>

#include <functional>

using QuestionPtr = std::shared_ptr<Question>;
using StudyBank::Answering;

namespace {

constexpr int USER_ID = 7;
constexpr int TEST_TYPE_ID = 22;
// Stored in My Questions before the run.
const QList<int> LISTED_BEFORE{1101, 1105};

// Reads the table itself and not the question objects, so a test can tell a stored mark from one
// that is merely shown. Ordering by id lets the result be compared with a literal list.
QList<int> storedMyQuestions(DAL &dal)
{
    QList<int> ids;
    for (const DataRow &row : dal.executeUnnamed("SELECT questionId FROM userQuestions WHERE userId = @u AND "
                                                 "isInMyQuestionsList = 1 ORDER BY questionId",
                                                 {{"@u", USER_ID}})
                                  .data)
        ids << row.value("questionId").toInt();
    return ids;
}

// Every progress row of the store, to see that a failed step wrote nothing.
QList<DataRow> progressSnapshot(DAL &dal)
{
    // Each query orders by a key, so two snapshots of unchanged tables compare equal row by row. A
    // new progress table has to be added to this list, or a partial write to it would go
    // unnoticed.
    QList<DataRow> rows;
    for (const char *sql : {"SELECT * FROM userQuestions ORDER BY userId, questionId",
                            "SELECT * FROM userQuestionsHistory ORDER BY id", "SELECT * FROM userMockTests ORDER BY id",
                            "SELECT * FROM userModules ORDER BY userId, moduleId",
                            "SELECT * FROM userTopics ORDER BY userId, topicId",
                            "SELECT * FROM userCaseStudies ORDER BY userId, caseStudyId",
                            "SELECT * FROM users ORDER BY id"})
        rows += dal.executeUnnamed(QString::fromLatin1(sql)).data;
    return rows;
}

// Each question's My Questions mark and whether the run has toggled it.
QList<bool> marks(const QList<QuestionPtr> &questions)
{
    // Two entries for each question, mark first and toggle second: question i sits at 2 * i and 2
    // * i + 1, so five questions give ten entries.
    QList<bool> m;
    for (const auto &q : questions)
        m << q->isInMyQuestionsList() << q->hasInMyQuestionsListBeenToggled;
    return m;
}

// The store refuses the last total it counts, after every other total and mark of the step.
const QString REFUSE_TOTALS = QStringLiteral(
    "CREATE TRIGGER fail BEFORE UPDATE OF numberOfMockTestsPassed ON users BEGIN SELECT RAISE(ABORT, 'injected'); END");

} // namespace

// QtTest calls init() before and cleanup() after each test function and each data row, so no row
// sees what another one stored.
class TestTestRunStore : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void finishingStoresTheRunWithItsCaseStudy();
    void readingAfresh();
    void offers_data();
    void offers();
    void toggledMarkIsWrittenAtOnceAndCountedByTheTotals();
    void failedStepLeavesNothingAndPutsTheMarksBack_data();
    void failedStepLeavesNothingAndPutsTheMarksBack();

private:
    // Filled by init(), and released by cleanup() in the reverse order.
    std::unique_ptr<TestStorage> storage;
    std::unique_ptr<ObjectContext> ctx;
    UserPtr user;
    // A run over module 11's first five questions: 1101 right and listed, 1102 wrong,
    // 1103 revealed, 1104 right, 1105 wrong and listed.
    std::shared_ptr<TestParameters> answeredRun(const QString &mode);
};

void TestTestRunStore::init()
{
    // The storage has to exist before the context, whose DAL works on the database in it, and the
    // fixture has to be installed before the learner is created.
    storage = std::make_unique<TestStorage>();
    ProgressFixture::install(*storage);
    ctx = std::make_unique<ObjectContext>();
    user = User::create(*ctx, USER_ID, "Amy", "amy", "a", TEST_TYPE_ID);
    QVERIFY(user);
    for (int id : LISTED_BEFORE)
        ctx->dal->updateQuestionIsInMyQuestionsList(USER_ID, id, true, 1000);
}

void TestTestRunStore::cleanup()
{
    // The user goes first, then the context with its DAL, and the storage last, so nothing still
    // uses the database when its storage is removed.
    user.reset();
    ctx.reset();
    storage.reset();
}

std::shared_ptr<TestParameters> TestTestRunStore::answeredRun(const QString &mode)
{
    // The questions are read after init() has listed 1101 and 1105, so their objects start with
    // the stored marks. The order matters: tests pick questions by position, such as at(1) for
    // 1102 and at(4) for 1105.
    QuestionList questions;
    for (int id : {1101, 1102, 1103, 1104, 1105})
        questions << StudyBank::question(*ctx, id, USER_ID);
    StudyBank::answer(*ctx, *questions[0], Answering::Correctly);
    StudyBank::answer(*ctx, *questions[1], Answering::Wrongly);
    questions[2]->disableAllOfTheIncorrectAnswers();
    StudyBank::answer(*ctx, *questions[3], Answering::Correctly);
    StudyBank::answer(*ctx, *questions[4], Answering::Wrongly);
    auto run = TestParameters::starting(user, TestType::getByID(*ctx, TEST_TYPE_ID), mode, questions);
    // Fills run->scores from the answers given above. A test that adds questions afterwards has to
    // calculate again.
    run->calculateScores();
    return run;
}

void TestTestRunStore::finishingStoresTheRunWithItsCaseStudy()
{
    DAL &dal = *ctx->dal;
    auto run = answeredRun(TestMode::MOCK_TEST);
    // A mock test closes with its case study's questions.
    const auto caseStudy = CaseStudy::getOldestUnseenByUserID(*ctx, USER_ID);
    QVERIFY(caseStudy);
    // The case study's questions join the same list as the five module questions, all answered
    // correctly, and each points to the case study, which is how the run carries it to the store.
    for (const DataRow &row : dal.getQuestionsByCaseStudy(caseStudy->id(), USER_ID)) {
        const QuestionPtr q = StudyBank::question(*ctx, row.value("id").toInt(), USER_ID);
        q->setCaseStudy(caseStudy);
        StudyBank::answer(*ctx, *q, Answering::Correctly);
        run->questionsFullList << q;
    }
    // The list has grown since answeredRun() calculated the scores, and the last check compares
    // the stored total with these.
    run->calculateScores();
    // Taken before the store runs, so a stamp written by it can't be smaller.
    const qint64 before = DateUtils::nowTime();

    TestRunStore::storeFinishedRun(*ctx, *run);
    QVERIFY(!dal.inTransaction());
    const int historyRows = int(dal.executeUnnamed("SELECT * FROM userQuestionsHistory").data.size());
    // One history row per question, including 1103, which was revealed and not answered. The query
    // has no user filter, so the fixture must bring no history of its own.
    QCOMPARE(historyRows, int(run->questionsFullList.size()));
    QCOMPARE(dal.executeUnnamed("SELECT * FROM userMockTests").data.size(), 1);
    const QVariantMap seen = dal.executeUnnamed("SELECT dateLastSeen FROM userCaseStudies WHERE userId = @u AND "
                                                "caseStudyId = @c",
                                                {{"@u", USER_ID}, {"@c", caseStudy->id()}})
                                 .data.value(0);
    // If the row were missing, value(0) would give an empty map and the stamp would read as 0,
    // which fails here too.
    QVERIFY(seen.value("dateLastSeen").toLongLong() >= before);
    // The next mock test takes another case study.
    QVERIFY(CaseStudy::getOldestUnseenByUserID(*ctx, USER_ID)->id() != caseStudy->id());

    // The totals were counted in the same step: the record read afresh shows them.
    const UserPtr reread = TestRunStore::readUserAfresh(*ctx, user);
    // Compares pointers: the fresh record is another object, and the one the test holds still
    // shows 0 mock tests.
    QVERIFY(reread && reread != user);
    QCOMPARE(user->numberOfMockTestsTaken(), 0);
    QCOMPARE(reread->numberOfMockTestsTaken(), 1);
    QCOMPARE(reread->numberOfQuestionsCorrectlyAnswered(), run->scores->numberOfQuestionsCorrectlyAnswered);
}

// No user to read gives null and no exception, whether the caller passes null or the learner's row
// has been deleted in the meantime.
void TestTestRunStore::readingAfresh()
{
    QVERIFY(!TestRunStore::readUserAfresh(*ctx, nullptr));
    ctx->dal->executeUnnamed("DELETE FROM users WHERE id = @u", {{"@u", USER_ID}});
    QVERIFY(!TestRunStore::readUserAfresh(*ctx, user));
}

void TestTestRunStore::offers_data()
{
    // Starting from 1101 and 1105, removing drops 1101, which was answered right, and adding
    // brings in 1102 (wrong) and 1103 (revealed). 1105 is wrong and already listed, so it stays
    // once. 1104 is right and unlisted, so neither offer touches it.
    QTest::addColumn<bool>("remove");
    QTest::addColumn<bool>("add");
    QTest::addColumn<QList<int>>("stored");
    QTest::newRow("remove") << true << false << QList<int>{1105};
    QTest::newRow("add") << false << true << QList<int>{1101, 1102, 1103, 1105};
    QTest::newRow("both") << true << true << QList<int>{1102, 1103, 1105};
}

void TestTestRunStore::offers()
{
    QFETCH(bool, remove);
    QFETCH(bool, add);
    QFETCH(QList<int>, stored);
    DAL &dal = *ctx->dal;
    auto run = answeredRun(TestMode::MODULE_TEST);

    TestRunStore::takeMyQuestionsOffer(*ctx, *run, remove, add);
    QVERIFY(!dal.inTransaction());
    QCOMPARE(storedMyQuestions(dal), stored);
    // Collected in the run's order, which is ascending by id, so it can be compared with the
    // sorted stored list.
    QList<int> shown;
    for (const auto &q : std::as_const(run->questionsFullList))
        if (q->isInMyQuestionsList())
            shown << q->id();
    QCOMPARE(shown, stored);
    // Counted in the same step.
    QCOMPARE(TestRunStore::readUserAfresh(*ctx, user)->numberOfQuestionsInMyQuestionsList(), int(stored.size()));
}

void TestTestRunStore::toggledMarkIsWrittenAtOnceAndCountedByTheTotals()
{
    DAL &dal = *ctx->dal;
    // Brings the totals up to the two marks listed by init(), so the count of 2 after the toggle
    // shows that toggling left the totals alone.
    user->refreshScoreAggregates(*ctx);
    auto run = answeredRun(TestMode::MODULE_TEST);
    // Position 1 is 1102, which is not listed yet.
    const QuestionPtr q = run->questionsFullList.at(1);

    TestRunStore::toggleMyQuestions(*ctx, q, USER_ID);
    QVERIFY(!dal.inTransaction());
    QVERIFY(q->isInMyQuestionsList() && q->hasInMyQuestionsListBeenToggled);
    QCOMPARE(storedMyQuestions(dal), (QList<int>{1101, 1102, 1105}));
    // Not counted until the totals are.
    QCOMPARE(TestRunStore::readUserAfresh(*ctx, user)->numberOfQuestionsInMyQuestionsList(), 2);
    TestRunStore::refreshTotals(*ctx, *user);
    QVERIFY(!dal.inTransaction());
    QCOMPARE(TestRunStore::readUserAfresh(*ctx, user)->numberOfQuestionsInMyQuestionsList(), 3);

    // Toggled back: out again, and still to be written with the run.
    TestRunStore::toggleMyQuestions(*ctx, q, USER_ID);
    // The toggle flag stays set although the mark is back at its first value: it records that the
    // run touched the mark, not that the mark differs.
    QVERIFY(!q->isInMyQuestionsList() && q->hasInMyQuestionsListBeenToggled);
    QCOMPARE(storedMyQuestions(dal), LISTED_BEFORE);
}

// Each step fails at its last write, or before any: nothing of it stays stored, no transaction
// stays open, the questions show their marks as before, and once the store takes it the same
// step goes through.
void TestTestRunStore::failedStepLeavesNothingAndPutsTheMarksBack_data()
{
    // The test reads the step by its beginning and end, so the wording counts: "finish" selects a
    // mock test, and "without a learner" takes the run's user away in place of installing a
    // trigger.
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("refusal");
    // 1105 is the run's last question and the one the toggle row uses, so the marks of earlier
    // questions can already be written when this refuses.
    const QString refuseMark = QStringLiteral("CREATE TRIGGER fail BEFORE UPDATE ON userQuestions WHEN "
                                              "NEW.questionId = 1105 BEGIN SELECT RAISE(ABORT, 'injected'); END");
    QTest::newRow("finish, case-study stamp")
        << "finish"
        << "CREATE TRIGGER fail BEFORE UPDATE ON userCaseStudies BEGIN SELECT RAISE(ABORT, 'injected'); END";
    QTest::newRow("finish, without a learner") << "finish without a learner" << QString();
    QTest::newRow("remove offer, totals") << "remove" << REFUSE_TOTALS;
    QTest::newRow("add offer, totals") << "add" << REFUSE_TOTALS;
    QTest::newRow("add offer, last mark") << "add" << refuseMark;
    QTest::newRow("both offers, totals") << "both" << REFUSE_TOTALS;
    QTest::newRow("both offers, last mark") << "both" << refuseMark;
    QTest::newRow("offer without a learner") << "both without a learner" << QString();
    QTest::newRow("toggle") << "toggle" << refuseMark;
    QTest::newRow("totals") << "totals" << REFUSE_TOTALS;
}

void TestTestRunStore::failedStepLeavesNothingAndPutsTheMarksBack()
{
    QFETCH(QString, step);
    QFETCH(QString, refusal);
    DAL &dal = *ctx->dal;
    auto run = answeredRun(step.startsWith("finish") ? TestMode::MOCK_TEST : TestMode::MODULE_TEST);
    if (step.startsWith("finish")) {
        const auto caseStudy = CaseStudy::getOldestUnseenByUserID(*ctx, USER_ID);
        QVERIFY(caseStudy);
        // Gives the finish a case study to stamp; without it the trigger on userCaseStudies would
        // have nothing to refuse.
        run->questionsFullList.last()->setCaseStudy(caseStudy);
    }
    // A mark toggled during the run, written again by the finish.
    run->questionsFullList.at(3)->setIsInMyQuestionsList(true);
    // Set on the object alone, while the table still has 1104 unlisted. The marks to be put back
    // are therefore the ones the run showed, not the stored ones.
    run->questionsFullList.at(3)->hasInMyQuestionsListBeenToggled = true;
    // Called twice, first to fail and then to succeed. For the offers, "add" gives remove = false
    // and add = true, "remove" the reverse, and "both" gives true for each.
    const std::function<void()> take = [&] {
        if (step.startsWith("finish"))
            TestRunStore::storeFinishedRun(*ctx, *run);
        else if (step == "toggle")
            TestRunStore::toggleMyQuestions(*ctx, run->questionsFullList.at(4), USER_ID);
        else if (step == "totals")
            TestRunStore::refreshTotals(*ctx, *user);
        else
            TestRunStore::takeMyQuestionsOffer(*ctx, *run, !step.startsWith("add"), !step.startsWith("remove"));
    };
    // Done after the run is built, so the trigger can't refuse the setup's own writes.
    if (step.endsWith("without a learner"))
        run->user.reset();
    else
        dal.executeUnnamed(refusal);
    const QList<DataRow> before = progressSnapshot(dal);
    const QList<bool> marksBefore = marks(run->questionsFullList);

    QVERIFY_THROWS_EXCEPTION(std::exception, take());
    QVERIFY(!dal.inTransaction());
    QCOMPARE(progressSnapshot(dal), before);
    QCOMPARE(marks(run->questionsFullList), marksBefore);

    // Each refusal names its trigger "fail", so one statement removes whichever was installed.
    if (step.endsWith("without a learner"))
        run->user = user;
    else
        dal.executeUnnamed("DROP TRIGGER fail");
    take();
    // Holds for the totals step as well, since the marks listed by init() have not been counted in
    // this test before.
    QVERIFY(progressSnapshot(dal) != before);
}

QTEST_GUILESS_MAIN(TestTestRunStore)
#include "tst_testrunstore.moc"
