/*
 * Tests how Question puts together its lists for practice, mock tests and quick tests, using small
 * databases written as SQL. Each test calls open(), which builds the fixture in a new TestStorage
 * and then creates the ObjectContext that the finders draw through. RandomPermutation is seeded
 * before each test, so draws repeat from run to run. Question ids carry their origin, either the
 * topic as id / 1000 or the pool as a range of ids, and the checks use this to tell where a drawn
 * question came from.
 */
#include "CaseStudy.h"
#include "DAL.h"
#include "ObjectContext.h"
#include "Question.h"
#include "RandomPermutation.h"
#include "TestSupport.h"

#include <QtTest>

#include <memory>

// Test type 22 has topics "Brakes" (1, mock share 3), "Alpha" (2, share 2), "Signs" (3, share 4)
// and "Unlisted" (5, share 6), for which no learner has a userTopics row; topic 4 belongs to
// test type 9. Each topic has one module (topic id * 10) of ten questions (topic id * 1000 + n).
// Three case studies; learner 1 has rows for all of them, learner 2 for none, and learner 3
// has only topic 2 (two questions drawn), fewer than a case study's three.
static QString mockFixture()
{
    // Case studies and their questions are inserted out of sequence, so a finder that returned
    // rows in insertion order would fail. Their wording differs from the questions' own "Q" texts,
    // which shows whether an override was applied.
    QString sql = QStringLiteral(
        "INSERT INTO topics (id, testTypeId, name, mockTestQuestionCount) VALUES\n"
        " (1, 22, 'Brakes', 3), (2, 22, 'Alpha', 2), (3, 22, 'Signs', 4), (4, 9, 'Other', 5), (5, 22, 'Unlisted', 6);\n"
        "INSERT INTO userTopics (userId, topicId) VALUES (1, 1), (1, 2), (1, 3), (1, 4), (2, 1), (2, 2), (2, 3), (3, 2);\n"
        "INSERT INTO caseStudies (id, testTypeId, text, sequenceNumber) VALUES\n"
        " (200, 22, 'Second', 2), (100, 22, 'First', 1), (300, 22, 'Third', 3);\n"
        "INSERT INTO caseStudyQuestions (caseStudyId, questionId, textOverride, sequenceNumber) VALUES\n"
        " (100, 3001, 'CS1 third', 3), (100, 1001, 'CS1 first', 1), (100, 2001, 'CS1 second', 2),\n"
        " (200, 1002, 'CS2 first', 1), (200, 3002, 'CS2 second', 2), (200, 5002, 'CS2 third', 3),\n"
        " (300, 2003, 'CS3 first', 1);\n"
        "INSERT INTO userCaseStudies (userId, caseStudyId) VALUES (1, 100), (1, 200), (1, 300), (3, 100);\n"
        "INSERT INTO lessonVideoQuestions (lessonVideoId, questionId) VALUES (7, 1003), (7, 2004), (7, 3005);\n");
    for (int topic = 1; topic <= 5; ++topic) {
        sql += QStringLiteral("INSERT INTO modules (id, topicId, name) VALUES (%1, %2, 'm');\n").arg(topic * 10).arg(topic);
        for (int n = 0; n < 10; ++n) {
            const int id = topic * 1000 + n;
            sql += QStringLiteral("INSERT INTO questions (id, moduleId, text) VALUES (%1, %2, 'Q%1');\n").arg(id).arg(topic * 10);
            // All three learners get a row for every question. Odd n are seen, which leaves n = 0,
            // 2, 4, 6 and 8 unseen in each topic; n = 0, 3, 6 and 9 are in My Questions.
            for (int user : {1, 2, 3})
                sql += QStringLiteral("INSERT INTO userQuestions (userId, questionId, hasBeenSeen, isInMyQuestionsList) "
                                      "VALUES (%1, %2, %3, %4);\n").arg(user).arg(id).arg(n % 2).arg(n % 3 == 0);
        }
    }
    return sql;
}

static QList<int> idsOf(const QList<std::shared_ptr<Question>> &list)
{
    // Keeps the list's order, for tests that check the order itself.
    QList<int> ids;
    for (const auto &q : list)
        ids << q->id();
    return ids;
}

static QList<int> sortedIdsOf(const QList<DataRow> &rows)
{
    // Sorted for comparing content without order. A list is used and not a set, so a repeated id
    // still shows.
    QList<int> ids;
    for (const auto &row : rows)
        ids << row.value("id").toInt();
    std::sort(ids.begin(), ids.end());
    return ids;
}

class TestComposition : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void plainFindersShuffleWhatTheQueryGives();
    void caseStudyQuestionsKeepTheirOrder();
    void mockTestByTopicWeights();
    void mockTestWithoutCaseStudyRows();
    void mockTestCaseStudiesTakeTurns();
    void mockTestShortDrawGivesWayEntirely();
    void mockTestHoldsEachQuestionOnce();
    void quickTest_data();
    void quickTest();
    void quickTestTakesThePoolsFirstRows();
    void quickTestDrawIsFixedBySeed();

private:
    void open(const QString &sql);
    // Declared before ctx, so that the context is destroyed ahead of the storage it reads from.
    std::unique_ptr<TestStorage> storage;
    std::unique_ptr<ObjectContext> ctx;
};

void TestComposition::init()
{
    // Runs before each test and each data row, so a test's draws do not depend on which tests ran
    // before it.
    RandomPermutation::seed(2024);
}

void TestComposition::cleanup()
{
    ctx.reset();
    storage.reset();
}

void TestComposition::open(const QString &sql)
{
    // Any earlier context is dropped before its storage is replaced, and the new one is created
    // only once the database is built. The SQL passed in must end with a semicolon, because COMMIT
    // is appended straight after it.
    ctx.reset();
    storage = std::make_unique<TestStorage>();
    // One transaction: row by row on disk, the fixture would take seconds.
    TestSupport::buildDatabase(storage->workingDatabase(), "BEGIN;\n" + sql + "COMMIT;\n");
    ctx = std::make_unique<ObjectContext>();
}

void TestComposition::plainFindersShuffleWhatTheQueryGives()
{
    open(mockFixture());
    ObjectContext &c = *ctx;
    DAL &dal = *c.dal;
    using Finder = std::function<QList<std::shared_ptr<Question>>()>;
    using Query = std::function<QList<DataRow>()>;
    // Each case pairs a finder with the DAL query whose rows it should return, called with the
    // same ids. The lambdas capture c and dal by reference; both outlive the table.
    const QList<std::tuple<const char *, Finder, Query>> cases = {
        {"module", [&] { return Question::getForModule(c, 10, 1); }, [&] { return dal.getQuestionsByModule(10, 1); }},
        {"module unseen", [&] { return Question::getForModuleUnseen(c, 10, 1); },
         [&] { return dal.getUnseenQuestionsByModule(10, 1); }},
        {"module top-up", [&] { return Question::getForModuleTopUp(c, 10, 1); },
         [&] { return dal.getTopUpQuestionsByModule(10, 1); }},
        {"module struggling", [&] { return Question::getForModuleStruggling(c, 10, 1); },
         [&] { return dal.getStrugglingQuestionsByModule(10, 1); }},
        {"module My Questions", [&] { return Question::getForModuleMyQuestions(c, 10, 1); },
         [&] { return dal.getMyQuestionQuestionsByModule(10, 1); }},
        {"topic", [&] { return Question::getForTopic(c, 2, 1); }, [&] { return dal.getQuestionsByTopic(2, 1); }},
        {"topic top-up", [&] { return Question::getForTopicTopUp(c, 2, 1); },
         [&] { return dal.getTopUpQuestionsByTopic(2, 1); }},
        {"topic struggling", [&] { return Question::getForTopicStruggling(c, 2, 1); },
         [&] { return dal.getStrugglingQuestionsByTopic(2, 1); }},
        {"topic unseen", [&] { return Question::getForTopicUnseen(c, 2, 1); },
         [&] { return dal.getUnseenQuestionsByTopic(2, 1); }},
        {"topic My Questions", [&] { return Question::getForTopicMyQuestions(c, 2, 1); },
         [&] { return dal.getMyQuestionQuestionsByTopic(2, 1); }},
        {"all top-up", [&] { return Question::getForAllTopUp(c, 1); }, [&] { return dal.getTopUpQuestions(1); }},
        {"all struggling", [&] { return Question::getForAllStruggling(c, 1); },
         [&] { return dal.getStrugglingQuestions(1); }},
        {"all unseen", [&] { return Question::getForAllUnseen(c, 1); }, [&] { return dal.getUnseenQuestions(1); }},
        {"all My Questions", [&] { return Question::getForAllMyQuestions(c, 1); },
         [&] { return dal.getMyQuestionQuestions(1); }},
        {"lesson video", [&] { return Question::getForLessonVideo(c, 7, 1); },
         [&] { return dal.getQuestionsByLessonVideo(7, 1); }},
    };
    for (const auto &[name, finder, query] : cases) {
        const auto rows = query();
        // Without this check, a fixture that gave a query no rows would let its finder pass by
        // returning nothing.
        QVERIFY2(!rows.isEmpty(), name);
        const auto first = finder();
        QList<int> ids = idsOf(first);
        std::sort(ids.begin(), ids.end());
        QVERIFY2(ids == sortedIdsOf(rows), name); // nothing lost, nothing twice
        // These finders return bare questions: no case study, no answers loaded, and the
        // question's own text although some of them also have a case-study wording.
        for (const auto &q : first) {
            QVERIFY(!q->caseStudy());
            QVERIFY(q->answers().isEmpty());
            QVERIFY(!q->isComplete);
            QCOMPARE(q->text(), QString("Q%1").arg(q->id()));
        }
    }
    // The order is drawn afresh: across a few calls a list of 50 comes in different orders.
    const auto a = idsOf(Question::getForAllUnseen(c, 1));
    const auto b = idsOf(Question::getForAllUnseen(c, 1));
    // Five unseen questions in each of five topics make 25. This finder takes no test type, so
    // topic 4's questions are included.
    QCOMPARE(a.size(), 25);
    // Two shuffles of 25 questions practically never agree, and the fixed seed makes the outcome
    // the same on each run.
    QVERIFY(a != b);
    // An unknown module, or a learner without rows, gives an empty list.
    QVERIFY(Question::getForModule(c, 99, 1).isEmpty());
    QVERIFY(Question::getForAllMyQuestions(c, 9).isEmpty());
}

void TestComposition::caseStudyQuestionsKeepTheirOrder()
{
    open(mockFixture());
    const auto list = Question::getForCaseStudy(*ctx, 100, 1);
    // The fixture inserts 3001 first but with sequence number 3, so this order can only come from
    // sequenceNumber.
    QCOMPARE(idsOf(list), QList<int>({1001, 2001, 3001}));
    QCOMPARE(list.at(0)->text(), QString("CS1 first"));
    QCOMPARE(list.at(2)->text(), QString("CS1 third"));
    // Asked for by itself, a case study's questions do not point back to it; in a mock test they
    // do.
    for (const auto &q : list)
        QVERIFY(!q->caseStudy());
}

void TestComposition::mockTestByTopicWeights()
{
    open(mockFixture());
    for (int run = 0; run < 5; ++run) {
        const auto test = Question::getForMockTestWithTopicWeights(*ctx, 22, 1);
        // Topics 1, 2 and 3 have shares of 3, 2 and 4. The total stays at 9 because the case study
        // takes the place of drawn questions and is not added on top.
        QCOMPARE(test.size(), 3 + 2 + 4);
        // The least recently seen case study (all unseen: sequence 1) closes the test.
        const auto tail = test.mid(6);
        QCOMPARE(idsOf(tail), QList<int>({1001, 2001, 3001}));
        QCOMPARE(tail.at(0)->text(), QString("CS1 first"));
        QCOMPARE(tail.at(1)->text(), QString("CS1 second"));
        QCOMPARE(tail.at(2)->text(), QString("CS1 third"));
        for (const auto &q : tail) {
            QVERIFY(q->caseStudy());
            QCOMPARE(q->caseStudy()->id(), 100);
            // The questions share one CaseStudy object; equal ids in separate copies would not be
            // enough.
            QCOMPARE(q->caseStudy().get(), tail.first()->caseStudy().get());
        }
        // The drawn part: six of the topics' own questions, none over its topic's share, none
        // from another test type's topic or a topic without the learner's row.
        QMap<int, int> perTopic;
        QSet<int> drawn;
        for (const auto &q : test.mid(0, 6)) {
            QVERIFY(!q->caseStudy());
            QCOMPARE(q->text(), QString("Q%1").arg(q->id()));
            // Integer division gives the topic: 2003 / 1000 is 2.
            ++perTopic[q->id() / 1000];
            drawn.insert(q->id());
        }
        QCOMPARE(drawn.size(), 6);
        // Three of the nine drawn questions gave way, and which ones is not fixed, so the shares
        // are upper limits here. Only the total of six is exact.
        QVERIFY(perTopic.value(1) <= 3);
        QVERIFY(perTopic.value(2) <= 2);
        QVERIFY(perTopic.value(3) <= 4);
        // Topic 4 has a row for this learner but another test type; topic 5 has the right test
        // type but no row.
        QCOMPARE(perTopic.value(4) + perTopic.value(5), 0);
    }
}

void TestComposition::mockTestWithoutCaseStudyRows()
{
    open(mockFixture());
    const auto test = Question::getForMockTestWithTopicWeights(*ctx, 22, 2);
    QCOMPARE(test.size(), 9);
    QMap<int, int> perTopic;
    for (const auto &q : test) {
        QVERIFY(!q->caseStudy());
        ++perTopic[q->id() / 1000];
    }
    // Learner 2 has no case study rows, so nothing gives way and the shares are met exactly.
    QCOMPARE(perTopic, (QMap<int, int>{{1, 3}, {2, 2}, {3, 4}}));
    // The topics' draws are mixed, not left in topic order.
    bool mixed = false;
    // One mixed run is enough. Three, two and four questions can be arranged by topic in 9! / (3!
    // * 2! * 4!) = 1260 ways, only one of which is the sorted one, so five sorted runs in a row
    // would mean that no mixing takes place.
    for (int run = 0; run < 5 && !mixed; ++run) {
        const auto ids = idsOf(Question::getForMockTestWithTopicWeights(*ctx, 22, 2));
        QList<int> topics;
        for (int id : ids)
            topics << id / 1000;
        // The list index is the topic id, so the entry at 0 is just a filler. Sorting by id would
        // miss an unmixed draw, because name order puts topic 2 before topic 1.
        mixed = !std::is_sorted(topics.begin(), topics.end(), [](int x, int y) {
            // name order: Alpha (2), Brakes (1), Signs (3)
            const QList<int> rank = {0, 1, 0, 2};
            return rank.at(x) < rank.at(y);
        });
    }
    QVERIFY(mixed);
}

void TestComposition::mockTestCaseStudiesTakeTurns()
{
    open(mockFixture());
    DAL &dal = *ctx->dal;
    // Writes the date directly, standing in for a finished and saved test.
    auto seen = [&](int caseStudyId, int when) {
        dal.executeUnnamed("UPDATE userCaseStudies SET dateLastSeen = @when WHERE userId = 1 AND caseStudyId = @id",
                           {{"@when", when}, {"@id", caseStudyId}});
    };
    // Gives the sequence number of the case study that ends the test, or 0 if the last question
    // has none. The test must not be empty, as last() needs an element.
    auto closingCaseStudy = [&] {
        const auto test = Question::getForMockTestWithTopicWeights(*ctx, 22, 1);
        return test.last()->caseStudy() ? test.last()->caseStudy()->sequenceNumber() : 0;
    };
    QCOMPARE(closingCaseStudy(), 1);
    QCOMPARE(closingCaseStudy(), 1); // a test left unsaved changes nothing
    seen(100, 1000);
    // Case study 100 now has a date, so the unseen ones go first, and of these 200 has the lower
    // sequence number.
    QCOMPARE(closingCaseStudy(), 2);
    seen(200, 2000);
    QCOMPARE(closingCaseStudy(), 3);
    const auto test = Question::getForMockTestWithTopicWeights(*ctx, 22, 1);
    QCOMPARE(test.size(), 9); // a case study of one question replaces one drawn question
    QCOMPARE(test.last()->text(), QString("CS3 first"));
    seen(300, 3000);
    // With all three seen, the oldest date wins: 1000 for case study 100, against 2000 and 3000.
    QCOMPARE(closingCaseStudy(), 1);
}

void TestComposition::mockTestShortDrawGivesWayEntirely()
{
    open(mockFixture());
    // Learner 3 draws two questions of topic 2; the case study has three.
    const auto test = Question::getForMockTestWithTopicWeights(*ctx, 22, 3);
    // The case study is kept whole although it is longer than the draw: both drawn questions go,
    // and the test has three questions instead of two.
    QCOMPARE(idsOf(test), QList<int>({1001, 2001, 3001}));
    for (const auto &q : test)
        QCOMPARE(q->caseStudy()->id(), 100);
    // The fixture has no topics for test type 99, yet the learner's case study still comes.
    // Learner 9 has neither topics nor case studies and gets an empty test.
    QVERIFY(Question::getForMockTestWithTopicWeights(*ctx, 99, 3).size() == 3);
    QVERIFY(Question::getForMockTestWithTopicWeights(*ctx, 22, 9).isEmpty());
}

void TestComposition::mockTestHoldsEachQuestionOnce()
{
    // Topic 1 is drawn whole, so the case study's 1001 and 1002 are always drawn as well;
    // its 2005 only sometimes.
    QString sql = QStringLiteral(
        "INSERT INTO topics (id, testTypeId, name, mockTestQuestionCount) VALUES (1, 22, 'A', 3), (2, 22, 'B', 2);\n"
        "INSERT INTO userTopics (userId, topicId) VALUES (1, 1), (1, 2);\n"
        "INSERT INTO modules (id, topicId, name) VALUES (10, 1, 'm'), (20, 2, 'm');\n"
        "INSERT INTO caseStudies (id, testTypeId, text, sequenceNumber) VALUES (100, 22, 'Only', 1);\n"
        "INSERT INTO caseStudyQuestions (caseStudyId, questionId, textOverride, sequenceNumber) VALUES\n"
        " (100, 1001, 'CS first', 1), (100, 2005, 'CS second', 2), (100, 1002, 'CS third', 3);\n"
        "INSERT INTO userCaseStudies (userId, caseStudyId) VALUES (1, 100);\n");
    // id / 1000 * 10 divides first, so 2005 goes to module 20. Topic 1 gets three questions,
    // exactly its share, and topic 2 gets ten for a share of two.
    for (int id : {1000, 1001, 1002, 2000, 2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008, 2009})
        sql += QStringLiteral("INSERT INTO questions (id, moduleId, text) VALUES (%1, %2, 'Q%1');\n"
                              "INSERT INTO userQuestions (userId, questionId) VALUES (1, %1);\n")
                   .arg(id)
                   .arg(id / 1000 * 10);
    open(sql);
    // Question 2005 is drawn in about one run of five, so 20 runs should meet both cases.
    for (int run = 0; run < 20; ++run) {
        const auto test = Question::getForMockTestWithTopicWeights(*ctx, 22, 1);
        const QList<int> ids = idsOf(test);
        // The size is 5 either way. If 2005 is not drawn, removing 1001 and 1002 leaves three
        // questions and one more gives way; if it is drawn, all three duplicates go and two
        // questions remain. The case study's three then follow.
        QCOMPARE(ids.size(), 5);
        // A question left in both the drawn part and the case study would make the set smaller
        // than the list.
        QCOMPARE(QSet<int>(ids.begin(), ids.end()).size(), 5);
        QCOMPARE(ids.mid(2), QList<int>({1001, 2005, 1002}));
        for (const auto &q : test.mid(0, 2))
            QVERIFY(!q->caseStudy());
    }
}

// Learner 1's pools for the quick test: `main` top-up questions outside My Questions (ids from
// 1), `mine` correctly answered My Questions still in top-up (last attempt aided; ids from
// 1001), and questions in neither pool: seen and settled, in My Questions or not (ids from 2001).
static QString quickFixture(int main, int mine)
{
    QString sql;
    auto add = [&](int id, int seen, int correct, int assisted, int inList) {
        sql += QStringLiteral("INSERT INTO questions (id, moduleId, text) VALUES (%1, 1, 'Q%1');\n"
                              "INSERT INTO userQuestions (userId, questionId, hasBeenSeen, lastAnswerWasCorrect, "
                              "lastAttemptWasAssisted, isInMyQuestionsList) VALUES (1, %1, %2, %3, %4, %5);\n")
                   .arg(id).arg(seen).arg(correct).arg(assisted).arg(inList);
    };
    // Odd ids are seen and answered wrongly, even ones unseen. Every third is in My Questions too,
    // but as it was not answered correctly it stays in the main pool.
    for (int i = 1; i <= main; ++i)
        add(i, i % 2, 0, 0, i % 3 == 0 ? 1 : 0); // unseen or last answer wrong
    for (int i = 1; i <= mine; ++i)
        add(1000 + i, 1, 1, 1, 1);
    // Seen, correct and unaided, so they are not due for top-up. They are here to show up if a
    // query lets them in.
    for (int i = 1; i <= 4; ++i)
        add(2000 + i, 1, 1, 0, i % 2);
    return sql;
}

void TestComposition::quickTest_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("includeMyQuestions");
    QTest::addColumn<int>("mainPool");
    QTest::addColumn<int>("myPool");
    QTest::addColumn<int>("fromMain");
    QTest::addColumn<int>("fromMine");
    QTest::newRow("off, 10 of 25") << 10 << false << 25 << 5 << 10 << 0;
    // With My Questions on, their part is a tenth of the size rounded up: 1 of 10, 2 of 11, 3 of
    // 25. A test of one question is the exception and takes it from the main pool.
    QTest::newRow("on, 1") << 1 << true << 25 << 5 << 1 << 0;
    QTest::newRow("on, 2") << 2 << true << 25 << 5 << 1 << 1;
    QTest::newRow("on, 10") << 10 << true << 25 << 5 << 9 << 1;
    QTest::newRow("on, 11") << 11 << true << 25 << 5 << 9 << 2;
    QTest::newRow("on, 25") << 25 << true << 30 << 5 << 22 << 3;
    // The pools do not stand in for each other equally. A short main pool is not filled up from My
    // Questions, so this test has 4 questions instead of 10, while the rows below show the main
    // pool filling in for missing My Questions.
    QTest::newRow("on, 10, short main pool") << 10 << true << 3 << 5 << 3 << 1;
    QTest::newRow("on, 10, no My Questions") << 10 << true << 25 << 0 << 10 << 0;
    QTest::newRow("on, 25, one My Question") << 25 << true << 30 << 1 << 24 << 1;
    QTest::newRow("off, more than both pools") << 50 << false << 7 << 5 << 7 << 0;
    QTest::newRow("both pools empty") << 10 << true << 0 << 0 << 0 << 0;
    // Sizes of zero or less must give an empty test, whichever way My Questions is set.
    QTest::newRow("size 0") << 0 << true << 25 << 5 << 0 << 0;
    QTest::newRow("negative size, on") << -5 << true << 25 << 5 << 0 << 0;
    QTest::newRow("negative size, off") << -5 << false << 25 << 5 << 0 << 0;
}

void TestComposition::quickTest()
{
    QFETCH(int, size);
    QFETCH(bool, includeMyQuestions);
    QFETCH(int, mainPool);
    QFETCH(int, myPool);
    QFETCH(int, fromMain);
    QFETCH(int, fromMine);
    open(quickFixture(mainPool, myPool));
    const auto test = Question::getForQuickTest(*ctx, 1, size, includeMyQuestions);
    int main = 0, mine = 0;
    QSet<int> ids;
    for (const auto &q : test) {
        ids.insert(q->id());
        // Ids from 2001 belong to the settled questions, which no quick test may hold.
        QVERIFY2(q->id() < 2000, "a question in neither pool");
        (q->id() > 1000 ? mine : main) += 1;
    }
    // A question taken twice would leave fewer distinct ids than entries.
    QCOMPARE(ids.size(), int(test.size()));
    QCOMPARE(main, fromMain);
    QCOMPARE(mine, fromMine);
}

void TestComposition::quickTestTakesThePoolsFirstRows()
{
    open(quickFixture(25, 5));
    const auto pool = ctx->dal->getTopUpQuestionsWithoutCorrectlyAnsweredMyQuestions(1);
    // mid() keeps the order in which the DAL returns the pool. Chance decides the order of the
    // test but not its content: the same ten rows have to come back, in whatever order.
    QList<int> firstTen = sortedIdsOf(pool.mid(0, 10));
    QList<int> ids = idsOf(Question::getForQuickTest(*ctx, 1, 10, false));
    std::sort(ids.begin(), ids.end());
    QCOMPARE(ids, firstTen);
}

// The same seed gives the same test, question for question and row for row: reading fewer
// rows of a pool must not change which rows are taken, nor what the shuffle does with them.
void TestComposition::quickTestDrawIsFixedBySeed()
{
    open(quickFixture(25, 5));
    // Full rows of both pools by question id, to compare with the data each drawn question
    // carries.
    QMap<int, QVariantMap> rows;
    for (const auto &row : ctx->dal->getTopUpQuestionsWithoutCorrectlyAnsweredMyQuestions(1)
             + ctx->dal->getTopUpQuestionsWithOnlyCorrectlyAnsweredMyQuestions(1))
        rows.insert(row.value("id").toInt(), row);
    // One after another from the seed of init().
    const QList<std::tuple<int, bool, QList<int>>> draws = {
        {10, true, {1001, 5, 2, 4, 6, 1, 9, 3, 8, 7}},
        {10, false, {4, 3, 2, 9, 1, 8, 7, 5, 10, 6}},
        {25, true, {1003, 16, 12, 21, 3, 8, 10, 7, 13, 14, 4, 20, 5, 1, 15, 17, 22, 9, 2, 18, 6, 1002, 1001, 11, 19}},
        {50, false, {13, 2, 15, 1, 25, 18, 4, 23, 10, 8, 24, 7, 16, 22, 14, 20, 6, 12, 21, 19, 11, 9, 3, 5, 17}},
        {2, true, {1001, 1}},
    };
    // The draws share one running random sequence, so their order matters: adding, removing or
    // resizing one, or drawing anything before them, changes the lists that follow. For size 25
    // the expected ids are 1 to 22 and 1001 to 1003, the first rows of each pool.
    for (const auto &[size, includeMyQuestions, expected] : draws) {
        const auto test = Question::getForQuickTest(*ctx, 1, size, includeMyQuestions);
        QCOMPARE(idsOf(test), expected);
        // Compares the whole row, so a column dropped or changed on the way from the pool to the
        // question is noticed.
        for (const auto &q : test)
            QCOMPARE(q->data, rows.value(q->id()));
    }
}

QTEST_GUILESS_MAIN(TestComposition)
#include "tst_composition.moc"
