#include "LessonTopic.h"
#include "LessonVideo.h"
#include "LessonVideoFiles.h"
#include "LessonVideoMode.h"
#include "TestSupport.h"
#include "Paths.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
LessonVideoPtr video(int id, const QString &videoUrl)
{
    return LessonVideo::readFromDataRow({{"id", id}, {"topicId", 2}, {"title", "Title " + QString::number(id)},
                                         {"videoUrl", videoUrl}, {"duration", 60}, {"whenViewed", 0}});
}

using TestSupport::touch;
} // namespace

// The lesson records' setters and status texts, and the files of a video in the cache folder.
class TestLessonRecords : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void setters_data();
    void setters();
    void downloadStatus_data();
    void downloadStatus();
    void statusAndPercentageAnnounceRealChangesOnly();
    void presenceRefresh();
    void listAnswersOfEmptyLists();
    void foldersAreMadeOnlyByTheFileOperations();
    void clearTempFolder();
    void downloadedFilesAreListedDepthFirst();
    void unsafeFileNamesHaveNoFile_data();
    void unsafeFileNamesHaveNoFile();
    void unusableCacheFolderIsRefused_data();
    void unusableCacheFolderIsRefused();
    void videoModes();

private:
    std::unique_ptr<TestStorage> storage;
    QString cache() const { return storage->path() + "/cache"; }
    QString downloads() const { return cache() + "/plvr-test/assets/videos/lessons/"; }
};

void TestLessonRecords::initTestCase()
{
    Paths::setApplicationIdentifier("plvr-test");
}

void TestLessonRecords::init()
{
    storage = std::make_unique<TestStorage>();
}

void TestLessonRecords::cleanup()
{
    storage.reset();
}

void TestLessonRecords::setters_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("stored");
    QTest::newRow("topic itemIndex") << "topic.itemIndex" << QVariant(4) << true;
    QTest::newRow("topic id") << "topic.id" << QVariant(99) << false;
    QTest::newRow("topic topicId") << "topic.topicId" << QVariant(99) << false;
    QTest::newRow("topic name") << "topic.name" << QVariant("Renamed") << false;
    QTest::newRow("topic videos in topic") << "topic.numberOfLessonVideosInTopic" << QVariant(9) << false;
    QTest::newRow("topic seen") << "topic.numberOfLessonVideosSeen" << QVariant(9) << false;
    QTest::newRow("topic never seen") << "topic.numberOfLessonVideosNeverSeen" << QVariant(9) << false;
    QTest::newRow("video id") << "video.id" << QVariant(99) << false;
    QTest::newRow("video title") << "video.title" << QVariant("Renamed") << false;
    QTest::newRow("video videoUrl") << "video.videoUrl" << QVariant("other.mp4") << false;
    QTest::newRow("video small thumbnail") << "video.thumbnailSmallUrl" << QVariant("o.png") << false;
    QTest::newRow("video whenViewed") << "video.whenViewed" << QVariant(123) << false;
    QTest::newRow("video duration") << "video.duration" << QVariant(61) << true;
    QTest::newRow("video isFilePresent") << "video.isFilePresent" << QVariant(true) << true;
}

// A setter announces a different value once; only the stored fields read it back.
void TestLessonRecords::setters()
{
    QFETCH(QString, field);
    QFETCH(QVariant, value);
    QFETCH(bool, stored);

    auto topic = LessonTopic::readFromDataRow({{"id", 1}, {"topicId", 2}, {"name", "Hours"}, {"itemIndex", 0},
                                               {"numberOfLessonVideosInTopic", 3}, {"numberOfLessonVideosSeen", 1},
                                               {"numberOfLessonVideosNeverSeen", 2}});
    auto vid = video(7, "v.mp4");
    vid->data.insert("thumbnailSmallUrl", "s.png");
    const QString name = field.section('.', 1);
    QObject *record = field.startsWith("topic") ? static_cast<QObject *>(topic.get()) : vid.get();
    QSignalSpy spy(record, SIGNAL(propertyChange(QString, QVariant, QVariant)));

    auto read = [&]() -> QVariant {
        if (record == topic.get()) {
            const QHash<QString, QVariant> v{{"itemIndex", topic->itemIndex()}, {"id", topic->id()},
                                             {"topicId", topic->topicId()}, {"name", topic->name()},
                                             {"numberOfLessonVideosInTopic", topic->numberOfLessonVideosInTopic()},
                                             {"numberOfLessonVideosSeen", topic->numberOfLessonVideosSeen()},
                                             {"numberOfLessonVideosNeverSeen", topic->numberOfLessonVideosNeverSeen()}};
            return v.value(name);
        }
        const QHash<QString, QVariant> v{{"id", vid->id()}, {"title", vid->title()}, {"videoUrl", vid->videoUrl()},
                                         {"thumbnailSmallUrl", vid->thumbnailSmallUrl()},
                                         {"whenViewed", vid->whenViewed()}, {"duration", vid->duration()},
                                         {"isFilePresent", vid->isFilePresent()}};
        return v.value(name);
    };
    auto write = [&](const QVariant &v) {
        const QHash<QString, std::function<void()>> topicSetters{
            {"itemIndex", [&] { topic->setItemIndex(v.toInt()); }},
            {"id", [&] { topic->setId(v.toInt()); }},
            {"topicId", [&] { topic->setTopicId(v.toInt()); }},
            {"name", [&] { topic->setName(v.toString()); }},
            {"numberOfLessonVideosInTopic", [&] { topic->setNumberOfLessonVideosInTopic(v.toInt()); }},
            {"numberOfLessonVideosSeen", [&] { topic->setNumberOfLessonVideosSeen(v.toInt()); }},
            {"numberOfLessonVideosNeverSeen", [&] { topic->setNumberOfLessonVideosNeverSeen(v.toInt()); }}};
        const QHash<QString, std::function<void()>> videoSetters{
            {"id", [&] { vid->setId(v.toInt()); }},
            {"title", [&] { vid->setTitle(v.toString()); }},
            {"videoUrl", [&] { vid->setVideoUrl(v.toString()); }},
            {"thumbnailSmallUrl", [&] { vid->setThumbnailSmallUrl(v.toString()); }},
            {"whenViewed", [&] { vid->setWhenViewed(v.toInt()); }},
            {"duration", [&] { vid->setDuration(v.toInt()); }},
            {"isFilePresent", [&] { vid->setIsFilePresent(v.toBool()); }}};
        (record == topic.get() ? topicSetters : videoSetters).value(name)();
    };

    const QVariant before = read();
    write(before);
    QCOMPARE(spy.count(), 0);
    write(value);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), name);
    QCOMPARE(spy.at(0).at(1), before);
    QCOMPARE(spy.at(0).at(2), value);
    QCOMPARE(read(), stored ? value : before);
    write(value);
    QCOMPARE(spy.count(), stored ? 1 : 2); // an unstored field still differs from the row
}

void TestLessonRecords::downloadStatus_data()
{
    QTest::addColumn<bool>("downloading");
    QTest::addColumn<bool>("queued");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("status");
    QTest::newRow("nothing") << false << false << false << "Not downloaded";
    QTest::newRow("present") << false << false << true << "Downloaded";
    QTest::newRow("queued and present") << false << true << true << "Queued";
    QTest::newRow("downloading and queued") << true << true << false << "Downloading... 7%";
}

void TestLessonRecords::downloadStatus()
{
    QFETCH(bool, downloading);
    QFETCH(bool, queued);
    QFETCH(bool, present);
    QFETCH(QString, status);
    auto v = video(1, "v.mp4");
    QCOMPARE(v->downloadStatus(), QString());
    v->setDownloadPercentage(7);
    v->isFileDownloading = downloading;
    v->isFileQueuedForDownload = queued;
    v->setIsFilePresent(present);
    v->refreshDownloadStatus();
    QCOMPARE(v->downloadStatus(), status);
    QCOMPARE(v->downloadPercentage(), 7);
}

void TestLessonRecords::statusAndPercentageAnnounceRealChangesOnly()
{
    auto v = video(1, "v.mp4");
    QSignalSpy spy(v.get(), &LessonVideo::propertyChange);
    v->refreshDownloadStatus();
    v->refreshDownloadStatus();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QString("downloadStatus"));
    QCOMPARE(spy.at(0).at(1).toString(), QString());
    QCOMPARE(spy.at(0).at(2).toString(), QString("Not downloaded"));
    v->setDownloadPercentage(40);
    v->setDownloadPercentage(40);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toString(), QString("downloadPercentage"));
    QCOMPARE(spy.at(1).at(1).toInt(), 0);
    QCOMPARE(spy.at(1).at(2).toInt(), 40);
}

void TestLessonRecords::presenceRefresh()
{
    const QList<LessonVideoPtr> list{video(1, "a.mp4"), video(2, "b.mp4")};
    touch(downloads() + "a.mp4");
    QVERIFY(!LessonVideo::refreshIsFilePresentFlags(list));
    QVERIFY(list.at(0)->isFilePresent());
    QVERIFY(!list.at(1)->isFilePresent());
    QCOMPARE(list.at(0)->downloadStatus(), QString("Downloaded"));
    QCOMPARE(list.at(1)->downloadStatus(), QString("Not downloaded"));
    QVERIFY(LessonVideo::atLeastOneFilePresent(list));
    QVERIFY(!LessonVideo::allFilesPresent(list));

    touch(downloads() + "b.mp4");
    QVERIFY(!LessonVideo::allFilesPresent(list)); // as last stored
    QVERIFY(LessonVideo::refreshIsFilePresentFlags(list));
    QVERIFY(LessonVideo::allFilesPresent(list));

    QVERIFY(QFile::remove(downloads() + "a.mp4"));
    QVERIFY(!LessonVideo::refreshIsFilePresentFlags(list));
    QCOMPARE(list.at(0)->downloadStatus(), QString("Not downloaded"));
}

void TestLessonRecords::listAnswersOfEmptyLists()
{
    QVERIFY(LessonVideo::refreshIsFilePresentFlags({}));
    QVERIFY(!LessonVideo::atLeastOneFilePresent({}));
    QVERIFY(LessonVideo::allFilesPresent({}));
}

void TestLessonRecords::foldersAreMadeOnlyByTheFileOperations()
{
    QCOMPARE(LessonVideoFiles::downloadFolder(), downloads());
    QCOMPARE(LessonVideoFiles::tempFolder(), downloads() + "temp/");
    LessonVideoFiles::allDownloadedFiles();
    LessonVideoFiles::clearTempFolder();
    QVERIFY(!QFileInfo::exists(downloads()));

    QVERIFY(!LessonVideoFiles::isDownloadedFilePresent("a.mp4"));
    QVERIFY(QFileInfo(downloads()).isDir());
    QVERIFY(!QFileInfo::exists(downloads() + "temp"));
    QCOMPARE(LessonVideoFiles::downloadedVideoFilePath("a.mp4"), downloads() + "a.mp4");
    QVERIFY(!QFileInfo::exists(downloads() + "temp"));

    QCOMPARE(LessonVideoFiles::tempDownloadedVideoFilePath("a.mp4"), downloads() + "temp/a.mp4");
    QVERIFY(QFileInfo(downloads() + "temp").isDir());
    QVERIFY(!QFileInfo::exists(downloads() + "temp/a.mp4"));
}

void TestLessonRecords::clearTempFolder()
{
    touch(downloads() + "kept.mp4");
    LessonVideoFiles::clearTempFolder();
    QVERIFY(!QFileInfo::exists(downloads() + "temp"));

    touch(LessonVideoFiles::tempDownloadedVideoFilePath("a.mp4"));
    touch(downloads() + "temp/deeper/b.part");
    LessonVideoFiles::clearTempFolder();
    QVERIFY(QFileInfo(downloads() + "temp").isDir());
    QVERIFY(QDir(downloads() + "temp").isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    QVERIFY(QFileInfo::exists(downloads() + "kept.mp4"));
}

void TestLessonRecords::downloadedFilesAreListedDepthFirst()
{
    QVERIFY(LessonVideoFiles::allDownloadedFiles().isEmpty());
    touch(LessonVideoFiles::tempDownloadedVideoFilePath("a.mp4"));
    QCOMPARE(LessonVideoFiles::allDownloadedFiles(), QStringList({downloads() + "temp/a.mp4", downloads() + "temp"}));

    touch(downloads() + "b.mp4");
    touch(downloads() + "temp/x/y.part");
    QCOMPARE(LessonVideoFiles::allDownloadedFiles(),
             QStringList({downloads() + "b.mp4", downloads() + "temp/a.mp4", downloads() + "temp/x/y.part",
                          downloads() + "temp/x", downloads() + "temp"}));
}

void TestLessonRecords::unsafeFileNamesHaveNoFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << "";
    QTest::newRow("dot") << ".";
    QTest::newRow("dot dot") << "..";
    QTest::newRow("up and out") << "../outside.mp4";
    QTest::newRow("subfolder") << "temp/a.mp4";
    QTest::newRow("backslash") << "..\\outside.mp4";
    QTest::newRow("absolute") << "/etc/passwd";
    QTest::newRow("the temporary folder") << "temp";
    QTest::newRow("the temporary folder in capitals") << "TEMP";
}

// A stored name that would leave the folder names no file, so nothing is found or written there.
void TestLessonRecords::unsafeFileNamesHaveNoFile()
{
    QFETCH(QString, name);
    touch(cache() + "/plvr-test/assets/videos/outside.mp4");
    touch(downloads() + "temp/a.mp4");
    QCOMPARE(LessonVideoFiles::downloadedVideoFilePath(name), QString());
    QCOMPARE(LessonVideoFiles::tempDownloadedVideoFilePath(name), QString());
    QVERIFY(!LessonVideoFiles::isDownloadedFilePresent(name));
    auto v = video(1, name);
    QVERIFY(!LessonVideo::refreshIsFilePresentFlags({v}));
    QCOMPARE(v->downloadStatus(), QString("Not downloaded"));
}

void TestLessonRecords::unusableCacheFolderIsRefused_data()
{
    QTest::addColumn<QString>("cacheFolder");
    QTest::addColumn<QString>("identifier");
    QTest::newRow("relative cache") << "relative-cache" << "plvr-test";
    QTest::newRow("dot cache") << "." << "plvr-test";
    QTest::newRow("identifier with a slash") << "" << "../plvr";
}

// A relative root would put, and empty, folders under the working directory.
void TestLessonRecords::unusableCacheFolderIsRefused()
{
    QFETCH(QString, cacheFolder);
    QFETCH(QString, identifier);
    QTemporaryDir work;
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(work.path()));
    auto restore = qScopeGuard([&] {
        QDir::setCurrent(previous);
        Paths::setApplicationIdentifier("plvr-test");
    });
    if (!cacheFolder.isEmpty())
        Paths::setCacheFolder(cacheFolder);
    Paths::setApplicationIdentifier(identifier);
    touch(work.path() + "/relative-cache/plvr-test/assets/videos/lessons/temp/keep.part");
    touch(work.path() + "/plvr-test/assets/videos/lessons/temp/keep.part");

    QVERIFY_THROWS_EXCEPTION(FileSystemError, LessonVideoFiles::downloadFolder());
    QVERIFY_THROWS_EXCEPTION(FileSystemError, LessonVideoFiles::downloadedVideoFilePath("a.mp4"));
    QVERIFY_THROWS_EXCEPTION(FileSystemError, LessonVideoFiles::clearTempFolder());
    QVERIFY_THROWS_EXCEPTION(FileSystemError, LessonVideoFiles::allDownloadedFiles());
    QVERIFY(QFileInfo::exists(work.path() + "/relative-cache/plvr-test/assets/videos/lessons/temp/keep.part"));
    QVERIFY(QFileInfo::exists(work.path() + "/plvr-test/assets/videos/lessons/temp/keep.part"));
    QVERIFY(!QFileInfo::exists(work.path() + "/relative-cache/plvr-test/assets/videos/lessons/a.mp4"));
}

void TestLessonRecords::videoModes()
{
    const LessonVideoMode watch(LessonVideoMode::WATCH_VIDEO, "Watch video", "Sit back and learn.");
    QCOMPARE(watch.alias, QString("WATCH_VIDEO"));
    QCOMPARE(watch.title, QString("Watch video"));
    QCOMPARE(watch.description, QString("Sit back and learn."));
    QCOMPARE(LessonVideoMode::TAKE_TEST, QString("TAKE_TEST"));
    QCOMPARE(LessonVideoMode().alias, QString());
}

QTEST_GUILESS_MAIN(TestLessonRecords)
#include "tst_lessonrecords.moc"
