#pragma once

#include "Answer.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariant>
#include "DataRow.h"

#include <memory>

class CaseStudy;
class ObjectContext;

// One question of a test: the bank's row with the learner's stored state of it, and the
// state the test in progress gives it. Observable for its answers list alone.
class Question : public QObject
{
    Q_OBJECT
public:
    static std::shared_ptr<Question> readFromDataRow(DataRow row);

    // ---- test composition: each call builds new records, shuffled unless said ----
    static QList<std::shared_ptr<Question>> getForModule(ObjectContext &ctx, int moduleId, int userId);
    static QList<std::shared_ptr<Question>> getForModuleTopUp(ObjectContext &ctx, int moduleId, int userId);
    static QList<std::shared_ptr<Question>> getForModuleStruggling(ObjectContext &ctx, int moduleId, int userId);
    static QList<std::shared_ptr<Question>> getForModuleUnseen(ObjectContext &ctx, int moduleId, int userId);
    static QList<std::shared_ptr<Question>> getForModuleMyQuestions(ObjectContext &ctx, int moduleId, int userId);
    static QList<std::shared_ptr<Question>> getForTopic(ObjectContext &ctx, int topicId, int userId);
    static QList<std::shared_ptr<Question>> getForTopicTopUp(ObjectContext &ctx, int topicId, int userId);
    static QList<std::shared_ptr<Question>> getForTopicStruggling(ObjectContext &ctx, int topicId, int userId);
    static QList<std::shared_ptr<Question>> getForTopicUnseen(ObjectContext &ctx, int topicId, int userId);
    static QList<std::shared_ptr<Question>> getForTopicMyQuestions(ObjectContext &ctx, int topicId, int userId);
    static QList<std::shared_ptr<Question>> getForAllTopUp(ObjectContext &ctx, int userId);
    static QList<std::shared_ptr<Question>> getForAllStruggling(ObjectContext &ctx, int userId);
    static QList<std::shared_ptr<Question>> getForAllUnseen(ObjectContext &ctx, int userId);
    static QList<std::shared_ptr<Question>> getForAllMyQuestions(ObjectContext &ctx, int userId);
    static QList<std::shared_ptr<Question>> getForLessonVideo(ObjectContext &ctx, int lessonVideoId, int userId);
    // In ascending sequence number, with the case study's wording as text; not shuffled.
    static QList<std::shared_ptr<Question>> getForCaseStudy(ObjectContext &ctx, int caseStudyId, int userId);
    // Each topic's mockTestQuestionCount drawn at random and shuffled together, giving way to
    // the learner's least recently seen case study (drawn questions it repeats first, then the
    // last ones), whose questions close the test in sequence order with their caseStudy set.
    // No question stands twice.
    static QList<std::shared_ptr<Question>> getForMockTestWithTopicWeights(ObjectContext &ctx, int testTypeId,
                                                                           int userId);
    // Up to numberOfQuestions top-up questions; with includeMyQuestions, a tenth of them (at
    // least one question stays for the main part) from the correctly answered My Questions.
    static QList<std::shared_ptr<Question>> getForQuickTest(ObjectContext &ctx, int userId, int numberOfQuestions,
                                                            bool includeMyQuestions);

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
    // The attempt as the last checkAnswers judged it, at the current time. Each write is one
    // statement; the caller holds the transaction.
    void update(ObjectContext &ctx, int userId) const;
    // A history row copied from the stored row, so it runs after update.
    void updateHistory(ObjectContext &ctx, int userId) const;
    // The in-memory My Questions flag, dated now.
    void updateOnlyIsInMyQuestionsList(ObjectContext &ctx, int userId) const;

    DataRow data;

signals:
    void propertyChange(const QString &name, const QVariant &oldValue, const QVariant &newValue);

private:
    static QList<std::shared_ptr<Question>> getForMockTestByTopic(ObjectContext &ctx, int topicId, int count,
                                                                  int userId);
    // A new list of the same records in a random order.
    static QList<std::shared_ptr<Question>> randomSortQuestions(const QList<std::shared_ptr<Question>> &list);
    // A record for each row, in a random order.
    static QList<std::shared_ptr<Question>> shuffled(const QList<DataRow> &rows);
    // 0 to n - 1 in a uniformly random order, drawn afresh on each call.
    static QList<int> generateRandomUniqueInts(int n);
    // Records of the first rows, at most `limit` (none for a limit of 0 or less).
    static QList<std::shared_ptr<Question>> readArrayListFromSqlResult(const QList<DataRow> &rows, int limit);

    AnswerList m_answers;
    std::shared_ptr<CaseStudy> m_caseStudy;
};

Q_DECLARE_METATYPE(AnswerList)
