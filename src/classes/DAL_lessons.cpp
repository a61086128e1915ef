// Lesson topics and videos with the learner's figures.
#include "DAL.h"

QList<DataRow> DAL::getLessonTopicsByTestType(int testTypeId, int userId)
{
    // Both arguments are plain ints, so swapping them at a call site still compiles; the map then
    // binds each value under the wrong name.
    return executeNamed(QStringLiteral("getLessonTopicsByTestType"),
                        {{QStringLiteral("@testTypeId"), testTypeId}, {QStringLiteral("@userId"), userId}})
        .data;
}

QList<DataRow> DAL::getLessonVideosByTopicID(int topicId, int userId)
{
    return executeNamed(QStringLiteral("getLessonVideosByTopicID"),
                        {{QStringLiteral("@topicId"), topicId}, {QStringLiteral("@userId"), userId}})
        .data;
}
