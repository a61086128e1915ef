// The selection queries: the questions each kind of test offers one learner.
#include "DAL.h"

// Shared path of the queries below. The scope is taken by value, so adding the user id leaves the
// caller's map unchanged. For example, getQuestionsByModule(7, 3) arrives with @moduleId 7 and
// leaves for executeNamed with @userId 3 added.
QList<DataRow> DAL::selectQuestions(const QString &name, int userId, QVariantMap scope, qsizetype maxRows)
{
    // QVariantMap::insert replaces the value of an existing key, so the userId argument wins over
    // any @userId already in the scope.
    scope.insert(QStringLiteral("@userId"), userId);
    // Unlike @limit, maxRows isn't a bound parameter: it ends the reading of rows and leaves the
    // SQL text as it is.
    return executeNamed(name, scope, maxRows).data;
}

QList<DataRow> DAL::getCaseStudyByUserID(int userId)
{
    // Goes through the same helper although it returns a case study: it needs only the learner's
    // id, so the scope stays empty.
    return selectQuestions(QStringLiteral("getCaseStudyByUserID"), userId);
}

QList<DataRow> DAL::getQuestionsByModule(int moduleId, int userId)
{
    return selectQuestions(QStringLiteral("getQuestionsByModule"), userId, {{QStringLiteral("@moduleId"), moduleId}});
}

QList<DataRow> DAL::getTopUpQuestionsByModule(int moduleId, int userId)
{
    // The module getters differ only in the statement they name. What counts as top-up, struggling
    // or unseen is decided in the SQL text, so a change to such a rule belongs there.
    return selectQuestions(QStringLiteral("getTopUpQuestionsByModule"), userId,
                           {{QStringLiteral("@moduleId"), moduleId}});
}

QList<DataRow> DAL::getStrugglingQuestionsByModule(int moduleId, int userId)
{
    return selectQuestions(QStringLiteral("getStrugglingQuestionsByModule"), userId,
                           {{QStringLiteral("@moduleId"), moduleId}});
}

QList<DataRow> DAL::getUnseenQuestionsByModule(int moduleId, int userId)
{
    return selectQuestions(QStringLiteral("getUnseenQuestionsByModule"), userId,
                           {{QStringLiteral("@moduleId"), moduleId}});
}

QList<DataRow> DAL::getMyQuestionQuestionsByModule(int moduleId, int userId)
{
    return selectQuestions(QStringLiteral("getMyQuestionQuestionsByModule"), userId,
                           {{QStringLiteral("@moduleId"), moduleId}});
}

QList<DataRow> DAL::getQuestionsByTopic(int topicId, int userId)
{
    // The topic getters mirror the module ones with @topicId as the scope; a new kind of selection
    // needs its own statement for each scope it serves.
    return selectQuestions(QStringLiteral("getQuestionsByTopic"), userId, {{QStringLiteral("@topicId"), topicId}});
}

QList<DataRow> DAL::getTopUpQuestionsByTopic(int topicId, int userId)
{
    return selectQuestions(QStringLiteral("getTopUpQuestionsByTopic"), userId, {{QStringLiteral("@topicId"), topicId}});
}

QList<DataRow> DAL::getStrugglingQuestionsByTopic(int topicId, int userId)
{
    return selectQuestions(QStringLiteral("getStrugglingQuestionsByTopic"), userId,
                           {{QStringLiteral("@topicId"), topicId}});
}

QList<DataRow> DAL::getUnseenQuestionsByTopic(int topicId, int userId)
{
    return selectQuestions(QStringLiteral("getUnseenQuestionsByTopic"), userId,
                           {{QStringLiteral("@topicId"), topicId}});
}

QList<DataRow> DAL::getMyQuestionQuestionsByTopic(int topicId, int userId)
{
    return selectQuestions(QStringLiteral("getMyQuestionQuestionsByTopic"), userId,
                           {{QStringLiteral("@topicId"), topicId}});
}

QList<DataRow> DAL::getTopUpQuestions(int userId)
{
    // With no module or topic bound, the learner's id is the only value that narrows this
    // selection.
    return selectQuestions(QStringLiteral("getTopUpQuestions"), userId);
}

QList<DataRow> DAL::getTopUpQuestionsWithoutCorrectlyAnsweredMyQuestions(int userId, qsizetype maxRows)
{
    // The empty braces fill the scope argument so that maxRows can follow it. With maxRows 10 at
    // most ten rows are read; the default of -1 reads them all.
    return selectQuestions(QStringLiteral("getTopUpQuestionsWithoutCorrectlyAnsweredMyQuestions"), userId, {}, maxRows);
}

QList<DataRow> DAL::getTopUpQuestionsWithOnlyCorrectlyAnsweredMyQuestions(int userId, qsizetype maxRows)
{
    // Counterpart of the query above with the same call shape; the two pools are told apart by the
    // statement name alone.
    return selectQuestions(QStringLiteral("getTopUpQuestionsWithOnlyCorrectlyAnsweredMyQuestions"), userId, {}, maxRows);
}

QList<DataRow> DAL::getStrugglingQuestions(int userId)
{
    return selectQuestions(QStringLiteral("getStrugglingQuestions"), userId);
}

QList<DataRow> DAL::getUnseenQuestions(int userId)
{
    return selectQuestions(QStringLiteral("getUnseenQuestions"), userId);
}

QList<DataRow> DAL::getMyQuestionQuestions(int userId)
{
    return selectQuestions(QStringLiteral("getMyQuestionQuestions"), userId);
}

QList<DataRow> DAL::getQuestionsForMockTestByTopic(int topicId, int limit, int userId)
{
    // SQLite reads a negative LIMIT as no limit at all.
    return selectQuestions(QStringLiteral("getQuestionsForMockTestByTopic"), userId,
                           {{QStringLiteral("@topicId"), topicId}, {QStringLiteral("@limit"), qMax(0, limit)}});
}

QList<DataRow> DAL::getQuestionsByLessonVideo(int lessonVideoId, int userId)
{
    // The video id is the whole scope; no topic is bound beside it.
    return selectQuestions(QStringLiteral("getQuestionsByLessonVideo"), userId,
                           {{QStringLiteral("@lessonVideoId"), lessonVideoId}});
}

QList<DataRow> DAL::getQuestionsByCaseStudy(int caseStudyId, int userId)
{
    return selectQuestions(QStringLiteral("getQuestionsByCaseStudy"), userId,
                           {{QStringLiteral("@caseStudyId"), caseStudyId}});
}
