SELECT lv.*, ulv.whenViewed AS whenViewed
FROM main.lessonVideos lv
INNER JOIN main.userLessonVideos ulv ON ulv.lessonVideoId = lv.id AND ulv.userId = @userId
WHERE lv.topicId = @topicId
ORDER BY lv.sequenceNumber ASC
