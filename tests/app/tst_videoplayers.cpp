/*
 * Tests the video playback classes from the bare surface player up to the lesson player. Most
 * tests install FakeStreams, which hands every player a FakeMediaStream through the global
 * VideoOutput; the test waits for that stream with startedStream, sends its reports by hand and
 * compares the commands it logged. The later tests leave the factory empty, so real media is
 * played from a file or from a local StandInService over TLS. Since VideoOutput and DeviceInfo are
 * process-wide, whatever a test sets there has to be undone before the next one runs.
 */
#include "AppUtils.h"
#include "LessonVideo.h"
#include "components/LessonVideoPlayer.h"
#include "PLVRMultipleChoiceQuestions.h"
#include "Screenshot.h"
#include "SignedInApp.h"
#include "StandInService.h"
#include "TestCertificates.h"
#include "components/SurfaceVideoPlayer.h"
#include "components/SurfaceVideoPlayerProgressBar.h"
#include "classes/events/SurfaceVideoPlayerProgressBarScrubEvent.h"
#include "platform/DeviceInfo.h"
#include "platform/QtMediaStream.h"
#include "platform/RuntimeDPI.h"
#include "platform/SoftwareVideo.h"
#include "platform/VideoOutput.h"
#include "platform/VideoSurface.h"
#include "platform/WebRequest.h"
#include "popups/Popups.h"

#include <QLabel>
#include <QSslKey>
#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

#include <memory>

namespace {
// A stream that plays nothing: it logs what it is told, and the test moves its position and
// sends its reports.
class FakeMediaStream : public MediaStream
{
public:
    using MediaStream::MediaStream;
    // The log entry holds the whole address, so a test can tell a second play of the same source
    // from other commands by comparing the list exactly.
    void play(const QString &address) override { calls << "play " + address; }
    void pause() override { calls << "pause"; }
    void resume() override { calls << "resume"; }
    // Logs the target in QString's short number form, so 0.0 reads "seek 0" and 12.5 reads "seek
    // 12.5". The position moves as well, because the player reads it back through time(): after a
    // hold at 0 the next poll must find 0, not the old place.
    void seek(double seconds) override
    {
        calls << QStringLiteral("seek %1").arg(seconds);
        position = seconds;
    }
    double time() const override { return position; }
    void close() override { calls << "close"; }
    // Gives the video object its natural size on attaching, before any metadata is sent, so the
    // player can fit the picture as soon as sendMetadata() is called. A null pointer detaches the
    // video and is only recorded.
    void attachVideo(SoftwareVideo *v) override
    {
        video = v;
        if (v)
            v->setVideoSize(videoSize);
    }
    // Emits the base class signal directly. Players may handle it later through the event loop,
    // which is why tests usually wait with QTRY_ macros after calling it.
    void report(Status status) { emit statusReported(status); }
    void sendMetadata() { emit metadataReceived(); }

    QStringList calls;
    double position = 0;
    QSize videoSize{320, 180};
    // Becomes null by itself when the video object is deleted, so it can be tested after the
    // player is disposed.
    QPointer<SoftwareVideo> video;
};

// Installs the fake stream factory for as long as it lives and remembers each stream opened.
// Declare it before the player, so that the factory is in place when the availability report
// arrives and is removed only after the player is gone.
struct FakeStreams
{
    FakeStreams()
    {
        // The lambda keeps a pointer to this object and reads videoSize when a stream is opened,
        // so a size changed before that moment still takes effect. The stream belongs to the
        // parent it is given, not to this list.
        VideoOutput::instance().setStreamFactory([this](QObject *parent) {
            auto *stream = new FakeMediaStream(parent);
            stream->videoSize = videoSize;
            opened.append(stream);
            return stream;
        });
    }
    // The factory refers to this object, so it must be taken out before the object dies; a player
    // created later would otherwise call into freed memory.
    ~FakeStreams()
    {
        VideoOutput::instance().setStreamFactory({});
        VideoOutput::instance().setVideoSurfaces({});
    }
    // Null before the first stream is opened, and null again once the latest stream has been
    // deleted.
    FakeMediaStream *last() const { return opened.isEmpty() ? nullptr : opened.last().data(); }
    QSize videoSize{320, 180};
    // Entries stay in the list after their stream is deleted and turn null, so the size counts
    // every stream ever opened while the pointers show which still live.
    QList<QPointer<FakeMediaStream>> opened;
};

// Used only with fake streams, which log the address without opening it, so no such file has to
// exist.
const QString SOURCE = QStringLiteral("file:///videos/clip.mp4");

// The player waits for the availability report, then runs on the stream it opened.
FakeMediaStream *startedStream(FakeStreams &streams)
{
    // Runs the event loop for up to five seconds and returns null on a timeout. It cannot use
    // QVERIFY itself, because that macro returns without a value on failure, so each caller has to
    // check the result.
    if (!QTest::qWaitFor([&] { return streams.last() != nullptr; }, 5000))
        return nullptr;
    return streams.last();
}

// PLVR_VIDEO_DIR must be defined by the build as a string literal, because it is joined to "/" at
// compile time.
QString clip(const QString &name = QStringLiteral("lesson-2-1.mp4"))
{
    return QStringLiteral(PLVR_VIDEO_DIR "/") + name;
}
} // namespace

// Qt Test runs the private slots in the order of declaration. A slot ending in _data is not a test
// of its own: it fills the table for the slot of the same name, which then runs once per row.
class TestVideoPlayers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void fitsInsideTheViewport_data();
    void fitsInsideTheViewport();
    void startsOnlyOnTheAvailabilityReport();
    void resumeBeforeTheStreamPlaysAtOnce();
    void pollReportsAndHolds_data();
    void pollReportsAndHolds();
    void androidResumesFromThePausePosition_data();
    void androidResumesFromThePausePosition();
    void seekReportsAndNeverGoesBelowZero();
    void streamReports();
    void hardwareSurfaceWhenAvailable();
    void disposeReleasesEverything();

    void handleFollowsTheTime_data();
    void handleFollowsTheTime();
    void pointerScrubs();

    void lessonPlayerBars_data();
    void lessonPlayerBars();
    void lessonPlayerEvents();
    void lessonPlayerAlertsWhenTheStreamIsNotFound();

    void playsTheClipFromAFile();
    void missingFileCannotBePlayed();
    void streamsFromTheServiceOverVerifiedTls();
    void streamedVideoStartsBeforeItsTransferEnds_data();
    void streamedVideoStartsBeforeItsTransferEnds();
    void replayTakesNoReportOfTheDroppedTransfer();
};

void TestVideoPlayers::initTestCase()
{
    // Set once for the whole run; cleanup() does not touch it, so each test works with the same
    // DPI.
    RuntimeDPI::setRuntimeDPI(160);
    QVERIFY2(QFileInfo::exists(clip()), "the lesson clip is made by the build");
}

// Runs after every test and every data row, also after a failed one. The device override in
// particular has no guard object of its own, so without this reset a failed Android row would
// leave later players behaving as on Android.
void TestVideoPlayers::cleanup()
{
    DeviceInfo::resetCurrent();
    VideoOutput::instance().setStreamFactory({});
    VideoOutput::instance().setVideoSurfaces({});
}

// In the first row the square video is scaled to the bound's height, 200 x 200, and the spare 400
// - 200 is split evenly, so x is 10 + 100 = 110. In the second the width limits: 400 x 100, with y
// at 20 + 50 = 70.
void TestVideoPlayers::fitsInsideTheViewport_data()
{
    QTest::addColumn<QRectF>("bound");
    QTest::addColumn<QSizeF>("video");
    QTest::addColumn<QRectF>("fitted");
    QTest::newRow("narrower: full height, centred across") << QRectF(10, 20, 400, 200) << QSizeF(100, 100)
                                                          << QRectF(110, 20, 200, 200);
    QTest::newRow("wider: full width, centred down") << QRectF(10, 20, 400, 200) << QSizeF(400, 100)
                                                     << QRectF(10, 70, 400, 100);
    QTest::newRow("equal proportions fill the bound") << QRectF(0, 0, 320, 180) << QSizeF(640, 360)
                                                      << QRectF(0, 0, 320, 180);
    // The bound becomes 300 x 250 before scaling. The height is then 300 * 180 / 320 = 168.75 and
    // the offset (250 - 168.75) / 2 = 40.625, both kept as fractions.
    QTest::newRow("bound cut to whole pixels, results not rounded")
        << QRectF(0, 0, 300.9, 250.7) << QSizeF(320, 180) << QRectF(0, 40.625, 300, 168.75);
    // A size with a zero in it has no proportions to keep, so fit() returns the bound as it came,
    // without dividing by zero.
    QTest::newRow("zero width: the whole bound") << QRectF(5, 5, 300, 200) << QSizeF(0, 180) << QRectF(5, 5, 300, 200);
    QTest::newRow("zero height: the whole bound") << QRectF(5, 5, 300, 200) << QSizeF(320, 0) << QRectF(5, 5, 300, 200);
}

void TestVideoPlayers::fitsInsideTheViewport()
{
    QFETCH(QRectF, bound);
    QFETCH(QSizeF, video);
    QFETCH(QRectF, fitted);
    // fit() is static and needs no player, so the geometry can be checked apart from streams and
    // widgets.
    QCOMPARE(SurfaceVideoPlayer::fit(bound, video.width(), video.height()), fitted);
}

void TestVideoPlayers::startsOnlyOnTheAvailabilityReport()
{
    FakeStreams streams;
    QWidget window;
    window.resize(480, 320);
    new QWidget(&window); // a control of the screen
    // Constructing the player opens nothing yet. The stream is created only when the event loop
    // delivers the availability report, so until then stream() is null and time() must still
    // answer 0.
    SurfaceVideoPlayer player(&window, QRectF(0, 40, 480, 250), SOURCE);
    QSignalSpy rendered(&player, &SurfaceVideoPlayer::renderComplete);
    QVERIFY(!player.stream());
    QCOMPARE(player.time(), 0.0);

    FakeMediaStream *stream = startedStream(streams);
    QVERIFY(stream);
    QCOMPARE(stream->calls, QStringList{"play " + SOURCE});
    QVERIFY(player.isPolling());
    // The software path: the video object beneath every other widget of the window.
    SoftwareVideo *video = player.softwareVideo();
    QVERIFY(video);
    QCOMPARE(stream->video.data(), video);
    QCOMPARE(video->parentWidget(), &window);
    // Qt keeps child widgets in stacking order with the lowest first. The plain widget above was
    // created before the video, so the video comes first only if the player lowered it beneath its
    // siblings.
    QCOMPARE(window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly).first(), video);

    // Nobody resumed: the start is paused, and only the first metadata fits the picture.
    stream->report(MediaStream::Status::PlayStart);
    QTRY_COMPARE(stream->calls.last(), QStringLiteral("pause"));
    stream->sendMetadata();
    stream->sendMetadata();
    QTRY_COMPARE(rendered.count(), 1);
    // Gives the second metadata report time to be handled; checking the count straight away could
    // pass before a wrong second signal had arrived.
    QTest::qWait(20);
    QCOMPARE(rendered.count(), 1);
    QCOMPARE(player.viewPortActualPixels(), SurfaceVideoPlayer::fit(QRectF(0, 40, 480, 250), 320, 180));
    // The height limits here: 250 * 320 / 180 = 444 4/9 wide, leaving (480 - 444 4/9) / 2 = 17 7/9
    // on each side. The y of 40 is that of the bound.
    QCOMPARE(player.viewPortActualPixels(), QRectF(17.0 + 7.0 / 9, 40, 444.0 + 4.0 / 9, 250));
    // toAlignedRect() rounds outwards, so the widget covers the whole fractional picture: x runs
    // from 17 to 463, a width of 446.
    QCOMPARE(video->geometry(), player.viewPortActualPixels().toAlignedRect());
    QVERIFY(!player.isVideoPlaying());
    QVERIFY(!player.isVideoStartedbyUser());
}

// A resume given before there is a stream is remembered, so when the stream starts it is not
// paused as it is when nobody resumed.
void TestVideoPlayers::resumeBeforeTheStreamPlaysAtOnce()
{
    FakeStreams streams;
    QWidget window;
    SurfaceVideoPlayer player(&window, QRectF(0, 0, 320, 180), SOURCE);
    QSignalSpy changes(&player, &SurfaceVideoPlayer::propertyChange);
    player.resume();
    // Without a stream a pause changes nothing: the player still counts as playing.
    player.pause();
    QVERIFY(player.isVideoPlaying());
    // Only the change of isVideoStartedbyUser is announced, once; the ignored pause emits nothing.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toString(), QStringLiteral("isVideoStartedbyUser"));

    FakeMediaStream *stream = startedStream(streams);
    QVERIFY(stream);
    stream->report(MediaStream::Status::PlayStart);
    stream->sendMetadata();
    QTest::qWait(50);
    // The wait above lets the start and the metadata be handled, so a list holding nothing but the
    // play command shows that neither led to a pause.
    QCOMPARE(stream->calls, QStringList{"play " + SOURCE});
    QVERIFY(player.isVideoPlaying());
}

// Each row gives the state before a poll, the commands the poll must send and the number of time
// reports it must make, for a stream that has moved from 0 to 0.3.
void TestVideoPlayers::pollReportsAndHolds_data()
{
    QTest::addColumn<bool>("resumed");
    QTest::addColumn<bool>("pausedAfter");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<int>("reports");
    QTest::newRow("nobody resumed: held at 0, no report") << false << false << QStringList{"pause", "seek 0"} << 0;
    QTest::newRow("playing: the position is reported") << true << false << QStringList{} << 1;
    QTest::newRow("paused by the user: held where it is") << true << true << QStringList{"pause"} << 0;
}

void TestVideoPlayers::pollReportsAndHolds()
{
    QFETCH(bool, resumed);
    QFETCH(bool, pausedAfter);
    QFETCH(QStringList, calls);
    QFETCH(int, reports);
    FakeStreams streams;
    QWidget window;
    SurfaceVideoPlayer player(&window, QRectF(0, 0, 320, 180), SOURCE);
    FakeMediaStream *stream = startedStream(streams);
    QVERIFY(stream);
    if (resumed)
        player.resume();
    if (pausedAfter)
        player.pause();
    // Attached after resume and pause, and the log is cleared next, so only what poll() itself
    // causes is counted.
    QSignalSpy times(&player, &SurfaceVideoPlayer::timeChanged);
    stream->calls.clear();

    stream->position = 0.3;
    // Polled by hand. The event loop does not run between here and the QTRY_ below, so the
    // player's own timer cannot add a poll in between and the counts are exact.
    player.poll();
    QCOMPARE(stream->calls, calls);
    QCOMPARE(times.count(), reports);
    if (reports)
        QCOMPARE(times.at(0).at(0).value<SurfaceVideoPlayerTimeChangeEvent>().time(), 0.3);
    // Once settled, an unchanged position does nothing.
    player.poll();
    stream->calls.clear();
    player.poll();
    QCOMPARE(stream->calls, QStringList{});
    QCOMPARE(times.count(), reports);

    if (resumed && !pausedAfter) {
        // The poll timer itself runs every 500 ms.
        stream->position = 1.7;
        // Only a playing stream is left to the timer. The count goes to 2 because the one report
        // from the manual polls is already in the spy.
        QTRY_COMPARE_WITH_TIMEOUT(times.count(), 2, 3000);
        QCOMPARE(times.last().at(0).value<SurfaceVideoPlayerTimeChangeEvent>().time(), 1.7);
    }
}

// The lists differ in form: afterPause leaves out the seek, which the test adds for Android as
// "seek 2", while afterSeekAndResume is the full list of commands for its row.
void TestVideoPlayers::androidResumesFromThePausePosition_data()
{
    QTest::addColumn<QString>("manufacturer");
    QTest::addColumn<QStringList>("afterPause");
    QTest::addColumn<QStringList>("afterSeekAndResume");
    QTest::newRow("Android") << "Android Google" << QStringList{"resume"} << QStringList{"seek 5", "resume"};
    QTest::newRow("elsewhere") << "Linux" << QStringList{"resume"} << QStringList{"resume"};
}

void TestVideoPlayers::androidResumesFromThePausePosition()
{
    QFETCH(QString, manufacturer);
    QFETCH(QStringList, afterPause);
    QFETCH(QStringList, afterSeekAndResume);
    DeviceInfo device = DeviceInfo::current();
    // Changes a copy of the current device and sets it before the player exists. cleanup()
    // restores the real one.
    device.manufacturer = manufacturer;
    DeviceInfo::setCurrent(device);
    const bool android = manufacturer.contains("Android");

    FakeStreams streams;
    QWidget window;
    SurfaceVideoPlayer player(&window, QRectF(0, 0, 320, 180), SOURCE);
    FakeMediaStream *stream = startedStream(streams);
    QVERIFY(stream);
    player.resume();
    stream->position = 2;
    player.pause();
    // The stream runs on a moment after the pause.
    stream->calls.clear();
    stream->position = 2.4;
    // The pause was at 2 and the stream has drifted to 2.4. On Android the player seeks back to 2
    // before resuming, so the learner misses and repeats nothing; elsewhere it resumes from
    // wherever the stream is.
    player.resume();
    QStringList expected = afterPause;
    if (android)
        expected.prepend("seek 2");
    QCOMPARE(stream->calls, expected);

    // A seek while paused becomes the pause position.
    player.pause();
    player.seek(5);
    // Again the stream drifts after the fact, from 5 to 5.3. Expecting "seek 5" on Android shows
    // that the sought position replaced the one noted at the pause.
    stream->position = 5.3;
    stream->calls.clear();
    player.resume();
    QCOMPARE(stream->calls, afterSeekAndResume);
}

void TestVideoPlayers::seekReportsAndNeverGoesBelowZero()
{
    FakeStreams streams;
    QWidget window;
    SurfaceVideoPlayer player(&window, QRectF(0, 0, 320, 180), SOURCE);
    QSignalSpy times(&player, &SurfaceVideoPlayer::timeChanged);
    QSignalSpy changes(&player, &SurfaceVideoPlayer::propertyChange);
    // No stream yet: nothing happens.
    player.seek(3);
    QCOMPARE(times.count(), 0);
    QVERIFY(!player.isVideoStartedbyUser());

    FakeMediaStream *stream = startedStream(streams);
    QVERIFY(stream);
    stream->calls.clear();
    // A negative target is cut to 0 before it reaches the stream. Such targets do occur: a press
    // at the left end of the progress bar asks for -0.5.
    player.seek(-0.5);
    player.seek(12.5);
    QCOMPARE(stream->calls, (QStringList{"seek 0", "seek 12.5"}));
    QCOMPARE(times.count(), 2);
    QCOMPARE(times.at(0).at(0).value<SurfaceVideoPlayerTimeChangeEvent>().time(), 0.0);
    QCOMPARE(times.at(1).at(0).value<SurfaceVideoPlayerTimeChangeEvent>().type(), QStringLiteral("timeChanged"));
    QVERIFY(player.isVideoStartedbyUser());
    // Two seeks but one change: the first marks the video as started by the user, going from false
    // to true, and the second finds it already set.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(1).toBool(), false);
    QCOMPARE(changes.at(0).at(2).toBool(), true);
}

// Each StreamNotFound becomes one downloadError and PlayStop becomes videoFinished. Status Other
// and an I/O error produce neither signal, and none of these reports stops the polling.
void TestVideoPlayers::streamReports()
{
    FakeStreams streams;
    QWidget window;
    SurfaceVideoPlayer player(&window, QRectF(0, 0, 320, 180), SOURCE);
    QSignalSpy notFound(&player, &SurfaceVideoPlayer::downloadError);
    QSignalSpy finished(&player, &SurfaceVideoPlayer::videoFinished);
    FakeMediaStream *stream = startedStream(streams);
    QVERIFY(stream);
    stream->report(MediaStream::Status::StreamNotFound);
    stream->report(MediaStream::Status::Other);
    stream->report(MediaStream::Status::StreamNotFound);
    emit stream->ioErrorReported("broken pipe");
    // Sent last on purpose: once its videoFinished has arrived, the earlier reports have been
    // handled too, so the error count below can be compared without waiting.
    stream->report(MediaStream::Status::PlayStop);
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(notFound.count(), 2);
    QCOMPARE(notFound.at(0).at(0).value<SurfaceVideoPlayerDownloadErrorEvent>().type(), QStringLiteral("downloadError"));
    const auto end = finished.at(0).at(0).value<SurfaceVideoPlayerPlaybackFinishedEvent>();
    QCOMPARE(end.type(), QStringLiteral("videoFinished"));
    QVERIFY(!end.UserClickedStop());
    QVERIFY(end.bubbles());
    // Still usable.
    QVERIFY(player.isPolling());
}

void TestVideoPlayers::hardwareSurfaceWhenAvailable()
{
    FakeStreams streams;
    VideoSurface surface;
    VideoSurface other;
    VideoOutput::instance().setVideoSurfaces({&surface, &other});
    auto *previous = new FakeMediaStream(&surface);
    // The surface starts out occupied, so the test also shows that the player's stream takes the
    // place of one already attached.
    surface.attachStream(previous);
    QWidget window;
    const QRectF bound(0, 40, 480, 250);
    SurfaceVideoPlayer player(&window, bound, SOURCE);
    QSignalSpy rendered(&player, &SurfaceVideoPlayer::renderComplete);
    FakeMediaStream *stream = startedStream(streams);
    QVERIFY(stream);
    QCOMPARE(surface.attachedStream(), stream);
    // With several surfaces on offer the first is taken and the others are left alone. No
    // SoftwareVideo is created on this path.
    QVERIFY(!other.attachedStream());
    QVERIFY(!player.softwareVideo());
    QVERIFY(window.findChildren<SoftwareVideo *>().isEmpty());

    // Metadata does nothing more on this path; each render-state report fits.
    stream->sendMetadata();
    // For a 400 x 100 picture in the 480 x 250 bound the width limits: the result is 480 x 120,
    // with y at 40 + (250 - 120) / 2 = 105. The surface gets the same rectangle as its viewport.
    surface.reportRenderState(400, 100, false);
    QTRY_COMPARE(rendered.count(), 1);
    QCOMPARE(player.viewPortActualPixels(), SurfaceVideoPlayer::fit(bound, 400, 100));
    QCOMPARE(surface.viewPort(), player.viewPortActualPixels());
    stream->calls.clear();
    // The log was cleared just before, so the play command seen below comes from this report,
    // which passes true: the source is started again on the same stream.
    surface.reportRenderState(320, 180, true);
    QCOMPARE(rendered.count(), 2);
    QCOMPARE(stream->calls, QStringList{"play " + SOURCE});

    // A second availability report opens no second stream.
    VideoOutput::instance().requestAvailabilityReport();
    QTest::qWait(50);
    QCOMPARE(streams.opened.size(), 1);
    QCOMPARE(surface.attachedStream(), stream);
}

void TestVideoPlayers::disposeReleasesEverything()
{
    FakeStreams streams;
    QWidget window;
    SurfaceVideoPlayer player(&window, QRectF(0, 0, 320, 180), SOURCE);
    QSignalSpy times(&player, &SurfaceVideoPlayer::timeChanged);
    FakeMediaStream *stream = startedStream(streams);
    QVERIFY(stream);
    QPointer<SoftwareVideo> video = player.softwareVideo();
    player.resume();
    player.dispose();
    // Read the stream before the next QTRY_ macro. Its deletion is deferred to the event loop, so
    // the pointer still holds here but no longer once the loop has run.
    QCOMPARE(stream->calls.last(), QStringLiteral("close"));
    QVERIFY(!stream->video);
    QVERIFY(!player.isPolling());
    QVERIFY(!player.stream());
    QTRY_VERIFY(!video);
    QTRY_VERIFY(streams.opened.first().isNull());
    // Nothing more reaches it: no report, no seek, no new stream.
    player.seek(2);
    // Asks for the report that would normally make a player open its stream. The count staying at
    // 1 shows that a disposed player no longer listens.
    VideoOutput::instance().requestAvailabilityReport();
    QTest::qWait(50);
    QCOMPARE(streams.opened.size(), 1);
    QCOMPARE(times.count(), 0);
    QCOMPARE(player.time(), 0.0);
}

void TestVideoPlayers::handleFollowsTheTime_data()
{
    QTest::addColumn<double>("totalLength");
    QTest::addColumn<double>("time");
    QTest::addColumn<int>("handleLeft");
    QTest::addColumn<bool>("shown");
    // Track 200 wide, handle 20 wide.
    QTest::newRow("start: half the handle clipped") << 100.0 << 0.0 << -10 << true;
    QTest::newRow("whole units, rounded up") << 100.0 << 33.3 << 57 << true;
    QTest::newRow("middle") << 100.0 << 50.0 << 90 << true;
    QTest::newRow("end") << 100.0 << 100.0 << 190 << true;
    // 5 of 100 gives 10 - 10 = 0. Only this exact value hides the handle; at -10 it is still
    // shown, half cut off.
    QTest::newRow("left edge exactly 0 hides it") << 100.0 << 5.0 << 0 << false;
    // A total length of 0 cannot be divided by, so any time leaves the handle where time 0 would
    // put it.
    QTest::newRow("no length: stays at the start") << 0.0 << 50.0 << -10 << true;
}

void TestVideoPlayers::handleFollowsTheTime()
{
    QFETCH(double, totalLength);
    QFETCH(double, time);
    QFETCH(int, handleLeft);
    QFETCH(bool, shown);
    SurfaceVideoPlayerProgressBar strip;
    strip.resize(200, 30);
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
    strip.setTotalLength(totalLength);
    QCOMPARE(strip.imgProgress->width(), 20);
    QCOMPARE(strip.rctOutline->width(), 200);
    strip.setProgress(time);
    QCOMPARE(strip.imgProgress->x(), handleLeft);
    // isHidden() tells whether the handle itself was hidden, whatever the state of the window
    // around it.
    QCOMPARE(!strip.imgProgress->isHidden(), shown);
}

// The time asked for is x / width * length - 0.5. On this strip of 200 for a length of 100, x 199
// gives 99.5 - 0.5 = 99, and x 0 gives -0.5, which the strip passes on without cutting it to 0.
void TestVideoPlayers::pointerScrubs()
{
    QWidget host;
    auto *strip = new SurfaceVideoPlayerProgressBar(&host);
    strip->setBackgroundColourMarkers("0xD2B48C");
    strip->setBackgroundColourClicks("0x000000");
    strip->setGeometry(0, 0, 200, 30);
    strip->setTotalLength(100);
    strip->setProgress(50); // handle over x 90..109
    host.resize(200, 30);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QSignalSpy scrubs(strip, &SurfaceVideoPlayerProgressBar::scrub);
    // Returns the times asked for since the last call and empties the spy, so each step below is
    // checked by itself.
    auto asked = [&] {
        QList<double> list;
        for (const auto &args : scrubs)
            list << args.at(0).value<SurfaceVideoPlayerProgressBarScrubEvent>().VideoPlaybackLocation();
        scrubs.clear();
        return list;
    };

    // A press, then a click: each asks.
    QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(0, 15));
    QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(0, 15));
    // Two requests for one press and release: the press asks, and the click completed by the
    // release asks again for the same place.
    QCOMPARE(asked(), (QList<double>{-0.5, -0.5}));
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(199, 15));
    QCOMPARE(asked(), (QList<double>{99.0, 99.0}));
    // On the handle a press or click asks nothing.
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(100, 15));
    QCOMPARE(asked(), QList<double>{});
    // A drag from the handle across the track follows the pointer; a move without the button does not.
    QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(100, 15));
    for (int x : {104, 150, 40}) {
        // Built by hand so that the event carries the left button as held down; the hover event
        // further on is the same but for that button.
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 15), strip->mapToGlobal(QPointF(x, 15)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(strip, &move);
    }
    QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(40, 15));
    // One request per move: 104 / 2 - 0.5 = 51.5, then 74.5 and 19.5. The press on the handle and
    // the release add none, although the release is at 40, well off the handle's first place. The
    // move to 104 counts even though it is still over the handle.
    QCOMPARE(asked(), (QList<double>{51.5, 74.5, 19.5}));
    QMouseEvent hover(QEvent::MouseMove, QPointF(60, 15), strip->mapToGlobal(QPointF(60, 15)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(strip, &hover);
    QCOMPARE(asked(), QList<double>{});
    // No length: nothing to scrub to.
    strip->setTotalLength(0);
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(60, 15));
    QCOMPARE(asked(), QList<double>{});

    // The strings are read as hexadecimal red, green and blue. The marker colour goes to
    // rctOutline, while the click colour goes to grpMarkers.
    QCOMPARE(strip->rctOutline->palette().color(QPalette::Window), QColor(0xD2, 0xB4, 0x8C));
    QCOMPARE(strip->grpMarkers->palette().color(QPalette::Window), QColor(Qt::black));
}

void TestVideoPlayers::lessonPlayerBars_data()
{
    QTest::addColumn<QSize>("playerSize");
    QTest::addColumn<QRectF>("fitted");
    QTest::addColumn<QRect>("top");
    QTest::addColumn<QRect>("left");
    QTest::addColumn<QRect>("bottom");
    QTest::addColumn<QRect>("right");
    // The 320 x 180 clip above a strip of 30; the player 40 below the window's top.
    QTest::newRow("wider area: bars at the sides")
        << QSize(480, 280) << QRectF(17.0 + 7.0 / 9, 0, 444.0 + 4.0 / 9, 250) << QRect() << QRect(0, 0, 18, 250)
        << QRect(0, 249, 480, 32) << QRect(462, 0, 18, 250);
    QTest::newRow("narrower area: full width, right bar one unit past the edge")
        << QSize(300, 280) << QRectF(0, 40.625, 300, 168.75) << QRect(0, 0, 300, 42) << QRect()
        << QRect(0, 208, 300, 72) << QRect(300, 0, 1, 250);
}

void TestVideoPlayers::lessonPlayerBars()
{
    QFETCH(QSize, playerSize);
    QFETCH(QRectF, fitted);
    QFETCH(QRect, top);
    QFETCH(QRect, left);
    QFETCH(QRect, bottom);
    QFETCH(QRect, right);
    SignedInApp signedIn;
    FakeStreams streams;
    QWidget window;
    window.resize(playerSize.width(), playerSize.height() + 40);
    auto *player = new LessonVideoPlayer(&window);
    player->setGeometry(QRect(QPoint(0, 40), playerSize));
    auto video = LessonVideo::readFromDataRow({{"id", 201}, {"videoUrl", "lesson-2-1.mp4"}, {"duration", 4}});
    player->initialiseVideoPlayer(&window, video);
    // Two coordinate systems meet here: videoArea() and progressBarArea() are relative to the
    // player, while videoAreaPixels() is relative to the window and so includes the player's
    // offset of 40.
    QCOMPARE(player->videoArea(), QRectF(0, 0, playerSize.width(), playerSize.height() - 30));
    QCOMPARE(player->progressBarArea(), QRectF(0, playerSize.height() - 30, playerSize.width(), 30));
    QCOMPARE(player->videoAreaPixels(), QRectF(0, 40, playerSize.width(), playerSize.height() - 30));
    // No file: the streaming address.
    QCOMPARE(player->surfacePlayer()->Source(), AppUtils::getVideoNetworkStreamUrl(*video));

    FakeMediaStream *stream = startedStream(streams);
    QVERIFY(stream);
    stream->sendMetadata();
    // The strip and the bars exist only after the first render completion, which the metadata sets
    // off.
    QTRY_VERIFY(player->progressBar());
    QCOMPARE(player->fittedPicture(), fitted);
    // A bar that is not needed is never created, and its null pointer is read as an empty QRect to
    // match the table.
    auto geometry = [](const QPointer<QWidget> &bar) { return bar ? bar->geometry() : QRect(); };
    QCOMPARE(geometry(player->topBar), top);
    QCOMPARE(geometry(player->leftBar), left);
    QCOMPARE(geometry(player->bottomBar), bottom);
    QCOMPARE(geometry(player->rightBar), right);
    SurfaceVideoPlayerProgressBar *strip = player->progressBar();
    QCOMPARE(strip->geometry(), QRect(0, playerSize.height() - 30, playerSize.width(), 30));
    QCOMPARE(strip->totalLength(), 4.0);
    QCOMPARE(strip->backgroundColourMarkers(), QStringLiteral("0xD2B48C"));
    QCOMPARE(strip->backgroundColourClicks(), QStringLiteral("0x000000"));

    // A second render completion replaces the strip and the bars.
    QPointer<SurfaceVideoPlayerProgressBar> firstStrip = strip;
    // Emitted directly on the inner player to stand for a second fit. The old strip must be gone
    // when the emit returns, not merely scheduled for deletion, or two strips would lie on top of
    // each other.
    emit player->surfacePlayer()->renderComplete(SurfaceVideoPlayerRenderCompleteEvent());
    QVERIFY(!firstStrip);
    QCOMPARE(player->findChildren<SurfaceVideoPlayerProgressBar *>().size(), 1);
    // Three bars in both rows: left, bottom and right for the wide player; top, bottom and right
    // for the narrow one. A higher number would mean that the first set had been left behind.
    QCOMPARE(player->gOverlays->findChildren<QWidget *>().size(), 3);

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(TestSupport::saveScreenshot(window, QStringLiteral("lessonvideoplayer-bars-%1.png").arg(playerSize.width())));
    player->dispose();
    QVERIFY(!player->topBar && !player->leftBar && !player->bottomBar && !player->rightBar);
    QVERIFY(!player->surfacePlayer());
}

void TestVideoPlayers::lessonPlayerEvents()
{
    SignedInApp signedIn;
    FakeStreams streams;
    QWidget window;
    window.resize(480, 320);
    auto *player = new LessonVideoPlayer(&window);
    player->setGeometry(0, 40, 480, 280);
    auto video = LessonVideo::readFromDataRow({{"id", 201}, {"videoUrl", "lesson-2-1.mp4"}, {"duration", 4}});
    player->initialiseVideoPlayer(&window, video);
    QSignalSpy ready(player, &LessonVideoPlayer::videoReadyToStart);
    QSignalSpy taps(player, &LessonVideoPlayer::clickedSurface);
    QSignalSpy finished(player, &LessonVideoPlayer::videoFinished);
    QSignalSpy changes(player, &LessonVideoPlayer::propertyChange);

    // Before the stream exists a pause is lost: the video still counts as playing.
    player->resumeVideo();
    player->pauseVideo();
    QVERIFY(player->isVideoPlaying());
    QCOMPARE(changes.count(), 1);

    FakeMediaStream *stream = startedStream(streams);
    QVERIFY(stream);
    stream->sendMetadata();
    QTRY_VERIFY(player->progressBar());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Paused by the learner: a scrub seeks, moves the handle at once and is the first time report.
    player->pauseVideo();
    QVERIFY(!player->isVideoPlaying());
    SurfaceVideoPlayerProgressBar *strip = player->progressBar();
    const QPoint onTrack(240, 15);
    // x 240 of 480 is half of the 4 seconds, less 0.5, so the request is for 1.5. Pressing at the
    // middle of the strip is off the handle, which stands at the start.
    QTest::mousePress(strip, Qt::LeftButton, {}, onTrack);
    QCOMPARE(ready.count(), 1);
    QCOMPARE(ready.at(0).at(0).value<SurfaceVideoPlayerPlaybackReadyToStartEvent>().type(), QStringLiteral("videoReadyToStart"));
    QCOMPARE(stream->calls.last(), QStringLiteral("seek 1.5"));
    QCOMPARE(strip->progress(), 1.5);
    QTest::mouseRelease(strip, Qt::LeftButton, {}, onTrack);
    // The release asks for the same place once more, but videoReadyToStart belongs to the first
    // time report only and is not sent again.
    QCOMPARE(ready.count(), 1);

    // A tap while paused resumes and reports nothing.
    stream->calls.clear();
    // The expected list holds no seek, which is right for a device whose manufacturer does not
    // contain "Android"; there the resume would be preceded by one.
    QTest::mouseClick(player->gOverlays, Qt::LeftButton, {}, QPoint(240, 100));
    QCOMPARE(stream->calls, QStringList{"resume"});
    QVERIFY(player->isVideoPlaying());
    QCOMPARE(taps.count(), 0);
    // While playing it reports the position and playback runs on.
    stream->position = 2.25;
    QTest::mouseClick(player->gOverlays, Qt::LeftButton, {}, QPoint(240, 100));
    QCOMPARE(taps.count(), 1);
    QCOMPARE(taps.at(0).at(0).value<SurfaceVideoPlayerClickEvent>().VideoPlaybackLocation(), 2.25);
    QCOMPARE(stream->calls, QStringList{"resume"});
    // The poll moves the handle while it plays.
    stream->position = 3;
    // Polled directly so the test need not wait for the timer; the time report travels from the
    // surface player through the lesson player to the strip.
    player->surfacePlayer()->poll();
    QCOMPARE(strip->progress(), 3.0);

    // The end is passed on unchanged; the playing state stays as it was.
    stream->report(MediaStream::Status::PlayStop);
    QTRY_COMPARE(finished.count(), 1);
    QVERIFY(!finished.at(0).at(0).value<SurfaceVideoPlayerPlaybackFinishedEvent>().UserClickedStop());
    // A caller cannot learn from isVideoPlaying() that the video has ended; it has to listen for
    // videoFinished.
    QVERIFY(player->isVideoPlaying());
    QVERIFY(!signedIn.app().dialogs().alertPopup());
}

void TestVideoPlayers::lessonPlayerAlertsWhenTheStreamIsNotFound()
{
    SignedInApp signedIn;
    FakeStreams streams;
    QWidget window;
    window.resize(480, 320);
    auto *player = new LessonVideoPlayer(&window);
    player->setGeometry(0, 40, 480, 280);
    // This row has no duration, so the error path is also shown to work for a video of unknown
    // length.
    player->initialiseVideoPlayer(&window, LessonVideo::readFromDataRow({{"id", 201}, {"videoUrl", "lesson-2-1.mp4"}}));
    FakeMediaStream *stream = startedStream(streams);
    QVERIFY(stream);
    stream->report(MediaStream::Status::StreamNotFound);
    QTRY_VERIFY(signedIn.app().dialogs().alertPopup());
    QCOMPARE(signedIn.app().dialogs().alertPopup()->message(), QStringLiteral("Could not play the video!"));
}

void TestVideoPlayers::playsTheClipFromAFile()
{
    SignedInApp signedIn;
    auto video = LessonVideo::readFromDataRow({{"id", 201}, {"videoUrl", "lesson-2-1.mp4"}, {"duration", 4}});
    const QString file = AppUtils::getDownloadedVideoFilePath(*video);
    // Must come before initialiseVideoPlayer(), which chooses between the downloaded file and the
    // streaming address. QFile::copy() does not overwrite, so it also fails if the path is already
    // taken.
    QVERIFY(QFile::copy(clip(), file));
    QWidget window;
    window.resize(480, 320);
    auto *actionBar = new QLabel(QStringLiteral("Driving limits and breaks"), &window);
    actionBar->setGeometry(0, 0, 480, 40);
    actionBar->setAutoFillBackground(true);
    auto *player = new LessonVideoPlayer(&window);
    player->setGeometry(0, 40, 480, 280);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    player->initialiseVideoPlayer(&window, video);
    QCOMPARE(player->surfacePlayer()->Source(), QUrl::fromLocalFile(file).toString());
    QSignalSpy ready(player, &LessonVideoPlayer::videoReadyToStart);
    QSignalSpy finished(player, &LessonVideoPlayer::videoFinished);
    player->resumeVideo();

    QTRY_VERIFY_WITH_TIMEOUT(player->progressBar(), 20000);
    SoftwareVideo *picture = player->surfacePlayer()->softwareVideo();
    QVERIFY(picture);
    QCOMPARE(picture->videoWidth(), 320);
    QCOMPARE(picture->videoHeight(), 180);
    // Relative to the player, so y is 0 here, where the surface player tested alone in its window
    // gave 40.
    QCOMPARE(player->fittedPicture(), QRectF(17.0 + 7.0 / 9, 0, 444.0 + 4.0 / 9, 250));
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(picture->hasFrame(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(player->progressBar()->progress() >= 1.0, 20000);
    QVERIFY(TestSupport::saveScreenshot(window, QStringLiteral("lessonvideoplayer-playing.png")));
    const QImage shot = window.grab().toImage();
    // The picture shows between the bars, and the strip is drawn in its colours.
    QVERIFY(shot.pixelColor(240, 160) != QColor(Qt::black));
    QCOMPARE(shot.pixelColor(5, 160), QColor(Qt::black));
    QCOMPARE(shot.pixelColor(470, 305), QColor(0xD2, 0xB4, 0x8C));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
    player->dispose();
    QVERIFY(!signedIn.app().dialogs().alertPopup());
}

void TestVideoPlayers::missingFileCannotBePlayed()
{
    SignedInApp signedIn;
    auto video = LessonVideo::readFromDataRow({{"id", 201}, {"videoUrl", "lesson-2-1.mp4"}, {"duration", 4}});
    const QString file = AppUtils::getDownloadedVideoFilePath(*video);
    QVERIFY(QFile::copy(clip(), file));
    QWidget window;
    window.resize(480, 320);
    auto *player = new LessonVideoPlayer(&window);
    player->setGeometry(0, 40, 480, 280);
    player->initialiseVideoPlayer(&window, video);
    // The file goes before the stream opens it.
    QVERIFY(QFile::remove(file));
    player->resumeVideo();
    QTRY_VERIFY_WITH_TIMEOUT(signedIn.app().dialogs().alertPopup(), 20000);
    QCOMPARE(signedIn.app().dialogs().alertPopup()->message(), QStringLiteral("Could not play the video!"));
    // Longer than the 500 ms poll period, so at least one poll has had the chance to move the
    // handle by mistake.
    QTest::qWait(600);
    QVERIFY(!player->progressBar() || player->progressBar()->progress() == 0);
}

void TestVideoPlayers::streamsFromTheServiceOverVerifiedTls()
{
    SignedInApp signedIn;
    auto video = LessonVideo::readFromDataRow({{"id", 201}, {"videoUrl", "lesson-2-1.mp4"}, {"duration", 4}});
    TestCertificates trusted;
    TestCertificates untrusted;
    // Only the first certificate is registered. The second is just as well formed, so trust is the
    // one thing that differs between the two servers.
    WebRequest::addTrustedCertificates({QSslCertificate(trusted.certificatePem())});
    auto serve = [&](const TestCertificates &certificates) {
        auto service = std::make_unique<StandInService>();
        service->addVideoFile(201, clip());
        if (!service->listen(QSslCertificate(certificates.certificatePem()), QSslKey(certificates.keyPem(), QSsl::Rsa)))
            return std::unique_ptr<StandInService>();
        return service;
    };
    QWidget window;
    window.resize(480, 320);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // A server whose certificate is not trusted is refused.
    {
        auto service = serve(untrusted);
        QVERIFY(service);
        // Set before initialiseVideoPlayer(), since the streaming address is built from it there.
        // Each server listens on an address of its own.
        signedIn.app().VIDEO_SERVICE_BASE_URL = service->videoBaseUrl();
        LessonVideoPlayer player(&window);
        player.setGeometry(0, 40, 480, 280);
        player.initialiseVideoPlayer(&window, video);
        player.resumeVideo();
        QTRY_VERIFY_WITH_TIMEOUT(signedIn.app().dialogs().alertPopup(), 20000);
        QCOMPARE(signedIn.app().dialogs().alertPopup()->message(), QStringLiteral("Could not play the video!"));
        // No request was ever seen by the server: the connection was dropped while its certificate
        // was being checked, before an address or any data was sent.
        QCOMPARE(service->requestCount("GetLessonVideoFile.ashx"), 0);
        player.dispose();
        QPointer<AlertPopup> refused = signedIn.app().dialogs().alertPopup();
        // Closed so that the trusted run below starts without an open popup; the check at the end
        // looks for one that is open.
        refused->closePopup();
    }

    auto service = serve(trusted);
    QVERIFY(service);
    signedIn.app().VIDEO_SERVICE_BASE_URL = service->videoBaseUrl();
    auto *player = new LessonVideoPlayer(&window);
    player->setGeometry(0, 40, 480, 280);
    // The window is already visible, and Qt does not show a child added afterwards by itself.
    player->show();
    player->initialiseVideoPlayer(&window, video);
    QVERIFY(player->surfacePlayer()->Source().startsWith(QLatin1String("https://127.0.0.1:")));
    QSignalSpy ready(player, &LessonVideoPlayer::videoReadyToStart);
    QSignalSpy finished(player, &LessonVideoPlayer::videoFinished);
    player->resumeVideo();
    QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, 30000);
    QVERIFY(player->progressBar());
    QTRY_VERIFY_WITH_TIMEOUT(player->surfacePlayer()->softwareVideo()->hasFrame(), 20000);
    // Exactly one request, so the whole clip is fetched in a single transfer, not piece by piece.
    QCOMPARE(service->requestCount("GetLessonVideoFile.ashx"), 1);
    QCOMPARE(service->lastRequest("GetLessonVideoFile.ashx").value("Password"), QString());
    QVERIFY(TestSupport::saveScreenshot(window, QStringLiteral("lessonvideoplayer-streamed.png")));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
    player->dispose();
    QVERIFY(!signedIn.app().dialogs().alertPopup() || !signedIn.app().dialogs().alertPopup()->isOpen());
}

void TestVideoPlayers::streamedVideoStartsBeforeItsTransferEnds_data()
{
    QTest::addColumn<bool>("indexLast"); // the file's index follows its pictures
    QTest::addColumn<bool>("stalls");    // else a slow line
    // The first picture is larger than the bytes awaited past the index, and the learner seeks
    // ahead of the transfer: the player's reads on the GUI thread must not wait for the network.
    QTest::addColumn<bool>("largePictureAndSeek");
    // The stalled transfer never completes, so a first frame at all shows that playback does not
    // wait for the end. Its timing is therefore not compared with the rate.
    QTest::newRow("transfer stalled three quarters in") << false << true << false;
    QTest::newRow("slow line") << false << false << false;
    // Such a file cannot start early: it plays once it has arrived.
    QTest::newRow("index last, slow line") << true << false << false;
    QTest::newRow("large first picture, seek ahead") << false << false << true;
}

// The verified transfer feeds the player as it runs: the first picture shows long before the
// whole video could have arrived, and leaving meanwhile lets go of transfer and player at once.
void TestVideoPlayers::streamedVideoStartsBeforeItsTransferEnds()
{
    QFETCH(bool, indexLast);
    QFETCH(bool, stalls);
    QFETCH(bool, largePictureAndSeek);
    // The rate sets how long the whole transfer takes, and it has to be long enough to tell an
    // early start from a late one. The index-last row runs faster because it must arrive in full
    // before the 20 seconds allowed for its first frame are over. The stalled row uses the value
    // only in the log.
    const qint64 bytesPerSecond = largePictureAndSeek ? 128 * 1024 : indexLast ? 64 * 1024 : 16 * 1024;
    // Declared before the service, so the generated file is still there for as long as the service
    // may read from it.
    QTemporaryDir folder;
    QString file = clip();
    if (largePictureAndSeek) {
        // A fixed grain makes every key picture large, the pictures between small.
        file = folder.filePath("grainy.mp4");
        const QStringList source{"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc2=size=640x360:rate=25:duration=3,noise=alls=60"};
        QProcess ffmpeg;
        // +faststart moves the index to the front of the file, which this row needs in order to
        // start early. The clip has 3 seconds at 25 pictures a second.
        ffmpeg.start("ffmpeg", source + QStringList{"-c:v", "libx264", "-crf", "26", "-movflags", "+faststart", file});
        QVERIFY(ffmpeg.waitForFinished(30000));
        if (ffmpeg.exitCode() != 0) { // an ffmpeg without libx264
            // The -y in the shared arguments lets this second run overwrite whatever the failed
            // one left behind.
            ffmpeg.start("ffmpeg", source + QStringList{"-c:v", "mpeg4", "-q:v", "4", "-movflags", "+faststart", file});
            QVERIFY(ffmpeg.waitForFinished(30000));
        }
        QCOMPARE(ffmpeg.exitCode(), 0);
    }
    if (indexLast) {
        file = folder.filePath("index-last.mp4");
        QProcess ffmpeg;
        // Copies the streams without encoding them again, so the pictures are those of the lesson
        // clip and only the place of the index differs.
        ffmpeg.start("ffmpeg", {"-v", "error", "-y", "-i", clip(), "-c", "copy", "-movflags", "-faststart", file});
        QVERIFY(ffmpeg.waitForFinished(30000));
        QCOMPARE(ffmpeg.exitCode(), 0);
    }
    SignedInApp signedIn;
    auto video = LessonVideo::readFromDataRow({{"id", 201}, {"videoUrl", "lesson-2-1.mp4"}, {"duration", 4}});
    TestCertificates certificates;
    WebRequest::addTrustedCertificates({QSslCertificate(certificates.certificatePem())});
    // The service answers on the GUI thread, so a read there that waited for it would hang.
    StandInService service;
    service.addVideoFile(201, file);
    const qint64 fileSize = QFileInfo(file).size();
    if (stalls)
        service.setVideoCutShort(fileSize * 3 / 4, StandInService::CutShort::Stall);
    else
        service.setVideoBytesPerSecond(bytesPerSecond);
    QVERIFY(service.listen(QSslCertificate(certificates.certificatePem()), QSslKey(certificates.keyPem(), QSsl::Rsa)));
    signedIn.app().VIDEO_SERVICE_BASE_URL = service.videoBaseUrl();

    QWidget window;
    window.resize(480, 320);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *player = new LessonVideoPlayer(&window);
    player->setGeometry(0, 40, 480, 280);
    player->show();
    player->initialiseVideoPlayer(&window, video);
    // Attached before playback is started, so the end cannot be missed while the test waits for
    // the first frame.
    QSignalSpy finished(player, &LessonVideoPlayer::videoFinished);
    QElapsedTimer sinceRequest;
    sinceRequest.start();
    player->resumeVideo();
    QTRY_VERIFY_WITH_TIMEOUT(player->surfacePlayer()->softwareVideo() && player->surfacePlayer()->softwareVideo()->hasFrame(),
                             20000);
    const qint64 firstFrameMs = sinceRequest.elapsed();
    // For example, a file of 65536 bytes at 16384 bytes per second needs 4000 ms. Multiplying
    // before dividing keeps the milliseconds in whole-number arithmetic.
    const qint64 wholeTransferMs = fileSize * 1000 / bytesPerSecond;
    qInfo("first frame after %lld ms (%s; the whole file of %lld bytes needs %lld ms at %lld bytes/s)", firstFrameMs,
          QTest::currentDataTag(), fileSize, wholeTransferMs, bytesPerSecond);
    if (indexLast) {
        // Shows that the file really had to wait for its index. A tenth is allowed for, since the
        // sending rate and the clock do not agree exactly.
        QVERIFY(firstFrameMs >= wholeTransferMs * 9 / 10);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
    } else if (!stalls) {
        QVERIFY(firstFrameMs < wholeTransferMs);
    }
    if (largePictureAndSeek) {
        QElapsedTimer seeking;
        seeking.start();
        // 2.5 of 3 seconds lies ahead of what has arrived. The call must return at once and time()
        // must already give the new place, while the pictures follow when their bytes come.
        player->surfacePlayer()->seek(2.5);
        QVERIFY2(seeking.elapsed() < 500, qPrintable(QString::number(seeking.elapsed())));
        QCOMPARE(player->surfacePlayer()->time(), 2.5);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
        // The seek must not make the transfer start over: the end has to come within the time of
        // one transfer plus five seconds.
        QVERIFY(sinceRequest.elapsed() < wholeTransferMs + 5000);
    }
    QVERIFY(!signedIn.app().dialogs().alertPopup());
    QElapsedTimer leaving;
    leaving.start();
    player->dispose();
    // Deleted here and not left to the window, so that the destructor is inside the measured time.
    // In the stalled row the transfer is still open, and waiting for it would never end.
    delete player;
    QVERIFY2(leaving.elapsed() < 3000, qPrintable(QString::number(leaving.elapsed())));
    // Lets reports still queued from the abandoned transfer come in; none of them may open an
    // alert once the player is gone.
    QTest::qWait(200);
    QVERIFY(!signedIn.app().dialogs().alertPopup() || !signedIn.app().dialogs().alertPopup()->isOpen());
}

// A stream played again at once: the report its dropped transfer had already queued (here, of
// a refused connection) is not taken for the new one.
void TestVideoPlayers::replayTakesNoReportOfTheDroppedTransfer()
{
    TestCertificates certificates;
    WebRequest::addTrustedCertificates({QSslCertificate(certificates.certificatePem())});
    StandInService service;
    service.addVideoFile(201, clip());
    QVERIFY(service.listen(QSslCertificate(certificates.certificatePem()), QSslKey(certificates.keyPem(), QSsl::Rsa)));
    QtMediaStream stream;
    QList<MediaStream::Status> statuses;
    connect(&stream, &MediaStream::statusReported, this, [&statuses](MediaStream::Status status) { statuses << status; });
    // Nothing is expected to listen on port 1, so the connection is refused quickly and for
    // certain, without any outside network.
    stream.play(QStringLiteral("https://127.0.0.1:1/GetLessonVideoFile.ashx?VideoID=201"));
    // The GUI thread is busy while the refusal comes, so its report waits in the queue.
    QThread::msleep(1500);
    stream.play(service.videoBaseUrl() + QStringLiteral("GetLessonVideoFile.ashx?VideoID=201"));
    QTRY_VERIFY_WITH_TIMEOUT(statuses.contains(MediaStream::Status::PlayStart), 20000);
    // Checked only after PlayStart: the old report was queued earlier, so the wait above would
    // have delivered it by now.
    QVERIFY(!statuses.contains(MediaStream::Status::StreamNotFound));
    // statuses is destroyed before stream, as it was declared later. Closing here ends playback
    // while the list that the lambda writes to still exists.
    stream.close();
}

// Provides main() with an application object and runs the slots. The moc output has to be included
// after it because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(TestVideoPlayers)
#include "tst_videoplayers.moc"
