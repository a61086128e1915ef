#include "ModuleTestType.h"

ModuleTestType::ModuleTestType(const QString &testMode, const QString &text, qint32 numberOfQuestions,
                               bool includesQuestionsUnseen, bool includesQuestionsNotScoredAsUsedHelpFeature,
                               bool includesQuestionsIncorrectlyAnswered, bool includesQuestionsCorrectlyAnswered,
                               bool includesQuestionsInMyQuestionsList)
    : m_testMode(testMode)
    , m_text(text)
    , m_numberOfQuestions(numberOfQuestions)
    , m_includesQuestionsUnseen(includesQuestionsUnseen)
    , m_includesQuestionsNotScoredAsUsedHelpFeature(includesQuestionsNotScoredAsUsedHelpFeature)
    , m_includesQuestionsIncorrectlyAnswered(includesQuestionsIncorrectlyAnswered)
    , m_includesQuestionsCorrectlyAnswered(includesQuestionsCorrectlyAnswered)
    , m_includesQuestionsInMyQuestionsList(includesQuestionsInMyQuestionsList)
{
}

template<typename T>
void ModuleTestType::change(const char *name, T &field, const T &value)
{
    if (field == value)
        return;
    const T old = field;
    field = value;
    emit propertyChange(QString::fromLatin1(name), QVariant::fromValue(old), QVariant::fromValue(value));
}

void ModuleTestType::setTestMode(const QString &value) { change("testMode", m_testMode, value); }
void ModuleTestType::setText(const QString &value) { change("text", m_text, value); }
void ModuleTestType::setNumberOfQuestions(qint32 value) { change("numberOfQuestions", m_numberOfQuestions, value); }
void ModuleTestType::setIncludesQuestionsUnseen(bool value)
{
    change("includesQuestionsUnseen", m_includesQuestionsUnseen, value);
}
void ModuleTestType::setIncludesQuestionsNotScoredAsUsedHelpFeature(bool value)
{
    change("includesQuestionsNotScoredAsUsedHelpFeature", m_includesQuestionsNotScoredAsUsedHelpFeature, value);
}
void ModuleTestType::setIncludesQuestionsIncorrectlyAnswered(bool value)
{
    change("includesQuestionsIncorrectlyAnswered", m_includesQuestionsIncorrectlyAnswered, value);
}
void ModuleTestType::setIncludesQuestionsCorrectlyAnswered(bool value)
{
    change("includesQuestionsCorrectlyAnswered", m_includesQuestionsCorrectlyAnswered, value);
}
void ModuleTestType::setIncludesQuestionsInMyQuestionsList(bool value)
{
    change("includesQuestionsInMyQuestionsList", m_includesQuestionsInMyQuestionsList, value);
}
