#pragma once

#include "TestMode.h"
#include "TestScores.h"

#include <QList>
#include <QString>

#include <memory>

class ObjectContext;
class Question;
class TestType;
class User;

using QuestionList = QList<std::shared_ptr<Question>>;

// The My Questions marks of some questions as they were before an offer changed them.
// A caller whose transaction rolls back calls restore(), so the questions show what is
// stored and a retry takes the same questions again.
class MyQuestionsMarks
{
public:
    void take(const std::shared_ptr<Question> &question);
    void restore() const;
    bool isEmpty() const { return m_marks.isEmpty(); }

private:
    struct Mark
    {
        std::shared_ptr<Question> question;
        bool isInMyQuestionsList;
        bool hasInMyQuestionsListBeenToggled;
    };
    QList<Mark> m_marks;
};

// One test run: its questions in test order, where the learner stands, the remaining time
// of a mock test, the last scores and the once-only flags of the screens showing the run.
// The lists share their Question objects, so a question's in-test state is the same in each.
// Scoring, saving and the My Questions offers always run over questionsFullList.
class TestParameters
{
public:
    std::shared_ptr<User> user;
    std::shared_ptr<TestType> testType;
    QString mode = TestMode::NOT_SELECTED;
    // questionsFullList or questionsFilteredList.
    QuestionList questions;
    // Every question of the test; unchanged after the start.
    QuestionList questionsFullList;
    // What the last review filter chose.
    QuestionList questionsFilteredList;
    qint32 questionIndex = -1;
    // Null until the first calculateScores; each scoring makes a new one.
    std::shared_ptr<TestScores> scores;
    bool scoresHaveBeenFinalised = false;
    // Mock test only: whole seconds left, counted down by the countdown.
    qint32 timeAllowedInSeconds = 0;
    bool hasRemovedMyQuestions = false;
    bool hasAddedMyQuestions = false;
    bool hasSyncedMyQuestions = false;
    bool hasSeenThePreTestNoticeForAssistanceFeatures = false;

    // A run at its start: the learner's questions in test order, standing on the first.
    static std::shared_ptr<TestParameters> starting(std::shared_ptr<User> user, std::shared_ptr<TestType> testType,
                                                    const QString &mode, QuestionList questions);

    // Review filters: a new list in full-list order becomes questions; the index goes to 0.
    void switchToQuestionsFullList();
    void switchToQuestionsFlaggedForReview();
    // Not complete, or aided.
    void switchToQuestionsIncomplete();
    // Complete and not answered correctly.
    void switchToQuestionsIncorrectlyAnswered();

    // Judges every question afresh (checkAnswers) and counts it; an aid outweighs a full answer.
    void calculateScores();
    // Writes each complete question's state and a history row, each toggled My Questions mark,
    // a mock test's row and the user's refreshed totals. Opens no transaction: the caller wraps
    // it, and a failure raises with the rest unwritten.
    void saveScores(ObjectContext &ctx);

    // Puts into My Questions, and writes at once, every question that is complete and wrong,
    // or aided. Removes from it every complete, correct question in it. Neither refreshes the
    // totals. Each returns the marks it changed as they were before; when it raises, it has
    // already put its own marks back.
    MyQuestionsMarks addToMyQuestions(ObjectContext &ctx);
    MyQuestionsMarks removeFromMyQuestions(ObjectContext &ctx);

private:
    template<typename Keep>
    void switchToFiltered(Keep keep);
    template<typename Choose>
    MyQuestionsMarks setMyQuestionsMarks(ObjectContext &ctx, bool value, Choose choose);
    int userId() const;
};
