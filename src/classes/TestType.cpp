#include "TestType.h"

#include "ObjectContext.h"
#include "RecordRow.h"

using namespace RecordRow;

std::shared_ptr<TestType> TestType::readFromDataRow(DataRow row)
{
    return holding<TestType>(std::move(row));
}

QList<std::shared_ptr<TestType>> TestType::getAll(ObjectContext &ctx)
{
    return all<TestType>(ctx.dal->getTestTypes());
}

std::shared_ptr<TestType> TestType::getByID(ObjectContext &ctx, int id)
{
    return one<TestType>(ctx.dal->getTestType(id));
}

int TestType::id() const { return toInt(data, QStringLiteral("id")); }
QString TestType::name() const { return toText(data, QStringLiteral("name")); }
int TestType::questionCount() const { return toInt(data, QStringLiteral("questionCount")); }
int TestType::moduleCount() const { return toInt(data, QStringLiteral("moduleCount")); }
int TestType::topicCount() const { return toInt(data, QStringLiteral("topicCount")); }
int TestType::mockTestQuestionCount() const { return toInt(data, QStringLiteral("mockTestQuestionCount")); }
int TestType::mockTestCorrectQuestionsToPassCount() const
{
    return toInt(data, QStringLiteral("mockTestCorrectQuestionsToPassCount"));
}
int TestType::mockTestDurationSeconds() const { return toInt(data, QStringLiteral("mockTestDurationSeconds")); }
bool TestType::hasCaseStudies() const { return toBool(data, QStringLiteral("hasCaseStudies")); }

QString TestType::toString() const
{
    return QString::number(id()) + QLatin1Char(' ') + name();
}
