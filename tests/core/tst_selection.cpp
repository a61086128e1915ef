#include "DAL.h"
#include "ObjectContext.h"
#include "TestSupport.h"

#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

// Question ids are module * 100 + combination, where the combination's bits give learner 1's
// state: 1 seen, 2 last answer correct, 4 last attempt assisted, 8 in My Questions. Every
// combination stands in every module. Topics 1 (modules 11, 12) and 2 (module 21) exist;
// module 31 names topic 3, which has no topics row.
namespace {
const QList<int> MODULES = {11, 12, 21, 31};
const int LEARNER = 1;
const int OTHER_LEARNER = 2; // holds the opposite state of every question
const int NO_ROW_QUESTION = 1199; // in module 11, but no learner has a row for it
const int GONE_QUESTION = 9999;   // a learner row whose question no longer exists

bool seen(int c) { return c & 1; }
bool correct(int c) { return c & 2; }
bool assisted(int c) { return c & 4; }
bool mine(int c) { return c & 8; }
bool topUp(int c) { return !seen(c) || !correct(c) || assisted(c); }

QString fixture()
{
    QString sql = QStringLiteral(
        "INSERT INTO topics (id, testTypeId, name) VALUES (1, 22, 'One'), (2, 22, 'Two');\n"
        "INSERT INTO modules (id, topicId, name) VALUES (11, 1, 'a'), (12, 1, 'b'), (21, 2, 'c'), (31, 3, 'd');\n");
    for (int module : MODULES) {
        for (int c = 0; c < 16; ++c) {
            const int id = module * 100 + c;
            sql += QStringLiteral("INSERT INTO questions (id, moduleId, text, image, narrative) "
                                  "VALUES (%1, %2, 'Q%1', 'q%1.png', 'N%1');\n").arg(id).arg(module);
            for (int user : {LEARNER, OTHER_LEARNER}) {
                const int s = user == LEARNER ? c : (c ^ 15);
                sql += QStringLiteral("INSERT INTO userQuestions (userId, questionId, hasBeenSeen, lastAnswerWasCorrect, "
                                      "lastAttemptWasAssisted, isInMyQuestionsList, whenLastAttempted, "
                                      "numTimesAnsweredCorrectly, numTimesAnsweredIncorrectly) "
                                      "VALUES (%1, %2, %3, %4, %5, %6, %7, %8, %9);\n")
                           .arg(user).arg(id).arg(seen(s)).arg(correct(s)).arg(assisted(s)).arg(mine(s))
                           .arg(seen(s) ? 1700000000 + id : 0).arg(c).arg(c + 1);
            }
        }
    }
    sql += QStringLiteral("INSERT INTO questions (id, moduleId, text) VALUES (%1, 11, 'no row');\n").arg(NO_ROW_QUESTION);
    sql += QStringLiteral("INSERT INTO userQuestions (userId, questionId) VALUES (1, %1);\n").arg(GONE_QUESTION);
    sql += QStringLiteral(
        "INSERT INTO lessonVideoQuestions (lessonVideoId, questionId) VALUES (7, 1103), (7, 2105), (7, 1199), (8, 1101);\n"
        "INSERT INTO caseStudyQuestions (caseStudyId, questionId, textOverride, sequenceNumber) VALUES\n"
        " (50, 2102, 'override B', 2), (50, 1101, 'override A', 1), (50, 1203, 'override C', 3), (51, 1104, 'x', 1);\n");
    return sql;
}

QSet<int> ids(const QList<DataRow> &rows)
{
    QSet<int> set;
    for (const auto &row : rows)
        set.insert(row.value("id").toInt());
    return set;
}

const QStringList QUESTION_FIELDS = {"id", "moduleId", "text", "image", "narrative", "hasBeenSeen",
                                     "numTimesAnsweredCorrectly", "numTimesAnsweredIncorrectly",
                                     "lastAnswerWasCorrect", "lastAttemptWasAssisted", "whenLastAttempted",
                                     "isInMyQuestionsList"};
} // namespace

class TestSelection : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void classesInEveryScope_data();
    void classesInEveryScope();
    void topUpSplitsIntoTwoParts();
    void mockTestDraw();
    void lessonVideoQuestions();
    void caseStudyQuestions();
    void nothingMatches();

private:
    std::unique_ptr<TestStorage> storage;
    std::unique_ptr<ObjectContext> ctx;
};

void TestSelection::initTestCase()
{
    storage = std::make_unique<TestStorage>();
    TestSupport::buildDatabase(storage->workingDatabase(), "BEGIN;\n" + fixture() + "COMMIT;\n");
    ctx = std::make_unique<ObjectContext>();
}

void TestSelection::cleanupTestCase()
{
    ctx.reset();
    storage.reset();
}

void TestSelection::classesInEveryScope_data()
{
    QTest::addColumn<QString>("questionClass");
    QTest::addColumn<QString>("scope");
    for (const char *c : {"all", "unseen", "topUp", "struggling", "myQuestions", "topUpWithout", "topUpOnly"}) {
        for (const char *s : {"module", "topic", "everything"}) {
            // The whole-test-type scope has no "all" query; the two top-up parts exist only there.
            const QByteArray questionClass(c), scope(s);
            if (scope == "everything" ? questionClass == "all" : questionClass.startsWith("topUpW") || questionClass.startsWith("topUpO"))
                continue;
            QTest::newRow(qPrintable(QString("%1 by %2").arg(c, s))) << QString(c) << QString(s);
        }
    }
}

void TestSelection::classesInEveryScope()
{
    QFETCH(QString, questionClass);
    QFETCH(QString, scope);
    DAL &dal = *ctx->dal;

    using Query = std::function<QList<DataRow>(int, int)>;
    const QHash<QString, QHash<QString, Query>> queries = {
        {"module",
         {{"all", [&](int id, int u) { return dal.getQuestionsByModule(id, u); }},
          {"unseen", [&](int id, int u) { return dal.getUnseenQuestionsByModule(id, u); }},
          {"topUp", [&](int id, int u) { return dal.getTopUpQuestionsByModule(id, u); }},
          {"struggling", [&](int id, int u) { return dal.getStrugglingQuestionsByModule(id, u); }},
          {"myQuestions", [&](int id, int u) { return dal.getMyQuestionQuestionsByModule(id, u); }}}},
        {"topic",
         {{"all", [&](int id, int u) { return dal.getQuestionsByTopic(id, u); }},
          {"unseen", [&](int id, int u) { return dal.getUnseenQuestionsByTopic(id, u); }},
          {"topUp", [&](int id, int u) { return dal.getTopUpQuestionsByTopic(id, u); }},
          {"struggling", [&](int id, int u) { return dal.getStrugglingQuestionsByTopic(id, u); }},
          {"myQuestions", [&](int id, int u) { return dal.getMyQuestionQuestionsByTopic(id, u); }}}},
        {"everything",
         {{"unseen", [&](int, int u) { return dal.getUnseenQuestions(u); }},
          {"topUp", [&](int, int u) { return dal.getTopUpQuestions(u); }},
          {"struggling", [&](int, int u) { return dal.getStrugglingQuestions(u); }},
          {"myQuestions", [&](int, int u) { return dal.getMyQuestionQuestions(u); }},
          {"topUpWithout", [&](int, int u) { return dal.getTopUpQuestionsWithoutCorrectlyAnsweredMyQuestions(u); }},
          {"topUpOnly", [&](int, int u) { return dal.getTopUpQuestionsWithOnlyCorrectlyAnsweredMyQuestions(u); }}}},
    };
    const QHash<QString, std::function<bool(int)>> inClass = {
        {"all", [](int) { return true; }},
        {"unseen", [](int c) { return !seen(c); }},
        {"topUp", topUp},
        {"struggling", [](int c) { return seen(c) && (!correct(c) || assisted(c)); }},
        {"myQuestions", mine},
        {"topUpWithout", [](int c) { return topUp(c) && !(mine(c) && correct(c)); }},
        {"topUpOnly", [](int c) { return topUp(c) && mine(c) && correct(c); }},
    };
    // Scope id -> modules in scope; topic 3 has no topics row but its module counts.
    const QList<QPair<int, QList<int>>> scopes = scope == "module"  ? QList<QPair<int, QList<int>>>{{11, {11}}, {31, {31}}}
                                               : scope == "topic" ? QList<QPair<int, QList<int>>>{{1, {11, 12}}, {3, {31}}}
                                                                  : QList<QPair<int, QList<int>>>{{0, MODULES}};

    const Query query = queries.value(scope).value(questionClass);
    QVERIFY(query);
    for (const auto &[scopeId, modules] : scopes) {
        for (int user : {LEARNER, OTHER_LEARNER}) {
            QSet<int> expected;
            for (int module : modules)
                for (int c = 0; c < 16; ++c)
                    if (inClass.value(questionClass)(user == LEARNER ? c : (c ^ 15)))
                        expected.insert(module * 100 + c);
            const auto rows = query(scopeId, user);
            QCOMPARE(rows.size(), expected.size()); // nothing twice
            QCOMPARE(ids(rows), expected);
            for (const auto &row : rows) {
                QCOMPARE(row.keys().size(), QUESTION_FIELDS.size());
                for (const QString &field : QUESTION_FIELDS)
                    QVERIFY2(row.contains(field), qPrintable(field));
                const int id = row.value("id").toInt();
                const int s = user == LEARNER ? id % 100 : ((id % 100) ^ 15);
                QCOMPARE(row.value("moduleId").toInt(), id / 100);
                QCOMPARE(row.value("text").toString(), QString("Q%1").arg(id));
                QCOMPARE(row.value("image").toString(), QString("q%1.png").arg(id));
                QCOMPARE(row.value("narrative").toString(), QString("N%1").arg(id));
                QCOMPARE(row.value("hasBeenSeen").toInt(), int(seen(s)));
                QCOMPARE(row.value("lastAnswerWasCorrect").toInt(), int(correct(s)));
                QCOMPARE(row.value("lastAttemptWasAssisted").toInt(), int(assisted(s)));
                QCOMPARE(row.value("isInMyQuestionsList").toInt(), int(mine(s)));
                QCOMPARE(row.value("whenLastAttempted").toInt(), seen(s) ? 1700000000 + id : 0);
                QCOMPARE(row.value("numTimesAnsweredCorrectly").toInt(), id % 100);
                QCOMPARE(row.value("numTimesAnsweredIncorrectly").toInt(), id % 100 + 1);
            }
        }
    }
}

void TestSelection::topUpSplitsIntoTwoParts()
{
    DAL &dal = *ctx->dal;
    for (int user : {LEARNER, OTHER_LEARNER}) {
        const auto without = dal.getTopUpQuestionsWithoutCorrectlyAnsweredMyQuestions(user);
        const auto only = dal.getTopUpQuestionsWithOnlyCorrectlyAnsweredMyQuestions(user);
        const auto all = dal.getTopUpQuestions(user);
        QVERIFY(!only.isEmpty());
        QVERIFY(!ids(without).intersects(ids(only)));
        QCOMPARE(without.size() + only.size(), all.size());
        QCOMPARE(ids(without) + ids(only), ids(all));
    }
    // A seen, correct, unaided question in My Questions is in no top-up query.
    const int settled = 11 * 100 + (1 | 2 | 8);
    QVERIFY(ids(dal.getMyQuestionQuestions(LEARNER)).contains(settled));
    QVERIFY(!ids(dal.getTopUpQuestions(LEARNER)).contains(settled));
}

void TestSelection::mockTestDraw()
{
    DAL &dal = *ctx->dal;
    const QSet<int> topicOne = ids(dal.getQuestionsByTopic(1, LEARNER));
    QCOMPARE(topicOne.size(), 32);

    const auto five = dal.getQuestionsForMockTestByTopic(1, 5, LEARNER);
    QCOMPARE(five.size(), 5);
    QCOMPARE(ids(five).size(), 5);
    QVERIFY(topicOne.contains(ids(five)));
    for (const auto &row : five)
        QCOMPARE(row.keys().size(), QUESTION_FIELDS.size());

    const auto first = dal.getQuestionsForMockTestByTopic(1, 100, LEARNER);
    const auto second = dal.getQuestionsForMockTestByTopic(1, 100, LEARNER);
    QCOMPARE(ids(first), topicOne);
    QCOMPARE(first.size(), 32);
    QVERIFY(first != second); // 32! orders: the same one twice means no shuffle

    QVERIFY(dal.getQuestionsForMockTestByTopic(1, 0, LEARNER).isEmpty());
    QVERIFY(dal.getQuestionsForMockTestByTopic(1, -1, LEARNER).isEmpty()); // not "no limit"
    // Topic 3 has modules and questions but no topics row.
    QCOMPARE(dal.getQuestionsByTopic(3, LEARNER).size(), 16);
    QVERIFY(dal.getQuestionsForMockTestByTopic(3, 100, LEARNER).isEmpty());
}

void TestSelection::lessonVideoQuestions()
{
    DAL &dal = *ctx->dal;
    QCOMPARE(ids(dal.getQuestionsByLessonVideo(7, LEARNER)), QSet<int>({1103, 2105}));
    QCOMPARE(ids(dal.getQuestionsByLessonVideo(8, LEARNER)), QSet<int>({1101}));
    QCOMPARE(dal.getQuestionsByLessonVideo(7, LEARNER).first().keys().size(), QUESTION_FIELDS.size());
}

void TestSelection::caseStudyQuestions()
{
    DAL &dal = *ctx->dal;
    const auto rows = dal.getQuestionsByCaseStudy(50, LEARNER);
    QCOMPARE(rows.size(), 3);
    const QList<int> order = {1101, 2102, 1203};
    const QStringList texts = {"override A", "override B", "override C"};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(rows.at(i).value("id").toInt(), order.at(i));
        QCOMPARE(rows.at(i).value("text").toString(), texts.at(i));
        QCOMPARE(rows.at(i).value("sequenceNumber").toInt(), i + 1);
        QCOMPARE(rows.at(i).value("image").toString(), QString("q%1.png").arg(order.at(i)));
    }
    QCOMPARE(rows.first().keys().size(), QUESTION_FIELDS.size() + 1);
    // Outside the case study the question keeps its own text.
    const auto module = dal.getQuestionsByModule(11, LEARNER);
    const auto own = std::find_if(module.begin(), module.end(),
                                  [](const DataRow &row) { return row.value("id").toInt() == 1101; });
    QVERIFY(own != module.end());
    QCOMPARE(own->value("text").toString(), QString("Q1101"));
}

void TestSelection::nothingMatches()
{
    DAL &dal = *ctx->dal;
    const int nobody = 9;
    QVERIFY(dal.getQuestionsByModule(99, LEARNER).isEmpty());
    QVERIFY(dal.getQuestionsByTopic(99, LEARNER).isEmpty());
    QVERIFY(dal.getQuestionsByModule(11, nobody).isEmpty());
    QVERIFY(dal.getTopUpQuestions(nobody).isEmpty());
    QVERIFY(dal.getUnseenQuestions(nobody).isEmpty());
    QVERIFY(dal.getQuestionsForMockTestByTopic(1, 10, nobody).isEmpty());
    QVERIFY(dal.getQuestionsByLessonVideo(99, LEARNER).isEmpty());
    QVERIFY(dal.getQuestionsByCaseStudy(99, LEARNER).isEmpty());
    QVERIFY(dal.getQuestionsByCaseStudy(50, nobody).isEmpty());
}

QTEST_GUILESS_MAIN(TestSelection)
#include "tst_selection.moc"
