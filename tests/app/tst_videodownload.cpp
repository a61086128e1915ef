/*
 * Runs the application's own download queue against a local HTTPS service and checks the events it
 * sends, the marks on the video records and the files left on disk. Before each test, init builds
 * a fresh service, storage and application and registers listeners that collect events in members
 * the tests read. A test then arranges a fault or none, queues videos 42 and 43, starts the queue
 * and lets the Qt event loop run until the queue reports its end. Nothing is downloaded unless the
 * loop runs, so results are read after a wait.
 */
#include "AppUtils.h"
#include "LessonVideo.h"
#include "PLVRMultipleChoiceQuestions.h"
#include "StandInService.h"
#include "TestCertificates.h"
#include "TestSupport.h"
#include "VideoDownloadQueue.h"
#include "platform/AppendingFileWriter.h"
#include "Paths.h"
#include "SettingsStore.h"
#include "platform/WebStream.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QtTest>

#include <memory>

namespace {
const QString USERNAME = "amy";
// The plus, ampersand, equals, percent, space and umlaut each change meaning or bytes in form
// encoding, so a missed escape shows up as a wrong password.
const QString PASSWORD = "p+ss &=w%rd ü";
// 3145745 bytes: enough to arrive in many pieces, and the odd 17 keep the length from being a
// multiple of a usual buffer size, so the last piece is a partial one.
constexpr qint64 VIDEO_SIZE = 3 * 1024 * 1024 + 17;

// The real writer, pointed at a disk that is always full.
class FullDiskWriter : public AppendingFileWriter
{
public:
    using AppendingFileWriter::AppendingFileWriter;
    // The requested path is dropped. On Linux /dev/full opens normally and refuses the data with
    // "no space left", so the failure comes from writing and not from opening.
    void open(const QString &) override { AppendingFileWriter::open(QStringLiteral("/dev/full")); }
};

// The file name follows from the id, so video(42) is stored as v42.mp4, which is the name
// downloaded(42) looks for.
LessonVideoPtr video(int id)
{
    return LessonVideo::readFromDataRow({{"id", id}, {"videoUrl", QStringLiteral("v%1.mp4").arg(id)}});
}
} // namespace

// Lesson videos downloaded from the stand-in service over verified HTTPS.
class TestVideoDownload : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void wholeDownloadWithProgress();
    void cancelMidway();
    void failuresEndAsNetworkErrors_data();
    void failuresEndAsNetworkErrors();
    void fullDiskIsAFileError();
    void replyThatIsNotAVideoIsNotADownload_data();
    void replyThatIsNotAVideoIsNotADownload();
    void streamingAddressNeedsNoCredentials();

private:
    // Waits for the queue's last word: all completed, or an error.
    void waitForTheEnd();
    // The name is appended without a separator, so this relies on the folder path ending in a
    // slash.
    QString downloaded(int id) const { return AppUtils::getDownloadFolder() + QStringLiteral("v%1.mp4").arg(id); }

    std::unique_ptr<TestCertificates> certificates;
    std::unique_ptr<StandInService> service;
    std::unique_ptr<TestStorage> storage;
    std::unique_ptr<PLVRMultipleChoiceQuestions> app;
    QTemporaryDir files;
    QString videoFile;
    QByteArray videoBytes;
    QStringList events;
    QString errorText;
    int errorCode = 0;
    int progressReports = 0;
};

void TestVideoDownload::initTestCase()
{
    Paths::setApplicationIdentifier("plvr-download");
    certificates = std::make_unique<TestCertificates>();
    // The service presents this same certificate, so the downloads can pass verification without
    // switching it off. It must be added before the first request.
    WebRequest::addTrustedCertificates({QSslCertificate(certificates->certificatePem())});
    videoBytes.resize(VIDEO_SIZE);
    // Random content makes a lost, repeated or swapped piece show up when the stored file is
    // compared with these bytes.
    for (char &c : videoBytes)
        c = char(QRandomGenerator::global()->bounded(256));
    videoFile = files.filePath("clip.mp4");
    QFile f(videoFile);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(videoBytes);
}

// Runs before every test and every data row, so a fault set on the service or a changed password
// does not reach the next one.
void TestVideoDownload::init()
{
    service = std::make_unique<StandInService>();
    service->addAccount({USERNAME, PASSWORD, 501, "Amy", "Driver", 22});
    // Both ids serve the same file, so one byte array checks either download. Other ids, such as
    // 77, stay unknown to the service.
    service->addVideoFile(42, videoFile);
    service->addVideoFile(43, videoFile);
    QVERIFY(service->listen(QSslCertificate(certificates->certificatePem()), QSslKey(certificates->keyPem(), QSsl::Rsa)) != 0);
    storage = std::make_unique<TestStorage>();
    // Must come before the application is built, so that its settings are kept in this test's own
    // storage.
    SettingsStore::setFile(storage->path() + "/settings.ini");
    app = std::make_unique<PLVRMultipleChoiceQuestions>();
    app->creationComplete();
    // The service has to be listening before its address is asked for. Address and credentials are
    // set after creationComplete, so these values are the last ones written.
    app->VIDEO_SERVICE_BASE_URL = service->videoBaseUrl();
    app->username = USERNAME;
    app->password = PASSWORD;

    events.clear();
    errorText.clear();
    errorCode = 0;
    progressReports = 0;
    VideoDownloadQueue &q = app->downloadQueue();
    for (const QString &type : {VideoDownloadQueueEvent::DOWNLOAD_ONE_COMPLETED, VideoDownloadQueueEvent::DOWNLOAD_ALL_COMPLETED,
                                VideoDownloadQueueEvent::DOWNLOAD_CANCELLED})
        q.addEventListener(type, [this](const VideoDownloadQueueEvent &e) {
            // An event with a video is noted as type and id, such as DOWNLOAD_CANCELLED:42, and
            // one without as the bare type.
            events << (e.video ? QStringLiteral("%1:%2").arg(e.type).arg(e.video->id()) : e.type);
        });
    // Progress is counted and not listed, because the number of reports depends on how the network
    // splits the data and would make the exact event lists unstable.
    q.addEventListener(VideoDownloadQueueEvent::DOWNLOAD_PROGRESS, [this](const VideoDownloadQueueEvent &) { ++progressReports; });
    for (const QString &type : {VideoDownloadQueueErrorEvent::ERROR_NETWORK, VideoDownloadQueueErrorEvent::ERROR_FILE})
        q.addErrorEventListener(type, [this](const VideoDownloadQueueErrorEvent &e) {
            events << e.type;
            errorText = e.text;
            errorCode = e.errorID;
        });
}

void TestVideoDownload::cleanup()
{
    // The application goes first, while the storage and the service it uses still exist. The
    // settings file is released last.
    app.reset();
    storage.reset();
    service.reset();
    SettingsStore::setFile(QString());
}

void TestVideoDownload::waitForTheEnd()
{
    // Completing or cancelling one video does not end the wait, since another may follow. A
    // timeout fails the test but returns only from this helper, so the caller still runs its own
    // checks.
    QVERIFY(QTest::qWaitFor([&] {
        return !events.isEmpty() && (events.last() == "DOWNLOAD_ALL_COMPLETED" || events.last().startsWith("ERROR_"));
    }, 20000));
}

void TestVideoDownload::wholeDownloadWithProgress()
{
    VideoDownloadQueue &q = app->downloadQueue();
    const auto a = video(42), b = video(43);
    q.prepareDownloadList({a, b});
    q.startDownloadingIfNotAlreadyDownloading();
    QVERIFY(a->downloadStatus().startsWith("Downloading"));
    // Part of the way there, the status says how far.
    QVERIFY(QTest::qWaitFor([&] { return a->downloadPercentage() > 0 || a->isFilePresent(); }, 20000));
    waitForTheEnd();
    QCOMPARE(events, (QStringList{"DOWNLOAD_ONE_COMPLETED:42", "DOWNLOAD_ONE_COMPLETED:43", "DOWNLOAD_ALL_COMPLETED"}));
    QVERIFY(progressReports >= 2);
    for (const auto &v : {a, b}) {
        QCOMPARE(v->downloadStatus(), QString("Downloaded"));
        QCOMPARE(v->downloadPercentage(), 100);
        QFile f(downloaded(v->id()));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll() == videoBytes);
    }
    QVERIFY(QDir(AppUtils::getDownloadFolder() + "temp").isEmpty());
    // The credentials and the id went in the form, as typed.
    const auto form = service->lastRequest(VideoDownloadQueue::ENDPOINT);
    QCOMPARE(form.value("Username"), USERNAME);
    QCOMPARE(form.value("Password"), PASSWORD);
    // The form is that of the latest request, hence 43 and not 42.
    QCOMPARE(form.value("VideoID"), QString("43"));
    QVERIFY(AppUtils::isVideoFilePresent(*a));
}

void TestVideoDownload::cancelMidway()
{
    VideoDownloadQueue &q = app->downloadQueue();
    // Half is 1572872 of 3145745 bytes, or 49.99 percent, which is cut to 49. The test therefore
    // waits for 49; waiting for 50 would time out.
    service->setVideoCutShort(VIDEO_SIZE / 2, StandInService::CutShort::Stall);
    const auto a = video(42), b = video(43);
    q.prepareDownloadList({a, b});
    q.startDownloadingIfNotAlreadyDownloading();
    QVERIFY2(QTest::qWaitFor([&] { return a->downloadPercentage() >= 49; }, 20000), qPrintable(QString::number(a->downloadPercentage()) + a->downloadStatus()));
    // Lifted before the cancel, because the queue goes on to video 43 and that one must arrive
    // whole.
    service->setVideoCutShort(-1);
    q.removeVideoFromQueue(a);
    waitForTheEnd();
    QCOMPARE(events, (QStringList{"DOWNLOAD_CANCELLED:42", "DOWNLOAD_ONE_COMPLETED:43", "DOWNLOAD_ALL_COMPLETED"}));
    QCOMPARE(a->downloadStatus(), QString("Not downloaded"));
    QVERIFY(!QFileInfo::exists(downloaded(42)));
    QVERIFY(QFileInfo::exists(downloaded(43)));
    QVERIFY(QDir(AppUtils::getDownloadFolder() + "temp").isEmpty());
}

void TestVideoDownload::failuresEndAsNetworkErrors_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<int>("code"); // 0: any
    QTest::newRow("not found") << "404" << 404;
    QTest::newRow("unknown video") << "unknown video" << 404;
    QTest::newRow("wrong password") << "wrong password" << 403;
    QTest::newRow("dropped connection") << "drop" << 0;
    QTest::newRow("stalled transfer") << "stall" << int(QNetworkReply::TimeoutError);
    QTest::newRow("no answer in time") << "delay" << int(QNetworkReply::TimeoutError);
}

void TestVideoDownload::failuresEndAsNetworkErrors()
{
    QFETCH(QString, failure);
    QFETCH(int, code);
    VideoDownloadQueue &q = app->downloadQueue();
    // 800 ms is well below the 3000 ms reply delay, so the "delay" row runs into the timeout
    // before the service answers.
    q.setTransferTimeout(800);
    auto a = video(42), b = video(43);
    if (failure == "404")
        service->setNextReply(VideoDownloadQueue::ENDPOINT, 404, "Not here");
    else if (failure == "unknown video")
        a = video(77);
    else if (failure == "wrong password")
        app->password = "not it";
    else if (failure == "drop")
        service->setVideoCutShort(VIDEO_SIZE / 3, StandInService::CutShort::Drop);
    else if (failure == "stall")
        service->setVideoCutShort(VIDEO_SIZE / 3, StandInService::CutShort::Stall);
    else if (failure == "delay")
        service->setReplyDelay(VideoDownloadQueue::ENDPOINT, 3000);
    q.prepareDownloadList({a, b});
    q.startDownloadingIfNotAlreadyDownloading();
    waitForTheEnd();
    // One error and nothing else: video b is not tried after a network failure, and no
    // DOWNLOAD_ALL_COMPLETED follows.
    QCOMPARE(events, QStringList{"ERROR_NETWORK"});
    QVERIFY(!errorText.isEmpty());
    if (code != 0)
        QCOMPARE(errorCode, code);
    if (failure == "stall" || failure == "delay")
        QCOMPARE(errorText, WebStream::TIMED_OUT_FAILURE);
    for (const auto &v : {a, b})
        QCOMPARE(v->downloadStatus(), QString("Not downloaded"));
    QVERIFY(!q.isDownloading());
    QVERIFY(q.queuedVideos().isEmpty());
    QVERIFY(!QFileInfo::exists(downloaded(a->id())));
    QVERIFY(QDir(AppUtils::getDownloadFolder() + "temp").isEmpty());
}

void TestVideoDownload::fullDiskIsAFileError()
{
    VideoDownloadQueue &q = app->downloadQueue();
    // Must be set before the start, as the queue calls the factory to get its writer. The writer
    // is handed the parent it is given, which owns it as a QObject child.
    q.setWriterFactory([](QObject *parent) { return new FullDiskWriter(parent); });
    const auto a = video(42), b = video(43);
    q.prepareDownloadList({a, b});
    q.startDownloadingIfNotAlreadyDownloading();
    waitForTheEnd();
    QCOMPARE(events, QStringList{"ERROR_FILE"});
    QVERIFY(!errorText.isEmpty());
    QCOMPARE(errorCode, int(QFileDevice::ResourceError)); // no space left
    QCOMPARE(a->downloadStatus(), QString("Not downloaded"));
    QCOMPARE(b->downloadStatus(), QString("Not downloaded"));
    QVERIFY(q.queuedVideos().isEmpty());
}

void TestVideoDownload::replyThatIsNotAVideoIsNotADownload_data()
{
    QTest::addColumn<QByteArray>("body"); // empty: the video itself
    QTest::addColumn<bool>("isAVideo");
    QTest::newRow("error page") << QByteArray("<!DOCTYPE html><html><body>Please sign in.</body></html>\n") << false;
    QTest::newRow("empty body") << QByteArray("") << false;
    // A service that never sets a type may label its videos so.
    QTest::newRow("the video labelled text/html") << QByteArray() << true;
}

// Answered 200 as text/html, as a proxy or a captive portal answers.
void TestVideoDownload::replyThatIsNotAVideoIsNotADownload()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, isAVideo);
    // Two rows carry an empty body, so the flag and not the body decides whether the video's bytes
    // are served.
    service->setNextReply(VideoDownloadQueue::ENDPOINT, 200, isAVideo ? videoBytes : body,
                          {{"Content-Type", "text/html; charset=utf-8"}});
    VideoDownloadQueue &q = app->downloadQueue();
    const auto a = video(42), b = video(43);
    q.prepareDownloadList({a, b});
    q.startDownloadingIfNotAlreadyDownloading();
    // waitForTheEnd would return at the first ERROR_ event, but here an error for video 42 is
    // followed by the download of 43.
    QVERIFY(QTest::qWaitFor([&] { return events.contains("DOWNLOAD_ALL_COMPLETED"); }, 20000));
    QVERIFY(AppUtils::isVideoFilePresent(*b));
    if (isAVideo) {
        QCOMPARE(events, (QStringList{"DOWNLOAD_ONE_COMPLETED:42", "DOWNLOAD_ONE_COMPLETED:43", "DOWNLOAD_ALL_COMPLETED"}));
        QFile f(downloaded(42));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll() == videoBytes);
        return;
    }
    QCOMPARE(events, (QStringList{"ERROR_NETWORK", "DOWNLOAD_ONE_COMPLETED:43", "DOWNLOAD_ALL_COMPLETED"}));
    QCOMPARE(errorText, body.isEmpty() ? VideoDownloadQueue::EMPTY_REPLY_FAILURE : VideoDownloadQueue::NOT_A_VIDEO_FAILURE);
    QCOMPARE(a->downloadStatus(), QString("Not downloaded"));
    QVERIFY(!AppUtils::isVideoFilePresent(*a));
    QVERIFY(QDir(AppUtils::getDownloadFolder() + "temp").isEmpty());
}

void TestVideoDownload::streamingAddressNeedsNoCredentials()
{
    QNetworkAccessManager manager;
    QNetworkRequest request(QUrl(AppUtils::getVideoNetworkStreamUrl(*video(42))));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // This manager is the test's own and not the application's, so the certificate has to be added
    // to its request as well.
    tls.setCaCertificates(tls.caCertificates() << QSslCertificate(certificates->certificatePem()));
    request.setSslConfiguration(tls);
    // Declared after the manager and so destroyed before it. In the other order the manager would
    // delete its child reply first and this pointer would delete it again.
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    QVERIFY(QTest::qWaitFor([&] { return reply->isFinished(); }, 20000));
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QCOMPARE(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(), VIDEO_SIZE);
    QVERIFY(reply->readAll() == videoBytes);
    // The id reaches the same endpoint as a download does, though no username or password was set
    // on this request.
    QCOMPARE(service->lastRequest(VideoDownloadQueue::ENDPOINT).value("VideoID"), QString("42"));
}

QTEST_MAIN(TestVideoDownload)
#include "tst_videodownload.moc"
