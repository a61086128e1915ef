#pragma once

#include <memory>

class ObjectContext;
class Question;
class TestParameters;
class User;

// The writes a test run makes while it is shown, each in one transaction of its own. Each
// raises when it fails, with its transaction rolled back and the questions showing their
// stored marks again; the caller guards each step, and tells the learner.
//
// A finished run is stored in three steps: run.calculateScores(), storeFinishedRun(), then
// readUserAfresh() for the totals just written.
namespace TestRunStore {

// Writes the scored run (TestParameters::saveScores, which scores it first when it is not
// scored yet), then the date the learner last saw the run's case study, if it has one.
void storeFinishedRun(ObjectContext &ctx, TestParameters &run);

// The learner's record as stored now, for the totals a step has just written; null when
// there is no learner or the record is gone.
std::shared_ptr<User> readUserAfresh(ObjectContext &ctx, const std::shared_ptr<User> &user);

// One My Questions offer of the results: takes out the correct questions (remove), puts in
// the wrong and aided ones (add), then refreshes the learner's totals. On failure every mark
// it changed is put back, the added ones first.
void takeMyQuestionsOffer(ObjectContext &ctx, TestParameters &run, bool remove, bool add);

// The learner's totals counted again, so the marks written during a run count in them.
void refreshTotals(ObjectContext &ctx, const User &user);

// Turns the question's My Questions mark over and writes it at once; the run writes it again
// when it is stored. On failure the question keeps the mark it had.
void toggleMyQuestions(ObjectContext &ctx, const std::shared_ptr<Question> &question, int userId);

} // namespace TestRunStore
