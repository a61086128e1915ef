-- Schema of the working database. Every column an insert may leave out defaults to 0,
-- except users.deviceId (-1: not registered yet).

CREATE TABLE versionNumber (
  versionNumber INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE testTypes (
  id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,
  alias VARCHAR(50) NOT NULL,
  name VARCHAR(50) NOT NULL,
  questionCount INTEGER NOT NULL DEFAULT 0,
  moduleCount INTEGER NOT NULL DEFAULT 0,
  topicCount INTEGER NOT NULL DEFAULT 0,
  mockTestQuestionCount INTEGER NOT NULL DEFAULT 0,
  mockTestCorrectQuestionsToPassCount INTEGER NOT NULL DEFAULT 0,
  mockTestDurationSeconds INTEGER NOT NULL DEFAULT 3420,
  hasCaseStudies INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IX_testTypes_alias ON testTypes (alias ASC);
CREATE INDEX PK_testTypes ON testTypes (id ASC);

CREATE TABLE topics (
  id INTEGER PRIMARY KEY,
  testTypeId INTEGER NOT NULL DEFAULT 0,
  name TEXT NOT NULL DEFAULT '',
  covers TEXT NOT NULL DEFAULT '',
  iconFilename TEXT NOT NULL DEFAULT '',
  questionCount INTEGER NOT NULL DEFAULT 0,
  moduleCount INTEGER NOT NULL DEFAULT 0,
  mockTestQuestionCount INTEGER NOT NULL DEFAULT 0,
  mockTestCorrectQuestionCount INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IX_topics_testTypeId ON topics (testTypeId, name);

CREATE TABLE modules (
  id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,
  topicId INTEGER NOT NULL,
  name VARCHAR(50) NOT NULL,
  questionCount INTEGER NOT NULL DEFAULT 0,
  sequenceNumber INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IX_modules_topicId ON modules (topicId ASC);
CREATE UNIQUE INDEX PK_modules ON modules (id ASC);

CREATE TABLE questions (
  id INTEGER PRIMARY KEY,
  moduleId INTEGER NOT NULL DEFAULT 0,
  text TEXT NOT NULL DEFAULT '',
  image TEXT NOT NULL DEFAULT '',
  narrative TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IX_questions_moduleId ON questions (moduleId);

CREATE TABLE answers (
  id INTEGER PRIMARY KEY,
  questionId INTEGER NOT NULL DEFAULT 0,
  text TEXT NOT NULL DEFAULT '',
  image TEXT NOT NULL DEFAULT '',
  isCorrect INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IX_answers_questionId ON answers (questionId);

CREATE TABLE caseStudies (
  id INTEGER PRIMARY KEY,
  testTypeId INTEGER NOT NULL DEFAULT 0,
  text TEXT NOT NULL DEFAULT '',
  sequenceNumber INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE caseStudyQuestions (
  id INTEGER PRIMARY KEY,
  caseStudyId INTEGER NOT NULL DEFAULT 0,
  questionId INTEGER NOT NULL DEFAULT 0,
  textOverride TEXT NOT NULL DEFAULT '',
  sequenceNumber INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IX_caseStudyQuestions_caseStudyId ON caseStudyQuestions (caseStudyId, sequenceNumber);
CREATE INDEX IX_caseStudyQuestions_questionId ON caseStudyQuestions (questionId);

CREATE TABLE lessonTopics (
  id INTEGER PRIMARY KEY,
  topicId INTEGER NOT NULL DEFAULT 0,
  numberOfLessonVideosInTopic INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE lessonVideos (
  id INTEGER PRIMARY KEY,
  topicId INTEGER NOT NULL DEFAULT 0,
  sequenceNumber INTEGER NOT NULL DEFAULT 0,
  title TEXT NOT NULL DEFAULT '',
  videoUrl TEXT NOT NULL DEFAULT '',
  thumbnailSmallUrl TEXT NOT NULL DEFAULT '',
  thumbnailLargeUrl TEXT NOT NULL DEFAULT '',
  duration INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IX_lessonVideos_topicId ON lessonVideos (topicId, sequenceNumber);

CREATE TABLE lessonVideoQuestions (
  lessonVideoId INTEGER NOT NULL DEFAULT 0,
  questionId INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IX_lessonVideoQuestions_lessonVideoId ON lessonVideoQuestions (lessonVideoId);

CREATE TABLE users (
  id INTEGER PRIMARY KEY,
  displayName TEXT NOT NULL DEFAULT '',
  username TEXT NOT NULL DEFAULT '',
  password TEXT NOT NULL DEFAULT '',
  testTypeId INTEGER NOT NULL DEFAULT 0,
  deviceId INTEGER NOT NULL DEFAULT -1,
  highestSeenServerQuestionHistoryId INTEGER NOT NULL DEFAULT 0,
  highestSeenServerMockTestId INTEGER NOT NULL DEFAULT 0,
  dateLastSynced INTEGER NOT NULL DEFAULT 0,
  numberOfQuestionsInAllTopics INTEGER NOT NULL DEFAULT 0,
  numberOfTopicTestsAvailable INTEGER NOT NULL DEFAULT 0,
  numberOfQuestionsNeverSeen INTEGER NOT NULL DEFAULT 0,
  numberOfQuestionsCorrectlyAnswered INTEGER NOT NULL DEFAULT 0,
  numberOfQuestionsIncorrectlyAnswered INTEGER NOT NULL DEFAULT 0,
  numberOfQuestionsIncorrectlyAnsweredOrWasAssisted INTEGER NOT NULL DEFAULT 0,
  numberOfQuestionsInMyQuestionsList INTEGER NOT NULL DEFAULT 0,
  numberOfTopicTestsPassed INTEGER NOT NULL DEFAULT 0,
  numberOfMockTestsTaken INTEGER NOT NULL DEFAULT 0,
  numberOfMockTestsPassed INTEGER NOT NULL DEFAULT 0,
  numberOfLessonVideosInAllTopics INTEGER NOT NULL DEFAULT 0,
  numberOfLessonVideosSeen INTEGER NOT NULL DEFAULT 0,
  numberOfLessonVideosNeverSeen INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IX_users_username ON users (username, testTypeId);

CREATE TABLE userQuestions (
  id INTEGER PRIMARY KEY,
  userId INTEGER NOT NULL DEFAULT 0,
  questionId INTEGER NOT NULL DEFAULT 0,
  hasBeenSeen INTEGER NOT NULL DEFAULT 0,
  lastAnswerWasCorrect INTEGER NOT NULL DEFAULT 0,
  lastAttemptWasAssisted INTEGER NOT NULL DEFAULT 0,
  whenLastAttempted INTEGER NOT NULL DEFAULT 0,
  numTimesAnsweredCorrectly INTEGER NOT NULL DEFAULT 0,
  numTimesAnsweredIncorrectly INTEGER NOT NULL DEFAULT 0,
  isInMyQuestionsList INTEGER NOT NULL DEFAULT 0,
  dateAddedToMyQuestionsList INTEGER NOT NULL DEFAULT 0,
  dateRemovedFromMyQuestionsList INTEGER NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX IX_userQuestions_userId_questionId ON userQuestions (userId, questionId);
CREATE INDEX IX_userQuestions_questionId ON userQuestions (questionId);

CREATE TABLE userQuestionsHistory (
  id INTEGER PRIMARY KEY,
  userId INTEGER NOT NULL DEFAULT 0,
  questionId INTEGER NOT NULL DEFAULT 0,
  isCorrect INTEGER NOT NULL DEFAULT 0,
  wasAssisted INTEGER NOT NULL DEFAULT 0,
  whenLastAttempted INTEGER NOT NULL DEFAULT 0,
  wasCreatedLocally INTEGER NOT NULL DEFAULT 0,
  hasBeenUploaded INTEGER NOT NULL DEFAULT 0,
  serverId INTEGER NOT NULL DEFAULT 0,
  dateCreated INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IX_userQuestionsHistory_userId_questionId ON userQuestionsHistory (userId, questionId, whenLastAttempted);
CREATE INDEX IX_userQuestionsHistory_upload ON userQuestionsHistory (userId, wasCreatedLocally, hasBeenUploaded);

CREATE TABLE userModules (
  userId INTEGER NOT NULL DEFAULT 0,
  moduleId INTEGER NOT NULL DEFAULT 0,
  numberOfQuestionsInModule INTEGER NOT NULL DEFAULT 0,
  numberOfQuestionsNeverSeen INTEGER NOT NULL DEFAULT 0,
  numberOfQuestionsCorrectlyAnswered INTEGER NOT NULL DEFAULT 0,
  numberOfQuestionsCorrectlyAnsweredPercentage REAL NOT NULL DEFAULT 0,
  numberOfQuestionsIncorrectlyAnswered INTEGER NOT NULL DEFAULT 0,
  numberOfQuestionsIncorrectlyAnsweredOrWasAssisted INTEGER NOT NULL DEFAULT 0,
  numberOfQuestionsInMyQuestionsList INTEGER NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX IX_userModules_userId_moduleId ON userModules (userId, moduleId);

CREATE TABLE userTopics (
  id INTEGER PRIMARY KEY,
  userId INTEGER NOT NULL DEFAULT 0,
  topicId INTEGER NOT NULL DEFAULT 0,
  numberOfQuestionsInTopic INTEGER NOT NULL DEFAULT 0,
  numberOfQuestionsNeverSeen INTEGER NOT NULL DEFAULT 0,
  numberOfQuestionsCorrectlyAnswered INTEGER NOT NULL DEFAULT 0,
  numberOfQuestionsCorrectlyAnsweredPercentage REAL NOT NULL DEFAULT 0,
  numberOfQuestionsIncorrectlyAnswered INTEGER NOT NULL DEFAULT 0,
  numberOfQuestionsIncorrectlyAnsweredOrWasAssisted INTEGER NOT NULL DEFAULT 0,
  numberOfQuestionsInMyQuestionsList INTEGER NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX IX_userTopics_userId_topicId ON userTopics (userId, topicId);

CREATE TABLE userMockTests (
  id INTEGER PRIMARY KEY,
  userId INTEGER NOT NULL DEFAULT 0,
  dateTaken INTEGER NOT NULL DEFAULT 0,
  numberOfQuestionsInMockTest INTEGER NOT NULL DEFAULT 0,
  numberOfQuestionsCorrectlyAnswered INTEGER NOT NULL DEFAULT 0,
  numberOfQuestionsIncorrectlyAnswered INTEGER NOT NULL DEFAULT 0,
  numberOfQuestionsNotAnswered INTEGER NOT NULL DEFAULT 0,
  isPassed INTEGER NOT NULL DEFAULT 0,
  dateCreated INTEGER NOT NULL DEFAULT 0,
  wasCreatedLocally INTEGER NOT NULL DEFAULT 0,
  hasBeenUploaded INTEGER NOT NULL DEFAULT 0,
  serverId INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IX_userMockTests_userId_dateTaken ON userMockTests (userId, dateTaken);

CREATE TABLE userCaseStudies (
  userId INTEGER NOT NULL DEFAULT 0,
  caseStudyId INTEGER NOT NULL DEFAULT 0,
  dateLastSeen INTEGER NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX IX_userCaseStudies_userId_caseStudyId ON userCaseStudies (userId, caseStudyId);

CREATE TABLE userLessonTopics (
  userId INTEGER NOT NULL DEFAULT 0,
  topicId INTEGER NOT NULL DEFAULT 0,
  numberOfLessonVideosSeen INTEGER NOT NULL DEFAULT 0,
  numberOfLessonVideosNeverSeen INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE userLessonVideos (
  userId INTEGER NOT NULL DEFAULT 0,
  lessonVideoId INTEGER NOT NULL DEFAULT 0,
  whenViewed INTEGER NOT NULL DEFAULT 0
);
