#include "Module.h"

#include "ObjectContext.h"
#include "RecordRow.h"

using namespace RecordRow;

const QString Module::ALL_MODULES_NAME = QStringLiteral("All modules");

std::shared_ptr<Module> Module::readFromDataRow(DataRow row)
{
    return holding<Module>(std::move(row));
}

QList<std::shared_ptr<Module>> Module::getByTopic(ObjectContext &ctx, int topicId, int userId)
{
    return all<Module>(ctx.dal->getModulesByTopic(topicId, userId));
}

std::shared_ptr<Module> Module::getByID(ObjectContext &ctx, int moduleId, int userId)
{
    return one<Module>(ctx.dal->getModuleByID(moduleId, userId));
}

std::shared_ptr<Module> Module::getSummaryByTopicID(ObjectContext &ctx, int topicId, int userId)
{
    const QList<std::shared_ptr<Module>> modules = getByTopic(ctx, topicId, userId);
    auto summary = getSummaryByModules(modules);
    // With no module to take it from, the summary still belongs to the topic asked for.
    if (modules.isEmpty())
        summary->setTopicId(topicId);
    return summary;
}

std::shared_ptr<Module> Module::getSummaryByModules(const QList<std::shared_ptr<Module>> &modules)
{
    auto summary = std::make_shared<Module>();
    summary->setId(MODULE_ID_ALL_MODULES);
    summary->setTopicId(modules.isEmpty() ? 0 : modules.first()->topicId());
    summary->setName(ALL_MODULES_NAME);
    int questions = 0, correct = 0, incorrect = 0, incorrectOrAssisted = 0, neverSeen = 0, myQuestions = 0;
    for (const auto &module : modules) {
        questions += module->questionCount();
        correct += module->numberOfQuestionsCorrectlyAnswered();
        incorrect += module->numberOfQuestionsIncorrectlyAnswered();
        incorrectOrAssisted += module->numberOfQuestionsIncorrectlyAnsweredOrWasAssisted();
        neverSeen += module->numberOfQuestionsNeverSeen();
        myQuestions += module->numberOfQuestionsInMyQuestionsList();
    }
    // Every count is written, zeros included, so the summary's row holds all of them.
    summary->data.insert(QStringLiteral("questionCount"), questions);
    summary->data.insert(QStringLiteral("numberOfQuestionsCorrectlyAnswered"), correct);
    summary->data.insert(QStringLiteral("numberOfQuestionsIncorrectlyAnswered"), incorrect);
    summary->data.insert(QStringLiteral("numberOfQuestionsIncorrectlyAnsweredOrWasAssisted"), incorrectOrAssisted);
    summary->data.insert(QStringLiteral("numberOfQuestionsNeverSeen"), neverSeen);
    summary->data.insert(QStringLiteral("numberOfQuestionsInMyQuestionsList"), myQuestions);
    return summary;
}

int Module::id() const { return toInt(data, QStringLiteral("id")); }
int Module::topicId() const { return toInt(data, QStringLiteral("topicId")); }
QString Module::name() const { return toText(data, QStringLiteral("name")); }
int Module::questionCount() const { return toInt(data, QStringLiteral("questionCount")); }
int Module::numberOfQuestionsCorrectlyAnswered() const
{
    return toInt(data, QStringLiteral("numberOfQuestionsCorrectlyAnswered"));
}
int Module::numberOfQuestionsIncorrectlyAnswered() const
{
    return toInt(data, QStringLiteral("numberOfQuestionsIncorrectlyAnswered"));
}
int Module::numberOfQuestionsIncorrectlyAnsweredOrWasAssisted() const
{
    return toInt(data, QStringLiteral("numberOfQuestionsIncorrectlyAnsweredOrWasAssisted"));
}
int Module::numberOfQuestionsNeverSeen() const { return toInt(data, QStringLiteral("numberOfQuestionsNeverSeen")); }
int Module::numberOfQuestionsInMyQuestionsList() const
{
    return toInt(data, QStringLiteral("numberOfQuestionsInMyQuestionsList"));
}

void Module::setId(int value) { store(*this, "id", id(), value); }
void Module::setTopicId(int value) { store(*this, "topicId", topicId(), value); }
void Module::setName(const QString &value) { store(*this, "name", name(), value); }
void Module::setQuestionCount(int value) { store(*this, "questionCount", questionCount(), value); }
void Module::setNumberOfQuestionsCorrectlyAnswered(int value)
{
    store(*this, "numberOfQuestionsCorrectlyAnswered", numberOfQuestionsCorrectlyAnswered(), value);
}
void Module::setNumberOfQuestionsIncorrectlyAnswered(int value)
{
    store(*this, "numberOfQuestionsIncorrectlyAnswered", numberOfQuestionsIncorrectlyAnswered(), value);
}
void Module::setNumberOfQuestionsIncorrectlyAnsweredOrWasAssisted(int value)
{
    store(*this, "numberOfQuestionsIncorrectlyAnsweredOrWasAssisted",
          numberOfQuestionsIncorrectlyAnsweredOrWasAssisted(), value);
}
void Module::setNumberOfQuestionsNeverSeen(int value)
{
    store(*this, "numberOfQuestionsNeverSeen", numberOfQuestionsNeverSeen(), value);
}
void Module::setNumberOfQuestionsInMyQuestionsList(int value)
{
    store(*this, "numberOfQuestionsInMyQuestionsList", numberOfQuestionsInMyQuestionsList(), value);
}
