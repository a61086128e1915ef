/*
 * Checks how AppUtils turns a lesson video into a streaming address, a download path or a
 * thumbnail path, and how it decides that files are present. AppUtils finds the application by
 * itself, so init() must have built one before a test calls it. Each test gets a new temporary
 * storage filled from the fixture, and puts empty files into the download folder to stand for
 * finished downloads. The shipped lesson bank is read as well, to confirm that its pictures load.
 */
#include "AppUtils.h"
#include "LessonTopic.h"
#include "LessonVideo.h"
#include "LessonVideoFiles.h"
#include "PLVRMultipleChoiceQuestions.h"
#include "TestSupport.h"
#include "User.h"
#include "platform/KeepAwake.h"
#include "Paths.h"
#include "SettingsStore.h"

#include <QImage>
#include <QtTest>

#include <sqlite3.h>

#include <memory>

// Topic 2 has two videos for learner 1; topic 3 has a lesson topic but no video.
static const char *FIXTURE = R"SQL(
INSERT INTO versionNumber VALUES (39);
INSERT INTO testTypes (id, alias, name) VALUES (22, 'LORRY', 'LGV');
INSERT INTO topics (id, testTypeId, name) VALUES (2, 22, 'Hours'), (3, 22, 'Loads');
INSERT INTO lessonTopics (id, topicId, numberOfLessonVideosInTopic) VALUES (1, 2, 2), (2, 3, 0);
INSERT INTO userLessonTopics (userId, topicId) VALUES (1, 2), (1, 3);
INSERT INTO lessonVideos (id, topicId, sequenceNumber, title, videoUrl, thumbnailSmallUrl, thumbnailLargeUrl, duration)
VALUES (42, 2, 1, 'Limits', 'v42.mp4', 's42.png', 'l42.png', 60), (43, 2, 2, 'Rest', 'v43.mp4', '', '', 30);
INSERT INTO userLessonVideos (userId, lessonVideoId, whenViewed) VALUES (1, 42, 0), (1, 43, 0);
)SQL";

namespace {
// Builds a video straight from a row, without the database, so a test can give it file names that
// the fixture does not hold.
LessonVideoPtr video(int id, const QString &videoUrl, const QString &small = "s.png", const QString &large = "l.png")
{
    return LessonVideo::readFromDataRow(
        {{"id", id}, {"videoUrl", videoUrl}, {"thumbnailSmallUrl", small}, {"thumbnailLargeUrl", large}});
}

using TestSupport::touch;
} // namespace

// The lesson videos' paths and addresses as the Learn screens and the download queue use them.
class TestAppUtils : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void streamingAddressCarriesOnlyTheId();
    void addressFollowsTheDownloadedFile();
    void addressOrPresenceMakesOnlyTheDownloadFolder();
    void streamingAddressInCapitalsIsNotAFile();
    void thumbnailPaths();
    void unsafeNamesHaveNoPictureAndNoFile();
    void shippedLessonsHaveTheirThumbnails();
    void allFilesPresentForALessonTopic();
    void keepAwake();

private:
    // Spells the folder out by hand as an independent check on AppUtils. It relies on the
    // identifier set in initTestCase() and ends in a slash, so a file name can be appended
    // directly.
    QString downloads() const { return storage->path() + "/cache/plvr-apputils/assets/videos/lessons/"; }
    // Gives null when the learner has no such topic. The callers dereference the result unchecked,
    // so ask only for topics 2 and 3 of the fixture.
    LessonTopicPtr lessonTopic(int topicId);

    std::unique_ptr<TestStorage> storage;
    std::unique_ptr<PLVRMultipleChoiceQuestions> app;
};

void TestAppUtils::initTestCase()
{
    Paths::setApplicationIdentifier("plvr-apputils");
}

void TestAppUtils::init()
{
    storage = std::make_unique<TestStorage>();
    SettingsStore::setFile(storage->path() + "/settings.ini");
    // The database has to be complete before the application is constructed and creationComplete()
    // runs.
    TestSupport::buildDatabase(storage->workingDatabase(), QString::fromUtf8(FIXTURE));
    app = std::make_unique<PLVRMultipleChoiceQuestions>();
    app->creationComplete();
    // The fixture has no user row, so the learner is made from values; id 1 is the one its
    // userLessonTopics and userLessonVideos rows refer to.
    app->setCurrentUser(User::readFromDataRow({{"id", 1}, {"testTypeId", 22}}));
}

void TestAppUtils::cleanup()
{
    // A failed check in keepAwake() leaves that test early, so the hold is released here before
    // the next test starts.
    AppUtils::disableSystemKeepAwake();
    app.reset();
    storage.reset();
    SettingsStore::setFile(QString());
}

LessonTopicPtr TestAppUtils::lessonTopic(int topicId)
{
    for (const auto &topic : LessonTopic::getLessonTopicsByTestType(app->ctx(), 22, 1))
        if (topic->topicId() == topicId)
            return topic;
    return nullptr;
}

void TestAppUtils::streamingAddressCarriesOnlyTheId()
{
    QCOMPARE(AppUtils::Application(), app.get());
    // The credentials are set so that the exact comparison below would fail if either of them were
    // added to the address.
    app->username = "amy";
    app->password = "secret";
    const auto v = video(42, "v42.mp4");
    const QString expected = app->VIDEO_SERVICE_BASE_URL + "GetLessonVideoFile.ashx?VideoID=42";
    QVERIFY(expected.startsWith("https://"));
    QCOMPARE(AppUtils::getVideoNetworkStreamUrl(*v), expected);
    QCOMPARE(AppUtils::getVideoFileUrl(*v), expected);
    // An unsafe file name cannot be downloaded, yet the video still streams by its id.
    QCOMPARE(AppUtils::getVideoFileUrl(*video(42, "../v42.mp4")), expected);
}

void TestAppUtils::addressFollowsTheDownloadedFile()
{
    const auto v = video(42, "v42.mp4");
    QVERIFY(!AppUtils::isVideoFilePresent(*v));
    touch(downloads() + "v42.mp4");
    QCOMPARE(AppUtils::getDownloadedVideoFilePath(*v), downloads() + "v42.mp4");
    // The address of a downloaded video is a file URL, not the bare path that
    // getDownloadedVideoFilePath() gives.
    QCOMPARE(AppUtils::getVideoFileUrl(*v), QUrl::fromLocalFile(downloads() + "v42.mp4").toString());
    QVERIFY(AppUtils::isVideoFilePresent(*v));
    // A partial download is not the video.
    QVERIFY(QFile::remove(downloads() + "v42.mp4"));
    touch(AppUtils::getTempDownloadedVideoFilePath(*v));
    QCOMPARE(AppUtils::getVideoFileUrl(*v), AppUtils::getVideoNetworkStreamUrl(*v));
    QVERIFY(!AppUtils::isVideoFilePresent(*v));
}

void TestAppUtils::addressOrPresenceMakesOnlyTheDownloadFolder()
{
    const auto v = video(42, "v42.mp4");
    QCOMPARE(AppUtils::getDownloadFolder(), downloads());
    QVERIFY(AppUtils::getAllDownloadedFiles().isEmpty());
    // Asking for the folder's name or its contents must not create it. This has to be checked
    // first, because the calls below do create it.
    QVERIFY(!QFileInfo::exists(downloads()));
    AppUtils::getVideoFileUrl(*v);
    QVERIFY(QFileInfo(downloads()).isDir());
    // Removed again so that the next call has to make the folder itself; otherwise the check after
    // it would pass on the folder left by getVideoFileUrl().
    QVERIFY(QDir(downloads()).removeRecursively());
    AppUtils::isVideoFilePresent(*v);
    QVERIFY(QFileInfo(downloads()).isDir());
    QVERIFY(!QFileInfo::exists(downloads() + "temp"));
    // Clearing a temp folder that does not exist must not bring it into being.
    AppUtils::clearTempFolder();
    QVERIFY(!QFileInfo::exists(downloads() + "temp"));
}

// The presence test reads the address, whatever the case of its scheme.
void TestAppUtils::streamingAddressInCapitalsIsNotAFile()
{
    // A case-sensitive test for "https" would miss this address and take the video for a local
    // file, although nothing has been downloaded.
    app->VIDEO_SERVICE_BASE_URL = "HTTPS://videos.example/Learning/Educational Videos/API/1.0/";
    QVERIFY(!AppUtils::isVideoFilePresent(*video(42, "v42.mp4")));
}

void TestAppUtils::thumbnailPaths()
{
    const auto v = video(42, "v42.mp4", "small.png", "large.png");
    QCOMPARE(AppUtils::getSmallEmbeddedVideoThumbnailImageRelativeFilePath(*v), QString("assets/videos/lessons/small.png"));
    QCOMPARE(AppUtils::getLargeEmbeddedVideoThumbnailImageRelativeFilePath(*v), QString("assets/videos/lessons/large.png"));
    // The getter that names no size gives the large picture, here and in the full path below.
    QCOMPARE(AppUtils::getEmbeddedVideoThumbnailImageRelativeFilePath(*v),
             AppUtils::getLargeEmbeddedVideoThumbnailImageRelativeFilePath(*v));
    const QDir install(Paths::installFolder());
    QCOMPARE(AppUtils::getSmallEmbeddedVideoThumbnailImageFilePath(*v), install.filePath("assets/videos/lessons/small.png"));
    QCOMPARE(AppUtils::getLargeEmbeddedVideoThumbnailImageFilePath(*v), install.filePath("assets/videos/lessons/large.png"));
    QCOMPARE(AppUtils::getEmbeddedVideoThumbnailImageFilePath(*v), install.filePath("assets/videos/lessons/large.png"));
}

void TestAppUtils::unsafeNamesHaveNoPictureAndNoFile()
{
    // Joined to assets/videos/lessons/, the small picture's name would lead to
    // assets/data/PLVR.db, a file that is really there. The path must therefore be refused because
    // of the name, not because the file is missing.
    const auto v = video(42, "../../PLVR.db", "../../data/PLVR.db", "");
    QCOMPARE(AppUtils::getSmallEmbeddedVideoThumbnailImageRelativeFilePath(*v), QString());
    QCOMPARE(AppUtils::getSmallEmbeddedVideoThumbnailImageFilePath(*v), QString());
    QCOMPARE(AppUtils::getLargeEmbeddedVideoThumbnailImageFilePath(*v), QString());
    QCOMPARE(AppUtils::getDownloadedVideoFilePath(*v), QString());
    QCOMPARE(AppUtils::getTempDownloadedVideoFilePath(*v), QString());
    QVERIFY(!AppUtils::isVideoFilePresent(*v));
}

// Every lesson row of the shipped bank has both of its pictures in the install folder.
void TestAppUtils::shippedLessonsHaveTheirThumbnails()
{
    sqlite3 *db = nullptr;
    const QString bank = QDir(Paths::installFolder()).filePath("assets/data/PLVR.db");
    QCOMPARE(sqlite3_open_v2(QFile::encodeName(bank).constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    auto close = qScopeGuard([&] { sqlite3_close(db); });
    sqlite3_stmt *stmt = nullptr;
    QCOMPARE(sqlite3_prepare_v2(db, "SELECT id, thumbnailSmallUrl, thumbnailLargeUrl FROM lessonVideos", -1, &stmt, nullptr),
             SQLITE_OK);
    // Guards run in reverse order, so the statement is finalized before the database is closed;
    // sqlite3_close() refuses while a statement is open. They also cover the early return of a
    // failed check inside the loop.
    auto finalize = qScopeGuard([&] { sqlite3_finalize(stmt); });
    int rows = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        ++rows;
        // Copies the text at once, since SQLite's pointer lasts only until the next step. A NULL
        // column gives a null pointer, which fromUtf8() turns into a null string.
        const auto text = [&](int c) { return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, c))); };
        const auto v = video(sqlite3_column_int(stmt, 0), "v.mp4", text(1), text(2));
        // QImage is null both when the file is missing and when it cannot be decoded, so the check
        // below covers the two cases together.
        const QImage small(AppUtils::getSmallEmbeddedVideoThumbnailImageFilePath(*v));
        const QImage large(AppUtils::getLargeEmbeddedVideoThumbnailImageFilePath(*v));
        QVERIFY2(!small.isNull() && !large.isNull(), qPrintable(v->toString()));
        // Catches a row whose small and large names are swapped or the same.
        QVERIFY(large.width() > small.width());
    }
    // With an empty table the loop would check nothing and the test would still pass.
    QVERIFY(rows > 0);
}

void TestAppUtils::allFilesPresentForALessonTopic()
{
    // Topic 3 has no videos, so nothing is missing and the answer is yes.
    QVERIFY(AppUtils::areAllFilesPresentForLessonTopic(*lessonTopic(3)));
    const auto hours = lessonTopic(2);
    QVERIFY(!AppUtils::areAllFilesPresentForLessonTopic(*hours));
    // Topic 2 needs v42.mp4 and v43.mp4: none or one of them gives no, and only both give yes.
    touch(downloads() + "v42.mp4");
    QVERIFY(!AppUtils::areAllFilesPresentForLessonTopic(*hours));
    touch(downloads() + "v43.mp4");
    QVERIFY(AppUtils::areAllFilesPresentForLessonTopic(*hours));
}

void TestAppUtils::keepAwake()
{
    QVERIFY(!KeepAwake::isEnabled());
    AppUtils::enableSystemKeepAwake();
    // Enabled twice but disabled once below: the calls are not counted, so a single disable ends
    // the hold.
    AppUtils::enableSystemKeepAwake();
    QVERIFY(KeepAwake::isEnabled());
    AppUtils::disableSystemKeepAwake();
    QVERIFY(!KeepAwake::isEnabled());
    QVERIFY(!KeepAwake::isHeldBySession());
}

// Runs initTestCase() once, then init() and cleanup() around each test slot. The moc include below
// is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestAppUtils)
#include "tst_apputils.moc"
