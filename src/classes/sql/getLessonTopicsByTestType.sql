SELECT lt.*, t.name AS name,
       ult.numberOfLessonVideosSeen AS numberOfLessonVideosSeen,
       ult.numberOfLessonVideosNeverSeen AS numberOfLessonVideosNeverSeen
FROM main.lessonTopics lt
INNER JOIN main.topics t ON t.id = lt.topicId
INNER JOIN main.userLessonTopics ult ON ult.topicId = lt.topicId AND ult.userId = @userId
WHERE t.testTypeId = @testTypeId
ORDER BY t.name ASC
