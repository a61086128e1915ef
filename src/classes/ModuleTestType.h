#pragma once

#include "TestMode.h"

#include <QObject>
#include <QString>
#include <QVariant>

// One row of the test-type list: the kind of test a row starts and what it draws on.
// Each setter announces a real change, so the row showing it redraws.
class ModuleTestType : public QObject
{
    Q_OBJECT
public:
    explicit ModuleTestType(const QString &testMode = TestMode::NOT_SELECTED, const QString &text = QString(),
                            qint32 numberOfQuestions = 0, bool includesQuestionsUnseen = false,
                            bool includesQuestionsNotScoredAsUsedHelpFeature = false,
                            bool includesQuestionsIncorrectlyAnswered = false,
                            bool includesQuestionsCorrectlyAnswered = false,
                            bool includesQuestionsInMyQuestionsList = false);

    QString testMode() const { return m_testMode; }
    void setTestMode(const QString &value);
    QString text() const { return m_text; }
    void setText(const QString &value);
    qint32 numberOfQuestions() const { return m_numberOfQuestions; }
    void setNumberOfQuestions(qint32 value);
    bool includesQuestionsUnseen() const { return m_includesQuestionsUnseen; }
    void setIncludesQuestionsUnseen(bool value);
    bool includesQuestionsNotScoredAsUsedHelpFeature() const { return m_includesQuestionsNotScoredAsUsedHelpFeature; }
    void setIncludesQuestionsNotScoredAsUsedHelpFeature(bool value);
    bool includesQuestionsIncorrectlyAnswered() const { return m_includesQuestionsIncorrectlyAnswered; }
    void setIncludesQuestionsIncorrectlyAnswered(bool value);
    bool includesQuestionsCorrectlyAnswered() const { return m_includesQuestionsCorrectlyAnswered; }
    void setIncludesQuestionsCorrectlyAnswered(bool value);
    bool includesQuestionsInMyQuestionsList() const { return m_includesQuestionsInMyQuestionsList; }
    void setIncludesQuestionsInMyQuestionsList(bool value);

signals:
    void propertyChange(const QString &name, const QVariant &oldValue, const QVariant &newValue);

private:
    template<typename T>
    void change(const char *name, T &field, const T &value);

    QString m_testMode;
    QString m_text;
    qint32 m_numberOfQuestions;
    bool m_includesQuestionsUnseen;
    bool m_includesQuestionsNotScoredAsUsedHelpFeature;
    bool m_includesQuestionsIncorrectlyAnswered;
    bool m_includesQuestionsCorrectlyAnswered;
    bool m_includesQuestionsInMyQuestionsList;
};
