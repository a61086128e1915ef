// The selection queries: the questions each kind of test offers one learner.
#include "DAL.h"

QList<QVariantMap> DAL::getCaseStudyByUserID(int userId)
{
    return executeNamed(QStringLiteral("getCaseStudyByUserID"), {{QStringLiteral("@userId"), userId}}).data;
}

QList<QVariantMap> DAL::getQuestionsByModule(int moduleId, int userId)
{
    return executeNamed(QStringLiteral("getQuestionsByModule"),
                        {{QStringLiteral("@moduleId"), moduleId}, {QStringLiteral("@userId"), userId}})
        .data;
}

QList<QVariantMap> DAL::getTopUpQuestionsByModule(int moduleId, int userId)
{
    return executeNamed(QStringLiteral("getTopUpQuestionsByModule"),
                        {{QStringLiteral("@moduleId"), moduleId}, {QStringLiteral("@userId"), userId}})
        .data;
}

QList<QVariantMap> DAL::getStrugglingQuestionsByModule(int moduleId, int userId)
{
    return executeNamed(QStringLiteral("getStrugglingQuestionsByModule"),
                        {{QStringLiteral("@moduleId"), moduleId}, {QStringLiteral("@userId"), userId}})
        .data;
}

QList<QVariantMap> DAL::getUnseenQuestionsByModule(int moduleId, int userId)
{
    return executeNamed(QStringLiteral("getUnseenQuestionsByModule"),
                        {{QStringLiteral("@moduleId"), moduleId}, {QStringLiteral("@userId"), userId}})
        .data;
}

QList<QVariantMap> DAL::getMyQuestionQuestionsByModule(int moduleId, int userId)
{
    return executeNamed(QStringLiteral("getMyQuestionQuestionsByModule"),
                        {{QStringLiteral("@moduleId"), moduleId}, {QStringLiteral("@userId"), userId}})
        .data;
}

QList<QVariantMap> DAL::getQuestionsByTopic(int topicId, int userId)
{
    return executeNamed(QStringLiteral("getQuestionsByTopic"),
                        {{QStringLiteral("@topicId"), topicId}, {QStringLiteral("@userId"), userId}})
        .data;
}

QList<QVariantMap> DAL::getTopUpQuestionsByTopic(int topicId, int userId)
{
    return executeNamed(QStringLiteral("getTopUpQuestionsByTopic"),
                        {{QStringLiteral("@topicId"), topicId}, {QStringLiteral("@userId"), userId}})
        .data;
}

QList<QVariantMap> DAL::getStrugglingQuestionsByTopic(int topicId, int userId)
{
    return executeNamed(QStringLiteral("getStrugglingQuestionsByTopic"),
                        {{QStringLiteral("@topicId"), topicId}, {QStringLiteral("@userId"), userId}})
        .data;
}

QList<QVariantMap> DAL::getUnseenQuestionsByTopic(int topicId, int userId)
{
    return executeNamed(QStringLiteral("getUnseenQuestionsByTopic"),
                        {{QStringLiteral("@topicId"), topicId}, {QStringLiteral("@userId"), userId}})
        .data;
}

QList<QVariantMap> DAL::getMyQuestionQuestionsByTopic(int topicId, int userId)
{
    return executeNamed(QStringLiteral("getMyQuestionQuestionsByTopic"),
                        {{QStringLiteral("@topicId"), topicId}, {QStringLiteral("@userId"), userId}})
        .data;
}

QList<QVariantMap> DAL::getTopUpQuestions(int userId)
{
    return executeNamed(QStringLiteral("getTopUpQuestions"), {{QStringLiteral("@userId"), userId}})
        .data;
}

QList<QVariantMap> DAL::getTopUpQuestionsWithoutCorrectlyAnsweredMyQuestions(int userId)
{
    return executeNamed(QStringLiteral("getTopUpQuestionsWithoutCorrectlyAnsweredMyQuestions"),
                        {{QStringLiteral("@userId"), userId}})
        .data;
}

QList<QVariantMap> DAL::getTopUpQuestionsWithOnlyCorrectlyAnsweredMyQuestions(int userId)
{
    return executeNamed(QStringLiteral("getTopUpQuestionsWithOnlyCorrectlyAnsweredMyQuestions"),
                        {{QStringLiteral("@userId"), userId}})
        .data;
}

QList<QVariantMap> DAL::getStrugglingQuestions(int userId)
{
    return executeNamed(QStringLiteral("getStrugglingQuestions"), {{QStringLiteral("@userId"), userId}})
        .data;
}

QList<QVariantMap> DAL::getUnseenQuestions(int userId)
{
    return executeNamed(QStringLiteral("getUnseenQuestions"), {{QStringLiteral("@userId"), userId}})
        .data;
}

QList<QVariantMap> DAL::getMyQuestionQuestions(int userId)
{
    return executeNamed(QStringLiteral("getMyQuestionQuestions"), {{QStringLiteral("@userId"), userId}})
        .data;
}

QList<QVariantMap> DAL::getQuestionsForMockTestByTopic(int topicId, int limit, int userId)
{
    // SQLite reads a negative LIMIT as no limit at all.
    return executeNamed(QStringLiteral("getQuestionsForMockTestByTopic"),
                        {{QStringLiteral("@topicId"), topicId}, {QStringLiteral("@limit"), qMax(0, limit)},
                         {QStringLiteral("@userId"), userId}})
        .data;
}

QList<QVariantMap> DAL::getQuestionsByLessonVideo(int lessonVideoId, int userId)
{
    return executeNamed(QStringLiteral("getQuestionsByLessonVideo"),
                        {{QStringLiteral("@lessonVideoId"), lessonVideoId}, {QStringLiteral("@userId"), userId}})
        .data;
}

QList<QVariantMap> DAL::getQuestionsByCaseStudy(int caseStudyId, int userId)
{
    return executeNamed(QStringLiteral("getQuestionsByCaseStudy"),
                        {{QStringLiteral("@caseStudyId"), caseStudyId}, {QStringLiteral("@userId"), userId}})
        .data;
}
