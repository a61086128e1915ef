/*
 * Runs learners' tests against a real database and checks that every progress row, history row and
 * total matches an expectation worked out separately. The helpers load questions with their
 * answers, act out a learner's choices and record in a Model what a save should store;
 * finishTest() then scores, stores and rereads the learner. Each test installs its question bank
 * into its own storage before it creates the ObjectContext that works on it. The longest test runs
 * a module test, a mock test and a merge from the service in turn, and the last one injects
 * database faults to check that a failed save leaves nothing behind.
 */
#include "Answer.h"
#include "CaseStudy.h"
#include "DAL.h"
#include "DateUtils.h"
#include "MockTest.h"
#include "ObjectContext.h"
#include "ProgressFixture.h"
#include "Question.h"
#include "TestParameters.h"
#include "TestRunStore.h"
#include "TestSupport.h"
#include "TestType.h"
#include "Topic.h"
#include "User.h"

#include <QtTest>

using ExpectedTotals::QuestionState;

// There is no init() or cleanup(): each test declares its storage before its context, so the
// context is destroyed first, while the storage still exists.
class TestProgress : public QObject
{
    Q_OBJECT
private slots:
    void questionWrites_data();
    void questionWrites();
    void myQuestionsDates();
    void writesWithoutARowChangeNothing();
    void mockTestRow_data();
    void mockTestRow();
    void recentMockTestsNewestFirst();
    void caseStudiesTakeTurns();
    void journey_data();
    void journey();
    void failedSaveLeavesNothing_data();
    void failedSaveLeavesNothing();
};

namespace {

using QuestionPtr = std::shared_ptr<Question>;

// How the learner leaves a question at the end of a test.
enum class Outcome { Correct, Wrong, Revealed, FiftyFiftyThenCorrect, FiftyFiftyOnly, Untouched };

// The row holds the question alone. The answers are fetched separately, and without them there
// would be nothing to select or score.
QuestionPtr loadQuestion(ObjectContext &ctx, const QVariantMap &row)
{
    QuestionPtr question = Question::readFromDataRow(row);
    question->setAnswers(Answer::getByQuestionID(ctx, question->id()));
    return question;
}

QList<QuestionPtr> loadQuestions(ObjectContext &ctx, const QList<DataRow> &rows)
{
    QList<QuestionPtr> questions;
    for (const DataRow &row : rows)
        questions << loadQuestion(ctx, row);
    return questions;
}

// Tells takeTest() whether a question can be answered wrongly at all.
bool hasIncorrectAnswer(const Question &question)
{
    for (const auto &answer : question.answers())
        if (!answer->isCorrect())
            return true;
    return false;
}

// Only sets selections and aids; nothing is scored here. A caller must run checkAnswers() or
// calculateScores() afterwards.
void answer(Question &question, Outcome outcome)
{
    switch (outcome) {
    case Outcome::Correct:
    case Outcome::FiftyFiftyThenCorrect:
        // The aid has to come first, so that the question is marked as aided when the right
        // answers are chosen.
        if (outcome == Outcome::FiftyFiftyThenCorrect)
            question.disableHalfOfTheIncorrectAnswers();
        // Writes the flag on every answer, so an earlier wrong selection is cleared as well.
        for (const auto &a : question.answers())
            a->setIsSelected(a->isCorrect());
        break;
    case Outcome::Wrong: {
        // As many answers as required, wrong ones first.
        int left = question.numberOfCorrectAnswersRequired;
        // Picking the full number makes the question complete, and one wrong pick makes it
        // incorrect. With two required and only one wrong answer on offer, that one is taken first
        // and a right one fills up. With no wrong answer at all, the result would be correct.
        for (bool correct : {false, true})
            for (const auto &a : question.answers())
                if (a->isCorrect() == correct && left > 0) {
                    a->setIsSelected(true);
                    --left;
                }
        break;
    }
    case Outcome::Revealed:
        // Selects nothing, yet the question counts as complete afterwards and is stored as an
        // aided, incorrect attempt.
        question.disableAllOfTheIncorrectAnswers();
        break;
    case Outcome::FiftyFiftyOnly:
        // An aid without a full answer leaves the question incomplete, so no attempt is expected
        // from it.
        question.disableHalfOfTheIncorrectAnswers();
        break;
    case Outcome::Untouched:
        break;
    }
}

// One answered question as the history should hold it. Attempts made in these tests with an aid
// carry correct as false.
struct Attempt
{
    qint64 when;
    bool correct;
    bool assisted;
};

// What the test expects of each question, kept apart from what the code stores.
struct Model
{
    // Keyed by question id, with each list in the order of storing. latest() depends on that order
    // when times are equal.
    QHash<int, QList<Attempt>> attempts;
    // Holds only questions whose flag was changed; the others read as false.
    QHash<int, bool> inMyQuestions;
    // The totals are kept beside the attempts because a local save and a synchronisation count
    // differently.
    QHash<int, int> correctCount;
    QHash<int, int> incorrectCount;

    // Counts the way a local save does: an aided attempt arrives with correct false and so adds to
    // the incorrect total. Right, wrong and revealed answers to one question give 1 correct and 2
    // incorrect here, but 1 and 1 after recountFromHistory().
    void addLocal(int questionId, qint64 when, bool correct, bool assisted)
    {
        attempts[questionId].append({when, correct, assisted});
        (correct ? correctCount : incorrectCount)[questionId] += 1;
    }
    // The latest attempt; between equal times the one stored last.
    Attempt latest(int questionId) const
    {
        // The question must have at least one attempt, because first() on an empty list is
        // invalid. states() keeps to this by asking only for keys of attempts.
        const QList<Attempt> list = attempts.value(questionId);
        Attempt best = list.first();
        // The comparison includes equality so that the later entry wins a tie. The journey test
        // needs this: its module test and mock test share one time, and the mock test's answer
        // must count for a question in both.
        for (const Attempt &a : list)
            if (a.when >= best.when)
                best = a;
        return best;
    }
    QHash<int, QuestionState> states() const
    {
        QHash<int, QuestionState> result;
        for (auto it = attempts.constBegin(); it != attempts.constEnd(); ++it) {
            const Attempt a = latest(it.key());
            result[it.key()] = QuestionState{true, a.correct, a.assisted, inMyQuestions.value(it.key())};
        }
        // Comes second to add questions that were toggled but never attempted. operator[] creates
        // a default state for those, and only the flag is set in it.
        for (auto it = inMyQuestions.constBegin(); it != inMyQuestions.constEnd(); ++it)
            result[it.key()].inMyQuestions = it.value();
        return result;
    }
    // The synchronisation recounts from the history, where aided attempts count in neither total.
    void recountFromHistory()
    {
        // Starts from nothing, so a question with aided attempts only ends without an entry and
        // reads as 0.
        correctCount.clear();
        incorrectCount.clear();
        for (auto it = attempts.constBegin(); it != attempts.constEnd(); ++it)
            for (const Attempt &a : it.value())
                if (!a.assisted)
                    (a.correct ? correctCount : incorrectCount)[it.key()] += 1;
    }
};

// A finished test stored as the results screen stores it: scored, stored, the learner read
// afresh. A mock test is judged by its test type's pass mark.
UserPtr finishTest(ObjectContext &ctx, const UserPtr &user, const QList<QuestionPtr> &questions, const QString &mode)
{
    const auto run = TestParameters::starting(user, TestType::getByID(ctx, user->testTypeId()), mode, questions);
    // The answers are only selections until now, so the run must be scored before it is stored.
    run->calculateScores();
    TestRunStore::storeFinishedRun(ctx, *run);
    // Gives back a new object with the refreshed totals; the one passed in is not the one to
    // check.
    return TestRunStore::readUserAfresh(ctx, user);
}

// Answers the questions by cycling through the outcomes, toggles My Questions on every
// fourth, and records in the model what a save should store.
void takeTest(const QList<QuestionPtr> &questions, Model &model, qint64 now, int offset)
{
    // The order matters to the toggling below: positions 3 and 7 are Revealed and Untouched, so
    // the flag gets tested both with an attempt and without one.
    const QList<Outcome> cycle{Outcome::Correct, Outcome::Wrong, Outcome::Correct, Outcome::Revealed,
                               Outcome::FiftyFiftyThenCorrect, Outcome::Correct, Outcome::FiftyFiftyOnly,
                               Outcome::Untouched};
    for (int i = 0; i < questions.size(); ++i) {
        Question &q = *questions.at(i);
        // The offset shifts the cycle, so a second test can give the same question another
        // outcome. With offset 1 the first question is answered wrongly instead of correctly.
        Outcome outcome = cycle.at((i + offset) % cycle.size());
        // Without a wrong answer to pick, answer() would select right ones only, and the model
        // would expect the wrong result.
        if (outcome == Outcome::Wrong && !hasIncorrectAnswer(q))
            outcome = Outcome::Correct;
        answer(q, outcome);
        // The cycle length is a multiple of four, so the toggles stay on the same two outcomes for
        // any offset. With offset 0 they fall on questions 3, 7, 11 and so on.
        if ((i + offset) % 4 == 3) {
            q.setIsInMyQuestionsList(!q.isInMyQuestionsList());
            // Set together with the value, since the model expects the new flag to be stored even
            // for an untouched question.
            q.hasInMyQuestionsListBeenToggled = true;
            model.inMyQuestions[q.id()] = q.isInMyQuestionsList();
        }
        // Mirrors the rules for a save: a right answer after fifty-fifty is recorded as incorrect
        // and assisted, and an incomplete question leaves no attempt.
        switch (outcome) {
        case Outcome::Correct: model.addLocal(q.id(), now, true, false); break;
        case Outcome::Wrong: model.addLocal(q.id(), now, false, false); break;
        case Outcome::Revealed:
        case Outcome::FiftyFiftyThenCorrect: model.addLocal(q.id(), now, false, true); break;
        case Outcome::FiftyFiftyOnly:
        case Outcome::Untouched: break;
        }
    }
}

// A missing row gives an empty map, whose fields read as 0 or false, instead of an invalid access.
QVariantMap questionRow(DAL &dal, int userId, int questionId)
{
    return dal.executeUnnamed("SELECT * FROM userQuestions WHERE userId = @u AND questionId = @q",
                              {{"@u", userId}, {"@q", questionId}})
        .data.value(0);
}

// Walks all of the learner's rows, not just the answered questions, so a write that hits the wrong
// question shows up too. A failed check returns from this function only; a caller that goes on
// must ask QTest::currentTestFailed().
void verifyQuestionRows(DAL &dal, int userId, const Model &model)
{
    const auto rows = dal.executeUnnamed("SELECT * FROM userQuestions WHERE userId = @u", {{"@u", userId}}).data;
    const QHash<int, QuestionState> states = model.states();
    for (const DataRow &row : rows) {
        const int id = row.value("questionId").toInt();
        // A question unknown to the model gets a default state, which stands for never seen.
        const QuestionState s = states.value(id);
        const QString q = QString::number(id);
        QVERIFY2(row.value("hasBeenSeen").toBool() == s.seen, qPrintable(q + " seen"));
        QVERIFY2(row.value("lastAnswerWasCorrect").toBool() == s.correct, qPrintable(q + " correct"));
        QVERIFY2(row.value("lastAttemptWasAssisted").toBool() == s.assisted, qPrintable(q + " assisted"));
        QVERIFY2(row.value("isInMyQuestionsList").toBool() == s.inMyQuestions, qPrintable(q + " my questions"));
        QVERIFY2(row.value("numTimesAnsweredCorrectly").toInt() == model.correctCount.value(id), qPrintable(q + " #correct"));
        QVERIFY2(row.value("numTimesAnsweredIncorrectly").toInt() == model.incorrectCount.value(id),
                 qPrintable(q + " #incorrect"));
        // Only zero or non-zero is checked, because a local save takes its own clock reading,
        // which may differ from the model's time.
        if (s.seen)
            QVERIFY2(row.value("whenLastAttempted").toLongLong() > 0, qPrintable(q + " time"));
        else
            QVERIFY2(row.value("whenLastAttempted").toLongLong() == 0, qPrintable(q + " time"));
    }
}

// The bank under test: the fixture, or the shipped file when it holds questions.
void installBank(const QString &bank, const TestStorage &storage)
{
    // Any other name selects the shipped file.
    if (bank == "fixture") {
        ProgressFixture::install(storage);
        return;
    }
    TestSupport::installShippedDatabase(storage);
}

// Counts only questions reachable through a module and topic of test type 22, the one the learners
// here are created with. COUNT returns a row even when nothing matches, so first() is valid.
bool bankHasQuestions(DAL &dal)
{
    return dal.executeUnnamed("SELECT COUNT(*) AS n FROM questions q JOIN modules m ON m.id = q.moduleId "
                              "JOIN topics t ON t.id = m.topicId WHERE t.testTypeId = 22")
               .data.first().value("n").toInt()
        > 0;
}

// Every progress row of every learner, for "nothing changed" checks.
QList<DataRow> progressSnapshot(DAL &dal)
{
    QList<DataRow> rows;
    // Each query has an ORDER BY because SQLite promises no row order without one, and two equal
    // states could otherwise compare as different.
    for (const char *sql : {"SELECT * FROM users ORDER BY id", "SELECT * FROM userQuestions ORDER BY id",
                            "SELECT * FROM userQuestionsHistory ORDER BY id", "SELECT * FROM userMockTests ORDER BY id",
                            "SELECT * FROM userModules ORDER BY userId, moduleId", "SELECT * FROM userTopics ORDER BY id",
                            "SELECT * FROM userCaseStudies ORDER BY userId, caseStudyId"})
        rows += dal.executeUnnamed(QString::fromLatin1(sql)).data;
    return rows;
}

// A mock test as its composition builds one: each topic's share, then the oldest case study.
QList<QuestionPtr> composeMockTest(ObjectContext &ctx, int userId)
{
    QList<QuestionPtr> caseStudyQuestions;
    QSet<int> inCaseStudy;
    // Chosen before the topics' shares, so that its questions can be left out of them. With no
    // case study both containers stay empty and the test consists of the shares alone.
    if (const auto caseStudy = CaseStudy::getOldestUnseenByUserID(ctx, userId)) {
        caseStudyQuestions = loadQuestions(ctx, ctx.dal->getQuestionsByCaseStudy(caseStudy->id(), userId));
        for (const QuestionPtr &q : caseStudyQuestions) {
            // Attaches the case study to each of its questions; callers read it back from the last
            // one.
            q->setCaseStudy(caseStudy);
            inCaseStudy << q->id();
        }
    }
    QList<QuestionPtr> questions;
    // A question that belongs to the case study is dropped, not replaced: a share of 5 with one
    // such question adds 4. This keeps any of them from appearing twice.
    for (const auto &topic : Topic::getTopicsByTestType(ctx, 22, userId))
        for (const DataRow &row : ctx.dal->getQuestionsForMockTestByTopic(topic->id(), topic->mockTestQuestionCount(), userId))
            if (!inCaseStudy.contains(row.value("id").toInt()))
                questions << loadQuestion(ctx, row);
    // The case study goes last, so last()->caseStudy() tells whether the test has one.
    return questions + caseStudyQuestions;
}

} // namespace

void TestProgress::questionWrites_data()
{
    // The enum travels as an int and is cast back in the test.
    QTest::addColumn<int>("outcome");
    QTest::addColumn<bool>("correct");
    QTest::addColumn<bool>("assisted");
    // Only an unaided right answer counts as correct; getting it right after fifty-fifty does not.
    QTest::newRow("correct") << int(Outcome::Correct) << true << false;
    QTest::newRow("wrong") << int(Outcome::Wrong) << false << false;
    QTest::newRow("revealed") << int(Outcome::Revealed) << false << true;
    QTest::newRow("fifty-fifty, then right") << int(Outcome::FiftyFiftyThenCorrect) << false << true;
}

void TestProgress::questionWrites()
{
    QFETCH(int, outcome);
    QFETCH(bool, correct);
    QFETCH(bool, assisted);
    TestStorage storage;
    ProgressFixture::install(storage);
    ObjectContext ctx;
    DAL &dal = *ctx.dal;
    QVERIFY(User::create(ctx, 7, "Amy", "amy", "a", 22));
    // Uneven starting totals show that a save adds to them: a reset or a swap of the two columns
    // would give other numbers.
    dal.executeUnnamed("UPDATE userQuestions SET numTimesAnsweredCorrectly = 3, numTimesAnsweredIncorrectly = 4 "
                       "WHERE questionId = 1105");

    // The fifth question of module 11 is used; the next check makes sure that the fixture still
    // has the expected one there.
    const QuestionPtr question = loadQuestions(ctx, dal.getQuestionsByModule(11, 7)).value(4);
    QCOMPARE(question->id(), 1105); // needs two answers
    answer(*question, Outcome(outcome));
    // The update calls below store the outcome, so the answers have to be checked first.
    question->checkAnswers();
    QVERIFY(question->isComplete);
    // The stored time comes from the clock inside update(), so the test can only bracket it
    // between two readings.
    const qint64 before = DateUtils::nowTime();
    question->update(ctx, 7);
    question->updateHistory(ctx, 7);
    const qint64 after = DateUtils::nowTime();

    const QVariantMap row = questionRow(dal, 7, 1105);
    QCOMPARE(row.value("hasBeenSeen").toInt(), 1);
    QCOMPARE(row.value("lastAnswerWasCorrect").toBool(), correct);
    QCOMPARE(row.value("lastAttemptWasAssisted").toBool(), assisted);
    QVERIFY(row.value("whenLastAttempted").toLongLong() >= before && row.value("whenLastAttempted").toLongLong() <= after);
    // A correct answer moves 3 to 4 and leaves the other total at 4. Every other outcome, aided
    // ones included, leaves 3 and moves 4 to 5.
    QCOMPARE(row.value("numTimesAnsweredCorrectly").toInt(), correct ? 4 : 3);
    QCOMPARE(row.value("numTimesAnsweredIncorrectly").toInt(), correct ? 4 : 5);

    const QList<DataRow> history = dal.executeUnnamed("SELECT * FROM userQuestionsHistory").data;
    QCOMPARE(history.size(), 1);
    QCOMPARE(history.first().value("userId").toInt(), 7);
    QCOMPARE(history.first().value("questionId").toInt(), 1105);
    QCOMPARE(history.first().value("isCorrect").toBool(), correct);
    QCOMPARE(history.first().value("wasAssisted").toBool(), assisted);
    // The question row and its history row must carry the very same time, not two separate clock
    // readings.
    QCOMPARE(history.first().value("whenLastAttempted"), row.value("whenLastAttempted"));
    QCOMPARE(history.first().value("dateCreated"), row.value("whenLastAttempted"));
    // A local row starts as not uploaded and has -1 for a server id, unlike the rows received from
    // the service.
    QCOMPARE(history.first().value("wasCreatedLocally").toInt(), 1);
    QCOMPARE(history.first().value("hasBeenUploaded").toInt(), 0);
    QCOMPARE(history.first().value("serverId").toInt(), -1);
    // Only this question of this learner changed.
    QCOMPARE(dal.executeUnnamed("SELECT COUNT(*) AS n FROM userQuestions WHERE hasBeenSeen = 1").data.first().value("n").toInt(), 1);
}

void TestProgress::myQuestionsDates()
{
    TestStorage storage;
    ProgressFixture::install(storage);
    ObjectContext ctx;
    DAL &dal = *ctx.dal;
    QVERIFY(User::create(ctx, 7, "Amy", "amy", "a", 22));
    // A recognisable old date, to prove that adding to the list leaves the removal date alone.
    dal.executeUnnamed("UPDATE userQuestions SET dateRemovedFromMyQuestionsList = 50 WHERE questionId = 1101");
    const QuestionPtr question = loadQuestions(ctx, dal.getQuestionsByModule(11, 7)).first();
    QCOMPARE(question->id(), 1101);

    question->setIsInMyQuestionsList(true);
    const qint64 added = DateUtils::nowTime();
    // Writes the flag and the matching date only; the question must not become seen by it.
    question->updateOnlyIsInMyQuestionsList(ctx, 7);
    QVariantMap row = questionRow(dal, 7, 1101);
    QCOMPARE(row.value("isInMyQuestionsList").toInt(), 1);
    QVERIFY(row.value("dateAddedToMyQuestionsList").toLongLong() >= added);
    QCOMPARE(row.value("dateRemovedFromMyQuestionsList").toLongLong(), 50);
    QCOMPARE(row.value("hasBeenSeen").toInt(), 0); // the flag alone

    // The same check the other way round: 60 must survive the removal.
    dal.executeUnnamed("UPDATE userQuestions SET dateAddedToMyQuestionsList = 60 WHERE questionId = 1101");
    question->setIsInMyQuestionsList(false);
    question->updateOnlyIsInMyQuestionsList(ctx, 7);
    row = questionRow(dal, 7, 1101);
    QCOMPARE(row.value("isInMyQuestionsList").toInt(), 0);
    QCOMPARE(row.value("dateAddedToMyQuestionsList").toLongLong(), 60);
    QVERIFY(row.value("dateRemovedFromMyQuestionsList").toLongLong() >= added);
}

void TestProgress::writesWithoutARowChangeNothing()
{
    TestStorage storage;
    ProgressFixture::install(storage);
    ObjectContext ctx;
    DAL &dal = *ctx.dal;
    QVERIFY(User::create(ctx, 7, "Amy", "amy", "a", 22));
    // Taken after the learner is created, so that only the calls below could make a difference.
    const QList<DataRow> before = progressSnapshot(dal);

    // A question of another test type, and an unknown case study.
    const QuestionPtr foreign = Question::readFromDataRow({{"id", 9101}, {"isInMyQuestionsList", 1}});
    // Marked complete so that the missing row is the one thing left to stop the write.
    foreign->isComplete = true;
    foreign->update(ctx, 7);
    foreign->updateHistory(ctx, 7);
    foreign->updateOnlyIsInMyQuestionsList(ctx, 7);
    // The learner has no row for this case study, so the stamp must change nothing and must not
    // insert one.
    CaseStudy::readFromDataRow({{"id", 901}})->updateDateLastSeen(ctx, 7);
    QCOMPARE(progressSnapshot(dal), before);
}

void TestProgress::mockTestRow_data()
{
    QTest::addColumn<int>("passMark");
    QTest::addColumn<bool>("passed");
    // Seven right answers are given in both rows, so the two marks lie on either side of the
    // limit: 7 of 7 passes and 7 of 8 fails.
    QTest::newRow("pass mark 7") << 7 << true;
    QTest::newRow("pass mark 8") << 8 << false;
}

void TestProgress::mockTestRow()
{
    QFETCH(int, passMark);
    QFETCH(bool, passed);
    TestStorage storage;
    ProgressFixture::install(storage);
    ObjectContext ctx;
    DAL &dal = *ctx.dal;
    const UserPtr user = User::create(ctx, 7, "Amy", "amy", "a", 22);
    // Changing the mark after creating the learner still takes effect, because finishTest() reads
    // the test type again.
    dal.executeUnnamed("UPDATE testTypes SET mockTestCorrectQuestionsToPassCount = @p WHERE id = 22",
                       {{"@p", passMark}});

    // Ten questions: seven right, two wrong, one left without a full answer.
    QList<QuestionPtr> questions = loadQuestions(ctx, dal.getQuestionsByModule(12, 7)).mid(0, 10);
    // mid() returns fewer questions when the module is too small, and the indexes below need all
    // ten.
    QCOMPARE(questions.size(), 10);
    // Questions 0 to 6 are right, 7 and 8 wrong, and 9 is left alone, which gives the 7, 2 and 1
    // expected in the row.
    for (int i = 0; i < 10; ++i)
        answer(*questions.at(i), i < 7 ? Outcome::Correct : i < 9 ? Outcome::Wrong : Outcome::Untouched);
    const qint64 before = DateUtils::nowTime();
    const UserPtr reread = finishTest(ctx, user, questions, TestMode::MOCK_TEST);

    const QList<DataRow> rows = dal.executeUnnamed("SELECT * FROM userMockTests").data;
    QCOMPARE(rows.size(), 1);
    const QVariantMap row = rows.first();
    QCOMPARE(row.value("userId").toInt(), 7);
    QCOMPARE(row.value("numberOfQuestionsInMockTest").toInt(), 10);
    QCOMPARE(row.value("numberOfQuestionsCorrectlyAnswered").toInt(), 7);
    QCOMPARE(row.value("numberOfQuestionsIncorrectlyAnswered").toInt(), 2);
    QCOMPARE(row.value("numberOfQuestionsNotAnswered").toInt(), 1);
    QCOMPARE(row.value("isPassed").toBool(), passed);
    QVERIFY(row.value("dateTaken").toLongLong() >= before);
    QCOMPARE(row.value("dateCreated"), row.value("dateTaken"));
    QCOMPARE(row.value("wasCreatedLocally").toInt(), 1);
    QCOMPARE(row.value("hasBeenUploaded").toInt(), 0);
    QCOMPARE(row.value("serverId").toInt(), -1);
    // The learner must come back as a different object, with the new totals already in it.
    QVERIFY(reread && reread != user);
    QCOMPARE(reread->numberOfMockTestsTaken(), 1);
    QCOMPARE(reread->numberOfMockTestsPassed(), passed ? 1 : 0);
    // Nine complete questions, nine history rows; the untouched one has none.
    QCOMPARE(dal.getQuestionsHistoryToUpload(7).size(), 9);
    // An unanswered question counts in the mock test's row but is not marked as seen.
    QCOMPARE(questionRow(dal, 7, questions.at(9)->id()).value("hasBeenSeen").toInt(), 0);
}

void TestProgress::recentMockTestsNewestFirst()
{
    TestStorage storage;
    ProgressFixture::install(storage);
    ObjectContext ctx;
    DAL &dal = *ctx.dal;
    QVERIFY(User::create(ctx, 7, "Amy", "amy", "a", 22));
    QVERIFY(User::create(ctx, 8, "Ben", "ben", "b", 22));
    QVERIFY(MockTest::getForUser(ctx, 7, 10).isEmpty());

    // Tests are spaced one hour apart from here, so the number of hours identifies each one.
    const qint64 base = 1700000000;
    dal.beginTransaction();
    // Stored out of date order; one received from the service among them.
    for (int i : {3, 11, 0, 7, 1, 9, 5, 2, 10, 4, 8})
        dal.addMockTest(7, base + i * 3600, 10, 8, 2, 0, i % 2 == 0);
    // Fills the gap at hour 6, which the loop leaves out, so received and local tests must be
    // sorted together.
    dal.addMockTestAsDownloadFromServer(7, base + 6 * 3600, 0, 0, 0, 0, true, 77);
    // Newer than all the others but of another learner, so it would come first if the query
    // ignored the user.
    dal.addMockTest(8, base + 99 * 3600, 10, 8, 2, 0, true);
    dal.commitTransaction();

    const QList<MockTestPtr> recent = MockTest::getForUser(ctx, 7, 10);
    // Twelve tests exist for this learner, and the limit keeps the newest ten: hours 11 down to 2.
    QCOMPARE(recent.size(), 10);
    for (int i = 0; i < 10; ++i) {
        // Entry i is expected at hour 11 - i, so the first is 11 and the last is 2. Even hours
        // were stored as passed, which ties each result to its date.
        QCOMPARE(recent.at(i)->dateTaken(), qint32(base + (11 - i) * 3600));
        QCOMPARE(recent.at(i)->isPassed(), (11 - i) % 2 == 0);
    }
    QCOMPARE(recent.first()->dateTakenText(),
             DateUtils::intToDateTime(base + 11 * 3600).toLocalTime().toString("dd MMM yyyy HH:mm"));
    // A limit above the number of tests returns them all: eleven local ones and one received.
    QCOMPARE(MockTest::getForUser(ctx, 7, 100).size(), 12);
}

void TestProgress::caseStudiesTakeTurns()
{
    TestStorage storage;
    ProgressFixture::install(storage);
    ObjectContext ctx;
    QVERIFY(User::create(ctx, 7, "Amy", "amy", "a", 22));
    QList<int> order;
    // Each round takes the case study whose turn it is and stamps it as seen. Unseen ones come in
    // order of sequence number, and after the third the first comes round again.
    for (int i = 0; i < 4; ++i) {
        const auto caseStudy = CaseStudy::getOldestUnseenByUserID(ctx, 7);
        QVERIFY(caseStudy);
        order << caseStudy->sequenceNumber();
        caseStudy->updateDateLastSeen(ctx, 7);
    }
    QCOMPARE(order, (QList<int>{1, 2, 3, 1}));
}

void TestProgress::journey_data()
{
    QTest::addColumn<QString>("bank");
    QTest::newRow("fixture bank") << "fixture";
    QTest::newRow("shipped bank") << "shipped";
}

// Create a learner, store a module test and a mock test, merge what the service returns,
// and check every stored total against the test's own recount after each step.
void TestProgress::journey()
{
    QFETCH(QString, bank);
    TestStorage storage;
    installBank(bank, storage);
    ObjectContext ctx;
    DAL &dal = *ctx.dal;
    // Has to come before the rest, since a bank without questions would fail the checks below.
    if (!bankHasQuestions(dal))
        QSKIP("the bank holds no questions yet");

    const UserPtr user = User::create(ctx, 7, "Amy", "amy", "a", 22);
    QVERIFY(user);
    // The second learner does nothing, and any totals appearing for her or him would mean that a
    // write ignored the user id.
    QVERIFY(User::create(ctx, 8, "Ben", "ben", "b", 22));
    const auto testType = TestType::getByID(ctx, 22);
    QVERIFY(testType);
    Model model;

    // 1. A test on every question of the first topic's first module.
    const auto topics = Topic::getTopicsByTestType(ctx, 22, 7);
    QVERIFY(!topics.isEmpty());
    QList<QuestionPtr> moduleTest;
    // Takes the first module that has questions. A break leaves only the inner loop, so the outer
    // one tests the list again.
    for (const auto &topic : topics) {
        const QList<DataRow> modules = dal.getModulesByTopic(topic->id(), 7);
        for (const DataRow &module : modules) {
            moduleTest = loadQuestions(ctx, dal.getQuestionsByModule(module.value("id").toInt(), 7));
            if (!moduleTest.isEmpty())
                break;
        }
        if (!moduleTest.isEmpty())
            break;
    }
    QVERIFY(!moduleTest.isEmpty());
    // Read once and used for both tests, so their attempts tie in the model and the order of
    // storing decides.
    const qint64 now = DateUtils::nowTime();
    takeTest(moduleTest, model, now, 0);
    finishTest(ctx, user, moduleTest, TestMode::MODULE_TEST);
    verifyQuestionRows(dal, 7, model);
    ExpectedTotals::verify(dal, 7, 22, model.states(), 0, 0);
    // The verify helpers return only from themselves when a check fails, so the test has to stop
    // itself here.
    if (QTest::currentTestFailed())
        return;

    // 2. A mock test, partly over the same questions.
    const QList<QuestionPtr> mockTest = composeMockTest(ctx, 7);
    // Checked before last() is called, which needs a non-empty list.
    QVERIFY(!mockTest.isEmpty());
    const auto caseStudy = mockTest.last()->caseStudy();
    // Offset 1 gives other outcomes than the first test, so a question in both gets a new latest
    // state.
    takeTest(mockTest, model, now, 1);
    // An aided answer counts as no answer of the learner's own.
    int correct = 0;
    for (const QuestionPtr &q : mockTest) {
        // Scores the question here because the flags read on the next line are not set by
        // answer(). The number is worked out apart from the stored row.
        q->checkAnswers();
        correct += q->isAnsweredCorrectly && !q->usedFiftyFifty && !q->usedShowAnswer ? 1 : 0;
    }
    const bool passed = correct >= testType->mockTestCorrectQuestionsToPassCount();
    finishTest(ctx, user, mockTest, TestMode::MOCK_TEST);
    verifyQuestionRows(dal, 7, model);
    ExpectedTotals::verify(dal, 7, 22, model.states(), 1, passed ? 1 : 0);
    if (QTest::currentTestFailed())
        return;
    // Storing the test must pass the turn to another case study. The first in sequence may come up
    // again, as it does when it is the only one.
    if (caseStudy)
        QVERIFY(CaseStudy::getOldestUnseenByUserID(ctx, 7)->id() != caseStudy->id() || caseStudy->sequenceNumber() == 1);
    // Counted before the received attempts join the model, because the same number is checked
    // again after the merge: only local rows wait for upload.
    int attempts = 0;
    for (const QList<Attempt> &list : std::as_const(model.attempts))
        attempts += int(list.size());
    QCOMPARE(dal.getQuestionsHistoryToUpload(7).size(), attempts);
    QCOMPARE(MockTest::getForUser(ctx, 7, 10).size(), 1);
    // The other learner is untouched.
    ExpectedTotals::verify(dal, 8, 22, {}, 0, 0);

    // 3. The service returns attempts made elsewhere: later ones win, older ones only count.
    const QList<int> answered = model.attempts.keys();
    // The keys of a QHash have no fixed order, so the smallest and largest ids are used to get the
    // same questions each time.
    const int firstAnswered = *std::min_element(answered.begin(), answered.end());
    const int lastAnswered = *std::max_element(answered.begin(), answered.end());
    // Becomes the lowest question id without an attempt, or stays 0 when every question has one.
    int unseen = 0;
    for (const DataRow &row : dal.executeUnnamed("SELECT questionId FROM userQuestions WHERE userId = 7 ORDER BY questionId").data)
        if (!model.attempts.contains(row.value("questionId").toInt())) {
            unseen = row.value("questionId").toInt();
            break;
        }
    struct Received
    {
        int questionId;
        qint64 when;
        bool correct, assisted;
    };
    // The first attempt is newer than the local ones, so it must become the latest state. The
    // other two are far older: 1000 only adds one to the correct total, and 2000 is aided and adds
    // to neither.
    QList<Received> received{{firstAnswered, now + 100000, false, false},
                             {lastAnswered, 1000, true, false},
                             {lastAnswered, 2000, false, true}};
    // Covers a question whose very first attempt comes from the service.
    if (unseen != 0)
        received.append({unseen, now + 50000, true, false});

    dal.beginTransaction();
    qint64 serverId = 500;
    // Server ids run from 501 upwards. Each attempt also goes into the model, so both sides work
    // from the same history.
    for (const Received &r : received) {
        dal.addQuestionsHistoryAsDownloadFromServer(7, r.questionId, r.correct, r.assisted, r.when, ++serverId);
        model.attempts[r.questionId].append({r.when, r.correct, r.assisted});
    }
    // Raises the expected totals below to two mock tests taken and one more passed.
    dal.addMockTestAsDownloadFromServer(7, now - 86400, 0, 0, 0, 0, true, 900);
    dal.updateMyQuestions(7, firstAnswered, true, now + 5, 0);
    model.inMyQuestions[firstAnswered] = true;
    // The question rows are recomputed from the received history first, and the learner's totals
    // after that. Both come after the last insert, or they would miss some rows.
    dal.refreshQuestionsAfterDownloadFromServer(7);
    user->refreshScoreAggregates(ctx);
    user->setDateLastSynced(DateUtils::nowTime());
    user->updateDateLastSynced(ctx);
    dal.commitTransaction();
    // The merge recounts the totals from history, so the model has to switch to the same rule
    // before the comparison.
    model.recountFromHistory();

    verifyQuestionRows(dal, 7, model);
    ExpectedTotals::verify(dal, 7, 22, model.states(), 2, passed ? 2 : 1);
    // The newer attempt from the service has replaced the local time exactly.
    QCOMPARE(questionRow(dal, 7, firstAnswered).value("whenLastAttempted").toLongLong(), now + 100000);
    QCOMPARE(dal.getQuestionsHistoryToUpload(7).size(), attempts); // received rows are never sent back
    QVERIFY(User::getByID(ctx, 7)->dateLastSynced() > 0);
}

void TestProgress::failedSaveLeavesNothing_data()
{
    QTest::addColumn<QString>("bank");
    QTest::addColumn<QString>("trigger");
    // Each trigger breaks the save at a different point. The first lets two history rows in before
    // it fails, so there is something to undo. In SQLite, RAISE(ABORT) takes back only the failing
    // statement and leaves the transaction open, so undoing the earlier writes is up to the saving
    // code.
    const QList<QPair<QString, QString>> failures{
        {"third history row",
         "CREATE TRIGGER fail BEFORE INSERT ON userQuestionsHistory WHEN (SELECT COUNT(*) FROM userQuestionsHistory) >= 2 "
         "BEGIN SELECT RAISE(ABORT, 'injected'); END"},
        {"mock-test row", "CREATE TRIGGER fail BEFORE INSERT ON userMockTests BEGIN SELECT RAISE(ABORT, 'injected'); END"},
        {"totals refresh",
         "CREATE TRIGGER fail BEFORE UPDATE OF numberOfMockTestsTaken ON users BEGIN SELECT RAISE(ABORT, 'injected'); END"},
        {"case-study stamp",
         "CREATE TRIGGER fail BEFORE UPDATE ON userCaseStudies BEGIN SELECT RAISE(ABORT, 'injected'); END"},
    };
    // Two banks and four faults give eight rows.
    for (const QString bank : {"fixture", "shipped"})
        for (const auto &failure : failures)
            QTest::addRow("%s, %s", qPrintable(bank), qPrintable(failure.first)) << bank << failure.second;
}

void TestProgress::failedSaveLeavesNothing()
{
    QFETCH(QString, bank);
    QFETCH(QString, trigger);
    TestStorage storage;
    installBank(bank, storage);
    ObjectContext ctx;
    DAL &dal = *ctx.dal;
    if (!bankHasQuestions(dal))
        QSKIP("the bank holds no questions yet");
    const UserPtr user = User::create(ctx, 7, "Amy", "amy", "a", 22);
    const QList<QuestionPtr> mockTest = composeMockTest(ctx, 7);
    // Without a case study the trigger would never fire, and no exception would come.
    if (trigger.contains("userCaseStudies") && !mockTest.last()->caseStudy())
        QSKIP("the bank has no case studies yet");
    // Needed only to call takeTest(); nothing is compared with it here.
    Model model;
    takeTest(mockTest, model, DateUtils::nowTime(), 0);
    // Installed after the learner and the test are set up, so that only the save can run into it.
    // The snapshot follows, to hold the state right before the save.
    dal.executeUnnamed(trigger);
    const QList<DataRow> before = progressSnapshot(dal);

    QVERIFY_THROWS_EXCEPTION(DatabaseError, finishTest(ctx, user, mockTest, TestMode::MOCK_TEST));
    // A transaction left open would keep the half-finished save pending and get in the way of the
    // second attempt below.
    QVERIFY(!dal.inTransaction());
    QCOMPARE(progressSnapshot(dal), before);

    // Once the fault is gone the same save goes through.
    dal.executeUnnamed("DROP TRIGGER fail");
    // The questions still hold their answers, so a failed save can be repeated without taking the
    // test again.
    finishTest(ctx, user, mockTest, TestMode::MOCK_TEST);
    QVERIFY(progressSnapshot(dal) != before);
}

// Expands to a main() with a QCoreApplication and no GUI, so this test has to be built as a
// program of its own.
QTEST_GUILESS_MAIN(TestProgress)
#include "tst_progress.moc"
