-- The columns a question record is read from: q is the questions row, uq the learner's row of it.
q.id AS id, q.moduleId AS moduleId, q.text AS text, q.image AS image, q.narrative AS narrative,
       uq.hasBeenSeen AS hasBeenSeen, uq.numTimesAnsweredCorrectly AS numTimesAnsweredCorrectly,
       uq.numTimesAnsweredIncorrectly AS numTimesAnsweredIncorrectly, uq.lastAnswerWasCorrect AS lastAnswerWasCorrect,
       uq.lastAttemptWasAssisted AS lastAttemptWasAssisted, uq.whenLastAttempted AS whenLastAttempted,
       uq.isInMyQuestionsList AS isInMyQuestionsList
