#include "Question.h"

#include "CaseStudy.h"
#include "ObjectContext.h"
#include "RandomPermutation.h"
#include "RecordRow.h"

using namespace RecordRow;

std::shared_ptr<Question> Question::readFromDataRow(const QVariantMap &row)
{
    auto record = std::make_shared<Question>();
    record->data = row;
    return record;
}

int Question::id() const { return toInt(data, QStringLiteral("id")); }
int Question::moduleId() const { return toInt(data, QStringLiteral("moduleId")); }
QString Question::text() const { return toText(data, QStringLiteral("text")); }
QString Question::image() const { return toText(data, QStringLiteral("image")); }
QString Question::narrative() const { return toText(data, QStringLiteral("narrative")); }
bool Question::hasBeenSeen() const { return toBool(data, QStringLiteral("hasBeenSeen")); }
void Question::setHasBeenSeen(bool value) { data.insert(QStringLiteral("hasBeenSeen"), value); }
bool Question::lastAnswerWasCorrect() const { return toBool(data, QStringLiteral("lastAnswerWasCorrect")); }
void Question::setLastAnswerWasCorrect(bool value) { data.insert(QStringLiteral("lastAnswerWasCorrect"), value); }
bool Question::lastAttemptWasAssisted() const { return toBool(data, QStringLiteral("lastAttemptWasAssisted")); }
void Question::setLastAttemptWasAssisted(bool value) { data.insert(QStringLiteral("lastAttemptWasAssisted"), value); }
qint32 Question::whenLastAttempted() const { return toInt(data, QStringLiteral("whenLastAttempted")); }
void Question::setWhenLastAttempted(qint32 value) { data.insert(QStringLiteral("whenLastAttempted"), value); }
bool Question::isInMyQuestionsList() const { return toBool(data, QStringLiteral("isInMyQuestionsList")); }
void Question::setIsInMyQuestionsList(bool value) { data.insert(QStringLiteral("isInMyQuestionsList"), value); }

void Question::setAnswers(const AnswerList &value)
{
    if (value == m_answers)
        return;
    const AnswerList old = m_answers;
    m_answers = value;
    numberOfCorrectAnswersRequired = 0;
    for (const auto &answer : m_answers)
        if (answer->isCorrect())
            ++numberOfCorrectAnswersRequired;
    emit propertyChange(QStringLiteral("answers"), QVariant::fromValue(old), QVariant::fromValue(m_answers));
}

QList<int> Question::generateRandomUniqueInts(int n)
{
    return RandomPermutation::draw(n);
}

void Question::disableHalfOfTheIncorrectAnswers()
{
    usedFiftyFifty = true;
    setHasBeenSeen(true);
    const int incorrect = int(m_answers.size()) - numberOfCorrectAnswersRequired;
    const int toRemove = incorrect > 0 ? (incorrect + 1) / 2 : 0;
    int removed = 0;
    for (int position : generateRandomUniqueInts(int(m_answers.size()))) {
        if (removed >= toRemove)
            break;
        const auto &answer = m_answers.at(position);
        if (answer->isCorrect())
            continue;
        answer->setIsSelected(false);
        answer->setIsEnabled(false);
        ++removed;
    }
}

void Question::disableAllOfTheIncorrectAnswers()
{
    usedShowAnswer = true;
    setHasBeenSeen(true);
    for (const auto &answer : m_answers) {
        answer->setIsSelected(answer->isCorrect());
        answer->setIsEnabled(false);
    }
}

void Question::checkAnswers()
{
    numberOfAnswersSelected = 0;
    numberOfCorrectAnswersSelected = 0;
    for (const auto &answer : m_answers) {
        if (!answer->isSelected())
            continue;
        ++numberOfAnswersSelected;
        if (answer->isCorrect())
            ++numberOfCorrectAnswersSelected;
    }
    usedAssistance = usedFiftyFifty || usedShowAnswer;
    if (!hasBeenSeen() && (usedAssistance || numberOfAnswersSelected > 0))
        setHasBeenSeen(true);
    isComplete = numberOfAnswersSelected == numberOfCorrectAnswersRequired;
    isAnsweredCorrectly = numberOfCorrectAnswersSelected == numberOfCorrectAnswersRequired
        && numberOfAnswersSelected == numberOfCorrectAnswersRequired && !usedAssistance;
}
