// The selection queries: the questions each kind of test offers one learner.
#include "DAL.h"

QList<QVariantMap> DAL::selectQuestions(const QString &name, int userId, QVariantMap scope, qsizetype maxRows)
{
    scope.insert(QStringLiteral("@userId"), userId);
    return executeNamed(name, scope, maxRows).data;
}

QList<QVariantMap> DAL::getCaseStudyByUserID(int userId)
{
    return selectQuestions(QStringLiteral("getCaseStudyByUserID"), userId);
}

QList<QVariantMap> DAL::getQuestionsByModule(int moduleId, int userId)
{
    return selectQuestions(QStringLiteral("getQuestionsByModule"), userId, {{QStringLiteral("@moduleId"), moduleId}});
}

QList<QVariantMap> DAL::getTopUpQuestionsByModule(int moduleId, int userId)
{
    return selectQuestions(QStringLiteral("getTopUpQuestionsByModule"), userId,
                           {{QStringLiteral("@moduleId"), moduleId}});
}

QList<QVariantMap> DAL::getStrugglingQuestionsByModule(int moduleId, int userId)
{
    return selectQuestions(QStringLiteral("getStrugglingQuestionsByModule"), userId,
                           {{QStringLiteral("@moduleId"), moduleId}});
}

QList<QVariantMap> DAL::getUnseenQuestionsByModule(int moduleId, int userId)
{
    return selectQuestions(QStringLiteral("getUnseenQuestionsByModule"), userId,
                           {{QStringLiteral("@moduleId"), moduleId}});
}

QList<QVariantMap> DAL::getMyQuestionQuestionsByModule(int moduleId, int userId)
{
    return selectQuestions(QStringLiteral("getMyQuestionQuestionsByModule"), userId,
                           {{QStringLiteral("@moduleId"), moduleId}});
}

QList<QVariantMap> DAL::getQuestionsByTopic(int topicId, int userId)
{
    return selectQuestions(QStringLiteral("getQuestionsByTopic"), userId, {{QStringLiteral("@topicId"), topicId}});
}

QList<QVariantMap> DAL::getTopUpQuestionsByTopic(int topicId, int userId)
{
    return selectQuestions(QStringLiteral("getTopUpQuestionsByTopic"), userId, {{QStringLiteral("@topicId"), topicId}});
}

QList<QVariantMap> DAL::getStrugglingQuestionsByTopic(int topicId, int userId)
{
    return selectQuestions(QStringLiteral("getStrugglingQuestionsByTopic"), userId,
                           {{QStringLiteral("@topicId"), topicId}});
}

QList<QVariantMap> DAL::getUnseenQuestionsByTopic(int topicId, int userId)
{
    return selectQuestions(QStringLiteral("getUnseenQuestionsByTopic"), userId,
                           {{QStringLiteral("@topicId"), topicId}});
}

QList<QVariantMap> DAL::getMyQuestionQuestionsByTopic(int topicId, int userId)
{
    return selectQuestions(QStringLiteral("getMyQuestionQuestionsByTopic"), userId,
                           {{QStringLiteral("@topicId"), topicId}});
}

QList<QVariantMap> DAL::getTopUpQuestions(int userId)
{
    return selectQuestions(QStringLiteral("getTopUpQuestions"), userId);
}

QList<QVariantMap> DAL::getTopUpQuestionsWithoutCorrectlyAnsweredMyQuestions(int userId, qsizetype maxRows)
{
    return selectQuestions(QStringLiteral("getTopUpQuestionsWithoutCorrectlyAnsweredMyQuestions"), userId, {}, maxRows);
}

QList<QVariantMap> DAL::getTopUpQuestionsWithOnlyCorrectlyAnsweredMyQuestions(int userId, qsizetype maxRows)
{
    return selectQuestions(QStringLiteral("getTopUpQuestionsWithOnlyCorrectlyAnsweredMyQuestions"), userId, {}, maxRows);
}

QList<QVariantMap> DAL::getStrugglingQuestions(int userId)
{
    return selectQuestions(QStringLiteral("getStrugglingQuestions"), userId);
}

QList<QVariantMap> DAL::getUnseenQuestions(int userId)
{
    return selectQuestions(QStringLiteral("getUnseenQuestions"), userId);
}

QList<QVariantMap> DAL::getMyQuestionQuestions(int userId)
{
    return selectQuestions(QStringLiteral("getMyQuestionQuestions"), userId);
}

QList<QVariantMap> DAL::getQuestionsForMockTestByTopic(int topicId, int limit, int userId)
{
    // SQLite reads a negative LIMIT as no limit at all.
    return selectQuestions(QStringLiteral("getQuestionsForMockTestByTopic"), userId,
                           {{QStringLiteral("@topicId"), topicId}, {QStringLiteral("@limit"), qMax(0, limit)}});
}

QList<QVariantMap> DAL::getQuestionsByLessonVideo(int lessonVideoId, int userId)
{
    return selectQuestions(QStringLiteral("getQuestionsByLessonVideo"), userId,
                           {{QStringLiteral("@lessonVideoId"), lessonVideoId}});
}

QList<QVariantMap> DAL::getQuestionsByCaseStudy(int caseStudyId, int userId)
{
    return selectQuestions(QStringLiteral("getQuestionsByCaseStudy"), userId,
                           {{QStringLiteral("@caseStudyId"), caseStudyId}});
}
