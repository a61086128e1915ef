#include "BankRules.h"

#include "DAL.h"

namespace BankRules {

QList<QPair<QString, QString>> all()
{
    QList<QPair<QString, QString>> rules;
    const auto rule = [&rules](const char *name, const char *sql) {
        rules.append({QString::fromUtf8(name), QString::fromUtf8(sql)});
    };

    rule("question without 1 to 6 answers", R"(
        SELECT q.id FROM questions q LEFT JOIN answers a ON a.questionId = q.id
        GROUP BY q.id HAVING COUNT(a.id) NOT BETWEEN 1 AND 6)");
    rule("question without a correct answer", R"(
        SELECT q.id FROM questions q LEFT JOIN answers a ON a.questionId = q.id AND a.isCorrect = 1
        GROUP BY q.id HAVING COUNT(a.id) = 0)");
    rule("isCorrect neither 0 nor 1", "SELECT id FROM answers WHERE isCorrect NOT IN (0, 1)");
    rule("same answer twice in a question", R"(
        SELECT questionId FROM answers WHERE text <> '' GROUP BY questionId, text HAVING COUNT(*) > 1)");
    // Answers are shown shuffled, so an answer that points at the others means nothing.
    rule("answer refers to the other answers", R"(
        SELECT id FROM answers
        WHERE lower(text) LIKE '%of the above%' OR lower(text) LIKE 'all of these%'
           OR lower(text) LIKE 'none of these%' OR lower(text) LIKE 'both of these%')");
    rule("two correct answers not announced, or announced wrongly", R"(
        SELECT q.id FROM questions q JOIN answers a ON a.questionId = q.id GROUP BY q.id
        HAVING (SUM(a.isCorrect = 1) = 2) <> (q.text LIKE '%Mark two answers%'))");

    rule("answer of a missing question", R"(
        SELECT a.id FROM answers a LEFT JOIN questions q ON q.id = a.questionId WHERE q.id IS NULL)");
    rule("question in a missing module", R"(
        SELECT q.id FROM questions q LEFT JOIN modules m ON m.id = q.moduleId WHERE m.id IS NULL)");
    rule("module of a missing topic", R"(
        SELECT m.id FROM modules m LEFT JOIN topics t ON t.id = m.topicId WHERE t.id IS NULL)");
    rule("topic of a missing test type", R"(
        SELECT t.id FROM topics t LEFT JOIN testTypes tt ON tt.id = t.testTypeId WHERE tt.id IS NULL)");
    rule("case-study question that is not in the bank", R"(
        SELECT c.id FROM caseStudyQuestions c LEFT JOIN questions q ON q.id = c.questionId WHERE q.id IS NULL)");
    rule("case-study question of a missing case study", R"(
        SELECT c.id FROM caseStudyQuestions c LEFT JOIN caseStudies s ON s.id = c.caseStudyId WHERE s.id IS NULL)");
    rule("case study of a missing test type", R"(
        SELECT s.id FROM caseStudies s LEFT JOIN testTypes tt ON tt.id = s.testTypeId WHERE tt.id IS NULL)");
    rule("lesson video question that is not in the bank", R"(
        SELECT v.lessonVideoId FROM lessonVideoQuestions v LEFT JOIN questions q ON q.id = v.questionId
        WHERE q.id IS NULL)");

    rule("module questionCount differs from its rows", R"(
        SELECT m.id FROM modules m
        WHERE m.questionCount <> (SELECT COUNT(*) FROM questions q WHERE q.moduleId = m.id))");
    rule("topic questionCount or moduleCount differs from its rows", R"(
        SELECT t.id FROM topics t
        WHERE t.moduleCount <> (SELECT COUNT(*) FROM modules m WHERE m.topicId = t.id)
           OR t.questionCount <> (SELECT COUNT(*) FROM questions q JOIN modules m ON m.id = q.moduleId
                                  WHERE m.topicId = t.id))");
    rule("test type counts differ from its rows", R"(
        SELECT tt.id FROM testTypes tt
        WHERE tt.topicCount <> (SELECT COUNT(*) FROM topics t WHERE t.testTypeId = tt.id)
           OR tt.moduleCount <> (SELECT COUNT(*) FROM modules m JOIN topics t ON t.id = m.topicId
                                 WHERE t.testTypeId = tt.id)
           OR tt.questionCount <> (SELECT COUNT(*) FROM questions q JOIN modules m ON m.id = q.moduleId
                                   JOIN topics t ON t.id = m.topicId WHERE t.testTypeId = tt.id))");
    rule("lesson topic video count differs from its rows", R"(
        SELECT l.id FROM lessonTopics l
        WHERE l.numberOfLessonVideosInTopic <> (SELECT COUNT(*) FROM lessonVideos v WHERE v.topicId = l.topicId))");

    // Topics not written yet (no modules) are left to bankMeetsItsMinimums.
    rule("LGV topic with modules but not 2 to 4 of them", R"(
        SELECT t.id FROM topics t WHERE t.testTypeId = @lgv AND t.moduleCount > 0 AND t.moduleCount NOT BETWEEN 2 AND 4)");
    rule("module sequence numbers not 1..n within a topic", R"(
        SELECT topicId FROM modules GROUP BY topicId
        HAVING MIN(sequenceNumber) <> 1 OR MAX(sequenceNumber) <> COUNT(*) OR COUNT(DISTINCT sequenceNumber) <> COUNT(*))");
    rule("module without questions", "SELECT id FROM modules WHERE questionCount = 0");
    rule("module name longer than 50 characters", "SELECT id FROM modules WHERE length(name) > 50");
    rule("topic weight above its question count", R"(
        SELECT id FROM topics WHERE questionCount > 0 AND mockTestQuestionCount > questionCount)");
    rule("case study sequence numbers not 1..n within a test type", R"(
        SELECT testTypeId FROM caseStudies GROUP BY testTypeId
        HAVING MIN(sequenceNumber) <> 1 OR MAX(sequenceNumber) <> COUNT(*) OR COUNT(DISTINCT sequenceNumber) <> COUNT(*))");
    rule("case-study question sequence numbers not 1..n", R"(
        SELECT caseStudyId FROM caseStudyQuestions GROUP BY caseStudyId
        HAVING MIN(sequenceNumber) <> 1 OR MAX(sequenceNumber) <> COUNT(*) OR COUNT(DISTINCT sequenceNumber) <> COUNT(*))");
    return rules;
}

QStringList brokenIds(DAL &dal, const QString &sql)
{
    const QVariantMap parameters = sql.contains(QLatin1String("@lgv")) ? QVariantMap{{"@lgv", 22}} : QVariantMap{};
    QStringList ids;
    for (const auto &row : dal.executeUnnamed(sql, parameters).data)
        ids << row.first().toString();
    return ids;
}

} // namespace BankRules
