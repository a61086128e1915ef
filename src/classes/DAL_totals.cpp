#include "DAL.h"

const QStringList &DAL::refreshUserScoreAggregatesStatements()
{
    static const QStringList names = {
        "refreshUserScoreAggregates_main.userModules_numberOfQuestionsCorrectlyAnswered",
        "refreshUserScoreAggregates_main.userModules_numberOfQuestionsCorrectlyAnsweredPercentage",
        "refreshUserScoreAggregates_main.userModules_numberOfQuestionsIncorrectlyAnswered",
        "refreshUserScoreAggregates_main.userModules_numberOfQuestionsIncorrectlyAnsweredOrWasAssisted",
        "refreshUserScoreAggregates_main.userModules_numberOfQuestionsInMyQuestionsList",
        "refreshUserScoreAggregates_main.userModules_numberOfQuestionsNeverSeen",
        "refreshUserScoreAggregates_main.userTopics_numberOfQuestionsCorrectlyAnswered",
        "refreshUserScoreAggregates_main.userTopics_numberOfQuestionsCorrectlyAnsweredPercentage",
        "refreshUserScoreAggregates_main.userTopics_numberOfQuestionsIncorrectlyAnswered",
        "refreshUserScoreAggregates_main.userTopics_numberOfQuestionsIncorrectlyAnsweredOrWasAssisted",
        "refreshUserScoreAggregates_main.userTopics_numberOfQuestionsInMyQuestionsList",
        "refreshUserScoreAggregates_main.userTopics_numberOfQuestionsNeverSeen",
        "refreshUserScoreAggregates_main.users_numberOfQuestionsNeverSeen",
        "refreshUserScoreAggregates_main.users_numberOfQuestionsCorrectlyAnswered",
        "refreshUserScoreAggregates_main.users_numberOfQuestionsIncorrectlyAnswered",
        "refreshUserScoreAggregates_main.users_numberOfQuestionsIncorrectlyAnsweredOrWasAssisted",
        "refreshUserScoreAggregates_main.users_numberOfQuestionsInMyQuestionsList",
        "refreshUserScoreAggregates_main.users_numberOfTopicTestsPassed",
        "refreshUserScoreAggregates_main.users_numberOfMockTestsTaken",
        "refreshUserScoreAggregates_main.users_numberOfMockTestsPassed",
    };
    return names;
}

void DAL::refreshUserScoreAggregates(int userId)
{
    const QVariantMap parameters{{QStringLiteral("@userId"), userId}};
    for (const QString &name : refreshUserScoreAggregatesStatements())
        executeNamed(name, parameters);
}
