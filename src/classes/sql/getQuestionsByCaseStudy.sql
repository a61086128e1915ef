SELECT {questionColumns},
       -- The case study's wording in place of the question's: of two columns named alike, the later is read.
       csq.textOverride AS text,
       csq.sequenceNumber AS sequenceNumber
FROM main.caseStudyQuestions csq
INNER JOIN main.questions q ON q.id = csq.questionId
INNER JOIN main.userQuestions uq ON uq.questionId = q.id AND uq.userId = @userId
WHERE csq.caseStudyId = @caseStudyId
ORDER BY csq.sequenceNumber ASC
