#include "TestRunStore.h"

#include "CaseStudy.h"
#include "DAL.h"
#include "ObjectContext.h"
#include "Question.h"
#include "TestParameters.h"
#include "User.h"

#include <stdexcept>

namespace {
void requireUser(const TestParameters &run)
{
    if (!run.user)
        throw std::logic_error("a test run without a user cannot be stored");
}
} // namespace

void TestRunStore::storeFinishedRun(ObjectContext &ctx, TestParameters &run)
{
    requireUser(run);
    // Only the case-study questions of a mock test carry one.
    std::shared_ptr<CaseStudy> caseStudy;
    for (const auto &question : std::as_const(run.questionsFullList))
        if ((caseStudy = question->caseStudy()))
            break;

    DALTransaction transaction(*ctx.dal);
    run.saveScores(ctx);
    if (caseStudy)
        caseStudy->updateDateLastSeen(ctx, run.user->id());
    transaction.commit();
}

std::shared_ptr<User> TestRunStore::readUserAfresh(ObjectContext &ctx, const std::shared_ptr<User> &user)
{
    return user ? User::getByID(ctx, user->id()) : nullptr;
}

void TestRunStore::takeMyQuestionsOffer(ObjectContext &ctx, TestParameters &run, bool remove, bool add)
{
    requireUser(run);
    MyQuestionsMarks removed;
    MyQuestionsMarks added;
    try {
        DALTransaction transaction(*ctx.dal);
        if (remove)
            removed = run.removeFromMyQuestions(ctx);
        if (add)
            added = run.addToMyQuestions(ctx);
        run.user->refreshScoreAggregates(ctx);
        transaction.commit();
    } catch (...) {
        // Rolled back: the questions show what is stored again, last change first.
        added.restore();
        removed.restore();
        throw;
    }
}

void TestRunStore::refreshTotals(ObjectContext &ctx, const User &user)
{
    DALTransaction transaction(*ctx.dal);
    user.refreshScoreAggregates(ctx);
    transaction.commit();
}

void TestRunStore::toggleMyQuestions(ObjectContext &ctx, const std::shared_ptr<Question> &question, int userId)
{
    MyQuestionsMarks before;
    before.take(question);
    question->setIsInMyQuestionsList(!question->isInMyQuestionsList());
    question->hasInMyQuestionsListBeenToggled = true;
    try {
        DALTransaction transaction(*ctx.dal);
        question->updateOnlyIsInMyQuestionsList(ctx, userId);
        transaction.commit();
    } catch (...) {
        // What is stored stays as it was, and so does the question.
        before.restore();
        throw;
    }
}
