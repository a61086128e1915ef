#include "AppUtils.h"
#include "DAL.h"
#include "LessonVideo.h"
#include "ObjectContext.h"
#include "PLVRMultipleChoiceQuestions.h"
#include "Question.h"
#include "Screenshot.h"
#include "StandInService.h"
#include "StudyBank.h"
#include "TestCertificates.h"
#include "TestParameters.h"
#include "TestSupport.h"
#include "User.h"
#include "components/AnswerChoiceRow.h"
#include "components/LessonVideoPlayer.h"
#include "components/QuestionDisplay.h"
#include "components/SurfaceVideoPlayer.h"
#include "components/SurfaceVideoPlayerProgressBar.h"
#include "platform/DeviceInfo.h"
#include "platform/KeepAwake.h"
#include "platform/ModalPopup.h"
#include "platform/RuntimeDPI.h"
#include "SettingsStore.h"
#include "platform/TabBar.h"
#include "platform/TabbedViewNavigator.h"
#include "popups/Dialogs.h"
#include "views/private_zone/common/TestConsoleResultsView.h"
#include "views/private_zone/common/TestConsoleSummaryView.h"
#include "views/private_zone/common/TestConsoleView.h"
#include "views/shared/RowList.h"
#include "views/private_zone/topic_videos/LessonTopicSelectorView.h"
#include "views/private_zone/topic_videos/LessonTopicVideoModeSelectorView.h"
#include "views/private_zone/topic_videos/LessonTopicVideoPlayerView.h"
#include "views/private_zone/topic_videos/LessonTopicVideoPostPlaybackOptionsView.h"
#include "views/private_zone/topic_videos/LessonTopicVideoSelectorRow.h"
#include "views/private_zone/topic_videos/LessonTopicVideoSelectorView.h"
#include "views/public_zone/LoginView.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScroller>
#include <QSslKey>
#include <QtTest>

#include <memory>

namespace {

constexpr int USER_ID = 9001;
const QString USERNAME = QStringLiteral("sam.learner");
const QString PASSWORD = QStringLiteral("correct horse");
constexpr int VIDEO_ID = 101;
const QString CLIP = QStringLiteral(PLVR_VIDEO_DIR "/lesson-2-1.mp4");

// Braking's one video, its four questions, and the learner's rows for it.
const QString LESSONS_SQL = QStringLiteral(
    "INSERT INTO lessonTopics (id, topicId, numberOfLessonVideosInTopic) VALUES (1, 1, 1);"
    "INSERT INTO lessonVideos (id, topicId, sequenceNumber, title, videoUrl, thumbnailSmallUrl, thumbnailLargeUrl,"
    " duration) VALUES (101, 1, 1, 'Driving limits and breaks', 'lesson-2-1.mp4', 'lesson-2-1-small.png',"
    " 'lesson-2-1-large.png', 4);"
    "INSERT INTO lessonVideoQuestions (lessonVideoId, questionId) VALUES (101, 1101), (101, 1102), (101, 1104),"
    " (101, 1201);"
    "INSERT INTO userLessonTopics (userId, topicId, numberOfLessonVideosSeen, numberOfLessonVideosNeverSeen)"
    " VALUES (9001, 1, 0, 1);"
    "INSERT INTO userLessonVideos (userId, lessonVideoId, whenViewed) VALUES (9001, 101, 0);");

} // namespace

// The Learn road with lesson videos switched on, against the stand-in service over verified
// HTTPS: sign in, a topic, a video downloaded, watched to its end and its test taken.
class TestLearnJourney : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void signInDownloadWatchAndTakeTheTest();

private:
    View *active() const { return app->navigator()->selectedNavigator()->activeView(); }
    qint64 count(const QString &sql) const
    {
        return app->ctx().dal->executeUnnamed(sql).data.value(0).value("n").toLongLong();
    }
    // What no screen of the road writes until the results: the video's row as it was, no
    // attempt history, no question state.
    void verifyNothingStored() const;
    // The console and the results hide the tab bar themselves.
    void verifyPortraitAndFreeToSleep(bool tabBarShown = true) const;
    void closeAlert(const QString &message);
    void answer(TestConsoleView *console, bool correctly);

    std::unique_ptr<TestCertificates> certificates;
    std::unique_ptr<StandInService> service;
    std::unique_ptr<TestStorage> storage;
    std::unique_ptr<PLVRMultipleChoiceQuestions> app;
};

void TestLearnJourney::initTestCase()
{
    ViewNavigator::setTransitionsEnabled(false);
    ModalPopup::setFadeDuration(0);
    RuntimeDPI::setRuntimeDPI(160);
    QVERIFY2(QFileInfo::exists(CLIP), "the lesson clip is made by the build");
    certificates = std::make_unique<TestCertificates>();
    WebRequest::addTrustedCertificates({QSslCertificate(certificates->certificatePem())});
    service = std::make_unique<StandInService>();
    service->addAccount({USERNAME, PASSWORD, USER_ID, "Sam", "Learner", 22});
    service->addVideoFile(VIDEO_ID, CLIP);
    QVERIFY(service->listen(QSslCertificate(certificates->certificatePem()), QSslKey(certificates->keyPem(), QSsl::Rsa)) != 0);

    storage = std::make_unique<TestStorage>();
    SettingsStore::setFile(storage->path() + "/settings.ini");
    StudyBank::install(*storage, StudyBank::DEFAULT_MOCK_TEST_DURATION_SECONDS, LESSONS_SQL);
    app = std::make_unique<PLVRMultipleChoiceQuestions>();
    app->showLessonVideos = true;
    app->WEB_SERVICE_BASE_URL = service->baseUrl();
    app->VIDEO_SERVICE_BASE_URL = service->videoBaseUrl();
    app->resize(320, 568);
    app->show();
    app->start();
}

void TestLearnJourney::cleanupTestCase()
{
    app.reset();
    storage.reset();
    service.reset();
    SettingsStore::setFile(QString());
}

void TestLearnJourney::verifyNothingStored() const
{
    QCOMPARE(count("SELECT whenViewed AS n FROM userLessonVideos WHERE userId = 9001 AND lessonVideoId = 101"), 0);
    QCOMPARE(count("SELECT COUNT(*) AS n FROM userLessonVideos"), 1);
    QCOMPARE(count("SELECT COUNT(*) AS n FROM userQuestionsHistory WHERE userId = 9001"), 0);
    QCOMPARE(count("SELECT COUNT(*) AS n FROM userQuestions WHERE userId = 9001 AND hasBeenSeen <> 0"), 0);
}

void TestLearnJourney::verifyPortraitAndFreeToSleep(bool tabBarShown) const
{
    QCOMPARE(app->orientation().aspectRatio(), StageAspectRatio::Any);
    QVERIFY(!app->orientation().isLandscape());
    QVERIFY(app->height() > app->width());
    QVERIFY(!KeepAwake::isEnabled());
    QCOMPARE(app->navigator()->tabBar()->isVisible(), tabBarShown);
}

void TestLearnJourney::closeAlert(const QString &message)
{
    AlertPopup *alert = app->dialogs().alertPopup();
    QVERIFY(alert && alert->isOpen());
    QCOMPARE(alert->lblMessage->text(), message);
    QTest::mouseClick(alert->btnOk, Qt::LeftButton);
    QTRY_VERIFY(!alert || !alert->isOpen());
}

// Ticks the correct answers of the question on screen (or a wrong one in place of one), then Next.
void TestLearnJourney::answer(TestConsoleView *console, bool correctly)
{
    const auto run = app->currentTestParameters();
    const Question &question = *run->questions.at(run->questionIndex);
    int wrongLeft = correctly ? 0 : 1;
    int correctLeft = question.numberOfCorrectAnswersRequired - wrongLeft;
    for (int k = 0; k < question.answers().size(); ++k) {
        int &left = question.answers().at(k)->isCorrect() ? correctLeft : wrongLeft;
        if (left <= 0)
            continue;
        AnswerChoiceRow *row = console->questionDisplay->rowInUse(k);
        // The flick gesture holds a press back and replays it by screen position, which the
        // offscreen platform does not keep: taps go straight to the rows.
        QScroller::ungrabGesture(console->vgMain->viewport());
        QCoreApplication::processEvents();
        console->vgMain->ensureWidgetVisible(row, 0, 0);
        if (row->selected())
            continue;
        QTest::mouseClick(row->lbl(), Qt::LeftButton);
        QVERIFY2(row->selected(), qPrintable(QStringLiteral("question %1, answer %2").arg(question.id()).arg(k)));
        --left;
    }
    QTest::mouseClick(console->btnNext, Qt::LeftButton);
}

void TestLearnJourney::signInDownloadWatchAndTakeTheTest()
{
    // Sign in online.
    app->navigator()->setSelectedIndex(1);
    auto *login = qobject_cast<LoginView *>(active());
    QVERIFY(login);
    login->txtUsername->setText(USERNAME);
    login->txtPassword->setText(PASSWORD);
    QTest::mouseClick(login->btnLogin, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(app->navigator()->navigatorAt(1)->label(), QString("Learn"), 20000);
    QVERIFY(app->currentUser());
    QCOMPARE(app->currentUser()->id(), USER_ID);
    QCOMPARE(service->lastRequest("GetUserAccounts.ashx").value("username"), USERNAME);
    // The synchronisation that follows the sign-in ends before the learner moves on.
    QTRY_VERIFY_WITH_TIMEOUT(service->requestCount("PullMcqData.ashx") > 0, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!app->dialogs().busyIndicatorPopup() || !app->dialogs().busyIndicatorPopup()->isOpen(),
                             20000);
    verifyNothingStored();

    // Learn, then the topic.
    app->navigator()->setSelectedIndex(1);
    auto *topics = qobject_cast<LessonTopicSelectorView *>(active());
    QVERIFY(topics);
    QCOMPARE(topics->topics.size(), 1);
    QVERIFY(TestSupport::saveScreenshot(*app, "learn-journey-1-topics.png"));
    QListWidget *list = topics->lstTopics;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    auto *videos = qobject_cast<LessonTopicVideoSelectorView *>(active());
    QVERIFY(videos);
    QCOMPARE(videos->lessonVideos.size(), 1);
    verifyPortraitAndFreeToSleep();

    // Download it over HTTPS.
    auto *row = qobject_cast<LessonTopicVideoSelectorRow *>(videos->lstVideos->itemWidget(videos->lstVideos->item(0)));
    QVERIFY(row);
    QVERIFY(!AppUtils::isVideoFilePresent(*row->data()));
    QTest::mouseClick(row->lblDownloadStatus, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(row->data()->downloadStatus(), QString("Downloaded"), 30000);
    QCOMPARE(service->lastRequest("GetLessonVideoFile.ashx").value("VideoID"), QString::number(VIDEO_ID));
    QCOMPARE(service->lastRequest("GetLessonVideoFile.ashx").value("Username"), USERNAME);
    QCOMPARE(QFileInfo(AppUtils::getDownloadedVideoFilePath(*row->data())).size(), QFileInfo(CLIP).size());
    QVERIFY(!app->dialogs().alertPopup() || !app->dialogs().alertPopup()->isOpen());
    QTRY_VERIFY(!videos->listItemDownloadStatusClicked);
    QVERIFY(TestSupport::saveScreenshot(*app, "learn-journey-2-videos.png"));
    verifyNothingStored();

    // The video's screen.
    list = videos->lstVideos;
    const QRect rect = list->visualItemRect(list->item(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(rect.left() + rect.width() / 4, rect.center().y()));
    auto *video = qobject_cast<LessonTopicVideoModeSelectorView *>(active());
    QVERIFY(video);
    QCOMPARE(video->title(), QString("Driving limits and breaks"));
    verifyPortraitAndFreeToSleep();
    QVERIFY(TestSupport::saveScreenshot(*app, "learn-journey-3-video.png"));

    // Watch it to the end: landscape and awake while it plays, the picture shown.
    ViewNavigator *learn = video->navigator();
    QListWidget *options = video->lstOptions;
    QTest::mouseClick(options->viewport(), Qt::LeftButton, {}, options->visualItemRect(options->item(0)).center());
    auto *player = qobject_cast<LessonTopicVideoPlayerView *>(active());
    QVERIFY(player);
    QVERIFY(app->orientation().isLandscape());
    QVERIFY(app->width() > app->height());
    QVERIFY(KeepAwake::isEnabled());
    QVERIFY(!app->navigator()->tabBar()->isVisible());
    QCOMPARE(player->lessonVideoPlayer()->surfacePlayer()->Source(),
             QUrl::fromLocalFile(AppUtils::getDownloadedVideoFilePath(*row->data())).toString());
    QTRY_VERIFY_WITH_TIMEOUT(!player->curtain->isVisible(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(player->lessonVideoPlayer()->surfacePlayer()->time() > 1, 20000);
    QVERIFY(TestSupport::saveScreenshot(*app, "learn-journey-4-player.png"));
    const QImage shot = app->grab().toImage();
    QVERIFY(shot.pixelColor(app->width() / 2, app->height() / 2) != QColor(Qt::black));
    verifyNothingStored();
    QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<LessonTopicVideoPostPlaybackOptionsView *>(active()), 30000);
    verifyPortraitAndFreeToSleep();
    QVERIFY(!app->dialogs().alertPopup() || !app->dialogs().alertPopup()->isOpen());
    QVERIFY(TestSupport::saveScreenshot(*app, "learn-journey-5-after.png"));
    verifyNothingStored();

    // Back to the video screen, and its test to the results.
    learn->popView();
    video = qobject_cast<LessonTopicVideoModeSelectorView *>(active());
    QVERIFY(video);
    options = video->lstOptions;
    QTest::mouseClick(options->viewport(), Qt::LeftButton, {}, options->visualItemRect(options->item(1)).center());
    auto *console = qobject_cast<TestConsoleView *>(active());
    QVERIFY(console);
    const auto run = app->currentTestParameters();
    QCOMPARE(run->mode, TestMode::LESSON_VIDEO);
    QCOMPARE(run->questionsFullList.size(), 4);
    closeAlert(TestConsoleView::NOTICE_ASSISTANCE_FEATURES);
    verifyPortraitAndFreeToSleep(false);
    QVERIFY(TestSupport::saveScreenshot(*app, "learn-journey-6-console.png"));
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(run->questionIndex, i);
        answer(console, i != 0);
    }
    auto *summary = qobject_cast<TestConsoleSummaryView *>(active());
    QVERIFY(summary);
    verifyNothingStored();
    QTest::mouseClick(summary->btnEndTest, Qt::LeftButton);
    auto *results = qobject_cast<TestConsoleResultsView *>(active());
    QVERIFY(results);
    QCOMPARE(results->title(), QString("Lesson Video Test Results"));
    QCOMPARE(run->scores->numberOfQuestionsCorrectlyAnswered, 3);
    QCOMPARE(run->scores->numberOfQuestionsIncorrectlyAnswered, 1);
    verifyPortraitAndFreeToSleep(false);
    QVERIFY(TestSupport::saveScreenshot(*app, "learn-journey-7-results.png"));

    // The test is stored; the video's own row is not touched.
    const QString first = QString::number(run->questionsFullList.first()->id());
    QCOMPARE(count("SELECT COUNT(*) AS n FROM userQuestionsHistory WHERE userId = 9001"), 4);
    QCOMPARE(count("SELECT COUNT(*) AS n FROM userQuestionsHistory WHERE userId = 9001 AND isCorrect = 1"), 3);
    QCOMPARE(count("SELECT COUNT(*) AS n FROM userQuestionsHistory WHERE userId = 9001 AND isCorrect = 0 AND questionId = "
                   + first),
             1);
    QCOMPARE(count("SELECT COUNT(*) AS n FROM userQuestions WHERE userId = 9001 AND hasBeenSeen = 1 AND questionId IN"
                   " (1101, 1102, 1104, 1201)"),
             4);
    QCOMPARE(count("SELECT COUNT(*) AS n FROM userQuestions WHERE userId = 9001 AND hasBeenSeen = 1"), 4);
    QCOMPARE(count("SELECT numberOfQuestionsCorrectlyAnswered AS n FROM users WHERE id = 9001"), 3);
    QCOMPARE(count("SELECT whenViewed AS n FROM userLessonVideos WHERE userId = 9001 AND lessonVideoId = 101"), 0);
    QVERIFY(app->refreshLearnTabOnNextView);
}

QTEST_MAIN(TestLearnJourney)
#include "tst_learnjourney.moc"
