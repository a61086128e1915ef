#pragma once

// The small bank every study-area test runs on. Test type 22 "LGV" (mock test of 10 questions,
// 7 to pass): topic 1 "Braking" with modules 11 "Air brakes" and 12 "Stopping distances",
// topic 2 "Loads" with modules 21 "Securing loads" and 22 "Weight limits"; seven questions a
// module (ids moduleId * 100 + 1 to 7, so 1101 to 2207), four answers each, the first correct,
// and the second as well on the questions ending in 4. Question 1101 has a picture. Case study
// 301 holds questions 2206 and 2207. Version 39, so a started application upgrades nothing.

#include "TestSupport.h"

#include <QList>
#include <QString>

#include <memory>

class ObjectContext;
class Question;

namespace StudyBank {

constexpr int TEST_TYPE_ID = 22;
constexpr int MOCK_TEST_QUESTION_COUNT = 10;
constexpr int MOCK_TEST_PASS_COUNT = 7;
constexpr int DEFAULT_MOCK_TEST_DURATION_SECONDS = 3420;
constexpr int TOPIC_BRAKING = 1;
constexpr int TOPIC_LOADS = 2;
constexpr int QUESTION_COUNT = 28;
constexpr int QUESTION_WITH_PICTURE = 1101;
constexpr int CASE_STUDY_ID = 301;
inline const QList<int> MODULE_IDS{11, 12, 21, 22};
inline const QList<int> TWO_ANSWER_QUESTIONS{1104, 1204, 2104, 2204};
inline const QList<int> CASE_STUDY_QUESTIONS{2206, 2207};
// A picture the install folder ships.
inline const QString PICTURE = QStringLiteral("sign-give-way.png");

// The bank's SQL (after the schema); a test shortens the mock test through the duration.
QString sql(int mockTestDurationSeconds = DEFAULT_MOCK_TEST_DURATION_SECONDS);
// Builds the bank as the storage's working database, with `extraSql` run last.
void install(const TestStorage &storage, int mockTestDurationSeconds = DEFAULT_MOCK_TEST_DURATION_SECONDS,
             const QString &extraSql = QString());

// The question with the user's state and its answers loaded, as the console shows it.
std::shared_ptr<Question> question(ObjectContext &ctx, int questionId, int userId);
// The questions in the order given, with the user's state and answers not loaded: as a test starts.
QList<std::shared_ptr<Question>> questions(ObjectContext &ctx, const QList<int> &questionIds, int userId);

enum class Answering { Correctly, Wrongly, Partly };
// Selects answers as the learner would: all the correct ones, a wrong one in place of the
// last correct one, or one too few (nothing, for a one-answer question). Loads the answers first
// when the question has none.
void answer(ObjectContext &ctx, Question &question, Answering how);

} // namespace StudyBank
