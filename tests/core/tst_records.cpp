#include "Answer.h"
#include "CaseStudy.h"
#include "Module.h"
#include "ObjectContext.h"
#include "Question.h"
#include "RandomPermutation.h"
#include "TestSupport.h"
#include "TestType.h"
#include "Topic.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

// Two test types; test type 22 has topics "Alpha" (id 5) and "Zulu" (id 1) for learner 1, and
// "Mike" (id 3), which only learner 2 has a row for. Topic 5's modules are listed by sequence
// number against their names, and module 53 has no row for learner 1.
static const char *FIXTURE = R"SQL(
INSERT INTO testTypes (id, alias, name, questionCount, moduleCount, topicCount, mockTestQuestionCount,
                       mockTestCorrectQuestionsToPassCount, mockTestDurationSeconds, hasCaseStudies)
VALUES (22, 'LORRY', 'LGV', 50, 3, 2, 100, 85, 6900, 1), (3, 'CAR', 'Car', 10, 1, 1, 50, 43, 3420, 0);
INSERT INTO topics (id, testTypeId, name, covers, iconFilename, questionCount, moduleCount, mockTestQuestionCount,
                    mockTestCorrectQuestionCount) VALUES
 (5, 22, 'Alpha', 'alpha covers', 'alpha.png', 20, 3, 3, 2),
 (1, 22, 'Zulu', 'zulu covers', 'zulu.png', 30, 1, 4, 3),
 (3, 22, 'Mike', 'mike covers', 'mike.png', 0, 0, 2, 1),
 (7, 3, 'Car topic', '', '', 10, 1, 5, 4);
INSERT INTO userTopics (userId, topicId, numberOfQuestionsCorrectlyAnswered, numberOfQuestionsIncorrectlyAnswered,
                        numberOfQuestionsIncorrectlyAnsweredOrWasAssisted, numberOfQuestionsNeverSeen,
                        numberOfQuestionsInMyQuestionsList) VALUES
 (1, 5, 4, 3, 5, 11, 2), (1, 1, 0, 0, 0, 30, 0), (1, 7, 1, 1, 1, 1, 1), (2, 3, 0, 0, 0, 0, 0);
INSERT INTO modules (id, topicId, name, questionCount, sequenceNumber) VALUES
 (51, 5, 'Zeta', 10, 1), (52, 5, 'Beta', 0, 2), (54, 5, 'Alpha module', 5, 3), (53, 5, 'Hidden', 5, 4),
 (11, 1, 'Only', 30, 1);
INSERT INTO userModules (userId, moduleId, numberOfQuestionsCorrectlyAnswered, numberOfQuestionsIncorrectlyAnswered,
                         numberOfQuestionsIncorrectlyAnsweredOrWasAssisted, numberOfQuestionsNeverSeen,
                         numberOfQuestionsInMyQuestionsList) VALUES
 (1, 51, 3, 2, 4, 10, 1), (1, 52, 0, 0, 0, 0, 0), (1, 54, 1, 1, 1, 5, 1), (1, 11, 0, 0, 0, 30, 0), (2, 53, 0, 0, 0, 5, 0);
INSERT INTO answers (id, questionId, text, image, isCorrect) VALUES
 (901, 90, 'Yes', 'yes.png', 1), (902, 90, 'No', '', 0), (903, 90, 'Maybe', '', 0);
INSERT INTO caseStudies (id, testTypeId, text, sequenceNumber) VALUES
 (300, 22, 'Third', 3), (100, 22, 'First', 1), (200, 22, 'Second', 2);
INSERT INTO userCaseStudies (userId, caseStudyId, dateLastSeen) VALUES (1, 100, 0), (1, 200, 0), (1, 300, 0);
)SQL";

class TestRecords : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void testTypes();
    void topicsOfATestTypeForALearner();
    void constructedTopic();
    void topicStoresOnlyItsItemIndex();
    void modulesOfATopicForALearner();
    void allModulesSummary();
    void allModulesSummaryOfNothing();
    void modulePropertyChange_data();
    void modulePropertyChange();

    void answersOfAQuestion();
    void fiftyFifty_data();
    void fiftyFifty();
    void reveal();
    void checkAnswers_data();
    void checkAnswers();
    void settingAnswers();
    void permutationsAreUniform();

    void caseStudiesTakeTheirTurns();

private:
    std::unique_ptr<TestStorage> storage;
    std::unique_ptr<ObjectContext> ctx;
};

void TestRecords::initTestCase()
{
    storage = std::make_unique<TestStorage>();
    TestSupport::buildDatabase(storage->workingDatabase(), QString::fromUtf8(FIXTURE));
    ctx = std::make_unique<ObjectContext>();
}

void TestRecords::cleanupTestCase()
{
    ctx.reset();
    storage.reset();
}

void TestRecords::testTypes()
{
    const auto all = TestType::getAll(*ctx);
    QCOMPARE(all.size(), 2);
    QCOMPARE(all.at(0)->name(), QString("Car"));
    QCOMPARE(all.at(1)->name(), QString("LGV"));

    const auto lgv = TestType::getByID(*ctx, 22);
    QVERIFY(lgv);
    QCOMPARE(lgv->questionCount(), 50);
    QCOMPARE(lgv->topicCount(), 2);
    QCOMPARE(lgv->mockTestCorrectQuestionsToPassCount(), 85);
    QCOMPARE(lgv->mockTestDurationSeconds(), 6900);
    QVERIFY(lgv->hasCaseStudies());
    QCOMPARE(lgv->toString(), QString("22 LGV"));
    QVERIFY(!TestType::getByID(*ctx, 3)->hasCaseStudies());
    QVERIFY(!TestType::getByID(*ctx, 99));
}

void TestRecords::topicsOfATestTypeForALearner()
{
    const auto topics = Topic::getTopicsByTestType(*ctx, 22, 1);
    QCOMPARE(topics.size(), 2); // "Mike" has no row for learner 1; "Car topic" is another test type
    QCOMPARE(topics.at(0)->name(), QString("Alpha"));
    QCOMPARE(topics.at(0)->itemIndex(), 0);
    QCOMPARE(topics.at(1)->name(), QString("Zulu"));
    QCOMPARE(topics.at(1)->itemIndex(), 1);

    const auto &alpha = topics.at(0);
    QCOMPARE(alpha->id(), 5);
    QCOMPARE(alpha->testTypeId(), 22);
    QCOMPARE(alpha->covers(), QString("alpha covers"));
    QCOMPARE(alpha->iconFilename(), QString("alpha.png"));
    QCOMPARE(alpha->questionCount(), 20);
    QCOMPARE(alpha->moduleCount(), 3);
    QCOMPARE(alpha->mockTestQuestionCount(), 3);
    QCOMPARE(alpha->mockTestCorrectQuestionCount(), 2);
    QCOMPARE(alpha->numberOfQuestionsCorrectlyAnswered(), 4);
    QCOMPARE(alpha->numberOfQuestionsIncorrectlyAnswered(), 3);
    QCOMPARE(alpha->numberOfQuestionsIncorrectlyAnsweredOrWasAssisted(), 5);
    QCOMPARE(alpha->numberOfQuestionsNeverSeen(), 11);
    QCOMPARE(alpha->numberOfQuestionsInMyQuestionsList(), 2);
    QCOMPARE(alpha->toString(), QString("5 Alpha"));

    const auto learner2 = Topic::getTopicsByTestType(*ctx, 22, 2);
    QCOMPARE(learner2.size(), 1);
    QCOMPARE(learner2.at(0)->name(), QString("Mike"));
    QVERIFY(Topic::getTopicsByTestType(*ctx, 22, 9).isEmpty());
}

void TestRecords::constructedTopic()
{
    const Topic struggling(Topic::TOPIC_ID_STRUGGLING_QUESTIONS, "Struggling Questions");
    QCOMPARE(struggling.id(), -1);
    QCOMPARE(struggling.name(), QString("Struggling Questions"));
    QCOMPARE(struggling.covers(), QString());
    QCOMPARE(struggling.questionCount(), 0);
    QCOMPARE(struggling.numberOfQuestionsNeverSeen(), 0);
    QCOMPARE(struggling.itemIndex(), 0);
    QCOMPARE(struggling.mockTestQuestionCount(), 0);
    QCOMPARE(struggling.data.size(), 10);

    const Topic mine(Topic::TOPIC_ID_MY_QUESTIONS, "My Questions", "Yours", 9, 1, 2, 3, 4, 5, 6);
    QCOMPARE(mine.id(), -2);
    QCOMPARE(mine.covers(), QString("Yours"));
    QCOMPARE(mine.questionCount(), 9);
    QCOMPARE(mine.numberOfQuestionsCorrectlyAnswered(), 1);
    QCOMPARE(mine.numberOfQuestionsIncorrectlyAnswered(), 2);
    QCOMPARE(mine.numberOfQuestionsIncorrectlyAnsweredOrWasAssisted(), 3);
    QCOMPARE(mine.numberOfQuestionsNeverSeen(), 4);
    QCOMPARE(mine.numberOfQuestionsInMyQuestionsList(), 5);
    QCOMPARE(mine.itemIndex(), 6);
}

void TestRecords::topicStoresOnlyItsItemIndex()
{
    Topic topic(5, "Alpha", "", 20);
    QSignalSpy spy(&topic, &Topic::propertyChange);

    topic.setName("Other");
    QCOMPARE(topic.name(), QString("Alpha"));
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QString("name"));
    QCOMPARE(spy.at(0).at(1).toString(), QString("Alpha"));
    QCOMPARE(spy.at(0).at(2).toString(), QString("Other"));

    topic.setQuestionCount(20);
    topic.setName("Alpha");
    QCOMPARE(spy.size(), 1);

    topic.setItemIndex(4);
    QCOMPARE(topic.itemIndex(), 4);
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(1).at(1).toInt(), 0);
    QCOMPARE(spy.at(1).at(2).toInt(), 4);
    topic.setItemIndex(4);
    QCOMPARE(spy.size(), 2);
}

void TestRecords::modulesOfATopicForALearner()
{
    const auto modules = Module::getByTopic(*ctx, 5, 1);
    QStringList names;
    for (const auto &m : modules)
        names << m->name();
    QCOMPARE(names, QStringList({"Zeta", "Beta", "Alpha module"})); // by sequence, without "Hidden"
    QCOMPARE(modules.at(0)->numberOfQuestionsIncorrectlyAnsweredOrWasAssisted(), 4);
    QCOMPARE(modules.at(0)->data.value("sequenceNumber").toInt(), 1);

    const auto zeta = Module::getByID(*ctx, 51, 1);
    QVERIFY(zeta);
    QCOMPARE(zeta->topicId(), 5);
    QCOMPARE(zeta->questionCount(), 10);
    QCOMPARE(zeta->numberOfQuestionsCorrectlyAnswered(), 3);
    QCOMPARE(zeta->numberOfQuestionsIncorrectlyAnswered(), 2);
    QCOMPARE(zeta->numberOfQuestionsNeverSeen(), 10);
    QCOMPARE(zeta->numberOfQuestionsInMyQuestionsList(), 1);
    QVERIFY(!Module::getByID(*ctx, 53, 1));
    QVERIFY(Module::getByID(*ctx, 53, 2));
    QVERIFY(Module::getByTopic(*ctx, 5, 9).isEmpty());
}

void TestRecords::allModulesSummary()
{
    // Never seen 10, 0 and 5.
    const auto summary = Module::getSummaryByTopicID(*ctx, 5, 1);
    QCOMPARE(summary->id(), -1);
    QCOMPARE(summary->name(), QString("All modules"));
    QCOMPARE(summary->topicId(), 5);
    QCOMPARE(summary->questionCount(), 15);
    QCOMPARE(summary->numberOfQuestionsCorrectlyAnswered(), 4);
    QCOMPARE(summary->numberOfQuestionsIncorrectlyAnswered(), 3);
    QCOMPARE(summary->numberOfQuestionsIncorrectlyAnsweredOrWasAssisted(), 5);
    QCOMPARE(summary->numberOfQuestionsNeverSeen(), 15);
    QCOMPARE(summary->numberOfQuestionsInMyQuestionsList(), 2);

    // The topic comes from the first module of the list given.
    auto other = std::make_shared<Module>();
    other->setTopicId(8);
    other->setNumberOfQuestionsNeverSeen(2);
    const auto mixed = Module::getSummaryByModules({other, Module::getByID(*ctx, 51, 1)});
    QCOMPARE(mixed->topicId(), 8);
    QCOMPARE(mixed->numberOfQuestionsNeverSeen(), 12);
}

void TestRecords::allModulesSummaryOfNothing()
{
    const auto empty = Module::getSummaryByModules({});
    QCOMPARE(empty->id(), -1);
    QCOMPARE(empty->name(), QString("All modules"));
    QCOMPARE(empty->topicId(), 0);
    QCOMPARE(empty->questionCount(), 0);
    QCOMPARE(empty->numberOfQuestionsNeverSeen(), 0);

    // A topic without modules (or without the learner's module rows) keeps its own id.
    for (int topicId : {3, 42}) {
        const auto summary = Module::getSummaryByTopicID(*ctx, topicId, 1);
        QCOMPARE(summary->id(), -1);
        QCOMPARE(summary->topicId(), topicId);
        QCOMPARE(summary->questionCount(), 0);
        QCOMPARE(summary->numberOfQuestionsInMyQuestionsList(), 0);
    }
}

void TestRecords::modulePropertyChange_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("announced");
    // Module 51: id 51, name "Zeta", questionCount 10, never seen 10.
    QTest::newRow("same id") << "id" << QVariant(51) << false;
    QTest::newRow("new id") << "id" << QVariant(-1) << true;
    QTest::newRow("same name") << "name" << QVariant("Zeta") << false;
    QTest::newRow("new name") << "name" << QVariant("All modules") << true;
    QTest::newRow("same count") << "questionCount" << QVariant(10) << false;
    QTest::newRow("new count") << "questionCount" << QVariant(11) << true;
    QTest::newRow("new never seen") << "numberOfQuestionsNeverSeen" << QVariant(0) << true;
}

void TestRecords::modulePropertyChange()
{
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    QFETCH(bool, announced);
    const auto module = Module::getByID(*ctx, 51, 1);
    const QVariant old = module->data.value(property);
    QSignalSpy spy(module.get(), &Module::propertyChange);
    if (property == "id")
        module->setId(value.toInt());
    else if (property == "name")
        module->setName(value.toString());
    else if (property == "questionCount")
        module->setQuestionCount(value.toInt());
    else
        module->setNumberOfQuestionsNeverSeen(value.toInt());

    QCOMPARE(spy.size(), announced ? 1 : 0);
    QCOMPARE(module->data.value(property).toString(), value.toString());
    if (announced) {
        QCOMPARE(spy.at(0).at(0).toString(), property);
        QCOMPARE(spy.at(0).at(1).toString(), old.toString());
        QCOMPARE(spy.at(0).at(2).toString(), value.toString());
    }
}

void TestRecords::answersOfAQuestion()
{
    const auto answers = Answer::getByQuestionID(*ctx, 90);
    QCOMPARE(answers.size(), 3);
    int correct = 0;
    for (const auto &a : answers) {
        QCOMPARE(a->questionId(), 90);
        QVERIFY(!a->isSelected());
        QVERIFY(a->isEnabled());
        correct += a->isCorrect() ? 1 : 0;
        if (a->id() == 901) {
            QCOMPARE(a->text(), QString("Yes"));
            QCOMPARE(a->image(), QString("yes.png"));
        }
    }
    QCOMPARE(correct, 1);
    QVERIFY(Answer::getByQuestionID(*ctx, 91).isEmpty());
}

// A question whose answers are given as a pattern: 'C' a correct answer, 'I' an incorrect one.
static std::shared_ptr<Question> questionWith(const QString &pattern)
{
    auto q = Question::readFromDataRow({{"id", 1}, {"hasBeenSeen", 0}});
    AnswerList answers;
    for (int i = 0; i < pattern.size(); ++i)
        answers << Answer::readFromDataRow({{"id", i}, {"isCorrect", pattern.at(i) == 'C' ? 1 : 0}});
    if (!pattern.isEmpty())
        q->setAnswers(answers);
    return q;
}

void TestRecords::fiftyFifty_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("removed");
    QTest::newRow("4 answers, 1 correct") << "ICII" << 2;
    QTest::newRow("5 answers, 2 correct") << "CIICI" << 2;
    QTest::newRow("2 answers, 1 correct") << "IC" << 1;
    QTest::newRow("3 answers, 1 correct") << "CII" << 1;
    QTest::newRow("6 answers, 1 correct") << "IIIIIC" << 3;
    QTest::newRow("1 answer") << "C" << 0;
    QTest::newRow("no answers loaded") << "" << 0;
}

void TestRecords::fiftyFifty()
{
    QFETCH(QString, pattern);
    QFETCH(int, removed);
    QSet<int> everRemoved;
    for (int seed = 0; seed < 200; ++seed) {
        RandomPermutation::seed(seed);
        auto q = questionWith(pattern);
        for (const auto &a : q->answers())
            a->setIsSelected(true); // removal also clears a selection
        q->disableHalfOfTheIncorrectAnswers();
        QVERIFY(q->usedFiftyFifty);
        QVERIFY(q->hasBeenSeen());
        int disabled = 0;
        for (const auto &a : q->answers()) {
            if (a->isCorrect()) {
                QVERIFY(a->isEnabled());
                QVERIFY(a->isSelected());
            } else if (!a->isEnabled()) {
                QVERIFY(!a->isSelected());
                ++disabled;
                everRemoved.insert(a->id());
            } else {
                QVERIFY(a->isSelected());
            }
        }
        QCOMPARE(disabled, removed);
    }
    // Over many draws every incorrect answer is sometimes the one removed.
    const int incorrect = int(pattern.count('I'));
    QCOMPARE(int(everRemoved.size()), removed ? incorrect : 0);
}

void TestRecords::reveal()
{
    auto q = questionWith("CICI");
    q->answers().at(1)->setIsSelected(true);
    q->disableAllOfTheIncorrectAnswers();
    QVERIFY(q->usedShowAnswer);
    QVERIFY(q->hasBeenSeen());
    for (const auto &a : q->answers()) {
        QCOMPARE(a->isSelected(), a->isCorrect());
        QVERIFY(!a->isEnabled());
    }
    q->checkAnswers();
    QVERIFY(q->isComplete);
    QVERIFY(!q->isAnsweredCorrectly);
    QVERIFY(q->usedAssistance);
    QCOMPARE(q->numberOfCorrectAnswersSelected, 2);
}

void TestRecords::checkAnswers_data()
{
    QTest::addColumn<QString>("pattern");   // C correct, I incorrect
    QTest::addColumn<QString>("selection"); // x selected
    QTest::addColumn<QString>("aid");
    QTest::addColumn<bool>("seenBefore");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<bool>("correct");
    QTest::addColumn<bool>("seenAfter");
    QTest::newRow("never shown") << "" << "" << "" << false << false << false << false;
    QTest::newRow("never shown, seen before") << "" << "" << "" << true << false << false << true;
    QTest::newRow("one right") << "ICII" << ".x.." << "" << false << true << true << true;
    QTest::newRow("one wrong") << "ICII" << "x..." << "" << false << true << false << true;
    QTest::newRow("two of two right") << "CICI" << "x.x." << "" << false << true << true << true;
    QTest::newRow("two required, one right one wrong") << "CICI" << "xx.." << "" << false << true << false << true;
    QTest::newRow("two required, three selected") << "CICI" << "xxx." << "" << false << false << false << true;
    QTest::newRow("two required, one selected") << "CICI" << "x..." << "" << false << false << false << true;
    QTest::newRow("nothing selected, seen before") << "ICII" << "...." << "" << true << false << false << true;
    QTest::newRow("nothing selected, unseen") << "ICII" << "...." << "" << false << false << false << false;
    QTest::newRow("right after fifty-fifty") << "ICII" << ".x.." << "fifty" << false << true << false << true;
    QTest::newRow("fifty-fifty, nothing selected") << "ICII" << "...." << "fifty" << false << false << false << true;
}

void TestRecords::checkAnswers()
{
    QFETCH(QString, pattern);
    QFETCH(QString, selection);
    QFETCH(QString, aid);
    QFETCH(bool, seenBefore);
    QFETCH(bool, complete);
    QFETCH(bool, correct);
    QFETCH(bool, seenAfter);
    RandomPermutation::seed(7);
    auto q = questionWith(pattern);
    q->setHasBeenSeen(seenBefore);
    if (aid == "fifty") {
        // Flag the aid without touching the selection, as a console does after the aid.
        q->usedFiftyFifty = true;
    }
    for (int i = 0; i < selection.size(); ++i)
        q->answers().at(i)->setIsSelected(selection.at(i) == 'x');
    for (int run = 0; run < 2; ++run) { // judging twice gives the same verdict
        q->checkAnswers();
        QCOMPARE(q->isComplete, complete);
        QCOMPARE(q->isAnsweredCorrectly, correct);
        QCOMPARE(q->hasBeenSeen(), seenAfter);
        QCOMPARE(q->usedAssistance, !aid.isEmpty());
        QCOMPARE(q->numberOfAnswersSelected, int(selection.count('x')));
    }
}

void TestRecords::settingAnswers()
{
    auto q = questionWith("");
    QCOMPARE(q->numberOfCorrectAnswersRequired, 1);
    QSignalSpy spy(q.get(), &Question::propertyChange);

    const auto first = questionWith("CIC")->answers();
    q->setAnswers(first);
    QCOMPARE(q->numberOfCorrectAnswersRequired, 2);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QString("answers"));
    QVERIFY(spy.at(0).at(1).value<AnswerList>().isEmpty());
    QCOMPARE(spy.at(0).at(2).value<AnswerList>(), first);

    q->numberOfCorrectAnswersRequired = 5;
    q->setAnswers(first); // the same list: no recount, no announcement
    QCOMPARE(q->numberOfCorrectAnswersRequired, 5);
    QCOMPARE(spy.size(), 1);

    q->setAnswers(questionWith("II")->answers());
    QCOMPARE(q->numberOfCorrectAnswersRequired, 0);
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(1).at(1).value<AnswerList>(), first);
}

void TestRecords::permutationsAreUniform()
{
    QVERIFY(RandomPermutation::draw(0).isEmpty());
    QCOMPARE(RandomPermutation::draw(1), QList<int>{0});

    RandomPermutation::seed(42);
    const QList<int> a = RandomPermutation::draw(20);
    RandomPermutation::seed(42);
    QCOMPARE(RandomPermutation::draw(20), a);
    QList<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 20; ++i)
        QCOMPARE(sorted.at(i), i);

    // All 24 orders of four items, each near 1000 of 24000 draws (a biased shuffle, such as
    // swapping with any position, misses these bounds by far).
    QHash<QList<int>, int> seen;
    for (int i = 0; i < 24000; ++i)
        ++seen[RandomPermutation::draw(4)];
    QCOMPARE(seen.size(), 24);
    for (auto it = seen.cbegin(); it != seen.cend(); ++it)
        QVERIFY2(it.value() > 850 && it.value() < 1150, qPrintable(QString::number(it.value())));
}

void TestRecords::caseStudiesTakeTheirTurns()
{
    DAL &dal = *ctx->dal;
    auto stamp = [&](int caseStudyId, int when) {
        dal.executeUnnamed("UPDATE userCaseStudies SET dateLastSeen = @when WHERE userId = 1 AND caseStudyId = @id",
                           {{"@when", when}, {"@id", caseStudyId}});
    };
    auto cleanup = qScopeGuard([&] {
        dal.executeUnnamed("UPDATE userCaseStudies SET dateLastSeen = 0");
    });

    auto next = CaseStudy::getOldestUnseenByUserID(*ctx, 1);
    QVERIFY(next);
    QCOMPARE(next->sequenceNumber(), 1);
    QCOMPARE(next->id(), 100);
    QCOMPARE(next->testTypeId(), 22);
    QCOMPARE(next->text(), QString("First"));
    QCOMPARE(next->dateLastSeen(), 0);
    QCOMPARE(next->toString(), QString("100, First"));

    stamp(100, 1000);
    QCOMPARE(CaseStudy::getOldestUnseenByUserID(*ctx, 1)->sequenceNumber(), 2);
    stamp(200, 2000);
    QCOMPARE(CaseStudy::getOldestUnseenByUserID(*ctx, 1)->sequenceNumber(), 3);
    stamp(300, 3000);
    next = CaseStudy::getOldestUnseenByUserID(*ctx, 1);
    QCOMPARE(next->sequenceNumber(), 1);
    QCOMPARE(next->dateLastSeen(), 1000);

    QVERIFY(!CaseStudy::getOldestUnseenByUserID(*ctx, 2));
}

QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
