-- The draw runs on the indexes alone (question ids and a random key); only the drawn
-- questions are then read whole, in the order drawn.
SELECT {questionColumns}
FROM (SELECT dq.id AS questionId, random() AS drawKey
      FROM main.topics t
      CROSS JOIN main.modules m ON m.topicId = t.id
      CROSS JOIN main.questions dq ON dq.moduleId = m.id
      CROSS JOIN main.userQuestions duq ON duq.questionId = dq.id AND duq.userId = @userId
      WHERE t.id = @topicId
      ORDER BY drawKey
      LIMIT @limit) drawn
CROSS JOIN main.questions q ON q.id = drawn.questionId
CROSS JOIN main.userQuestions uq ON uq.questionId = q.id AND uq.userId = @userId
ORDER BY drawn.drawKey
