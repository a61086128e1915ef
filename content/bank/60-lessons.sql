-- Lesson videos for two LGV topics, so that the lesson screens have data when they are switched on.
-- numberOfLessonVideosInTopic is counted from the rows by 90-counts.sql.
INSERT INTO lessonTopics (id, topicId, numberOfLessonVideosInTopic) VALUES
 (1, 2, 0),
 (2, 5, 0);

INSERT INTO lessonVideos (id, topicId, sequenceNumber, title, videoUrl, thumbnailSmallUrl, thumbnailLargeUrl, duration) VALUES
 (201, 2, 1, 'Driving limits and breaks', 'lesson-2-1.mp4', 'lesson-2-1-small.png', 'lesson-2-1-large.png', 312),
 (202, 2, 2, 'Daily and weekly rest', 'lesson-2-2.mp4', 'lesson-2-2-small.png', 'lesson-2-2-large.png', 287),
 (203, 2, 3, 'Using a digital tachograph', 'lesson-2-3.mp4', 'lesson-2-3-small.png', 'lesson-2-3-large.png', 341),
 (501, 5, 1, 'Securing your load', 'lesson-5-1.mp4', 'lesson-5-1-small.png', 'lesson-5-1-large.png', 298),
 (502, 5, 2, 'Weight distribution and stability', 'lesson-5-2.mp4', 'lesson-5-2-small.png', 'lesson-5-2-large.png', 266),
 (503, 5, 3, 'Carrying dangerous goods', 'lesson-5-3.mp4', 'lesson-5-3-small.png', 'lesson-5-3-large.png', 305);

-- Each video's test asks questions of its own topic.
INSERT INTO lessonVideoQuestions (lessonVideoId, questionId) VALUES
 (201, 2001),
 (201, 2002),
 (201, 2003),
 (201, 2004),
 (201, 2901),
 (202, 2009),
 (202, 2010),
 (202, 2012),
 (202, 2902),
 (203, 2017),
 (203, 2019),
 (203, 2021),
 (203, 2900),
 (501, 5001),
 (501, 5003),
 (501, 5004),
 (501, 5900),
 (502, 5009),
 (502, 5010),
 (502, 5013),
 (502, 5014),
 (503, 5016),
 (503, 5017),
 (503, 5019);
