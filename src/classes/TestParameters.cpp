#include "TestParameters.h"

#include "DAL.h"
#include "DateUtils.h"
#include "ObjectContext.h"
#include "Question.h"
#include "TestType.h"
#include "User.h"

#include <stdexcept>

void MyQuestionsMarks::take(const std::shared_ptr<Question> &question)
{
    m_marks.append({question, question->isInMyQuestionsList(), question->hasInMyQuestionsListBeenToggled});
}

void MyQuestionsMarks::restore() const
{
    for (const Mark &mark : m_marks) {
        mark.question->setIsInMyQuestionsList(mark.isInMyQuestionsList);
        mark.question->hasInMyQuestionsListBeenToggled = mark.hasInMyQuestionsListBeenToggled;
    }
}

namespace {
bool aided(const Question &q)
{
    return q.usedFiftyFifty || q.usedShowAnswer;
}
} // namespace

std::shared_ptr<TestParameters> TestParameters::starting(std::shared_ptr<User> user, std::shared_ptr<TestType> testType,
                                                         const QString &mode, QuestionList questions)
{
    auto run = std::make_shared<TestParameters>();
    run->user = std::move(user);
    run->testType = std::move(testType);
    run->mode = mode;
    run->questionsFullList = std::move(questions);
    run->questions = run->questionsFullList;
    run->questionIndex = 0;
    return run;
}

int TestParameters::userId() const
{
    if (!user)
        throw std::logic_error("a test run without a user cannot be stored");
    return user->id();
}

void TestParameters::switchToQuestionsFullList()
{
    questions = questionsFullList;
    questionIndex = 0;
}

template<typename Keep>
void TestParameters::switchToFiltered(Keep keep)
{
    QuestionList list;
    for (const auto &question : std::as_const(questionsFullList))
        if (keep(*question))
            list.append(question);
    questionsFilteredList = list;
    questions = list;
    questionIndex = 0;
}

void TestParameters::switchToQuestionsFlaggedForReview()
{
    switchToFiltered([](const Question &q) { return q.isFlaggedForReview; });
}

void TestParameters::switchToQuestionsIncomplete()
{
    switchToFiltered([](const Question &q) { return !q.isComplete || aided(q); });
}

void TestParameters::switchToQuestionsIncorrectlyAnswered()
{
    switchToFiltered([](const Question &q) { return q.isComplete && !q.isAnsweredCorrectly; });
}

void TestParameters::calculateScores()
{
    auto s = std::make_shared<TestScores>();
    for (const auto &question : std::as_const(questionsFullList)) {
        Question &q = *question;
        s->numberOfQuestions += 1;
        q.checkAnswers();
        // An aid comes first: a revealed question is complete, yet not the learner's answer.
        if (aided(q)) {
            s->numberOfQuestionsNotFullyAnswered += 1;
            s->numberOfQuestionsWhereAssistanceWasUsed += 1;
        } else if (q.isComplete) {
            s->numberOfQuestionsFullyAnswered += 1;
            if (q.isAnsweredCorrectly) {
                s->numberOfQuestionsCorrectlyAnswered += 1;
                if (q.isInMyQuestionsList())
                    s->numberOfQuestionsCorrectlyAnsweredAlsoInMyQuestions += 1;
            } else {
                s->numberOfQuestionsIncorrectlyAnswered += 1;
            }
        } else {
            s->numberOfQuestionsNotFullyAnswered += 1;
        }
        if (q.isFlaggedForReview)
            s->numberOfQuestionsFlaggedForReview += 1;
    }
    if (s->numberOfQuestions > 0)
        s->percentCorrect = double(s->numberOfQuestionsCorrectlyAnswered) / double(s->numberOfQuestions) * 100.0;
    scores = s;
}

void TestParameters::saveScores(ObjectContext &ctx)
{
    const int id = userId();
    if (!scores)
        calculateScores();
    for (const auto &question : std::as_const(questionsFullList)) {
        if (question->isComplete) {
            question->update(ctx, id);
            question->updateHistory(ctx, id);
        }
        if (question->hasInMyQuestionsListBeenToggled)
            question->updateOnlyIsInMyQuestionsList(ctx, id);
    }
    if (mode == TestMode::MOCK_TEST) {
        if (!testType)
            throw std::logic_error("a mock test without its test type cannot be stored");
        const TestScores &s = *scores;
        ctx.dal->addMockTest(id, DateUtils::nowTime(), s.numberOfQuestions, s.numberOfQuestionsCorrectlyAnswered,
                             s.numberOfQuestionsFullyAnswered - s.numberOfQuestionsCorrectlyAnswered,
                             s.numberOfQuestionsNotFullyAnswered,
                             s.numberOfQuestionsCorrectlyAnswered >= testType->mockTestCorrectQuestionsToPassCount());
    }
    ctx.dal->refreshUserScoreAggregates(id);
}

template<typename Choose>
MyQuestionsMarks TestParameters::setMyQuestionsMarks(ObjectContext &ctx, bool value, Choose choose)
{
    const int id = userId();
    MyQuestionsMarks before;
    try {
        for (const auto &question : std::as_const(questionsFullList)) {
            if (!choose(*question))
                continue;
            before.take(question);
            question->setIsInMyQuestionsList(value);
            question->updateOnlyIsInMyQuestionsList(ctx, id);
        }
    } catch (...) {
        before.restore();
        throw;
    }
    return before;
}

MyQuestionsMarks TestParameters::addToMyQuestions(ObjectContext &ctx)
{
    return setMyQuestionsMarks(ctx, true,
                               [](const Question &q) { return (q.isComplete && !q.isAnsweredCorrectly) || aided(q); });
}

MyQuestionsMarks TestParameters::removeFromMyQuestions(ObjectContext &ctx)
{
    return setMyQuestionsMarks(ctx, false, [](const Question &q) {
        return q.isComplete && q.isAnsweredCorrectly && q.isInMyQuestionsList();
    });
}
