/*
 * Moves a learner's progress between the database and a synchronising caller. On the way up, the
 * getters return waiting rows as maps and the HasBeenUploaded methods mark history and mock test
 * rows one by one. On the way down, received rows are stored first, and
 * refreshQuestionsAfterDownloadFromServer then rebuilds the question figures from the history, so
 * it must run after the inserts. The marks on the user record how far synchronisation has come. No
 * transaction is opened here, so the caller wraps a batch that must hold together.
 */
#include "DAL.h"
#include "DateUtils.h"

#include <sqlite3.h>

// ---- synchronisation marks of a user ----

void DAL::updateUserHighestSeenServerQuestionHistoryID(int userId, qint64 id)
{
    // The id is passed on as given; this code doesn't compare it with the mark already stored.
    executeNamed(QStringLiteral("updateUserHighestSeenServerQuestionHistoryID"),
                 {{QStringLiteral("@userId"), userId}, {QStringLiteral("@id"), id}});
}

void DAL::updateUserHighestSeenServerMockTestID(int userId, qint64 id)
{
    executeNamed(QStringLiteral("updateUserHighestSeenServerMockTestID"),
                 {{QStringLiteral("@userId"), userId}, {QStringLiteral("@id"), id}});
}

void DAL::updateUserDateLastSynced(int userId, qint64 date)
{
    // The date comes from the caller rather than from the clock at the time of the write.
    executeNamed(QStringLiteral("updateUserDateLastSynced"),
                 {{QStringLiteral("@userId"), userId}, {QStringLiteral("@date"), date}});
}

// ---- synchronisation rows: upload side ----

QList<QVariantMap> DAL::getQuestionsHistoryToUpload(int userId)
{
    // toMaps turns the DataRow list into the plain QVariantMaps that the upload getters return.
    // Marking is a separate call for each row id, so it can wait until the upload has succeeded.
    return toMaps(executeNamed(QStringLiteral("getQuestionsHistoryToUpload"), {{QStringLiteral("@userId"), userId}}).data);
}

void DAL::updateQuestionsHistoryHasBeenUploaded(qint64 id)
{
    // No user id is bound, so the id alone must identify the row among all users' rows.
    executeNamed(QStringLiteral("updateQuestionsHistoryHasBeenUploaded"), {{QStringLiteral("@id"), id}});
}

QList<QVariantMap> DAL::getMockTestsToUpload(int userId)
{
    return toMaps(executeNamed(QStringLiteral("getMockTestsToUpload"), {{QStringLiteral("@userId"), userId}}).data);
}

void DAL::updateMockTestsHasBeenUploaded(qint64 id)
{
    executeNamed(QStringLiteral("updateMockTestsHasBeenUploaded"), {{QStringLiteral("@id"), id}});
}

QList<QVariantMap> DAL::getMyQuestionsToUpload(int userId)
{
    return toMaps(executeNamed(QStringLiteral("getMyQuestionsToUpload"), {{QStringLiteral("@userId"), userId}}).data);
}

QList<QVariantMap> DAL::getCaseStudyToUpload(int userId)
{
    return toMaps(executeNamed(QStringLiteral("getCaseStudyToUpload"), {{QStringLiteral("@userId"), userId}}).data);
}

// ---- synchronisation rows: download side ----

void DAL::addQuestionsHistoryAsDownloadFromServer(int userId, int questionId, bool isCorrect, bool wasAssisted,
                                                  qint64 whenLastAttempted, qint64 serverId)
{
    // Two times are stored: @whenLastAttempted is when the question was answered, as received,
    // while @dateCreated is the local time at which this row is written.
    executeNamed(QStringLiteral("addQuestionsHistoryAsDownloadFromServer"),
                 {{QStringLiteral("@userId"), userId},
                  {QStringLiteral("@questionId"), questionId},
                  {QStringLiteral("@isCorrect"), isCorrect},
                  {QStringLiteral("@wasAssisted"), wasAssisted},
                  {QStringLiteral("@whenLastAttempted"), whenLastAttempted},
                  {QStringLiteral("@serverId"), serverId},
                  {QStringLiteral("@dateCreated"), DateUtils::nowTime()}});
}

void DAL::addMockTestAsDownloadFromServer(int userId, qint64 dateTaken, int numberOfQuestionsInMockTest,
                                          int numberOfQuestionsCorrectlyAnswered, int numberOfQuestionsIncorrectlyAnswered,
                                          int numberOfQuestionsNotAnswered, bool isPassed, qint64 serverId)
{
    executeNamed(QStringLiteral("addMockTestAsDownloadFromServer"),
                 {{QStringLiteral("@userId"), userId},
                  {QStringLiteral("@dateTaken"), dateTaken},
                  {QStringLiteral("@numberOfQuestionsInMockTest"), numberOfQuestionsInMockTest},
                  {QStringLiteral("@numberOfQuestionsCorrectlyAnswered"), numberOfQuestionsCorrectlyAnswered},
                  {QStringLiteral("@numberOfQuestionsIncorrectlyAnswered"), numberOfQuestionsIncorrectlyAnswered},
                  {QStringLiteral("@numberOfQuestionsNotAnswered"), numberOfQuestionsNotAnswered},
                  {QStringLiteral("@isPassed"), isPassed},
                  {QStringLiteral("@serverId"), serverId}});
}

void DAL::updateMyQuestions(int userId, int questionId, bool isInMyQuestionsList, qint64 dateAdded, qint64 dateRemoved)
{
    // Only the date that fits the flag is bound and the other is ignored: with the flag true,
    // dateAdded 500 and dateRemoved 900, the statement sees 500 alone.
    QVariantMap parameters{{QStringLiteral("@userId"), userId}, {QStringLiteral("@questionId"), questionId}};
    if (isInMyQuestionsList) {
        parameters.insert(QStringLiteral("@dateAdded"), dateAdded);
        executeNamed(QStringLiteral("updateMyQuestions_isInMyQuestionsList"), parameters);
    } else {
        parameters.insert(QStringLiteral("@dateRemoved"), dateRemoved);
        executeNamed(QStringLiteral("updateMyQuestions_isNotInMyQuestionsList"), parameters);
    }
}

void DAL::updateCaseStudiesAfterDownloadFromServer(int userId, int caseStudyId, qint64 dateLastSeen)
{
    // This first statement gets no case study id, so it isn't tied to the one being updated. Keep
    // it ahead of the second, which writes the received date, so that it can't act on that date
    // afterwards.
    executeNamed(QStringLiteral("updateCaseStudiesAfterDownloadFromServer_main.userCaseStudies_dateLastSeen"),
                 {{QStringLiteral("@userId"), userId}});
    executeNamed(QStringLiteral("updateCaseStudiesAfterDownloadFromServer_main.userCaseStudies_dateLastSeen_caseStudyId"),
                 {{QStringLiteral("@userId"), userId},
                  {QStringLiteral("@caseStudyId"), caseStudyId},
                  {QStringLiteral("@dateLastSeen"), dateLastSeen}});
}

QList<DataRow> DAL::getLatestQuestionsHistory(int userId, int questionId)
{
    // refreshQuestionsAfterDownloadFromServer runs this same cached statement and reads its
    // columns by position, so reordering the selected columns affects that method too.
    return executeNamed(QStringLiteral("getLatestQuestionsHistory"),
                        {{QStringLiteral("@userId"), userId}, {QStringLiteral("@questionId"), questionId}})
        .data;
}

// Works in three steps: collect the question ids, copy the latest attempt of each into its stored
// state, then recount right and wrong answers for the whole user.
void DAL::refreshQuestionsAfterDownloadFromServer(int userId)
{
    // One read and at most one update per question: the ids and attempts are read straight
    // from the statements, and the two statements keep their parameters between questions.
    const QVariantMap byUser{{QStringLiteral("@userId"), userId}};
    SqlStatement &select = namedStatement(QStringLiteral("refreshQuestionsAfterDownloadFromServer_questionId"));
    select.parameters = byUser;
    QList<int> questionIds;
    // The ids are read to the end before any update runs, so no write happens while this statement
    // is still being stepped.
    step(select, [&](sqlite3_stmt *stmt) {
        questionIds.append(sqlite3_column_int(stmt, 0));
        return true;
    });
    // With no ids the method ends here, and the two recounts at the end are skipped as well.
    if (questionIds.isEmpty())
        return;

    // The cache holds shared pointers, so this reference stays valid when a later namedStatement
    // call adds an entry to the hash.
    SqlStatement &latest = namedStatement(QStringLiteral("getLatestQuestionsHistory"));
    latest.parameters = {{QStringLiteral("@userId"), userId}, {QStringLiteral("@questionId"), 0}};
    SqlStatement &update = namedStatement(QStringLiteral("refreshQuestionsAfterDownloadFromServer_main.userQuestions_hasBeenSeen"));
    // Only @userId keeps its value from here; the loop sets the other four before each run.
    update.parameters = {{QStringLiteral("@userId"), userId},
                         {QStringLiteral("@questionId"), 0},
                         {QStringLiteral("@isCorrect"), 0},
                         {QStringLiteral("@wasAssisted"), 0},
                         {QStringLiteral("@whenLastAttempted"), 0}};
    // std::as_const keeps the range loop from detaching, and so copying, the Qt list.
    for (const int questionId : std::as_const(questionIds)) {
        latest.parameters[QStringLiteral("@questionId")] = questionId;
        // Must start as false for each question, since update.parameters still holds the previous
        // question's attempt.
        bool found = false;
        // The statement selects isCorrect, wasAssisted, whenLastAttempted, in that order.
        step(latest, [&](sqlite3_stmt *stmt) {
            found = true;
            // The attempt goes straight into the parameters of the update. SQLite returns 0 when a
            // NULL column is read as an integer, so a missing value is written as 0.
            update.parameters[QStringLiteral("@isCorrect")] = qint64(sqlite3_column_int64(stmt, 0));
            update.parameters[QStringLiteral("@wasAssisted")] = qint64(sqlite3_column_int64(stmt, 1));
            update.parameters[QStringLiteral("@whenLastAttempted")] = qint64(sqlite3_column_int64(stmt, 2));
            // Stops after the first row, so the statement has to put the latest attempt first.
            return false;
        });
        // Without an attempt the question is left as it is; running the update would give it the
        // values of the question before it.
        if (!found)
            continue;
        update.parameters[QStringLiteral("@questionId")] = questionId;
        // The callback is there because step requires one; the update is run for its effect, not
        // for rows.
        step(update, [](sqlite3_stmt *) { return true; });
    }
    // The counts are rebuilt once per user, after the loop, instead of once per question.
    // refreshUserScoreAggregates isn't called here, so a caller that needs fresh totals runs it
    // afterwards.
    executeNamed(QStringLiteral("refreshQuestionsAfterDownloadFromServer_main.userQuestions_numTimesAnsweredCorrectly"), byUser);
    executeNamed(QStringLiteral("refreshQuestionsAfterDownloadFromServer_main.userQuestions_numTimesAnsweredIncorrectly"), byUser);
}
