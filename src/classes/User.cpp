#include "User.h"

#include "DAL.h"
#include "ObjectContext.h"
#include "OfflineCredential.h"
#include "RecordRow.h"

using RecordRow::toInt;
using RecordRow::toText;

UserPtr User::readFromDataRow(DataRow row)
{
    auto user = std::make_shared<User>();
    user->data = std::move(row);
    // The stored credential serves the offline match only; a record never carries it.
    user->data.remove(QStringLiteral("password"));
    return user;
}

UserPtr User::create(ObjectContext &ctx, int id, const QString &displayName, const QString &username,
                     const QString &password, int testTypeId)
{
    UserPtr user = createWithCredential(ctx, id, displayName, username, OfflineCredential::hash(password), testTypeId);
    if (user)
        user->setPassword(password);
    return user;
}

UserPtr User::createWithCredential(ObjectContext &ctx, int id, const QString &displayName, const QString &username,
                                   const QString &credential, int testTypeId)
{
    {
        DALTransaction transaction(*ctx.dal);
        ctx.dal->addUserWithCredential(id, displayName, username, credential, testTypeId);
        transaction.commit();
    }
    return getByID(ctx, id);
}

QList<UserPtr> User::getAll(ObjectContext &ctx)
{
    return RecordRow::all<User>(ctx.dal->getUsers());
}

UserPtr User::getByID(ObjectContext &ctx, int id)
{
    return RecordRow::one<User>(ctx.dal->getUser(id));
}

UserPtr User::getByUsernameAndPassword(ObjectContext &ctx, const QString &username, const QString &password,
                                       int testTypeId)
{
    UserPtr user = RecordRow::one<User>(ctx.dal->getUserByUsernameAndPassword(username, password, testTypeId));
    if (user)
        user->setPassword(password);
    return user;
}

bool User::updateAccountStatus(ObjectContext &ctx) const
{
    return ctx.dal->updateUserAccountStatus(id(), m_password);
}

void User::updateDeviceID(ObjectContext &ctx) const
{
    ctx.dal->updateUserDeviceId(id(), deviceId());
}

void User::updateHighestSeenServerQuestionHistoryID(ObjectContext &ctx) const
{
    ctx.dal->updateUserHighestSeenServerQuestionHistoryID(id(), highestSeenServerQuestionHistoryId());
}

void User::updateHighestSeenServerMockTestID(ObjectContext &ctx) const
{
    ctx.dal->updateUserHighestSeenServerMockTestID(id(), highestSeenServerMockTestId());
}

void User::updateDateLastSynced(ObjectContext &ctx) const
{
    ctx.dal->updateUserDateLastSynced(id(), dateLastSynced());
}

void User::refreshScoreAggregates(ObjectContext &ctx) const
{
    ctx.dal->refreshUserScoreAggregates(id());
}

qint32 User::id() const { return toInt(data, QStringLiteral("id")); }
QString User::displayName() const { return toText(data, QStringLiteral("displayName")); }
QString User::username() const { return toText(data, QStringLiteral("username")); }
qint32 User::testTypeId() const { return toInt(data, QStringLiteral("testTypeId")); }
qint32 User::deviceId() const { return toInt(data, QStringLiteral("deviceId")); }
void User::setDeviceId(qint32 deviceId) { data.insert(QStringLiteral("deviceId"), deviceId); }
qint32 User::highestSeenServerQuestionHistoryId() const { return toInt(data, QStringLiteral("highestSeenServerQuestionHistoryId")); }
void User::setHighestSeenServerQuestionHistoryId(qint32 id) { data.insert(QStringLiteral("highestSeenServerQuestionHistoryId"), id); }
qint32 User::highestSeenServerMockTestId() const { return toInt(data, QStringLiteral("highestSeenServerMockTestId")); }
void User::setHighestSeenServerMockTestId(qint32 id) { data.insert(QStringLiteral("highestSeenServerMockTestId"), id); }
qint32 User::dateLastSynced() const { return toInt(data, QStringLiteral("dateLastSynced")); }
void User::setDateLastSynced(qint32 date) { data.insert(QStringLiteral("dateLastSynced"), date); }
qint32 User::numberOfQuestionsInAllTopics() const { return toInt(data, QStringLiteral("numberOfQuestionsInAllTopics")); }
qint32 User::numberOfTopicTestsAvailable() const { return toInt(data, QStringLiteral("numberOfTopicTestsAvailable")); }
qint32 User::numberOfQuestionsNeverSeen() const { return toInt(data, QStringLiteral("numberOfQuestionsNeverSeen")); }
qint32 User::numberOfQuestionsCorrectlyAnswered() const { return toInt(data, QStringLiteral("numberOfQuestionsCorrectlyAnswered")); }
qint32 User::numberOfQuestionsIncorrectlyAnswered() const { return toInt(data, QStringLiteral("numberOfQuestionsIncorrectlyAnswered")); }
qint32 User::numberOfQuestionsIncorrectlyAnsweredOrWasAssisted() const
{
    return toInt(data, QStringLiteral("numberOfQuestionsIncorrectlyAnsweredOrWasAssisted"));
}
qint32 User::numberOfQuestionsInMyQuestionsList() const { return toInt(data, QStringLiteral("numberOfQuestionsInMyQuestionsList")); }
qint32 User::numberOfTopicTestsPassed() const { return toInt(data, QStringLiteral("numberOfTopicTestsPassed")); }
qint32 User::numberOfMockTestsTaken() const { return toInt(data, QStringLiteral("numberOfMockTestsTaken")); }
qint32 User::numberOfMockTestsPassed() const { return toInt(data, QStringLiteral("numberOfMockTestsPassed")); }
qint32 User::numberOfLessonVideosInAllTopics() const { return toInt(data, QStringLiteral("numberOfLessonVideosInAllTopics")); }
qint32 User::numberOfLessonVideosSeen() const { return toInt(data, QStringLiteral("numberOfLessonVideosSeen")); }
qint32 User::numberOfLessonVideosNeverSeen() const { return toInt(data, QStringLiteral("numberOfLessonVideosNeverSeen")); }
