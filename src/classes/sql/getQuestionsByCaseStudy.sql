SELECT q.id AS id, q.moduleId AS moduleId, csq.textOverride AS text, q.image AS image, q.narrative AS narrative,
       uq.hasBeenSeen AS hasBeenSeen, uq.numTimesAnsweredCorrectly AS numTimesAnsweredCorrectly,
       uq.numTimesAnsweredIncorrectly AS numTimesAnsweredIncorrectly, uq.lastAnswerWasCorrect AS lastAnswerWasCorrect,
       uq.lastAttemptWasAssisted AS lastAttemptWasAssisted, uq.whenLastAttempted AS whenLastAttempted,
       uq.isInMyQuestionsList AS isInMyQuestionsList,
       csq.sequenceNumber AS sequenceNumber
FROM main.caseStudyQuestions csq
INNER JOIN main.questions q ON q.id = csq.questionId
INNER JOIN main.userQuestions uq ON uq.questionId = q.id AND uq.userId = @userId
WHERE csq.caseStudyId = @caseStudyId
ORDER BY csq.sequenceNumber ASC
