#include "Answer.h"
#include "DAL.h"
#include "DateUtils.h"
#include "ModuleTestType.h"
#include "ObjectContext.h"
#include "ProgressFixture.h"
#include "Question.h"
#include "StudyBank.h"
#include "TestParameters.h"
#include "TestSupport.h"
#include "TestType.h"
#include "User.h"

#include <QSignalSpy>
#include <QtTest>

using QuestionPtr = std::shared_ptr<Question>;

namespace {

// A question held in memory with `correct` of its four answers right.
QuestionPtr memoryQuestion(int id, int correct = 1)
{
    auto q = Question::readFromDataRow({{"id", id}});
    AnswerList answers;
    for (int k = 1; k <= 4; ++k)
        answers << Answer::readFromDataRow({{"id", id * 10 + k}, {"isCorrect", k <= correct}});
    q->setAnswers(answers);
    return q;
}

// One question left as the code says: C correct, W wrong, P part of two answers, N never shown
// (no answers), R revealed, 5 fifty-fifty then correct; a leading 2 gives it two right answers;
// a trailing f flags it, m puts it in My Questions.
QuestionPtr leftAs(ObjectContext &ctx, int id, QString code)
{
    const bool two = code.startsWith('2');
    if (two)
        code.remove(0, 1);
    QuestionPtr q;
    if (code.startsWith('N'))
        q = Question::readFromDataRow({{"id", id}});
    else
        q = memoryQuestion(id, two ? 2 : 1);
    switch (code.at(0).toLatin1()) {
    case 'C': StudyBank::answer(ctx, *q, StudyBank::Answering::Correctly); break;
    case 'W': StudyBank::answer(ctx, *q, StudyBank::Answering::Wrongly); break;
    case 'P': StudyBank::answer(ctx, *q, StudyBank::Answering::Partly); break;
    case 'R': q->disableAllOfTheIncorrectAnswers(); break;
    case '5':
        q->disableHalfOfTheIncorrectAnswers();
        StudyBank::answer(ctx, *q, StudyBank::Answering::Correctly);
        break;
    default: break;
    }
    q->isFlaggedForReview = code.contains('f');
    q->setIsInMyQuestionsList(code.contains('m'));
    return q;
}

QList<QuestionPtr> run(ObjectContext &ctx, const QStringList &codes)
{
    QList<QuestionPtr> list;
    for (int i = 0; i < codes.size(); ++i)
        list << leftAs(ctx, 1000 + i, codes.at(i));
    return list;
}

QStringList repeated(const QString &code, int n)
{
    QStringList list;
    for (int i = 0; i < n; ++i)
        list << code;
    return list;
}

QVariantMap userQuestion(DAL &dal, int userId, int questionId)
{
    return dal.executeUnnamed("SELECT * FROM userQuestions WHERE userId = @u AND questionId = @q",
                              {{"@u", userId}, {"@q", questionId}})
        .data.value(0);
}

QList<int> ids(const QList<QuestionPtr> &list)
{
    QList<int> result;
    for (const auto &q : list)
        result << q->id();
    return result;
}

} // namespace

class TestTestRun : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void scoring_data();
    void scoring();
    void questionWithoutACorrectAnswerIsNeverComplete();
    void reviewFilters();
    void moduleTestTypeAnnouncesRealChanges();

    void saveScores_data();
    void saveScores();
    void saveScoresLeavesTheTransactionToItsCaller();
    void myQuestionsOffers();
    void failedOfferPutsTheMarksBack();

private:
    std::unique_ptr<TestStorage> storage;
    std::unique_ptr<ObjectContext> ctx;
    std::shared_ptr<User> user;
    static constexpr int USER_ID = 501;
    // A run over the given bank questions, their answers loaded, as a screen starts it.
    std::shared_ptr<TestParameters> bankRun(const QString &mode, const QList<int> &questionIds);
};

void TestTestRun::init()
{
    storage = std::make_unique<TestStorage>();
    StudyBank::install(*storage);
    ctx = std::make_unique<ObjectContext>();
    User::create(*ctx, USER_ID, "Pat", "pat", "secret", StudyBank::TEST_TYPE_ID);
    user = User::getByID(*ctx, USER_ID);
    QVERIFY(user);
}

void TestTestRun::cleanup()
{
    user.reset();
    ctx.reset();
    storage.reset();
}

std::shared_ptr<TestParameters> TestTestRun::bankRun(const QString &mode, const QList<int> &questionIds)
{
    auto p = std::make_shared<TestParameters>();
    p->user = user;
    p->testType = TestType::getByID(*ctx, StudyBank::TEST_TYPE_ID);
    p->mode = mode;
    for (int id : questionIds)
        p->questionsFullList << StudyBank::question(*ctx, id, USER_ID);
    p->questions = p->questionsFullList;
    p->questionIndex = 0;
    return p;
}

void TestTestRun::scoring_data()
{
    QTest::addColumn<QStringList>("codes");
    // questions, aided, fully, not fully, flagged, correct, correct in My Questions, incorrect
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<double>("percent");

    QTest::newRow("correct") << QStringList{"C"} << QList<int>{1, 0, 1, 0, 0, 1, 0, 0} << 100.0;
    QTest::newRow("wrong") << QStringList{"W"} << QList<int>{1, 0, 1, 0, 0, 0, 0, 1} << 0.0;
    QTest::newRow("two answers, both right") << QStringList{"2C"} << QList<int>{1, 0, 1, 0, 0, 1, 0, 0} << 100.0;
    QTest::newRow("two answers, one wrong") << QStringList{"2W"} << QList<int>{1, 0, 1, 0, 0, 0, 0, 1} << 0.0;
    QTest::newRow("incomplete: one of two") << QStringList{"2P"} << QList<int>{1, 0, 0, 1, 0, 0, 0, 0} << 0.0;
    QTest::newRow("never shown") << QStringList{"N"} << QList<int>{1, 0, 0, 1, 0, 0, 0, 0} << 0.0;
    QTest::newRow("revealed is aided, not answered") << QStringList{"R"} << QList<int>{1, 1, 0, 1, 0, 0, 0, 0} << 0.0;
    QTest::newRow("fifty-fifty then right is aided") << QStringList{"5C"} << QList<int>{1, 1, 0, 1, 0, 0, 0, 0} << 0.0;
    QTest::newRow("flagged counts in its category too")
        << QStringList{"Wf", "Cf", "Nf", "Rf"} << QList<int>{4, 1, 2, 2, 4, 1, 0, 1} << 25.0;
    QTest::newRow("correct and in My Questions")
        << QStringList{"Cm", "C", "Wm", "Rm"} << QList<int>{4, 1, 3, 1, 0, 2, 1, 1} << 50.0;
    QTest::newRow("23 of 40") << repeated("C", 23) + repeated("W", 17) << QList<int>{40, 0, 40, 0, 0, 23, 0, 17}
                              << 23.0 / 40.0 * 100.0;
    QTest::newRow("no questions") << QStringList{} << QList<int>{0, 0, 0, 0, 0, 0, 0, 0} << 0.0;
}

void TestTestRun::scoring()
{
    QFETCH(QStringList, codes);
    QFETCH(QList<int>, counts);
    QFETCH(double, percent);

    TestParameters p;
    p.questionsFullList = run(*ctx, codes);
    // Scoring runs over the full list whatever is being worked through.
    p.questions = p.questionsFullList.mid(0, 1);
    QVERIFY(!p.scores);
    p.calculateScores();
    QVERIFY(p.scores);
    const TestScores &s = *p.scores;
    const QList<int> got{s.numberOfQuestions, s.numberOfQuestionsWhereAssistanceWasUsed,
                         s.numberOfQuestionsFullyAnswered, s.numberOfQuestionsNotFullyAnswered,
                         s.numberOfQuestionsFlaggedForReview, s.numberOfQuestionsCorrectlyAnswered,
                         s.numberOfQuestionsCorrectlyAnsweredAlsoInMyQuestions, s.numberOfQuestionsIncorrectlyAnswered};
    QCOMPARE(got, counts);
    QCOMPARE(s.percentCorrect, percent); // exact: the division comes first
    QCOMPARE(s.numberOfQuestionsFullyAnswered + s.numberOfQuestionsNotFullyAnswered, s.numberOfQuestions);
    QCOMPARE(s.numberOfQuestionsCorrectlyAnswered + s.numberOfQuestionsIncorrectlyAnswered,
             s.numberOfQuestionsFullyAnswered);
    if (QByteArray(QTest::currentDataTag()) == "23 of 40") {
        QVERIFY(s.percentCorrect < 57.5);
        QVERIFY(qFuzzyCompare(s.percentCorrect, 57.5));
    }

    // A new record each time: a screen holding the old one keeps what it showed.
    const auto first = p.scores;
    p.calculateScores();
    QVERIFY(p.scores != first);
}

// A bank row with no correct answer cannot be answered: left untouched it must not count as
// a correct answer (nor raise the totals or a mock-test pass), and no selection completes it.
void TestTestRun::questionWithoutACorrectAnswerIsNeverComplete()
{
    const QuestionPtr untouched = memoryQuestion(1, 0);
    const QuestionPtr oneSelected = memoryQuestion(2, 0);
    oneSelected->answers().first()->setIsSelected(true);
    const QuestionPtr revealed = memoryQuestion(3, 0);
    revealed->disableAllOfTheIncorrectAnswers();
    for (const QuestionPtr &q : {untouched, oneSelected, revealed}) {
        q->checkAnswers();
        QVERIFY2(!q->isComplete && !q->isAnsweredCorrectly, qPrintable(QString::number(q->id())));
    }
    TestParameters p;
    p.questionsFullList = {untouched, oneSelected, revealed};
    p.questions = p.questionsFullList;
    p.calculateScores();
    QCOMPARE(p.scores->numberOfQuestionsFullyAnswered, 0);
    QCOMPARE(p.scores->numberOfQuestionsCorrectlyAnswered, 0);
    QCOMPARE(p.scores->numberOfQuestionsNotFullyAnswered, 3);
    QCOMPARE(p.scores->percentCorrect, 0.0);
}

void TestTestRun::reviewFilters()
{
    TestParameters p;
    p.questionsFullList = run(*ctx, {"C", "Wf", "N", "Rf", "2P", "5C", "W"});
    p.questions = p.questionsFullList;
    p.questionIndex = 4;
    p.calculateScores();

    p.switchToQuestionsFlaggedForReview();
    QCOMPARE(ids(p.questions), (QList<int>{1001, 1003}));
    QCOMPARE(ids(p.questionsFilteredList), ids(p.questions));
    QCOMPARE(p.questionIndex, 0);
    QCOMPARE(p.questions.first(), p.questionsFullList.at(1)); // the same objects

    p.switchToQuestionsIncomplete();
    QCOMPARE(ids(p.questions), (QList<int>{1002, 1003, 1004, 1005}));

    p.switchToQuestionsIncorrectlyAnswered();
    QCOMPARE(ids(p.questions), (QList<int>{1001, 1003, 1005, 1006}));

    p.questionIndex = 2;
    p.switchToQuestionsFullList();
    QCOMPARE(ids(p.questions), ids(p.questionsFullList));
    QCOMPARE(p.questionIndex, 0);
    QCOMPARE(ids(p.questionsFilteredList), (QList<int>{1001, 1003, 1005, 1006}));

    TestParameters none;
    none.questionsFullList = run(*ctx, {"C", "W"});
    none.calculateScores();
    none.switchToQuestionsFlaggedForReview();
    QVERIFY(none.questions.isEmpty());
    QCOMPARE(none.questionIndex, 0);
}

void TestTestRun::moduleTestTypeAnnouncesRealChanges()
{
    ModuleTestType row;
    QCOMPARE(row.testMode(), TestMode::NOT_SELECTED);
    QCOMPARE(TestMode::MODULE_MY_QUESTIONS_TEST, QString("MODULE_MY_QUESTIONS_TEST"));
    ModuleTestType full(TestMode::MODULE_TEST, "Full Test", 7, true, false, true, false, true);
    QCOMPARE(full.numberOfQuestions(), 7);
    QVERIFY(full.includesQuestionsUnseen() && !full.includesQuestionsNotScoredAsUsedHelpFeature()
            && full.includesQuestionsIncorrectlyAnswered() && !full.includesQuestionsCorrectlyAnswered()
            && full.includesQuestionsInMyQuestionsList());

    QSignalSpy spy(&full, &ModuleTestType::propertyChange);
    full.setNumberOfQuestions(7);
    full.setText("Full Test");
    QCOMPARE(spy.size(), 0);
    full.setNumberOfQuestions(3);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.first().at(0).toString(), QString("numberOfQuestions"));
    QCOMPARE(spy.first().at(1).toInt(), 7);
    QCOMPARE(spy.first().at(2).toInt(), 3);
}

void TestTestRun::saveScores_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<int>("unanswered");

    QTest::newRow("practice") << TestMode::MODULE_TEST << 3 << 2 << 2;
    QTest::newRow("mock, pass mark reached") << TestMode::MOCK_TEST << 7 << 1 << 2;
    QTest::newRow("mock, one short") << TestMode::MOCK_TEST << 6 << 2 << 2;
    QTest::newRow("mock, all answered") << TestMode::MOCK_TEST << 7 << 3 << 0;
}

void TestTestRun::saveScores()
{
    QFETCH(QString, mode);
    QFETCH(int, correct);
    QFETCH(int, wrong);
    QFETCH(int, unanswered);
    const bool mock = mode == TestMode::MOCK_TEST;
    DAL &dal = *ctx->dal;

    // A practice run on module 11; a mock run as the Mock Tests tab draws it, case study included.
    std::shared_ptr<TestParameters> p;
    if (mock) {
        p = bankRun(mode, {});
        p->questionsFullList = Question::getForMockTestWithTopicWeights(*ctx, StudyBank::TEST_TYPE_ID, USER_ID);
        p->questions = p->questionsFullList;
        QCOMPARE(p->questionsFullList.size(), StudyBank::MOCK_TEST_QUESTION_COUNT);
        QVERIFY(p->questionsFullList.last()->caseStudy());
    } else {
        p = bankRun(mode, {1101, 1102, 1103, 1104, 1105, 1106, 1107});
    }
    QCOMPARE(correct + wrong + unanswered, int(p->questionsFullList.size()));

    // The first questions right, then wrong (one of them revealed in a practice run), the rest
    // left alone; the last, untouched, has its My Questions mark toggled on. A mock test may
    // hold a question twice (drawn by topic and again for the case study): each complete copy
    // is one attempt, the last one written is the stored state.
    struct Expected
    {
        ExpectedTotals::QuestionState state;
        int correct = 0;
        int incorrect = 0;
    };
    QHash<int, Expected> expected;
    const QList<QuestionPtr> &list = p->questionsFullList;
    for (int i = 0; i < list.size(); ++i) {
        Question &q = *list.at(i);
        Expected &e = expected[q.id()];
        if (i < correct) {
            StudyBank::answer(*ctx, q, StudyBank::Answering::Correctly);
            e.state = {true, true, false, e.state.inMyQuestions};
            e.correct += 1;
        } else if (i < correct + wrong) {
            const bool revealed = !mock && i == correct;
            if (revealed)
                q.disableAllOfTheIncorrectAnswers();
            else
                StudyBank::answer(*ctx, q, StudyBank::Answering::Wrongly);
            e.state = {true, false, revealed, e.state.inMyQuestions};
            e.incorrect += 1;
        } else if (i == list.size() - 1) {
            q.setIsInMyQuestionsList(true);
            q.hasInMyQuestionsListBeenToggled = true;
            e.state.inMyQuestions = true;
        }
    }
    QHash<int, ExpectedTotals::QuestionState> states;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        states.insert(it.key(), it.value().state);

    p->calculateScores();
    const qint32 before = DateUtils::nowTime();
    DALTransaction transaction(dal);
    p->saveScores(*ctx);
    transaction.commit();
    const qint32 after = DateUtils::nowTime();

    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const int id = it.key();
        const Expected &e = it.value();
        const QVariantMap row = userQuestion(dal, USER_ID, id);
        const auto history = dal.executeUnnamed("SELECT * FROM userQuestionsHistory WHERE userId = @u AND questionId = @q ORDER BY id",
                                                {{"@u", USER_ID}, {"@q", id}})
                                 .data;
        const QString what = QString("question %1").arg(id);
        if (!e.state.seen) {
            QVERIFY2(row.value("hasBeenSeen").toInt() == 0 && row.value("whenLastAttempted").toInt() == 0, qPrintable(what));
            QVERIFY2(history.isEmpty(), qPrintable(what));
            continue;
        }
        QCOMPARE(row.value("hasBeenSeen").toInt(), 1);
        QCOMPARE(row.value("lastAnswerWasCorrect").toBool(), e.state.correct);
        QCOMPARE(row.value("lastAttemptWasAssisted").toBool(), e.state.assisted);
        QCOMPARE(row.value("numTimesAnsweredCorrectly").toInt(), e.correct);
        QCOMPARE(row.value("numTimesAnsweredIncorrectly").toInt(), e.incorrect);
        QVERIFY(row.value("whenLastAttempted").toInt() >= before && row.value("whenLastAttempted").toInt() <= after);
        QCOMPARE(history.size(), e.correct + e.incorrect);
        QCOMPARE(history.last().value("isCorrect").toBool(), e.state.correct);
        QCOMPARE(history.last().value("wasAssisted").toBool(), e.state.assisted);
        QCOMPARE(history.last().value("whenLastAttempted"), row.value("whenLastAttempted"));
        QCOMPARE(history.last().value("wasCreatedLocally").toInt(), 1);
        QCOMPARE(history.last().value("hasBeenUploaded").toInt(), 0);
    }
    if (unanswered > 0) {
        const QVariantMap toggled = userQuestion(dal, USER_ID, list.last()->id());
        QCOMPARE(toggled.value("isInMyQuestionsList").toInt(), 1);
        QVERIFY(toggled.value("dateAddedToMyQuestionsList").toInt() >= before);
    }

    const auto mockRows = dal.executeUnnamed("SELECT * FROM userMockTests WHERE userId = @u", {{"@u", USER_ID}}).data;
    const bool passed = correct >= StudyBank::MOCK_TEST_PASS_COUNT;
    if (mock) {
        QCOMPARE(mockRows.size(), 1);
        const QVariantMap m = mockRows.first();
        QVERIFY(m.value("dateTaken").toInt() >= before && m.value("dateTaken").toInt() <= after);
        QCOMPARE(m.value("numberOfQuestionsInMockTest").toInt(), int(list.size()));
        QCOMPARE(m.value("numberOfQuestionsCorrectlyAnswered").toInt(), correct);
        QCOMPARE(m.value("numberOfQuestionsIncorrectlyAnswered").toInt(), wrong);
        QCOMPARE(m.value("numberOfQuestionsNotAnswered").toInt(), unanswered);
        QCOMPARE(m.value("isPassed").toBool(), passed);
        QCOMPARE(m.value("wasCreatedLocally").toInt(), 1);
        QCOMPARE(m.value("serverId").toInt(), -1);
    } else {
        QVERIFY(mockRows.isEmpty());
    }
    ExpectedTotals::verify(dal, USER_ID, StudyBank::TEST_TYPE_ID, states, mock ? 1 : 0, mock && passed ? 1 : 0);
}

void TestTestRun::saveScoresLeavesTheTransactionToItsCaller()
{
    auto p = bankRun(TestMode::MOCK_TEST, {1101, 1102});
    StudyBank::answer(*ctx, *p->questionsFullList.first(), StudyBank::Answering::Correctly);
    p->calculateScores();
    DAL &dal = *ctx->dal;
    dal.beginTransaction(); // one level only: a transaction of its own would fail here
    p->saveScores(*ctx);
    dal.rollbackTransaction();
    QCOMPARE(dal.executeUnnamed("SELECT COUNT(*) AS n FROM userQuestionsHistory").data.first().value("n").toInt(), 0);
    QCOMPARE(dal.executeUnnamed("SELECT COUNT(*) AS n FROM userMockTests").data.first().value("n").toInt(), 0);
    QCOMPARE(userQuestion(dal, USER_ID, 1101).value("hasBeenSeen").toInt(), 0);
}

void TestTestRun::myQuestionsOffers()
{
    DAL &dal = *ctx->dal;
    // Already in My Questions: 1103 (will be answered right), 1104 (wrong), 1107 (right).
    for (int id : {1103, 1104, 1107})
        dal.updateQuestionIsInMyQuestionsList(USER_ID, id, true, 1000);
    auto p = bankRun(TestMode::MODULE_TEST, {1101, 1102, 1103, 1104, 1105, 1106, 1107});
    const QList<QuestionPtr> &q = p->questionsFullList;
    StudyBank::answer(*ctx, *q[0], StudyBank::Answering::Correctly); // right, not in the list
    StudyBank::answer(*ctx, *q[1], StudyBank::Answering::Wrongly);
    StudyBank::answer(*ctx, *q[2], StudyBank::Answering::Correctly);
    StudyBank::answer(*ctx, *q[3], StudyBank::Answering::Wrongly);
    q[4]->disableAllOfTheIncorrectAnswers();                          // revealed
    q[5]->disableHalfOfTheIncorrectAnswers();                         // aided, left incomplete
    StudyBank::answer(*ctx, *q[6], StudyBank::Answering::Correctly);
    p->calculateScores();

    // Remove first, as the combined offer does: only the right answers that are in the list.
    DALTransaction removing(dal);
    const MyQuestionsMarks removed = p->removeFromMyQuestions(*ctx);
    removing.commit();
    QVERIFY(!removed.isEmpty());
    QVERIFY(!q[2]->isInMyQuestionsList() && !q[6]->isInMyQuestionsList() && q[3]->isInMyQuestionsList());
    QCOMPARE(userQuestion(dal, USER_ID, 1103).value("isInMyQuestionsList").toInt(), 0);
    QVERIFY(userQuestion(dal, USER_ID, 1103).value("dateRemovedFromMyQuestionsList").toInt() > 1000);
    QCOMPARE(userQuestion(dal, USER_ID, 1101).value("dateRemovedFromMyQuestionsList").toInt(), 0); // untouched
    QCOMPARE(userQuestion(dal, USER_ID, 1104).value("isInMyQuestionsList").toInt(), 1);

    // Add: wrong (1102, and 1104 again with a new date) and aided (1105 revealed, 1106 incomplete).
    DALTransaction adding(dal);
    p->addToMyQuestions(*ctx);
    adding.commit();
    for (int id : {1102, 1104, 1105, 1106}) {
        QCOMPARE(userQuestion(dal, USER_ID, id).value("isInMyQuestionsList").toInt(), 1);
        QVERIFY(userQuestion(dal, USER_ID, id).value("dateAddedToMyQuestionsList").toInt() > 1000);
    }
    for (int id : {1101, 1103, 1107})
        QCOMPARE(userQuestion(dal, USER_ID, id).value("isInMyQuestionsList").toInt(), 0);

    // Every complete question right and no aid: nothing to add, nothing written.
    auto clean = bankRun(TestMode::MODULE_TEST, {1201, 1202});
    StudyBank::answer(*ctx, *clean->questionsFullList[0], StudyBank::Answering::Correctly);
    clean->calculateScores();
    QVERIFY(clean->addToMyQuestions(*ctx).isEmpty());
    QCOMPARE(userQuestion(dal, USER_ID, 1201).value("dateAddedToMyQuestionsList").toInt(), 0);
    QCOMPARE(userQuestion(dal, USER_ID, 1202).value("dateAddedToMyQuestionsList").toInt(), 0);
}

void TestTestRun::failedOfferPutsTheMarksBack()
{
    DAL &dal = *ctx->dal;
    for (int id : {1101, 1102})
        dal.updateQuestionIsInMyQuestionsList(USER_ID, id, true, 1000);
    auto p = bankRun(TestMode::MODULE_TEST, {1101, 1102, 1103, 1104});
    const QList<QuestionPtr> &q = p->questionsFullList;
    StudyBank::answer(*ctx, *q[0], StudyBank::Answering::Correctly);
    StudyBank::answer(*ctx, *q[1], StudyBank::Answering::Correctly);
    StudyBank::answer(*ctx, *q[2], StudyBank::Answering::Wrongly);
    StudyBank::answer(*ctx, *q[3], StudyBank::Answering::Wrongly);
    q[3]->hasInMyQuestionsListBeenToggled = true;
    p->calculateScores();
    auto marks = [&] {
        QList<bool> m;
        for (const auto &question : q)
            m << question->isInMyQuestionsList() << question->hasInMyQuestionsListBeenToggled;
        return m;
    };
    const QList<bool> start = marks();

    // The combined offer: remove succeeds, add fails on its second write.
    dal.executeUnnamed("CREATE TEMP TRIGGER failing BEFORE UPDATE ON userQuestions "
                       "WHEN NEW.questionId = 1104 AND NEW.isInMyQuestionsList = 1 BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    dal.beginTransaction();
    MyQuestionsMarks removed;
    try {
        removed = p->removeFromMyQuestions(*ctx);
        p->addToMyQuestions(*ctx);
        QFAIL("the add should have raised");
    } catch (const DatabaseError &e) {
        QVERIFY(QString(e.what()).contains("disk full"));
        dal.rollbackTransaction();
        // The add put its own marks back; the caller puts back the remove's.
        QVERIFY(q[2]->isInMyQuestionsList() == false && q[3]->isInMyQuestionsList() == false);
        removed.restore();
    }
    QCOMPARE(marks(), start);
    QCOMPARE(userQuestion(dal, USER_ID, 1101).value("isInMyQuestionsList").toInt(), 1);

    // The retry takes the very same questions and stores them.
    dal.executeUnnamed("DROP TRIGGER failing");
    DALTransaction retry(dal);
    p->removeFromMyQuestions(*ctx);
    p->addToMyQuestions(*ctx);
    retry.commit();
    QCOMPARE(userQuestion(dal, USER_ID, 1101).value("isInMyQuestionsList").toInt(), 0);
    QCOMPARE(userQuestion(dal, USER_ID, 1102).value("isInMyQuestionsList").toInt(), 0);
    QCOMPARE(userQuestion(dal, USER_ID, 1103).value("isInMyQuestionsList").toInt(), 1);
    QCOMPARE(userQuestion(dal, USER_ID, 1104).value("isInMyQuestionsList").toInt(), 1);
}

QTEST_GUILESS_MAIN(TestTestRun)
#include "tst_testrun.moc"
