// Test types, topics, modules and answers.
#include "DAL.h"

QList<DataRow> DAL::getTestTypes()
{
    // Nothing is bound here, so no user id reaches the query and the result can't be narrowed to
    // one learner.
    return executeNamed(QStringLiteral("getTestTypes")).data;
}

QList<DataRow> DAL::getTestType(int id)
{
    // The result is a list even for a lookup by id, so a caller checks for an empty one before
    // taking the first row.
    return executeNamed(QStringLiteral("getTestType"), {{QStringLiteral("@id"), id}}).data;
}

QList<DataRow> DAL::getTopicsByTestType(int testTypeId, int userId)
{
    // The keys must match the parameter names in the compiled-in SQL text, "@" included, so
    // renaming one means changing both places.
    return executeNamed(QStringLiteral("getTopicsByTestType"),
                        {{QStringLiteral("@testTypeId"), testTypeId}, {QStringLiteral("@userId"), userId}})
        .data;
}

QList<DataRow> DAL::getModuleByID(int moduleId, int userId)
{
    return executeNamed(QStringLiteral("getModuleByID"),
                        {{QStringLiteral("@moduleId"), moduleId}, {QStringLiteral("@userId"), userId}})
        .data;
}

QList<DataRow> DAL::getModulesByTopic(int topicId, int userId)
{
    return executeNamed(QStringLiteral("getModulesByTopic"),
                        {{QStringLiteral("@topicId"), topicId}, {QStringLiteral("@userId"), userId}})
        .data;
}

QList<DataRow> DAL::getAnswersByQuestion(int questionId)
{
    return executeNamed(QStringLiteral("getAnswersByQuestion"), {{QStringLiteral("@questionId"), questionId}}).data;
}
