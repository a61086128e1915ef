#include "Answer.h"

#include "ObjectContext.h"
#include "RecordRow.h"

using namespace RecordRow;

std::shared_ptr<Answer> Answer::readFromDataRow(DataRow row)
{
    auto record = std::make_shared<Answer>();
    // Taken over, so the two marks below go into the row without copying it.
    record->data = std::move(row);
    record->setIsSelected(false);
    record->setIsEnabled(true);
    return record;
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

bool Answer::isSelected() const { return toBool(data, QStringLiteral("isSelected")); }
void Answer::setIsSelected(bool value) { data.insert(QStringLiteral("isSelected"), value); }
bool Answer::isEnabled() const { return toBool(data, QStringLiteral("isEnabled")); }
void Answer::setIsEnabled(bool value) { data.insert(QStringLiteral("isEnabled"), value); }
