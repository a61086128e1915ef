/*
 * Records what a learner does (answers, changes to the question list, finished mock tests, case
 * study visits) and reads back past mock tests. Each method binds its arguments by name and hands
 * one named statement to executeNamed, which prepares it on first use and reuses it later. Where a
 * write has two forms, a flag picks the statement here. No method opens a transaction, so a caller
 * whose writes must succeed or fail together wraps them, as with DALTransaction.
 */
#include "DAL.h"

void DAL::updateQuestion(int userId, int questionId, bool hasBeenSeen, bool lastAnswerWasCorrect,
                         bool lastAttemptWasAssisted, qint64 whenLastAttempted)
{
    // The flag does two jobs: it picks the statement and is also bound as @lastAnswerWasCorrect.
    // Both SQL texts are given the same six parameters, so a parameter added to one must suit the
    // other.
    executeNamed(lastAnswerWasCorrect ? QStringLiteral("updateQuestion_lastAnswerWasCorrect")
                                      : QStringLiteral("updateQuestion_lastAnswerWasNotCorrect"),
                 {{QStringLiteral("@userId"), userId},
                  {QStringLiteral("@questionId"), questionId},
                  {QStringLiteral("@hasBeenSeen"), hasBeenSeen},
                  {QStringLiteral("@lastAnswerWasCorrect"), lastAnswerWasCorrect},
                  {QStringLiteral("@lastAttemptWasAssisted"), lastAttemptWasAssisted},
                  {QStringLiteral("@whenLastAttempted"), whenLastAttempted}});
}

void DAL::updateQuestionIsInMyQuestionsList(int userId, int questionId, bool isInMyQuestionsList, qint64 when)
{
    // Here the flag only picks the statement and isn't bound. Both forms receive the moment of the
    // change as @when, whether the question joins or leaves the list.
    executeNamed(isInMyQuestionsList ? QStringLiteral("updateQuestionIsInMyQuestionsList_isInMyQuestionsList")
                                     : QStringLiteral("updateQuestionIsInMyQuestionsList_isNotInMyQuestionsList"),
                 {{QStringLiteral("@userId"), userId},
                  {QStringLiteral("@questionId"), questionId},
                  {QStringLiteral("@when"), when}});
}

void DAL::addQuestionsHistory(int userId, int questionId)
{
    // Only the two ids are bound, so anything else the new row holds has to come from the
    // statement itself or from data already stored.
    executeNamed(QStringLiteral("addQuestionsHistory"),
                 {{QStringLiteral("@userId"), userId}, {QStringLiteral("@questionId"), questionId}});
}

QList<DataRow> DAL::getMockTestsByUser(int userId, int limit)
{
    // SQLite reads a negative LIMIT as no limit, so the value is held at 0 or more: 5 stays 5,
    // while -1 becomes 0.
    return executeNamed(QStringLiteral("getMockTestsByUser"),
                        {{QStringLiteral("@userId"), userId}, {QStringLiteral("@limit"), qMax(0, limit)}})
        .data;
}

void DAL::addMockTest(int userId, qint64 dateTaken, int numberOfQuestionsInMockTest, int numberOfQuestionsCorrectlyAnswered,
                      int numberOfQuestionsIncorrectlyAnswered, int numberOfQuestionsNotAnswered, bool isPassed)
{
    // No figure is worked out here: for 50 questions with 40 right, 7 wrong and 3 left out, the
    // caller passes all four counts and the verdict.
    executeNamed(QStringLiteral("addMockTest"),
                 {{QStringLiteral("@userId"), userId},
                  {QStringLiteral("@dateTaken"), dateTaken},
                  {QStringLiteral("@numberOfQuestionsInMockTest"), numberOfQuestionsInMockTest},
                  {QStringLiteral("@numberOfQuestionsCorrectlyAnswered"), numberOfQuestionsCorrectlyAnswered},
                  {QStringLiteral("@numberOfQuestionsIncorrectlyAnswered"), numberOfQuestionsIncorrectlyAnswered},
                  {QStringLiteral("@numberOfQuestionsNotAnswered"), numberOfQuestionsNotAnswered},
                  {QStringLiteral("@isPassed"), isPassed}});
}

void DAL::updateCaseStudyDateLastSeen(int userId, int caseStudyId, qint64 dateLastSeen)
{
    executeNamed(QStringLiteral("updateCaseStudyDateLastSeen"),
                 {{QStringLiteral("@userId"), userId},
                  {QStringLiteral("@caseStudyId"), caseStudyId},
                  {QStringLiteral("@dateLastSeen"), dateLastSeen}});
}
