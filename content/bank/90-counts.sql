-- The stored counts are derived from the rows, so they cannot drift from them.
UPDATE modules SET questionCount = (SELECT COUNT(*) FROM questions q WHERE q.moduleId = modules.id);
UPDATE topics SET
  questionCount = (SELECT COALESCE(SUM(m.questionCount), 0) FROM modules m WHERE m.topicId = topics.id),
  moduleCount = (SELECT COUNT(*) FROM modules m WHERE m.topicId = topics.id);
UPDATE testTypes SET
  questionCount = (SELECT COALESCE(SUM(t.questionCount), 0) FROM topics t WHERE t.testTypeId = testTypes.id),
  moduleCount = (SELECT COALESCE(SUM(t.moduleCount), 0) FROM topics t WHERE t.testTypeId = testTypes.id),
  topicCount = (SELECT COUNT(*) FROM topics t WHERE t.testTypeId = testTypes.id);
UPDATE lessonTopics SET numberOfLessonVideosInTopic =
  (SELECT COUNT(*) FROM lessonVideos v WHERE v.topicId = lessonTopics.topicId);
