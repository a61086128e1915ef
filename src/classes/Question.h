#pragma once

#include "Answer.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <memory>

class CaseStudy;
class ObjectContext;

// One question of a test: the bank's row with the learner's stored state of it, and the
// state the test in progress gives it. Observable for its answers list alone.
class Question : public QObject
{
    Q_OBJECT
public:
    static std::shared_ptr<Question> readFromDataRow(const QVariantMap &row);

    // ---- stored values (written back by the progress writes) ----
    int id() const;
    int moduleId() const;
    QString text() const;
    QString image() const;
    QString narrative() const;
    bool hasBeenSeen() const;
    void setHasBeenSeen(bool value);
    bool lastAnswerWasCorrect() const;
    void setLastAnswerWasCorrect(bool value);
    bool lastAttemptWasAssisted() const;
    void setLastAttemptWasAssisted(bool value);
    qint32 whenLastAttempted() const;
    void setWhenLastAttempted(qint32 value);
    bool isInMyQuestionsList() const;
    void setIsInMyQuestionsList(bool value);
    // The case study the question is shown under in a mock test; null otherwise.
    std::shared_ptr<CaseStudy> caseStudy() const { return m_caseStudy; }
    void setCaseStudy(const std::shared_ptr<CaseStudy> &value) { m_caseStudy = value; }

    // ---- the test in progress ----
    const AnswerList &answers() const { return m_answers; }
    // A different list becomes current, recounts the correct answers required and announces.
    void setAnswers(const AnswerList &value);

    // Fifty-fifty: disables and deselects half of the incorrect answers (rounded up), chosen at random.
    void disableHalfOfTheIncorrectAnswers();
    // Reveal: selects exactly the correct answers and disables every answer.
    void disableAllOfTheIncorrectAnswers();
    // Judges the question from the current selection; may run any number of times.
    void checkAnswers();

    int numberOfCorrectAnswersRequired = 1;
    int numberOfAnswersSelected = 0;
    int numberOfCorrectAnswersSelected = 0;
    bool isComplete = false;
    bool isAnsweredCorrectly = false;
    bool usedFiftyFifty = false;
    bool usedShowAnswer = false;
    bool usedAssistance = false;
    bool isFlaggedForReview = false;
    bool hasInMyQuestionsListBeenToggled = false;

    // ---- progress writes (update, updateHistory, updateOnlyIsInMyQuestionsList) ----

    QVariantMap data;

signals:
    void propertyChange(const QString &name, const QVariant &oldValue, const QVariant &newValue);

private:
    // 0 to n - 1 in a uniformly random order, drawn afresh on each call.
    static QList<int> generateRandomUniqueInts(int n);

    AnswerList m_answers;
    std::shared_ptr<CaseStudy> m_caseStudy;
};

Q_DECLARE_METATYPE(AnswerList)
