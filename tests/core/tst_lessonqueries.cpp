#include "LessonTopic.h"
#include "LessonVideo.h"
#include "ObjectContext.h"
#include "TestSupport.h"

#include <QtTest>

#include <memory>

// Lesson topics 10 and 14 both show topic 1 ("Brakes"); topic 3 is another test type's and
// topic 4 has no userLessonTopics row. Video 503 has no userLessonVideos row.
static const char *FIXTURE = R"SQL(
INSERT INTO topics (id, testTypeId, name) VALUES (1, 22, 'Brakes'), (2, 22, 'Alpha'), (3, 9, 'Other'), (4, 22, 'Zed');
INSERT INTO lessonTopics (id, topicId, numberOfLessonVideosInTopic) VALUES
 (10, 1, 3), (11, 2, 1), (12, 3, 1), (13, 4, 1), (14, 1, 3);
INSERT INTO userLessonTopics (userId, topicId, numberOfLessonVideosSeen, numberOfLessonVideosNeverSeen) VALUES
 (1, 1, 2, 1), (1, 2, 0, 1), (1, 3, 1, 0);
INSERT INTO lessonVideos (id, topicId, sequenceNumber, title, videoUrl, thumbnailSmallUrl, thumbnailLargeUrl, duration)
VALUES (501, 1, 3, 'Third', 'v501.mp4', 's501.png', 'l501.png', 95),
       (502, 1, 1, 'First', 'v502.mp4', 's502.png', 'l502.png', 60),
       (503, 1, 2, 'Second', 'v503.mp4', '', '', 30),
       (504, 2, 1, 'Other topic', 'v504.mp4', '', '', 30);
INSERT INTO userLessonVideos (userId, lessonVideoId, whenViewed) VALUES (1, 501, 1700000000), (1, 502, 0), (1, 504, 0);
)SQL";

class TestLessonQueries : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void lessonTopicsOfATestType();
    void videosOfATopic();

private:
    std::unique_ptr<TestStorage> storage;
    std::unique_ptr<ObjectContext> ctx;
};

void TestLessonQueries::initTestCase()
{
    storage = std::make_unique<TestStorage>();
    TestSupport::buildDatabase(storage->workingDatabase(), QString::fromUtf8(FIXTURE));
    ctx = std::make_unique<ObjectContext>();
}

void TestLessonQueries::cleanupTestCase()
{
    ctx.reset();
    storage.reset();
}

void TestLessonQueries::lessonTopicsOfATestType()
{
    const auto topics = LessonTopic::getLessonTopicsByTestType(*ctx, 22, 1);
    QStringList names;
    QSet<int> ids;
    for (const auto &t : topics) {
        names << t->name();
        ids.insert(t->id());
        QCOMPARE(t->itemIndex(), int(names.size()) - 1);
    }
    QCOMPARE(names, QStringList({"Alpha", "Brakes", "Brakes"}));
    QCOMPARE(ids, QSet<int>({11, 10, 14}));
    for (const auto &brakes : topics.mid(1)) {
        QCOMPARE(brakes->topicId(), 1);
        QCOMPARE(brakes->numberOfLessonVideosInTopic(), 3);
        QCOMPARE(brakes->numberOfLessonVideosSeen(), 2);
        QCOMPARE(brakes->numberOfLessonVideosNeverSeen(), 1);
    }
    QCOMPARE(topics.first()->toString(), QString("11 Alpha"));
    QVERIFY(LessonTopic::getLessonTopicsByTestType(*ctx, 22, 2).isEmpty());
    QCOMPARE(LessonTopic::getLessonTopicsByTestType(*ctx, 9, 1).size(), 1);
}

void TestLessonQueries::videosOfATopic()
{
    const auto videos = LessonVideo::getLessonVideosByTopicId(*ctx, 1, 1);
    QCOMPARE(videos.size(), 2); // 503 has no row for the learner
    QCOMPARE(videos.at(0)->id(), 502);
    QCOMPARE(videos.at(1)->id(), 501);
    const auto &third = videos.at(1);
    QCOMPARE(third->topicId(), 1);
    QCOMPARE(third->title(), QString("Third"));
    QCOMPARE(third->videoUrl(), QString("v501.mp4"));
    QCOMPARE(third->thumbnailSmallUrl(), QString("s501.png"));
    QCOMPARE(third->thumbnailLargeUrl(), QString("l501.png"));
    QCOMPARE(third->duration(), 95);
    QCOMPARE(third->whenViewed(), 1700000000);
    QVERIFY(!third->isFilePresent());
    QCOMPARE(third->toString(), QString("501 Third"));
    QCOMPARE(videos.at(0)->whenViewed(), 0);
    // The lesson topic's own id (10) is not a topic id.
    QVERIFY(LessonVideo::getLessonVideosByTopicId(*ctx, 10, 1).isEmpty());
    QVERIFY(LessonVideo::getLessonVideosByTopicId(*ctx, 1, 2).isEmpty());
}

QTEST_GUILESS_MAIN(TestLessonQueries)
#include "tst_lessonqueries.moc"
