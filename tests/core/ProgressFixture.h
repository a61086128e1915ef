/*
 * Supplies a small question bank as SQL, and an independent recount for checking the totals stored
 * for one user. A test installs the bank, acts on questions through the program, and keeps its own
 * QuestionState for each question it touches. verify() then reads the bank's structure through the
 * DAL, counts those states per module and topic, and compares the result with the userModules,
 * userTopics and users rows. The user's figures are summed from the topic recounts. A failed check
 * ends verify() but not its caller, which can ask QTest::currentTestFailed() before going on.
 */
#pragma once

// A small bank for the progress tests. Test type 22: topic 1 "Braking" (modules 11 with 10
// questions and 12 with 20), topic 2 "Loads" (module 21 with 10 questions, module 22 with
// none), topic 3 "Empty" (no modules); case studies 202 (sequence 2), 201 (1), 203 (3).
// Four answers a question (every fifth needs two); case studies 201 to 203 hold a few questions.
// Test type 30: topic 9 with module 91 (3 questions) and case study 901.
// Counts are filled in by the shipped bank's own count script.

#include "TestSupport.h"

#include <QString>

namespace ProgressFixture {

inline QString sql()
{
    // The ids show where a row belongs: question 1105 is the fifth of module 11, and its answers
    // are 11051 to 11054. As 1105 divides by 5, answers 11051 and 11052 are both correct; question
    // 1106 has 11061 alone. The recursive n runs from 1 to 20, and module 12 takes all of it while
    // the others cut it short. The count script is appended last because it has to find the rows
    // in place.
    return QStringLiteral(R"(
INSERT INTO testTypes (id, alias, name, mockTestQuestionCount, mockTestCorrectQuestionsToPassCount, hasCaseStudies)
VALUES (22, 'LORRY', 'LGV', 10, 7, 1), (30, 'BUS', 'PCV', 3, 2, 1);
INSERT INTO topics (id, testTypeId, name, mockTestQuestionCount) VALUES
 (1, 22, 'Braking', 5), (2, 22, 'Loads', 5), (3, 22, 'Empty', 0), (9, 30, 'Passengers', 3);
INSERT INTO modules (id, topicId, name, sequenceNumber) VALUES
 (11, 1, 'Air brakes', 1), (12, 1, 'Stopping', 2), (21, 2, 'Securing', 1), (22, 2, 'Unused', 2), (91, 9, 'Boarding', 1);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20)
INSERT INTO questions (id, moduleId, text)
SELECT 1100 + i, 11, 'Air brake question ' || i FROM n WHERE i <= 10
UNION ALL SELECT 1200 + i, 12, 'Stopping question ' || i FROM n
UNION ALL SELECT 2100 + i, 21, 'Securing question ' || i FROM n WHERE i <= 10
UNION ALL SELECT 9100 + i, 91, 'Boarding question ' || i FROM n WHERE i <= 3;
-- Four answers a question; every fifth question needs two of them.
INSERT INTO answers (id, questionId, text, isCorrect)
SELECT q.id * 10 + k.k, q.id, 'Answer ' || k.k, CASE WHEN k.k = 1 OR (k.k = 2 AND q.id % 5 = 0) THEN 1 ELSE 0 END
FROM questions q, (SELECT 1 AS k UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4) k;
INSERT INTO caseStudyQuestions (caseStudyId, questionId, textOverride, sequenceNumber) VALUES
 (201, 2108, 'In the first scenario, question 8', 1), (201, 2109, '', 2), (202, 2110, '', 1), (203, 1210, '', 1);
INSERT INTO caseStudies (id, testTypeId, text, sequenceNumber) VALUES
 (202, 22, 'Second scenario', 2), (201, 22, 'First scenario', 1), (203, 22, 'Third scenario', 3),
 (901, 30, 'Bus scenario', 1);
INSERT INTO versionNumber VALUES (21);
)") + TestSupport::readText(QStringLiteral(PLVR_CONTENT_DIR "/bank/90-counts.sql"));
}

// Builds the fixture as the storage's working database.
inline void install(const TestStorage &storage, const QString &extraSql = QString())
{
    // extraSql comes after the count script, so questions or modules it adds are not in the stored
    // counts unless it updates those counts itself.
    TestSupport::buildDatabase(storage.workingDatabase(), sql() + QLatin1Char('\n') + extraSql);
}

} // namespace ProgressFixture

#include "DAL.h"

#include <QHash>
#include <QMap>
#include <QtTest>

// The stored totals of a user recounted in the test itself, from the test's own record of
// each question's state and the bank's question -> module -> topic structure.
namespace ExpectedTotals {

struct QuestionState
{
    bool seen = false;
    // Set this together with seen: add() counts a correct but unseen question as both correct and
    // never seen.
    bool correct = false;
    bool assisted = false;
    bool inMyQuestions = false;
};

struct Counts
{
    // Raised by verify(), not by add(), and left at 0 for the user's own Counts, which has no
    // percentage to check.
    int questions = 0;
    int correct = 0;
    int incorrect = 0;
    int incorrectOrAssisted = 0;
    int inMyQuestions = 0;
    int neverSeen = 0;

    // The figures overlap on purpose. A question seen, answered correctly and assisted adds to
    // correct and to incorrectOrAssisted, but not to incorrect. A fresh one adds to neverSeen
    // alone.
    void add(const QuestionState &s)
    {
        correct += s.correct ? 1 : 0;
        incorrect += (s.seen && !s.correct) ? 1 : 0;
        incorrectOrAssisted += (s.seen && (!s.correct || s.assisted)) ? 1 : 0;
        inMyQuestions += s.inMyQuestions ? 1 : 0;
        neverSeen += s.seen ? 0 : 1;
    }
};

// Checks every userModules, userTopics and users total of the user against a recount of
// `states` (questions missing from it are fresh). Mock-test figures are given.
inline void verify(DAL &dal, int userId, int testTypeId, const QHash<int, QuestionState> &states, int mockTestsTaken,
                   int mockTestsPassed)
{
    QMap<int, Counts> modules;
    QMap<int, Counts> topics;
    QHash<int, int> topicOfModule;
    // The left joins keep topics without modules and modules without questions, such as topic 3
    // and module 22, because stored rows with zero totals are expected for them too.
    const auto structure = dal.executeUnnamed(
        "SELECT t.id AS topicId, m.id AS moduleId, q.id AS questionId FROM topics t "
        "LEFT JOIN modules m ON m.topicId = t.id LEFT JOIN questions q ON q.moduleId = m.id "
        "WHERE t.testTypeId = @t",
        {{"@t", testTypeId}});
    for (const DataRow &row : structure.data) {
        const int topicId = row.value("topicId").toInt();
        // Indexing creates the entry, so a topic without modules still takes part in the
        // comparison with zero counts.
        topics[topicId];
        if (row.value("moduleId").isNull())
            continue;
        const int moduleId = row.value("moduleId").toInt();
        topicOfModule.insert(moduleId, topicId);
        Counts &module = modules[moduleId];
        if (row.value("questionId").isNull())
            continue;
        // A question the test never recorded gets a default state here and so counts as never
        // seen.
        const QuestionState state = states.value(row.value("questionId").toInt());
        module.questions += 1;
        module.add(state);
        Counts &topic = topics[topicId];
        topic.questions += 1;
        topic.add(state);
    }

    // QVERIFY2 returns from this lambda alone, which is why the loops below ask
    // currentTestFailed() after each call. A negative questions leaves the percentage out.
    auto check = [](const QVariantMap &row, const Counts &c, int questions, const QString &what) {
        QVERIFY2(row.value("numberOfQuestionsCorrectlyAnswered").toInt() == c.correct, qPrintable(what + " correct"));
        QVERIFY2(row.value("numberOfQuestionsIncorrectlyAnswered").toInt() == c.incorrect, qPrintable(what + " incorrect"));
        QVERIFY2(row.value("numberOfQuestionsIncorrectlyAnsweredOrWasAssisted").toInt() == c.incorrectOrAssisted,
                 qPrintable(what + " incorrect or assisted"));
        QVERIFY2(row.value("numberOfQuestionsInMyQuestionsList").toInt() == c.inMyQuestions, qPrintable(what + " my questions"));
        QVERIFY2(row.value("numberOfQuestionsNeverSeen").toInt() == c.neverSeen, qPrintable(what + " never seen"));
        if (questions >= 0) {
            // The stored percentage is a fraction from 0 to 1: 3 correct of 10 is 0.3. Without
            // questions it must be 0, which also avoids dividing by zero.
            const double expected = questions > 0 ? double(c.correct) / double(questions) : 0.0;
            const double stored = row.value("numberOfQuestionsCorrectlyAnsweredPercentage").toDouble();
            // An integer 0 would convert to 0.0 and pass the comparison below, so the type is
            // checked on its own.
            QVERIFY2(row.value("numberOfQuestionsCorrectlyAnsweredPercentage").typeId() == QMetaType::Double,
                     qPrintable(what + " percentage is a real"));
            QVERIFY2(qAbs(stored - expected) < 1e-12, qPrintable(what + " percentage " + QString::number(stored)));
        }
    };

    const auto storedModules = dal.executeUnnamed("SELECT * FROM userModules WHERE userId = @u", {{"@u", userId}}).data;
    // The stored rows are selected by user alone, so the user may have module rows for this test
    // type only. Comparing the sizes also shows up a missing row, which the loop over stored rows
    // would not meet.
    QCOMPARE(storedModules.size(), modules.size());
    for (const DataRow &row : storedModules) {
        const int moduleId = row.value("moduleId").toInt();
        QVERIFY2(modules.contains(moduleId), qPrintable(QString("module %1").arg(moduleId)));
        QCOMPARE(row.value("numberOfQuestionsInModule").toInt(), modules.value(moduleId).questions);
        check(row, modules.value(moduleId), modules.value(moduleId).questions, QString("module %1").arg(moduleId));
        if (QTest::currentTestFailed())
            return;
    }

    Counts user;
    int passed = 0;
    const auto storedTopics = dal.executeUnnamed("SELECT * FROM userTopics WHERE userId = @u", {{"@u", userId}}).data;
    QCOMPARE(storedTopics.size(), topics.size());
    for (const DataRow &row : storedTopics) {
        const int topicId = row.value("topicId").toInt();
        QVERIFY2(topics.contains(topicId), qPrintable(QString("topic %1").arg(topicId)));
        const Counts c = topics.value(topicId);
        QCOMPARE(row.value("numberOfQuestionsInTopic").toInt(), c.questions);
        check(row, c, c.questions, QString("topic %1").arg(topicId));
        if (QTest::currentTestFailed())
            return;
        // Each question belongs to one module and each module to one topic, so adding up the
        // topics counts no question twice.
        user.correct += c.correct;
        user.incorrect += c.incorrect;
        user.incorrectOrAssisted += c.incorrectOrAssisted;
        user.inMyQuestions += c.inMyQuestions;
        user.neverSeen += c.neverSeen;
        // At least nine in ten, counted in whole numbers.
        if (c.questions > 0 && c.correct * 10 >= c.questions * 9)
            ++passed;
    }

    const QVariantMap stored = dal.executeUnnamed("SELECT * FROM users WHERE id = @u", {{"@u", userId}}).data.value(0);
    // The users row is checked without a percentage, hence the -1. The number of passed topics is
    // compared separately: with 30 questions, 27 correct pass (270 >= 270) and 26 do not.
    check(stored, user, -1, "user");
    QCOMPARE(stored.value("numberOfTopicTestsPassed").toInt(), passed);
    QCOMPARE(stored.value("numberOfMockTestsTaken").toInt(), mockTestsTaken);
    QCOMPARE(stored.value("numberOfMockTestsPassed").toInt(), mockTestsPassed);
}

} // namespace ExpectedTotals
