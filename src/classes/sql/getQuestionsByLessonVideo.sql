SELECT {questionColumns}
FROM main.lessonVideoQuestions lvq
INNER JOIN main.questions q ON q.id = lvq.questionId
INNER JOIN main.userQuestions uq ON uq.questionId = q.id AND uq.userId = @userId
WHERE lvq.lessonVideoId = @lessonVideoId
