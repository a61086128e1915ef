#pragma once

#include <QList>
#include <QString>
#include "DataRow.h"

#include <memory>

class ObjectContext;
class User;
using UserPtr = std::shared_ptr<User>;

// The local record of one web account signed in on this device, with its stored totals.
// The typed password is held in memory only; the row's stored credential is not kept.
class User
{
public:
    DataRow data;

    static UserPtr readFromDataRow(DataRow row);
    // The user and every progress row of its test type, in one transaction of its own.
    // Null when the test type is unknown; a failure rolls everything back and is rethrown.
    static UserPtr create(ObjectContext &ctx, int id, const QString &displayName, const QString &username,
                          const QString &password, int testTypeId);
    // As create, from a credential made beforehand by OfflineCredential::hash; the record
    // holds no password.
    static UserPtr createWithCredential(ObjectContext &ctx, int id, const QString &displayName, const QString &username,
                                        const QString &credential, int testTypeId);
    static QList<UserPtr> getAll(ObjectContext &ctx);
    static UserPtr getByID(ObjectContext &ctx, int id);
    // The offline sign-in: the stored user whose credential matches the typed password.
    static UserPtr getByUsernameAndPassword(ObjectContext &ctx, const QString &username, const QString &password,
                                            int testTypeId);

    // Stores a fresh hash of the in-memory password; true when a row changed.
    bool updateAccountStatus(ObjectContext &ctx) const;
    void updateDeviceID(ObjectContext &ctx) const;
    void updateHighestSeenServerQuestionHistoryID(ObjectContext &ctx) const;
    void updateHighestSeenServerMockTestID(ObjectContext &ctx) const;
    void updateDateLastSynced(ObjectContext &ctx) const;
    void refreshScoreAggregates(ObjectContext &ctx) const;

    QString toString() const { return displayName(); }

    qint32 id() const;
    QString displayName() const;
    QString username() const;
    QString password() const { return m_password; }
    void setPassword(const QString &password) { m_password = password; }
    qint32 testTypeId() const;
    qint32 deviceId() const;
    void setDeviceId(qint32 deviceId);
    qint32 highestSeenServerQuestionHistoryId() const;
    void setHighestSeenServerQuestionHistoryId(qint32 id);
    qint32 highestSeenServerMockTestId() const;
    void setHighestSeenServerMockTestId(qint32 id);
    qint32 dateLastSynced() const;
    void setDateLastSynced(qint32 date);
    qint32 numberOfQuestionsInAllTopics() const;
    qint32 numberOfTopicTestsAvailable() const;
    qint32 numberOfQuestionsNeverSeen() const;
    qint32 numberOfQuestionsCorrectlyAnswered() const;
    qint32 numberOfQuestionsIncorrectlyAnswered() const;
    qint32 numberOfQuestionsIncorrectlyAnsweredOrWasAssisted() const;
    qint32 numberOfQuestionsInMyQuestionsList() const;
    qint32 numberOfTopicTestsPassed() const;
    qint32 numberOfMockTestsTaken() const;
    qint32 numberOfMockTestsPassed() const;
    qint32 numberOfLessonVideosInAllTopics() const;
    qint32 numberOfLessonVideosSeen() const;
    qint32 numberOfLessonVideosNeverSeen() const;

private:
    QString m_password;
};
