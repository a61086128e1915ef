#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include "DataRow.h"

#include <memory>

class ObjectContext;

// One row of topics joined with the learner's userTopics totals, or a row built from values
// (the Practice tab's "Struggling Questions" and "My Questions" rows).
class Topic : public QObject
{
    Q_OBJECT
public:
    static constexpr int TOPIC_ID_STRUGGLING_QUESTIONS = -1;
    static constexpr int TOPIC_ID_MY_QUESTIONS = -2;

    // A row holding exactly these ten values.
    explicit Topic(int id = 0, const QString &name = QString(), const QString &covers = QString(),
                   int questionCount = 0, int numberOfQuestionsCorrectlyAnswered = 0,
                   int numberOfQuestionsIncorrectlyAnswered = 0,
                   int numberOfQuestionsIncorrectlyAnsweredOrWasAssisted = 0, int numberOfQuestionsNeverSeen = 0,
                   int numberOfQuestionsInMyQuestionsList = 0, int itemIndex = 0);
    // Around a row as it was read.
    explicit Topic(DataRow row) : data(std::move(row)) {}

    static std::shared_ptr<Topic> readFromDataRow(DataRow row);
    // The test type's topics that have a userTopics row for the learner, by name, with
    // itemIndex numbered from 0.
    static QList<std::shared_ptr<Topic>> getTopicsByTestType(ObjectContext &ctx, int testTypeId, int userId);

    int id() const;
    int testTypeId() const;
    QString name() const;
    QString covers() const;
    QString iconFilename() const;
    int questionCount() const;
    int moduleCount() const;
    int mockTestQuestionCount() const;
    int mockTestCorrectQuestionCount() const;
    int numberOfQuestionsCorrectlyAnswered() const;
    int numberOfQuestionsIncorrectlyAnswered() const;
    int numberOfQuestionsIncorrectlyAnsweredOrWasAssisted() const;
    int numberOfQuestionsNeverSeen() const;
    int numberOfQuestionsInMyQuestionsList() const;
    int itemIndex() const;

    // Only itemIndex is stored; the other setters announce a different value and leave the
    // row as it was (the row mirrors the database).
    void setId(int value);
    void setTestTypeId(int value);
    void setName(const QString &value);
    void setCovers(const QString &value);
    void setIconFilename(const QString &value);
    void setQuestionCount(int value);
    void setModuleCount(int value);
    void setMockTestQuestionCount(int value);
    void setMockTestCorrectQuestionCount(int value);
    void setNumberOfQuestionsCorrectlyAnswered(int value);
    void setNumberOfQuestionsIncorrectlyAnswered(int value);
    void setNumberOfQuestionsIncorrectlyAnsweredOrWasAssisted(int value);
    void setNumberOfQuestionsNeverSeen(int value);
    void setNumberOfQuestionsInMyQuestionsList(int value);
    void setItemIndex(int value);

    QString toString() const;

    DataRow data;

signals:
    void propertyChange(const QString &name, const QVariant &oldValue, const QVariant &newValue);
};
