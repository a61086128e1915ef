#include "DAL.h"
#include "OfflineCredential.h"

#include <stdexcept>

namespace {

// The five statements of a user's creation, each selected through the new users row so that
// the progress rows cover exactly its test type. Run once per sign-in, so not cached.
const char *const ADD_USER_ROW = R"(
INSERT INTO main.users (id, displayName, username, password, testTypeId,
                        numberOfQuestionsInAllTopics, numberOfQuestionsNeverSeen, numberOfTopicTestsAvailable)
SELECT @id, @displayName, @username, @password, t.id, t.questionCount, t.questionCount, t.topicCount
FROM main.testTypes t WHERE t.id = @testTypeId)";

const char *const ADD_USER_QUESTIONS = R"(
INSERT INTO main.userQuestions (userId, questionId, hasBeenSeen, lastAnswerWasCorrect, isInMyQuestionsList)
SELECT u.id, q.id, 0, 0, 0
FROM main.users u
JOIN main.topics t ON t.testTypeId = u.testTypeId
JOIN main.modules m ON m.topicId = t.id
JOIN main.questions q ON q.moduleId = m.id
WHERE u.id = @id)";

const char *const ADD_USER_TOPICS = R"(
INSERT INTO main.userTopics (userId, topicId, numberOfQuestionsInTopic, numberOfQuestionsNeverSeen,
                             numberOfQuestionsCorrectlyAnswered, numberOfQuestionsCorrectlyAnsweredPercentage,
                             numberOfQuestionsIncorrectlyAnswered, numberOfQuestionsIncorrectlyAnsweredOrWasAssisted,
                             numberOfQuestionsInMyQuestionsList)
SELECT u.id, t.id, t.questionCount, t.questionCount, 0, 0, 0, 0, 0
FROM main.users u JOIN main.topics t ON t.testTypeId = u.testTypeId
WHERE u.id = @id)";

const char *const ADD_USER_MODULES = R"(
INSERT INTO main.userModules (userId, moduleId, numberOfQuestionsInModule, numberOfQuestionsNeverSeen,
                              numberOfQuestionsCorrectlyAnswered, numberOfQuestionsCorrectlyAnsweredPercentage,
                              numberOfQuestionsIncorrectlyAnswered, numberOfQuestionsIncorrectlyAnsweredOrWasAssisted,
                              numberOfQuestionsInMyQuestionsList)
SELECT u.id, m.id, m.questionCount, m.questionCount, 0, 0, 0, 0, 0
FROM main.users u
JOIN main.topics t ON t.testTypeId = u.testTypeId
JOIN main.modules m ON m.topicId = t.id
WHERE u.id = @id)";

const char *const ADD_USER_CASE_STUDIES = R"(
INSERT INTO main.userCaseStudies (userId, caseStudyId, dateLastSeen)
SELECT u.id, c.id, 0
FROM main.users u JOIN main.caseStudies c ON c.testTypeId = u.testTypeId
WHERE u.id = @id)";

} // namespace

const QStringList &DAL::addUserStatements()
{
    static const QStringList texts = {QString::fromUtf8(ADD_USER_ROW), QString::fromUtf8(ADD_USER_QUESTIONS),
                                      QString::fromUtf8(ADD_USER_TOPICS), QString::fromUtf8(ADD_USER_MODULES),
                                      QString::fromUtf8(ADD_USER_CASE_STUDIES)};
    return texts;
}

QList<DataRow> DAL::getUsers()
{
    return executeNamed(QStringLiteral("getUsers")).data;
}

QList<DataRow> DAL::getUser(int id)
{
    return executeNamed(QStringLiteral("getUser"), {{QStringLiteral("@id"), id}}).data;
}

QList<DataRow> DAL::getUserByUsernameAndPassword(const QString &username, const QString &password, int testTypeId)
{
    const QList<DataRow> rows = executeNamed(QStringLiteral("getUserByUsernameAndPassword"),
                                             {{QStringLiteral("@username"), username},
                                              {QStringLiteral("@testTypeId"), testTypeId}})
                                    .data;
    QList<DataRow> matching;
    for (const DataRow &row : rows) {
        if (OfflineCredential::matches(row.value(QStringLiteral("password")).toString(), password))
            matching.append(row);
    }
    return matching;
}

int DAL::addUser(int id, const QString &displayName, const QString &username, const QString &password, int testTypeId)
{
    return addUserWithCredential(id, displayName, username, OfflineCredential::hash(password), testTypeId);
}

int DAL::addUserWithCredential(int id, const QString &displayName, const QString &username, const QString &credential,
                               int testTypeId)
{
    // A password handed in here by mistake would be stored in clear and still sign in.
    if (!OfflineCredential::isHashed(credential))
        throw std::logic_error("a user's credential is stored only as made by OfflineCredential::hash");
    const QVariantMap user{{QStringLiteral("@id"), id},
                           {QStringLiteral("@displayName"), displayName},
                           {QStringLiteral("@username"), username},
                           {QStringLiteral("@password"), credential},
                           {QStringLiteral("@testTypeId"), testTypeId}};
    const QStringList &statements = addUserStatements();
    executeUnnamed(statements.first(), user);
    const QVariantMap byId{{QStringLiteral("@id"), id}};
    for (qsizetype i = 1; i < statements.size(); ++i)
        executeUnnamed(statements.at(i), byId);
    return id;
}

bool DAL::updateUserAccountStatus(int userId, const QString &password)
{
    const QString credential = OfflineCredential::hash(password);
    // The value replaced may be a legacy plain-text password: have the engine overwrite the
    // space it leaves instead of keeping it as free space in the file.
    const qint64 secureDelete = executeUnnamed(QStringLiteral("PRAGMA secure_delete")).data.value(0).value(QStringLiteral("secure_delete")).toLongLong();
    executeUnnamed(QStringLiteral("PRAGMA secure_delete = 1"));
    auto restore = [&] { executeUnnamed(QStringLiteral("PRAGMA secure_delete = ") + QString::number(secureDelete)); };
    qint64 changed = 0;
    try {
        changed = executeUnnamed(QStringLiteral("UPDATE main.users SET password = @password WHERE id = @userId"),
                                 {{QStringLiteral("@password"), credential}, {QStringLiteral("@userId"), userId}})
                      .rowsAffected;
    } catch (...) {
        restore();
        throw;
    }
    restore();
    return changed > 0;
}

void DAL::updateUserDeviceId(int userId, int deviceId)
{
    executeUnnamed(QStringLiteral("UPDATE main.users SET deviceId = @deviceId WHERE id = @userId"),
                   {{QStringLiteral("@deviceId"), deviceId}, {QStringLiteral("@userId"), userId}});
}
