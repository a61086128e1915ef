#include "Answer.h"

#include "ObjectContext.h"
#include "RecordRow.h"

using namespace RecordRow;

std::shared_ptr<Answer> Answer::readFromDataRow(DataRow row)
{
    // A new record starts unselected and enabled.
    return holding<Answer>(std::move(row));
}

QList<std::shared_ptr<Answer>> Answer::getByQuestionID(ObjectContext &ctx, int questionId)
{
    return all<Answer>(ctx.dal->getAnswersByQuestion(questionId));
}

int Answer::id() const { return toInt(data, QStringLiteral("id")); }
int Answer::questionId() const { return toInt(data, QStringLiteral("questionId")); }
QString Answer::text() const { return toText(data, QStringLiteral("text")); }
QString Answer::image() const { return toText(data, QStringLiteral("image")); }
bool Answer::isCorrect() const { return toBool(data, QStringLiteral("isCorrect")); }

bool Answer::isSelected() const { return m_isSelected; }
void Answer::setIsSelected(bool value) { m_isSelected = value; }
bool Answer::isEnabled() const { return m_isEnabled; }
void Answer::setIsEnabled(bool value) { m_isEnabled = value; }
