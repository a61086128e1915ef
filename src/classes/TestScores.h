#pragma once

#include <QtGlobal>

// The counters of one scoring of a test run, over its full list of questions.
// fullyAnswered + notFullyAnswered = numberOfQuestions;
// correctlyAnswered + incorrectlyAnswered = fullyAnswered;
// whereAssistanceWasUsed <= notFullyAnswered.
struct TestScores
{
    qint32 numberOfQuestions = 0;
    // The fifty-fifty or the reveal was used.
    qint32 numberOfQuestionsWhereAssistanceWasUsed = 0;
    // No aid, and exactly the required number of answers selected.
    qint32 numberOfQuestionsFullyAnswered = 0;
    // Aided, or not fully answered.
    qint32 numberOfQuestionsNotFullyAnswered = 0;
    // Whatever their answer state.
    qint32 numberOfQuestionsFlaggedForReview = 0;
    qint32 numberOfQuestionsCorrectlyAnswered = 0;
    qint32 numberOfQuestionsCorrectlyAnsweredAlsoInMyQuestions = 0;
    qint32 numberOfQuestionsIncorrectlyAnswered = 0;
    // correctlyAnswered / numberOfQuestions * 100, not rounded; 0 for no questions.
    double percentCorrect = 0;
};
