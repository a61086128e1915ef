#include "StudyBank.h"

#include "Answer.h"
#include "ObjectContext.h"
#include "Question.h"

#include <stdexcept>

namespace StudyBank {

QString sql(int mockTestDurationSeconds)
{
    return QStringLiteral(R"(
INSERT INTO testTypes (id, alias, name, mockTestQuestionCount, mockTestCorrectQuestionsToPassCount,
                       mockTestDurationSeconds, hasCaseStudies)
VALUES (22, 'LORRY', 'LGV', 10, 7, %1, 1);
INSERT INTO topics (id, testTypeId, name, covers, mockTestQuestionCount) VALUES
 (1, 22, 'Braking', 'Air brakes and stopping distances', 5),
 (2, 22, 'Loads', 'Securing loads and weight limits', 5);
INSERT INTO modules (id, topicId, name, sequenceNumber) VALUES
 (11, 1, 'Air brakes', 1), (12, 1, 'Stopping distances', 2),
 (21, 2, 'Securing loads', 1), (22, 2, 'Weight limits', 2);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 7)
INSERT INTO questions (id, moduleId, text, narrative)
SELECT m.id * 100 + n.i, m.id,
       m.name || ', question ' || n.i || ': which ' ||
         CASE WHEN n.i = 4 THEN 'TWO answers are' ELSE 'answer is' END || ' right?',
       'Why the first answer' || CASE WHEN n.i = 4 THEN 's are' ELSE ' is' END || ' right (' || m.name || ').'
FROM modules m, n;
UPDATE questions SET image = 'sign-give-way.png',
  text = 'What does this sign mean?' WHERE id = 1101;
INSERT INTO answers (id, questionId, text, isCorrect)
SELECT q.id * 10 + k.k, q.id, 'Answer ' || k.k || ' of question ' || q.id,
       CASE WHEN k.k = 1 OR (k.k = 2 AND q.id % 10 = 4) THEN 1 ELSE 0 END
FROM questions q, (SELECT 1 AS k UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4) k;
INSERT INTO caseStudies (id, testTypeId, text, sequenceNumber) VALUES
 (301, 22, 'You drive a loaded 32-tonne tipper on a wet A-road and must stop at a depot gate.', 1);
INSERT INTO caseStudyQuestions (caseStudyId, questionId, textOverride, sequenceNumber) VALUES
 (301, 2206, 'In this scenario, how far ahead should you begin to brake?', 1),
 (301, 2207, 'In this scenario, what should you check before tipping?', 2);
INSERT INTO versionNumber VALUES (39);
)").arg(mockTestDurationSeconds)
        + TestSupport::readText(QStringLiteral(PLVR_CONTENT_DIR "/bank/90-counts.sql"));
}

void install(const TestStorage &storage, int mockTestDurationSeconds, const QString &extraSql)
{
    TestSupport::buildDatabase(storage.workingDatabase(), sql(mockTestDurationSeconds) + QLatin1Char('\n') + extraSql);
}

std::shared_ptr<Question> question(ObjectContext &ctx, int questionId, int userId)
{
    // Through the module's finder, so the record holds what a test would read.
    for (const auto &q : Question::getForModule(ctx, questionId / 100, userId)) {
        if (q->id() != questionId)
            continue;
        q->setAnswers(Answer::getByQuestionID(ctx, questionId));
        return q;
    }
    throw std::runtime_error("no such question in the study bank");
}

QList<std::shared_ptr<Question>> questions(ObjectContext &ctx, const QList<int> &questionIds, int userId)
{
    QList<std::shared_ptr<Question>> list;
    for (int id : questionIds)
        for (const auto &q : Question::getForModule(ctx, id / 100, userId))
            if (q->id() == id)
                list << q;
    return list;
}

void answer(ObjectContext &ctx, Question &question, Answering how)
{
    if (question.answers().isEmpty())
        question.setAnswers(Answer::getByQuestionID(ctx, question.id()));
    AnswerList correct;
    AnswerList wrong;
    for (const auto &a : question.answers()) {
        a->setIsSelected(false);
        (a->isCorrect() ? correct : wrong).append(a);
    }
    if (how == Answering::Wrongly && !wrong.isEmpty())
        correct.last() = wrong.first();
    if (how == Answering::Partly)
        correct.removeLast();
    for (const auto &a : std::as_const(correct))
        a->setIsSelected(true);
}

} // namespace StudyBank
