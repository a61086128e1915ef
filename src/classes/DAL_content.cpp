// Test types, topics, modules and answers.
#include "DAL.h"

QList<QVariantMap> DAL::getTestTypes()
{
    return executeNamed(QStringLiteral("getTestTypes")).data;
}

QList<QVariantMap> DAL::getTestType(int id)
{
    return executeNamed(QStringLiteral("getTestType"), {{QStringLiteral("@id"), id}}).data;
}

QList<QVariantMap> DAL::getTopicsByTestType(int testTypeId, int userId)
{
    return executeNamed(QStringLiteral("getTopicsByTestType"),
                        {{QStringLiteral("@testTypeId"), testTypeId}, {QStringLiteral("@userId"), userId}})
        .data;
}

QList<QVariantMap> DAL::getModuleByID(int moduleId, int userId)
{
    return executeNamed(QStringLiteral("getModuleByID"),
                        {{QStringLiteral("@moduleId"), moduleId}, {QStringLiteral("@userId"), userId}})
        .data;
}

QList<QVariantMap> DAL::getModulesByTopic(int topicId, int userId)
{
    return executeNamed(QStringLiteral("getModulesByTopic"),
                        {{QStringLiteral("@topicId"), topicId}, {QStringLiteral("@userId"), userId}})
        .data;
}

QList<QVariantMap> DAL::getAnswersByQuestion(int questionId)
{
    return executeNamed(QStringLiteral("getAnswersByQuestion"), {{QStringLiteral("@questionId"), questionId}}).data;
}
