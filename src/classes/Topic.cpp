#include "Topic.h"

#include "ObjectContext.h"
#include "RecordRow.h"

using namespace RecordRow;

Topic::Topic(int id, const QString &name, const QString &covers, int questionCount,
             int numberOfQuestionsCorrectlyAnswered, int numberOfQuestionsIncorrectlyAnswered,
             int numberOfQuestionsIncorrectlyAnsweredOrWasAssisted, int numberOfQuestionsNeverSeen,
             int numberOfQuestionsInMyQuestionsList, int itemIndex)
{
    data = {
        {QStringLiteral("id"), id},
        {QStringLiteral("name"), name},
        {QStringLiteral("covers"), covers},
        {QStringLiteral("questionCount"), questionCount},
        {QStringLiteral("numberOfQuestionsCorrectlyAnswered"), numberOfQuestionsCorrectlyAnswered},
        {QStringLiteral("numberOfQuestionsIncorrectlyAnswered"), numberOfQuestionsIncorrectlyAnswered},
        {QStringLiteral("numberOfQuestionsIncorrectlyAnsweredOrWasAssisted"),
         numberOfQuestionsIncorrectlyAnsweredOrWasAssisted},
        {QStringLiteral("numberOfQuestionsNeverSeen"), numberOfQuestionsNeverSeen},
        {QStringLiteral("numberOfQuestionsInMyQuestionsList"), numberOfQuestionsInMyQuestionsList},
        {QStringLiteral("itemIndex"), itemIndex},
    };
}

std::shared_ptr<Topic> Topic::readFromDataRow(DataRow row)
{
    return std::make_shared<Topic>(std::move(row));
}

QList<std::shared_ptr<Topic>> Topic::getTopicsByTestType(ObjectContext &ctx, int testTypeId, int userId)
{
    return numbered<Topic>(ctx.dal->getTopicsByTestType(testTypeId, userId));
}

int Topic::id() const { return toInt(data, QStringLiteral("id")); }
int Topic::testTypeId() const { return toInt(data, QStringLiteral("testTypeId")); }
QString Topic::name() const { return toText(data, QStringLiteral("name")); }
QString Topic::covers() const { return toText(data, QStringLiteral("covers")); }
QString Topic::iconFilename() const { return toText(data, QStringLiteral("iconFilename")); }
int Topic::questionCount() const { return toInt(data, QStringLiteral("questionCount")); }
int Topic::moduleCount() const { return toInt(data, QStringLiteral("moduleCount")); }
int Topic::mockTestQuestionCount() const { return toInt(data, QStringLiteral("mockTestQuestionCount")); }
int Topic::mockTestCorrectQuestionCount() const { return toInt(data, QStringLiteral("mockTestCorrectQuestionCount")); }
int Topic::numberOfQuestionsCorrectlyAnswered() const
{
    return toInt(data, QStringLiteral("numberOfQuestionsCorrectlyAnswered"));
}
int Topic::numberOfQuestionsIncorrectlyAnswered() const
{
    return toInt(data, QStringLiteral("numberOfQuestionsIncorrectlyAnswered"));
}
int Topic::numberOfQuestionsIncorrectlyAnsweredOrWasAssisted() const
{
    return toInt(data, QStringLiteral("numberOfQuestionsIncorrectlyAnsweredOrWasAssisted"));
}
int Topic::numberOfQuestionsNeverSeen() const { return toInt(data, QStringLiteral("numberOfQuestionsNeverSeen")); }
int Topic::numberOfQuestionsInMyQuestionsList() const
{
    return toInt(data, QStringLiteral("numberOfQuestionsInMyQuestionsList"));
}
int Topic::itemIndex() const { return toInt(data, QStringLiteral("itemIndex")); }

void Topic::setId(int value) { announce(*this, "id", id(), value); }
void Topic::setTestTypeId(int value) { announce(*this, "testTypeId", testTypeId(), value); }
void Topic::setName(const QString &value) { announce(*this, "name", name(), value); }
void Topic::setCovers(const QString &value) { announce(*this, "covers", covers(), value); }
void Topic::setIconFilename(const QString &value) { announce(*this, "iconFilename", iconFilename(), value); }
void Topic::setQuestionCount(int value) { announce(*this, "questionCount", questionCount(), value); }
void Topic::setModuleCount(int value) { announce(*this, "moduleCount", moduleCount(), value); }
void Topic::setMockTestQuestionCount(int value)
{
    announce(*this, "mockTestQuestionCount", mockTestQuestionCount(), value);
}
void Topic::setMockTestCorrectQuestionCount(int value)
{
    announce(*this, "mockTestCorrectQuestionCount", mockTestCorrectQuestionCount(), value);
}
void Topic::setNumberOfQuestionsCorrectlyAnswered(int value)
{
    announce(*this, "numberOfQuestionsCorrectlyAnswered", numberOfQuestionsCorrectlyAnswered(), value);
}
void Topic::setNumberOfQuestionsIncorrectlyAnswered(int value)
{
    announce(*this, "numberOfQuestionsIncorrectlyAnswered", numberOfQuestionsIncorrectlyAnswered(), value);
}
void Topic::setNumberOfQuestionsIncorrectlyAnsweredOrWasAssisted(int value)
{
    announce(*this, "numberOfQuestionsIncorrectlyAnsweredOrWasAssisted",
             numberOfQuestionsIncorrectlyAnsweredOrWasAssisted(), value);
}
void Topic::setNumberOfQuestionsNeverSeen(int value)
{
    announce(*this, "numberOfQuestionsNeverSeen", numberOfQuestionsNeverSeen(), value);
}
void Topic::setNumberOfQuestionsInMyQuestionsList(int value)
{
    announce(*this, "numberOfQuestionsInMyQuestionsList", numberOfQuestionsInMyQuestionsList(), value);
}

void Topic::setItemIndex(int value) { store(*this, "itemIndex", itemIndex(), value); }

QString Topic::toString() const
{
    return QString::number(id()) + QLatin1Char(' ') + name();
}
