#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include "DataRow.h"

#include <memory>

class ObjectContext;

// One row of modules joined with the learner's userModules totals, or the "All modules"
// summary of a topic (id -1) built in memory. Every setter stores and announces.
class Module : public QObject
{
    Q_OBJECT
public:
    static constexpr int MODULE_ID_ALL_MODULES = -1;
    static const QString ALL_MODULES_NAME;

    // An empty row, so a summary can be filled property by property.
    Module() = default;

    static std::shared_ptr<Module> readFromDataRow(DataRow row);
    // The topic's modules that have a userModules row for the learner, by sequence number.
    static QList<std::shared_ptr<Module>> getByTopic(ObjectContext &ctx, int topicId, int userId);
    static std::shared_ptr<Module> getByID(ObjectContext &ctx, int moduleId, int userId);
    // The "All modules" summary of the topic's modules; a topic without modules gives a
    // summary of that topic with every count 0.
    static std::shared_ptr<Module> getSummaryByTopicID(ObjectContext &ctx, int topicId, int userId);
    // Sums of the modules' counts; topicId from the first module (0 for an empty list).
    static std::shared_ptr<Module> getSummaryByModules(const QList<std::shared_ptr<Module>> &modules);

    int id() const;
    int topicId() const;
    QString name() const;
    int questionCount() const;
    int numberOfQuestionsCorrectlyAnswered() const;
    int numberOfQuestionsIncorrectlyAnswered() const;
    int numberOfQuestionsIncorrectlyAnsweredOrWasAssisted() const;
    int numberOfQuestionsNeverSeen() const;
    int numberOfQuestionsInMyQuestionsList() const;

    void setId(int value);
    void setTopicId(int value);
    void setName(const QString &value);
    void setQuestionCount(int value);
    void setNumberOfQuestionsCorrectlyAnswered(int value);
    void setNumberOfQuestionsIncorrectlyAnswered(int value);
    void setNumberOfQuestionsIncorrectlyAnsweredOrWasAssisted(int value);
    void setNumberOfQuestionsNeverSeen(int value);
    void setNumberOfQuestionsInMyQuestionsList(int value);


    DataRow data;

signals:
    void propertyChange(const QString &name, const QVariant &oldValue, const QVariant &newValue);
};
