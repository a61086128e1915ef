/*
 * Checks the download queue step by step without a network, using a stream and a writer that act
 * only when a test tells them to. The queue obtains both through factories, and the fixture keeps
 * pointers to the latest pair. A test feeds bytes to the stream, which signals the queue; the
 * queue passes them to the writer, and the test then decides when the writer reports them written.
 * Listeners added by watch turn the queue's events into strings, so a test can compare the whole
 * sequence. Most steps take effect within the call, so few tests need to wait.
 */
#include "AppUtils.h"
#include "LessonVideo.h"
#include "PLVRMultipleChoiceQuestions.h"
#include "TestSupport.h"
#include "User.h"
#include "VideoDownloadQueue.h"
#include "platform/AppendingFileWriter.h"
#include "Paths.h"
#include "SettingsStore.h"
#include "platform/WebStream.h"

#include <QNetworkReply>
#include <QtTest>

#include <memory>

namespace {
// A stream the test feeds by hand.
class FakeStream : public WebStream
{
public:
    using WebStream::WebStream;
    // No request is made: address and parameters are ignored, and the flag lets a test see whether
    // the queue has opened or closed the stream.
    void open(const QUrl &, const WebParameters &) override { isOpenNow = true; }
    // Hands over what has been fed and leaves the buffer empty, so the same bytes are not read
    // twice.
    QByteArray readAvailable() override { return std::exchange(buffer, {}); }
    void close() override { isOpenNow = false; }

    // Stores the bytes before signalling progress, so a listener can read them at once. Feeding 6
    // and then 4 of 10 sends opened, progress(6, 10) and progress(10, 10). A total of -1 stands
    // for an unknown length. Opening is signalled while nothing has been loaded, so an empty feed
    // signals it too.
    void feed(const QByteArray &bytes, qint64 total)
    {
        if (loaded == 0)
            emit opened();
        buffer += bytes;
        loaded += bytes.size();
        emit progress(loaded, total);
    }

    QByteArray buffer;
    qint64 loaded = 0;
    bool isOpenNow = false;
};

// A writer that writes at once but reports only when the test says so, as a lagging one would.
class FakeWriter : public AppendingFileWriter
{
public:
    using AppendingFileWriter::AppendingFileWriter;
    void open(const QString &path) override
    {
        file.setFileName(path);
        file.open(QIODevice::WriteOnly | QIODevice::Append);
    }
    // The flush puts the bytes on disk straight away, so tests can find the partial file, yet they
    // count as pending until report says otherwise.
    void write(const QByteArray &bytes) override
    {
        file.write(bytes);
        file.flush();
        handed += bytes.size();
        pending += bytes.size();
    }
    void close() override { file.close(); }
    qint64 bytesHanded() const override { return handed; }
    qint64 bytesPending() const override { return pending; }
    // Reports all handed over and `stillPending` of it still to write.
    void report(qint64 stillPending = 0)
    {
        pending = stillPending;
        emit writeProgress(handed, pending);
    }

    QFile file;
    qint64 handed = 0;
    qint64 pending = 0;
};

// Each call makes a new record, so two calls with one id give separate records of the same video.
// Several tests depend on that.
LessonVideoPtr video(int id)
{
    return LessonVideo::readFromDataRow({{"id", id}, {"videoUrl", QStringLiteral("v%1.mp4").arg(id)}});
}
} // namespace

// The queue's events, marks and files, driven through a fake stream and writer.
class TestVideoDownloadQueue : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void addingIsGuardedByTheRecordsFlags_data();
    void addingIsGuardedByTheRecordsFlags();
    void downloadsInOrderAndCompletesOnTheWritersReport();
    void percentageIsCutNeverRounded();
    void cancellingTheDownloadingVideo_data();
    void cancellingTheDownloadingVideo();
    void removingAQueuedVideo();
    void cancellingTheDownloadingVideoAfterDeletingIt();
    void replyThatIsNotAVideoFailsThatVideoAlone_data();
    void replyThatIsNotAVideoFailsThatVideoAlone();
    void failureEndsAllDownloading_data();
    void failureEndsAllDownloading();
    void startingClearsPartialFilesAndIsGuarded();
    void unusableFileNameIsRefusedBeforeAnyRequest_data();
    void unusableFileNameIsRefusedBeforeAnyRequest();
    void replyOfUnknownLengthCompletesAtItsEnd();
    void failedMoveIsAFileFailure();
    void deletingADownloadedVideo();
    void aThrowingListenerDoesNotStopTheQueue();
    void logoutEmptiesTheQueue();

private:
    void watch(VideoDownloadQueue &q);
    // Feeds the current download its whole body of `size` bytes and reports it written.
    void finishCurrent(qint64 size = 10);
    QString downloaded(int id) const { return AppUtils::getDownloadFolder() + QStringLiteral("v%1.mp4").arg(id); }
    // Where a file lies while it is being downloaded; on completion it moves to the path given by
    // downloaded.
    QString partial(int id) const { return AppUtils::getDownloadFolder() + QStringLiteral("temp/v%1.mp4").arg(id); }

    std::unique_ptr<TestStorage> storage;
    std::unique_ptr<VideoDownloadQueue> queue;
    // These become null when the object is deleted, so a test can tell whether the queue has
    // already let its stream or writer go. They point to the latest pair made.
    QPointer<FakeStream> stream;
    QPointer<FakeWriter> writer;
    int streamsMade = 0;
    QStringList events;
};

void TestVideoDownloadQueue::initTestCase()
{
    Paths::setApplicationIdentifier("plvr-queue");
}

void TestVideoDownloadQueue::init()
{
    storage = std::make_unique<TestStorage>();
    queue = std::make_unique<VideoDownloadQueue>();
    streamsMade = 0;
    // Set before a test can start a download. Counting the streams shows how many requests the
    // queue has tried to make.
    queue->setStreamFactory([this](QObject *parent) {
        ++streamsMade;
        return stream = new FakeStream(parent);
    });
    queue->setWriterFactory([this](QObject *parent) { return writer = new FakeWriter(parent); });
    events.clear();
    watch(*queue);
}

void TestVideoDownloadQueue::cleanup()
{
    queue.reset();
    storage.reset();
}

// Besides recording events, the listeners check the queue's state at the moment each one arrives.
// A failed check fails the test but leaves just the listener, so that event is then missing from
// the list as well.
void TestVideoDownloadQueue::watch(VideoDownloadQueue &q)
{
    for (const QString &type : {VideoDownloadQueueEvent::DOWNLOAD_PROGRESS, VideoDownloadQueueEvent::DOWNLOAD_ONE_COMPLETED,
                                VideoDownloadQueueEvent::DOWNLOAD_ALL_COMPLETED, VideoDownloadQueueEvent::DOWNLOAD_CANCELLED,
                                VideoDownloadQueueEvent::DOWNLOAD_ONE_DELETED})
        q.addEventListener(type, [this, &q](const VideoDownloadQueueEvent &e) {
            QString entry = e.type;
            if (e.video)
                entry += QStringLiteral(":%1").arg(e.video->id());
            // Completion and cancellation come while the video is still current and at the head.
            if (e.type == VideoDownloadQueueEvent::DOWNLOAD_ONE_COMPLETED || e.type == VideoDownloadQueueEvent::DOWNLOAD_CANCELLED)
                QVERIFY(q.isDownloading() && q.queuedVideos().first() == e.video);
            if (e.type == VideoDownloadQueueEvent::DOWNLOAD_ALL_COMPLETED)
                QVERIFY(!q.isDownloading());
            // Only neighbouring repeats are dropped: three progress reports for video 1 and its
            // completion leave two entries, DOWNLOAD_PROGRESS:1 and DOWNLOAD_ONE_COMPLETED:1.
            if (!events.isEmpty() && events.last() == entry && e.type == VideoDownloadQueueEvent::DOWNLOAD_PROGRESS)
                return; // one entry for a run of progress reports
            events << entry;
        });
    for (const QString &type : {VideoDownloadQueueErrorEvent::ERROR_NETWORK, VideoDownloadQueueErrorEvent::ERROR_FILE})
        q.addErrorEventListener(type, [this, &q](const VideoDownloadQueueErrorEvent &e) {
            QVERIFY(!q.isDownloading());
            // A reply that is not the video fails that video alone: the others still wait.
            if (e.text != VideoDownloadQueue::EMPTY_REPLY_FAILURE && e.text != VideoDownloadQueue::NOT_A_VIDEO_FAILURE)
                QVERIFY(q.queuedVideos().isEmpty());
            events << QStringLiteral("%1 %2 %3").arg(e.type, e.text).arg(e.errorID);
        });
}

// Plays one download to its end: all bytes arrive, the network finishes, then the writer reports
// nothing pending, and that report completes the video. If another video waits, the queue starts
// it within the same call, so stream and writer then point to the new pair and this can be called
// again directly.
void TestVideoDownloadQueue::finishCurrent(qint64 size)
{
    QVERIFY(stream && writer);
    stream->feed(QByteArray(size, 'x'), size);
    emit stream->completed();
    writer->report();
}

void TestVideoDownloadQueue::addingIsGuardedByTheRecordsFlags_data()
{
    QTest::addColumn<QString>("flag");
    QTest::newRow("present") << "present";
    QTest::newRow("queued") << "queued";
    QTest::newRow("downloading") << "downloading";
}

void TestVideoDownloadQueue::addingIsGuardedByTheRecordsFlags()
{
    QFETCH(QString, flag);
    const auto v = video(1);
    // Sets one flag per row and leaves the other two false, so each is shown to block the adding
    // by itself.
    v->setIsFilePresent(flag == "present");
    v->isFileQueuedForDownload = flag == "queued";
    v->isFileDownloading = flag == "downloading";
    queue->addVideoToDownload(v);
    QVERIFY(queue->queuedVideos().isEmpty());
    QCOMPARE(queue->numberOfVideosToDownload(), 0.0);
    // Another record of the same video is not guarded by these flags.
    queue->addVideoToDownload(video(1));
    QCOMPARE(queue->queuedVideos().size(), 1);
}

void TestVideoDownloadQueue::downloadsInOrderAndCompletesOnTheWritersReport()
{
    const auto a = video(1), b = video(2);
    queue->prepareDownloadList({a, b});
    QCOMPARE(a->downloadStatus(), QString("Queued"));
    QCOMPARE(queue->numberOfVideosToDownload(), 2.0);
    // Preparing the list marks the videos as queued but sends no event and starts nothing.
    QVERIFY(events.isEmpty());
    queue->startDownloadingIfNotAlreadyDownloading();
    // The first progress event comes with the start itself, before a byte has arrived.
    QCOMPARE(events, QStringList{"DOWNLOAD_PROGRESS:1"});
    QCOMPARE(a->downloadStatus(), QString("Downloading... 0%"));
    QCOMPARE(b->downloadStatus(), QString("Queued"));

    // The network's end is not the completion: the writer still has bytes to write.
    stream->feed(QByteArray(6, 'a'), 10);
    stream->feed(QByteArray(4, 'b'), 10);
    emit stream->completed();
    writer->report(4);
    QVERIFY(!a->isFilePresent());
    // The percentage follows the bytes received, not those written: all 10 of 10 have come
    // although 4 are still pending, so 100 does not yet mean the file is there.
    QCOMPARE(a->downloadPercentage(), 100);
    writer->report(0);
    QVERIFY(a->isFilePresent());
    QCOMPARE(a->downloadStatus(), QString("Downloaded"));
    QCOMPARE(TestSupport::readText(downloaded(1)), QString("aaaaaabbbb"));
    QVERIFY(!QFileInfo::exists(partial(1)));

    finishCurrent();
    QCOMPARE(events, (QStringList{"DOWNLOAD_PROGRESS:1", "DOWNLOAD_ONE_COMPLETED:1", "DOWNLOAD_PROGRESS:2",
                                  "DOWNLOAD_ONE_COMPLETED:2", "DOWNLOAD_ALL_COMPLETED"}));
    QCOMPARE(queue->numberOfVideosDownloaded(), 2.0);
    QCOMPARE(queue->numberOfVideosToDownload(), 2.0);
    QVERIFY(!queue->isDownloading());
    QVERIFY(QFileInfo::exists(downloaded(2)));
}

// 999 of 1000 bytes is 99.9 percent. Rounding would show 100 for a video that is not finished.
void TestVideoDownloadQueue::percentageIsCutNeverRounded()
{
    const auto v = video(1);
    queue->addVideoToDownload(v);
    queue->startDownloadingIfNotAlreadyDownloading();
    stream->feed(QByteArray(999, 'x'), 1000);
    writer->report();
    QCOMPARE(v->downloadPercentage(), 99);
    QCOMPARE(queue->currentVideoPercentDownloaded(), 99);
    QCOMPARE(v->downloadStatus(), QString("Downloading... 99%"));
    QVERIFY(!v->isFilePresent());
}

void TestVideoDownloadQueue::cancellingTheDownloadingVideo_data()
{
    QTest::addColumn<qint64>("pendingAtCancel"); // -1: nothing was ever handed over
    QTest::addColumn<bool>("nextReportCompletes");
    QTest::newRow("at the next report") << qint64(3) << false;
    // When true, the next report also finishes the file, and the completion is expected to win
    // over the cancel.
    QTest::newRow("a report that completes wins") << qint64(3) << true;
    QTest::newRow("nothing pending: at once") << qint64(0) << false;
    QTest::newRow("before any byte: at once") << qint64(-1) << false;
}

void TestVideoDownloadQueue::cancellingTheDownloadingVideo()
{
    QFETCH(qint64, pendingAtCancel);
    QFETCH(bool, nextReportCompletes);
    const auto a = video(1), b = video(2);
    queue->prepareDownloadList({a, b});
    queue->startDownloadingIfNotAlreadyDownloading();
    if (pendingAtCancel >= 0) {
        stream->feed(QByteArray(5, 'x'), 10);
        writer->report(pendingAtCancel);
    }
    // The cancel names another record of the same video, as a reloaded list would.
    queue->removeVideoFromQueue(video(1));
    QVERIFY(a->isFileDownloadCancelled);
    // The cancel is only noted here. Even in the rows that need no writer report, the event comes
    // from a later turn of the event loop.
    QCOMPARE(events.last(), QString("DOWNLOAD_PROGRESS:1"));
    if (pendingAtCancel > 0) {
        // Lets the event loop run, so a cancel that wrongly did not wait for the writer would show
        // before the next check.
        QTest::qWait(20);
        QVERIFY(a->isFileDownloading); // waits for the writer
        if (nextReportCompletes) {
            // These 5 bytes make 10 of 10. With the length known, the report of nothing pending
            // completes the video, without the stream's own completed signal.
            stream->feed(QByteArray(5, 'x'), 10);
            writer->report(0);
            QVERIFY(a->isFilePresent());
            QCOMPARE(events.mid(1, 2), (QStringList{"DOWNLOAD_ONE_COMPLETED:1", "DOWNLOAD_PROGRESS:2"}));
            return;
        }
        // One byte is still pending, so the file is not complete, and this report is the point
        // where the cancel takes effect.
        writer->report(1);
    } else {
        // Nothing is pending, so no report is due. The queue cancels by itself once the event loop
        // runs.
        QTRY_VERIFY(!a->isFileDownloading);
    }
    QCOMPARE(events.mid(1), (QStringList{"DOWNLOAD_CANCELLED:1", "DOWNLOAD_PROGRESS:2"}));
    QCOMPARE(a->downloadStatus(), QString("Not downloaded"));
    QCOMPARE(a->downloadPercentage(), 0);
    QVERIFY(!a->isFileDownloadCancelled);
    QVERIFY(!QFileInfo::exists(partial(1)));
    QVERIFY(!QFileInfo::exists(downloaded(1)));
    // The count moves on for a cancelled video too: no video has been completed at this point.
    QCOMPARE(queue->numberOfVideosDownloaded(), 1.0);
    finishCurrent();
    QCOMPARE(events.last(), QString("DOWNLOAD_ALL_COMPLETED"));
}

void TestVideoDownloadQueue::removingAQueuedVideo()
{
    const auto a = video(1), b = video(2), c = video(3);
    queue->prepareDownloadList({a, b, c});
    queue->startDownloadingIfNotAlreadyDownloading();
    queue->removeVideoFromQueue(b);
    QCOMPARE(b->downloadStatus(), QString("Not downloaded"));
    // The records themselves are compared, so the queue must still hold the same a and c, in that
    // order.
    QCOMPARE(queue->queuedVideos(), (QList<LessonVideoPtr>{a, c}));
    queue->removeVideoFromQueue(video(9)); // not in the queue
    QCOMPARE(queue->queuedVideos().size(), 2);
    finishCurrent();
    finishCurrent();
    // Removing a video that has not started sends no event, so video 2 does not appear at all.
    QCOMPARE(events, (QStringList{"DOWNLOAD_PROGRESS:1", "DOWNLOAD_ONE_COMPLETED:1", "DOWNLOAD_PROGRESS:3",
                                  "DOWNLOAD_ONE_COMPLETED:3", "DOWNLOAD_ALL_COMPLETED"}));
}

// Deleting marks the running video not downloaded; the cancel that follows must still take
// that video out, not the one waiting behind it.
void TestVideoDownloadQueue::cancellingTheDownloadingVideoAfterDeletingIt()
{
    const auto a = video(1), b = video(2), c = video(3);
    queue->prepareDownloadList({a, b, c});
    queue->startDownloadingIfNotAlreadyDownloading();
    stream->feed(QByteArray(5, 'x'), 10);
    writer->report(2);
    queue->deleteDownloadedVideo(a);
    queue->removeVideoFromQueue(a);
    // Still three: the running video stays at the head until the writer's next report, although it
    // is already marked deleted and cancelled.
    QCOMPARE(queue->queuedVideos(), (QList<LessonVideoPtr>{a, b, c}));
    writer->report(1);
    QCOMPARE(events.mid(1), (QStringList{"DOWNLOAD_ONE_DELETED:1", "DOWNLOAD_CANCELLED:1", "DOWNLOAD_PROGRESS:2"}));
    QCOMPARE(queue->queuedVideos(), (QList<LessonVideoPtr>{b, c}));
    QVERIFY(!QFileInfo::exists(partial(1)));
    finishCurrent();
    finishCurrent();
    // Skips the four entries up to DOWNLOAD_PROGRESS:2. Video 2 is then downloaded normally, which
    // shows that the cancel did not hit it.
    QCOMPARE(events.mid(4), (QStringList{"DOWNLOAD_ONE_COMPLETED:2", "DOWNLOAD_PROGRESS:3", "DOWNLOAD_ONE_COMPLETED:3",
                                         "DOWNLOAD_ALL_COMPLETED"}));
    QCOMPARE(b->downloadStatus(), QString("Downloaded"));
    QCOMPARE(a->downloadStatus(), QString("Not downloaded"));
}

void TestVideoDownloadQueue::replyThatIsNotAVideoFailsThatVideoAlone_data()
{
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<QString>("failure"); // empty: the reply is the video
    const QString page = VideoDownloadQueue::NOT_A_VIDEO_FAILURE;
    QTest::newRow("error page") << QList<QByteArray>{"<!DOCTYPE html><html><body>Please sign in.</body></html>\n"} << page;
    QTest::newRow("page after white space, in capitals") << QList<QByteArray>{" \r\n\t<HTML><BODY>Sign in</BODY></HTML>"} << page;
    QTest::newRow("xml") << QList<QByteArray>{"<?xml version=\"1.0\"?><error>denied</error>"} << page;
    // The first piece alone is too short to tell, so the opening has to be remembered until the
    // second piece arrives.
    QTest::newRow("opening split across pieces") << QList<QByteArray>{"\n  <!doc", "type html><p>Wi-Fi terms</p>"} << page;
    QTest::newRow("after a byte-order mark") << QList<QByteArray>{"\xEF\xBB\xBF<html></html>"} << page;
    QTest::newRow("empty body") << QList<QByteArray>{} << VideoDownloadQueue::EMPTY_REPLY_FAILURE;
    QTest::newRow("white space only") << QList<QByteArray>{" \r\n"} << VideoDownloadQueue::EMPTY_REPLY_FAILURE;
    // The length is given because the data starts with zero bytes, where a plain C string would
    // end: 4 + 8 + 6 = 18. The literal is split so that the f of "ftypisom", itself a hex digit,
    // is not read as part of the \x20 escape.
    QTest::newRow("a video naming html further in") << QList<QByteArray>{QByteArray("\0\0\0\x20" "ftypisom<html>", 18)} << QString();
    // The body ends before its opening matches that of a page, so it is accepted as the video.
    QTest::newRow("a short body opening with <") << QList<QByteArray>{"<ht"} << QString();
}

// A proxy or a captive portal answers 200 with its own page, or with nothing at all.
void TestVideoDownloadQueue::replyThatIsNotAVideoFailsThatVideoAlone()
{
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(QString, failure);
    const auto a = video(1), b = video(2);
    queue->prepareDownloadList({a, b});
    queue->startDownloadingIfNotAlreadyDownloading();
    qint64 total = 0;
    for (const QByteArray &piece : pieces)
        total += piece.size();
    // Kept apart because stream and writer are pointed at video 2's pair as soon as the queue
    // gives up on video 1, which can happen in the middle of a feed.
    const QPointer<FakeStream> first = stream;
    const QPointer<FakeWriter> firstWriter = writer;
    for (const QByteArray &piece : pieces) {
        first->feed(piece, total);
        // A second stream means that the queue has refused the page and moved on, so the first
        // writer must not be asked to report.
        if (streamsMade > 1)
            break;
        firstWriter->report(0);
    }
    // Still on video 1, so the end of the reply has to settle it. With no pieces, an empty feed
    // first signals the opening and a total of zero.
    if (streamsMade == 1) {
        if (pieces.isEmpty())
            first->feed({}, 0);
        emit first->completed();
    }
    if (failure.isEmpty()) {
        QVERIFY(a->isFilePresent());
        QCOMPARE(events.mid(1), (QStringList{"DOWNLOAD_ONE_COMPLETED:1", "DOWNLOAD_PROGRESS:2"}));
        return;
    }
    QCOMPARE(events.mid(1), (QStringList{QStringLiteral("ERROR_NETWORK %1 %2").arg(failure).arg(int(QNetworkReply::UnknownContentError)),
                                         "DOWNLOAD_PROGRESS:2"}));
    QCOMPARE(a->downloadStatus(), QString("Not downloaded"));
    QCOMPARE(a->downloadPercentage(), 0);
    QVERIFY(!QFileInfo::exists(downloaded(1)));
    QVERIFY(!QFileInfo::exists(partial(1)));
    // Unlike a dropped connection or a full disk, this failure takes out one video and leaves b in
    // the queue, already started.
    QCOMPARE(queue->queuedVideos(), QList<LessonVideoPtr>{b});
    // The page's stream is let go; what it still sends changes nothing.
    if (first)
        emit first->completed();
    finishCurrent();
    QCOMPARE(events.mid(3), (QStringList{"DOWNLOAD_ONE_COMPLETED:2", "DOWNLOAD_ALL_COMPLETED"}));
    QVERIFY(b->isFilePresent());
}

void TestVideoDownloadQueue::failureEndsAllDownloading_data()
{
    QTest::addColumn<bool>("network");
    QTest::newRow("network") << true;
    QTest::newRow("file") << false;
}

void TestVideoDownloadQueue::failureEndsAllDownloading()
{
    QFETCH(bool, network);
    QList<LessonVideoPtr> videos;
    for (int id = 1; id <= 5; ++id)
        videos << video(id);
    // Five videos make three groups: 1 and 2 finish and must stay, 3 fails with 4 of 10 bytes
    // written, and 4 and 5 have not started.
    queue->prepareDownloadList(videos);
    queue->startDownloadingIfNotAlreadyDownloading();
    finishCurrent();
    finishCurrent();
    stream->feed(QByteArray(4, 'x'), 10);
    writer->report();
    QVERIFY(QFileInfo::exists(partial(3)));
    if (network)
        emit stream->failed("The connection dropped", 2);
    else
        emit writer->failed("No space left on device", 7);

    QCOMPARE(events.last(), network ? QString("ERROR_NETWORK The connection dropped 2") : QString("ERROR_FILE No space left on device 7"));
    // The failure is reported once for the whole queue and not once for each video dropped.
    QCOMPARE(events.filter("ERROR_").size(), 1);
    QVERIFY(videos[0]->isFilePresent() && videos[1]->isFilePresent());
    for (int i = 2; i < 5; ++i) {
        QCOMPARE(videos[i]->downloadStatus(), QString("Not downloaded"));
        QVERIFY(!videos[i]->isFileQueuedForDownload && !videos[i]->isFileDownloading);
    }
    QCOMPARE(videos[2]->downloadPercentage(), 0);
    QVERIFY(!QFileInfo::exists(partial(3)));
    QVERIFY(queue->queuedVideos().isEmpty());
    QVERIFY(!queue->isDownloading());
    // The abandoned stream and writer are no longer listened to.
    const int before = events.size();
    if (stream)
        emit stream->completed();
    QCOMPARE(events.size(), before);
}

void TestVideoDownloadQueue::startingClearsPartialFilesAndIsGuarded()
{
    queue->startDownloadingIfNotAlreadyDownloading(); // never given a video
    QVERIFY(events.isEmpty());
    // A partial file of a video that is not in the queue, as an interrupted earlier run could
    // leave. The start has to clear it all the same.
    const QString leftOver = AppUtils::getTempDownloadedVideoFilePath(*video(7));
    QFile f(leftOver);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    queue->addVideoToDownload(video(1));
    queue->startDownloadingIfNotAlreadyDownloading();
    QVERIFY(!QFileInfo::exists(leftOver));
    queue->startDownloadingIfNotAlreadyDownloading(); // already downloading
    QCOMPARE(streamsMade, 1);
    queue->removeAllVideosFromQueue();
    QVERIFY(!queue->isDownloading());
    // Emptying the queue stops the download but does not reset the count of videos to download.
    QCOMPARE(queue->numberOfVideosToDownload(), 1.0);
    // On a queue emptied this way the start reports everything completed, while at the top of this
    // test, with no video ever added, it sent nothing. Emptying itself sends no cancel event
    // either.
    queue->startDownloadingIfNotAlreadyDownloading();
    QCOMPARE(events, (QStringList{"DOWNLOAD_PROGRESS:1", "DOWNLOAD_ALL_COMPLETED"}));
}

void TestVideoDownloadQueue::unusableFileNameIsRefusedBeforeAnyRequest_data()
{
    // Each name would lead out of its place: ".." to the parent folder, "temp/v1.mp4" among the
    // partial files, and "temp" onto the folder that holds them.
    QTest::addColumn<QString>("name");
    QTest::newRow("dot dot") << "..";
    QTest::newRow("subfolder") << "temp/v1.mp4";
    QTest::newRow("the temporary folder") << "temp";
}

void TestVideoDownloadQueue::unusableFileNameIsRefusedBeforeAnyRequest()
{
    QFETCH(QString, name);
    const auto v = LessonVideo::readFromDataRow({{"id", 1}, {"videoUrl", name}});
    queue->prepareDownloadList({v, video(2)});
    queue->startDownloadingIfNotAlreadyDownloading();
    // No stream is made even for the second, usable video, because a file failure ends the whole
    // queue. The list below also holds no progress event, so the name is checked before the start
    // is announced.
    QCOMPARE(streamsMade, 0);
    QCOMPARE(events, QStringList{QStringLiteral("ERROR_FILE The video's file name cannot be used: %1 %2")
                                     .arg(name).arg(int(QFileDevice::OpenError))});
    QCOMPARE(v->downloadStatus(), QString("Not downloaded"));
    QVERIFY(QFileInfo(AppUtils::getDownloadFolder() + "temp").isDir());
}

void TestVideoDownloadQueue::replyOfUnknownLengthCompletesAtItsEnd()
{
    const auto v = video(1);
    queue->addVideoToDownload(v);
    queue->startDownloadingIfNotAlreadyDownloading();
    // With -1 as the total no share can be worked out, so the percentage stays 0, and the report
    // that all is written cannot tell that the reply is over.
    stream->feed("abc", -1);
    writer->report();
    QCOMPARE(v->downloadPercentage(), 0);
    QVERIFY(!v->isFilePresent());
    emit stream->completed(); // nothing left to write: no report would come
    QVERIFY(v->isFilePresent());
    QCOMPARE(TestSupport::readText(downloaded(1)), QString("abc"));
    QCOMPARE(events.last(), QString("DOWNLOAD_ALL_COMPLETED"));
}

void TestVideoDownloadQueue::failedMoveIsAFileFailure()
{
    const auto v = video(1);
    queue->addVideoToDownload(v);
    queue->startDownloadingIfNotAlreadyDownloading();
    // Something that cannot be replaced now lies where the file goes.
    QVERIFY(QDir().mkpath(downloaded(1) + "/inside"));
    finishCurrent();
    QVERIFY(events.last().startsWith("ERROR_FILE "));
    QVERIFY(!v->isFilePresent());
    QCOMPARE(v->downloadStatus(), QString("Not downloaded"));
    QVERIFY(!QFileInfo::exists(partial(1)));
}

void TestVideoDownloadQueue::deletingADownloadedVideo()
{
    const auto v = video(1);
    queue->addVideoToDownload(v);
    queue->startDownloadingIfNotAlreadyDownloading();
    finishCurrent();
    QVERIFY(QFileInfo::exists(downloaded(1)));
    queue->deleteDownloadedVideo(v);
    QVERIFY(!QFileInfo::exists(downloaded(1)));
    QCOMPARE(v->downloadStatus(), QString("Not downloaded"));
    const auto never = video(2);
    queue->deleteDownloadedVideo(never);
    QCOMPARE(never->downloadStatus(), QString("Not downloaded"));
    // Skips the progress and the two completion events. The deleted event is sent for video 2 as
    // well, though it had no file.
    QCOMPARE(events.mid(3), (QStringList{"DOWNLOAD_ONE_DELETED:1", "DOWNLOAD_ONE_DELETED:2"}));
}

void TestVideoDownloadQueue::aThrowingListenerDoesNotStopTheQueue()
{
    int calls = 0;
    // Added after the listener from watch, which has therefore recorded the event by the time this
    // one throws.
    const int id = queue->addEventListener(VideoDownloadQueueEvent::DOWNLOAD_ONE_COMPLETED, [&](const VideoDownloadQueueEvent &) {
        ++calls;
        throw std::runtime_error("a listener's own fault");
    });
    queue->prepareDownloadList({video(1), video(2)});
    queue->startDownloadingIfNotAlreadyDownloading();
    finishCurrent();
    QCOMPARE(events.last(), QString("DOWNLOAD_PROGRESS:2"));
    // The queue outlives this function, while the listener refers to the local calls, so it must
    // not stay registered. The count stays at 1 although a second video completes.
    queue->removeEventListener(VideoDownloadQueueEvent::DOWNLOAD_ONE_COMPLETED, id);
    finishCurrent();
    QCOMPARE(calls, 1);
    QCOMPARE(events.last(), QString("DOWNLOAD_ALL_COMPLETED"));
}

void TestVideoDownloadQueue::logoutEmptiesTheQueue()
{
    SettingsStore::setFile(storage->path() + "/settings.ini");
    // This application brings its own queue, so the fixture's queue plays no part. The factories
    // are set again for it, and watch is not called, so the test looks at state and not at events.
    PLVRMultipleChoiceQuestions app;
    VideoDownloadQueue &q = app.downloadQueue();
    q.setStreamFactory([this](QObject *parent) { return stream = new FakeStream(parent); });
    q.setWriterFactory([this](QObject *parent) { return writer = new FakeWriter(parent); });
    app.setCurrentUser(User::readFromDataRow({{"id", 1}, {"testTypeId", 22}}));
    const auto a = video(1), b = video(2);
    q.prepareDownloadList({a, b});
    q.startDownloadingIfNotAlreadyDownloading();
    QVERIFY(stream->isOpenNow);
    app.setCurrentUser(nullptr);
    QVERIFY(!q.isDownloading());
    QVERIFY(q.queuedVideos().isEmpty());
    // The queue may either close the stream or delete it; in the second case the pointer has
    // become null.
    QVERIFY(!stream || !stream->isOpenNow);
    QCOMPARE(a->downloadStatus(), QString("Not downloaded"));
    QCOMPARE(b->downloadStatus(), QString("Not downloaded"));
    SettingsStore::setFile(QString());
}

QTEST_MAIN(TestVideoDownloadQueue)
#include "tst_videodownloadqueue.moc"
