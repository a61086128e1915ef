#include "AppUtils.h"
#include "LessonVideo.h"
#include "LessonVideoMode.h"
#include "PLVRMultipleChoiceQuestions.h"
#include "Question.h"
#include "Screenshot.h"
#include "SignedInApp.h"
#include "TestParameters.h"
#include "TestType.h"
#include "User.h"
#include "components/LessonVideoPlayer.h"
#include "components/SurfaceVideoPlayer.h"
#include "components/SurfaceVideoPlayerProgressBar.h"
#include "platform/ActionBar.h"
#include "platform/KeepAwake.h"
#include "platform/TabBar.h"
#include "platform/TabbedViewNavigator.h"
#include "popups/Dialogs.h"
#include "views/private_zone/common/TestConsoleView.h"
#include "views/shared/RowList.h"
#include "views/private_zone/topic_videos/LessonTopicVideoModeSelectorRow.h"
#include "views/private_zone/topic_videos/LessonTopicSelectorHelpView.h"
#include "views/private_zone/topic_videos/LessonTopicVideoModeSelectorView.h"
#include "views/private_zone/topic_videos/LessonTopicVideoPlayerView.h"
#include "views/private_zone/topic_videos/LessonTopicVideoPostPlaybackOptionsView.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <algorithm>

namespace {

constexpr int VIDEO_WITH_QUESTIONS = 101;
constexpr int VIDEO_WITHOUT_QUESTIONS = 102;
const QList<int> LINKED_QUESTIONS{1101, 1102, 1104, 1201};

// Braking's two videos for the learner: the first with a shipped thumbnail and four linked
// questions, the second with neither.
const QString LESSONS_SQL = QStringLiteral(
    "INSERT INTO lessonTopics (id, topicId, numberOfLessonVideosInTopic) VALUES (1, 1, 2);"
    "INSERT INTO lessonVideos (id, topicId, sequenceNumber, title, videoUrl, thumbnailSmallUrl, thumbnailLargeUrl,"
    " duration) VALUES (101, 1, 1, 'Driving limits and breaks', 'lesson-2-1.mp4', 'lesson-2-1-small.png',"
    " 'lesson-2-1-large.png', 4), (102, 1, 2, 'Stopping in the wet', 'lesson-2-2.mp4', '', '', 4);"
    "INSERT INTO lessonVideoQuestions (lessonVideoId, questionId) VALUES (101, 1101), (101, 1102), (101, 1104),"
    " (101, 1201);"
    "INSERT INTO userLessonTopics (userId, topicId, numberOfLessonVideosSeen, numberOfLessonVideosNeverSeen)"
    " VALUES (4242, 1, 0, 2);"
    "INSERT INTO userLessonVideos (userId, lessonVideoId, whenViewed) VALUES (4242, 101, 0), (4242, 102, 0);");

SignedInApp::Options withLessons()
{
    SignedInApp::Options options;
    options.extraSql = LESSONS_SQL;
    return options;
}

ViewNavigator *learnTab(SignedInApp &signedIn)
{
    PLVRMultipleChoiceQuestions &app = signedIn.app();
    app.showLessonVideos = true;
    app.showPrivateTabs();
    app.navigator()->setSelectedIndex(1);
    return app.navigator()->selectedNavigator();
}

LessonVideoPtr lessonVideo(SignedInApp &signedIn, int id)
{
    const auto videos = LessonVideo::getLessonVideosByTopicId(signedIn.ctx(), 1, signedIn.userId());
    const auto found = std::find_if(videos.begin(), videos.end(), [id](const LessonVideoPtr &v) { return v->id() == id; });
    return found == videos.end() ? nullptr : *found;
}

// The video screen pushed on the Learn tab as the topic's video list pushes it.
LessonTopicVideoModeSelectorView *openVideo(SignedInApp &signedIn, int id)
{
    ViewNavigator *nav = learnTab(signedIn);
    const LessonVideoPtr video = lessonVideo(signedIn, id);
    if (!nav || !video)
        return nullptr;
    nav->pushView(ViewNavigator::factory<LessonTopicVideoModeSelectorView>(), QVariant::fromValue(video));
    return qobject_cast<LessonTopicVideoModeSelectorView *>(nav->activeView());
}

void tap(QListWidget *list, int row)
{
    QListWidgetItem *item = list->item(row);
    QVERIFY(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// The generated clip as the video's downloaded file.
bool download(const LessonVideo &video)
{
    const QString file = AppUtils::getDownloadedVideoFilePath(video);
    QFile::remove(file);
    return QFile::copy(QStringLiteral(PLVR_VIDEO_DIR "/lesson-2-1.mp4"), file);
}

// Watch video tapped on the video screen.
LessonTopicVideoPlayerView *watch(LessonTopicVideoModeSelectorView *view)
{
    ViewNavigator *nav = view->navigator();
    tap(view->lstOptions, 0);
    return qobject_cast<LessonTopicVideoPlayerView *>(nav->activeView());
}

// What the player screen holds while it is shown: landscape, awake, the tab bar hidden.
void verifyPlaying(SignedInApp &signedIn, LessonTopicVideoPlayerView *player)
{
    PLVRMultipleChoiceQuestions &app = signedIn.app();
    QVERIFY(player->isActive());
    QCOMPARE(app.orientation().aspectRatio(), StageAspectRatio::Landscape);
    QVERIFY(app.orientation().isLandscape());
    QVERIFY(app.width() > app.height());
    QVERIFY(KeepAwake::isEnabled());
    QVERIFY(!app.navigator()->tabBar()->isVisible());
    QVERIFY(player->lessonVideoPlayer());
}

// ... and what it leaves behind.
void verifyReleased(SignedInApp &signedIn)
{
    PLVRMultipleChoiceQuestions &app = signedIn.app();
    QCOMPARE(app.orientation().aspectRatio(), StageAspectRatio::Any);
    QVERIFY(app.orientation().autoOrients());
    QVERIFY(!app.orientation().isLandscape());
    QVERIFY(!KeepAwake::isEnabled());
}

// Where playback stands, for a wait that ran out.
QByteArray playbackState(ViewNavigator *nav)
{
    View *active = nav ? nav->activeView() : nullptr;
    QString state = QStringLiteral("screen %1").arg(active ? active->title() : QStringLiteral("none"));
    if (auto *player = qobject_cast<LessonTopicVideoPlayerView *>(active)) {
        state += QStringLiteral(", curtain %1").arg(player->curtain->isVisible() ? "up" : "down");
        if (LessonVideoPlayer *lessonPlayer = player->lessonVideoPlayer()) {
            SurfaceVideoPlayer *surface = lessonPlayer->surfacePlayer();
            state += QStringLiteral(", playing %1, at %2 s")
                         .arg(lessonPlayer->isVideoPlaying() ? "yes" : "no")
                         .arg(surface ? surface->time() : -1.0);
        }
    }
    return state.toUtf8();
}

QList<int> sortedIds(const QuestionList &questions)
{
    QList<int> ids;
    for (const auto &q : questions)
        ids << q->id();
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace

// The video screen, the player screen and the post-playback screen of the Learn tab.
class TestLessonVideoScreens : public QObject
{
    Q_OBJECT
private slots:
    void videoScreenShowsTheVideoAndItsChoices_data();
    void videoScreenShowsTheVideoAndItsChoices();
    void choiceRowsAreDrawnOnce();
    void takeTestRunsTheVideosQuestions();
    void takeTestWithoutQuestionsStays();
    void backLeavesTheVideoScreen();
    void helpOpensTheLearnHelp();

    void playerScreenPlaysInLandscapeAwake();
    void pauseBeforeTheStreamIsLost();
    void playedToTheEndShowsThePostPlaybackScreen();
    void leavingTheTabReleasesThePlayer();
};

void TestLessonVideoScreens::videoScreenShowsTheVideoAndItsChoices_data()
{
    QTest::addColumn<int>("videoId");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("thumbnail");
    QTest::newRow("with a thumbnail") << VIDEO_WITH_QUESTIONS << "Driving limits and breaks" << true;
    QTest::newRow("without one") << VIDEO_WITHOUT_QUESTIONS << "Stopping in the wet" << false;
}

void TestLessonVideoScreens::videoScreenShowsTheVideoAndItsChoices()
{
    QFETCH(int, videoId);
    QFETCH(QString, title);
    QFETCH(bool, thumbnail);
    SignedInApp signedIn(withLessons());
    QCOMPARE(LessonTopicVideoModeSelectorView().title(), QString("Video"));

    LessonTopicVideoModeSelectorView *view = openVideo(signedIn, videoId);
    QVERIFY(view);
    QCOMPARE(view->title(), title);
    QCOMPARE(view->lblTitle->text(), title);
    QCOMPARE(view->imgThumbnailLarge->isVisible(), thumbnail);
    if (thumbnail) {
        QVERIFY(!view->imgThumbnailLarge->pixmap().isNull());
        QVERIFY(view->imgThumbnailLarge->height() > 0);
        QVERIFY(view->imgThumbnailLarge->pixmap().deviceIndependentSize().width() <= view->width());
    }
    QCOMPARE(view->leftContent(), QList<QWidget *>{view->btnBack});
    QCOMPARE(view->rightContent(), QList<QWidget *>{view->btnHelp});
    QCOMPARE(view->btnHelp->accessibleName(), QString("Help"));
    QVERIFY(view->tabBarVisible());

    const QList<QStringList> expected{
        {LessonVideoMode::WATCH_VIDEO, "Watch video", "Sit back and learn."},
        {LessonVideoMode::TAKE_TEST, "Take test", "Answer some questions that relate to the contents of the video."}};
    QCOMPARE(view->lstOptions->count(), 2);
    for (int i = 0; i < 2; ++i) {
        auto *row = qobject_cast<LessonTopicVideoModeSelectorRow *>(view->lstOptions->itemWidget(view->lstOptions->item(i)));
        QVERIFY(row && row->data());
        QCOMPARE(row->data(), view->items.at(i));
        QCOMPARE((QStringList{row->data()->alias, row->data()->title, row->data()->description}), expected.at(i));
        QVERIFY(view->lstOptions->visualItemRect(view->lstOptions->item(i)).height() >= row->heightForWidth(row->width()));
    }
    QVERIFY(view->lstOptions->selectedItems().isEmpty());
    QVERIFY(TestSupport::saveScreenshot(signedIn.app(), QStringLiteral("lesson-video-%1.png").arg(videoId)));
}

void TestLessonVideoScreens::choiceRowsAreDrawnOnce()
{
    SignedInApp signedIn(withLessons());
    LessonTopicVideoModeSelectorView *view = openVideo(signedIn, VIDEO_WITH_QUESTIONS);
    QVERIFY(view);
    auto *row = qobject_cast<LessonTopicVideoModeSelectorRow *>(view->lstOptions->itemWidget(view->lstOptions->item(0)));
    QVERIFY(row);
    QTRY_VERIFY(!row->picture().isNull());
    const qint64 drawn = row->picture().cacheKey();
    // White where nothing is drawn.
    QCOMPARE(row->picture().toImage().pixelColor(1, 1), QColor(Qt::white));
    row->repaint();
    view->lstOptions->viewport()->repaint();
    QCOMPARE(row->picture().cacheKey(), drawn);

    // No record keeps what the row showed; another one is drawn anew.
    const auto shown = row->data();
    row->setData(nullptr);
    row->repaint();
    QCOMPARE(row->data(), shown);
    QCOMPARE(row->picture().cacheKey(), drawn);
    row->setData(view->items.at(1));
    row->repaint();
    QVERIFY(row->picture().cacheKey() != drawn);
}

void TestLessonVideoScreens::takeTestRunsTheVideosQuestions()
{
    SignedInApp signedIn(withLessons());
    PLVRMultipleChoiceQuestions &app = signedIn.app();
    LessonTopicVideoModeSelectorView *view = openVideo(signedIn, VIDEO_WITH_QUESTIONS);
    QVERIFY(view);
    ViewNavigator *nav = view->navigator();

    std::shared_ptr<TestParameters> previous;
    QList<QList<int>> orders;
    // Each time a fresh run, in an order of its own.
    for (int attempt = 0; attempt < 8; ++attempt) {
        auto *screen = qobject_cast<LessonTopicVideoModeSelectorView *>(nav->activeView());
        QVERIFY(screen);
        QVERIFY(screen->lstOptions->selectedItems().isEmpty());
        tap(screen->lstOptions, 1);
        QVERIFY(qobject_cast<TestConsoleView *>(nav->activeView()));
        const auto run = app.currentTestParameters();
        QVERIFY(run && run != previous);
        QCOMPARE(run->mode, TestMode::LESSON_VIDEO);
        QCOMPARE(run->user, app.currentUser());
        QCOMPARE(run->testType, app.currentTestType());
        QCOMPARE(sortedIds(run->questionsFullList), LINKED_QUESTIONS);
        QCOMPARE(run->questions, run->questionsFullList);
        QVERIFY(run->questionsFilteredList.isEmpty());
        QCOMPARE(run->questionIndex, 0);
        QCOMPARE(run->timeAllowedInSeconds, 0);
        QList<int> order;
        for (const auto &q : run->questionsFullList)
            order << q->id();
        orders << order;
        previous = run;
        // The console's notice, then back to the video screen.
        if (AlertPopup *notice = app.dialogs().alertPopup(); notice && notice->isOpen())
            QTest::mouseClick(notice->btnOk, Qt::LeftButton);
        nav->popView();
    }
    QVERIFY(std::any_of(orders.begin(), orders.end(), [&](const QList<int> &o) { return o != orders.first(); }));
}

void TestLessonVideoScreens::takeTestWithoutQuestionsStays()
{
    SignedInApp signedIn(withLessons());
    PLVRMultipleChoiceQuestions &app = signedIn.app();
    LessonTopicVideoModeSelectorView *view = openVideo(signedIn, VIDEO_WITHOUT_QUESTIONS);
    QVERIFY(view);
    tap(view->lstOptions, 1);
    QCOMPARE(view->navigator()->activeView(), view);

    AlertPopup *alert = app.dialogs().alertPopup();
    QVERIFY(alert && alert->isOpen());
    QCOMPARE(alert->lblMessage->text(), LessonTopicVideoModeSelectorView::NO_QUESTIONS_MESSAGE);
    QCOMPARE(alert->btnOk->text(), QString("OK"));
    // The empty run is the current one all the same.
    const auto run = app.currentTestParameters();
    QVERIFY(run);
    QCOMPARE(run->mode, TestMode::LESSON_VIDEO);
    QVERIFY(run->questionsFullList.isEmpty());
    QCOMPARE(view->lstOptions->selectedItems().size(), 1);
    QVERIFY(TestSupport::saveScreenshot(app, "lesson-video-no-questions.png"));

    QTest::mouseClick(alert->btnOk, Qt::LeftButton);
    QTRY_VERIFY(view->lstOptions->selectedItems().isEmpty());
    QCOMPARE(view->navigator()->activeView(), view);
}

void TestLessonVideoScreens::backLeavesTheVideoScreen()
{
    SignedInApp signedIn(withLessons());
    LessonTopicVideoModeSelectorView *view = openVideo(signedIn, VIDEO_WITH_QUESTIONS);
    QVERIFY(view);
    ViewNavigator *nav = view->navigator();
    QCOMPARE(nav->length(), 2);
    QTest::mouseClick(view->btnBack, Qt::LeftButton);
    QCOMPARE(nav->length(), 1);
    QVERIFY(!qobject_cast<LessonTopicVideoModeSelectorView *>(nav->activeView()));
}

void TestLessonVideoScreens::helpOpensTheLearnHelp()
{
    SignedInApp signedIn(withLessons());
    LessonTopicVideoModeSelectorView *view = openVideo(signedIn, VIDEO_WITH_QUESTIONS);
    QVERIFY(view);
    ViewNavigator *nav = view->navigator();
    QTest::mouseClick(view->btnHelp, Qt::LeftButton);
    QVERIFY(qobject_cast<LessonTopicSelectorHelpView *>(nav->activeView()));
    nav->popView();
    QVERIFY(qobject_cast<LessonTopicVideoModeSelectorView *>(nav->activeView()));
}

void TestLessonVideoScreens::playerScreenPlaysInLandscapeAwake()
{
    SignedInApp signedIn(withLessons());
    PLVRMultipleChoiceQuestions &app = signedIn.app();
    LessonTopicVideoModeSelectorView *view = openVideo(signedIn, VIDEO_WITH_QUESTIONS);
    QVERIFY(view);
    QVERIFY(download(*lessonVideo(signedIn, VIDEO_WITH_QUESTIONS)));
    ViewNavigator *nav = view->navigator();
    QCOMPARE(LessonTopicVideoPlayerView().title(), QString("Video Player"));

    LessonTopicVideoPlayerView *player = watch(view);
    QVERIFY(player);
    verifyPlaying(signedIn, player);
    QCOMPARE(player->title(), QString("Driving limits and breaks"));
    QCOMPARE(player->leftContent(), QList<QWidget *>{player->btnBack});
    QCOMPARE(player->rightContent(), QList<QWidget *>{player->btnPlayPause});
    QVERIFY(!player->autoFillBackground());
    // Below the action bar, as wide as the window.
    LessonVideoPlayer *lessonPlayer = player->lessonVideoPlayer();
    QCOMPARE(lessonPlayer->width(), app.width());
    QCOMPARE(lessonPlayer->height(), app.height() - app.actionBarHeightFor(player, true));
    QCOMPARE(lessonPlayer->mapTo(&app, QPoint(0, 0)).y(), nav->actionBar()->height());
    // The curtain hides the picture until the video is ready, then goes.
    QVERIFY(player->curtain->isVisible());
    QCOMPARE(player->curtain->width(), player->width());
    QVERIFY(player->curtain->height() >= lessonPlayer->height());
    QTRY_VERIFY2_WITH_TIMEOUT(!player->curtain->isVisible(), playbackState(nav), 30000);
    QCOMPARE(player->curtain->width(), 0);
    QTRY_VERIFY2_WITH_TIMEOUT(lessonPlayer->surfacePlayer()->time() > 0.2, playbackState(nav), 20000);
    QVERIFY(TestSupport::saveScreenshot(app, "lesson-video-player.png"));

    // Play/pause follows the player.
    QVERIFY(lessonPlayer->isVideoPlaying());
    QCOMPARE(player->btnPlayPause->text(), QString("Pause"));
    QTest::mouseClick(player->btnPlayPause, Qt::LeftButton);
    QVERIFY(!lessonPlayer->isVideoPlaying());
    QCOMPARE(player->btnPlayPause->text(), QString("Play"));
    QTest::mouseClick(player->btnPlayPause, Qt::LeftButton);
    QVERIFY(lessonPlayer->isVideoPlaying());
    QCOMPARE(player->btnPlayPause->text(), QString("Pause"));

    // Back during playback: the video screen afresh, portrait, free to sleep.
    QPointer<LessonVideoPlayer> released = lessonPlayer;
    QTest::mouseClick(player->btnBack, Qt::LeftButton);
    auto *again = qobject_cast<LessonTopicVideoModeSelectorView *>(nav->activeView());
    QVERIFY(again);
    QVERIFY(again->lstOptions->selectedItems().isEmpty());
    verifyReleased(signedIn);
    QVERIFY(app.navigator()->tabBar()->isVisible());
    QTRY_VERIFY(!released);
    QVERIFY(!app.dialogs().alertPopup());
}

void TestLessonVideoScreens::pauseBeforeTheStreamIsLost()
{
    SignedInApp signedIn(withLessons());
    LessonTopicVideoModeSelectorView *view = openVideo(signedIn, VIDEO_WITH_QUESTIONS);
    QVERIFY(view);
    QVERIFY(download(*lessonVideo(signedIn, VIDEO_WITH_QUESTIONS)));
    LessonTopicVideoPlayerView *player = watch(view);
    QVERIFY(player);
    QTest::mouseClick(player->btnPlayPause, Qt::LeftButton);
    QTRY_VERIFY2_WITH_TIMEOUT(!player->curtain->isVisible(), playbackState(player->navigator()), 30000);
    QTRY_VERIFY2_WITH_TIMEOUT(player->lessonVideoPlayer()->surfacePlayer()->time() > 0.2,
                              playbackState(player->navigator()), 20000);
    QVERIFY(player->lessonVideoPlayer()->isVideoPlaying());
}

void TestLessonVideoScreens::playedToTheEndShowsThePostPlaybackScreen()
{
    SignedInApp signedIn(withLessons());
    PLVRMultipleChoiceQuestions &app = signedIn.app();
    LessonTopicVideoModeSelectorView *view = openVideo(signedIn, VIDEO_WITH_QUESTIONS);
    QVERIFY(view);
    const LessonVideoPtr video = lessonVideo(signedIn, VIDEO_WITH_QUESTIONS);
    QVERIFY(download(*video));
    ViewNavigator *nav = view->navigator();
    QElapsedTimer opening;
    opening.start();
    QVERIFY(watch(view));
    const qint64 openedInMs = opening.elapsed();
    QCOMPARE(nav->length(), 3);

    QTRY_VERIFY2_WITH_TIMEOUT(qobject_cast<LessonTopicVideoPostPlaybackOptionsView *>(nav->activeView()),
                              playbackState(nav) + ", opened in " + QByteArray::number(openedInMs) + " ms", 60000);
    View *after = nav->activeView();
    QCOMPARE(nav->length(), 3);
    QCOMPARE(after->title(), QString("LessonTopicVideoPostPlaybackOptionsView"));
    QVERIFY(after->data().value<LessonVideoPtr>());
    QCOMPARE(after->data().value<LessonVideoPtr>()->id(), video->id());
    QVERIFY(after->leftContent().isEmpty() && after->rightContent().isEmpty());
    QVERIFY(app.navigator()->tabBar()->isVisible());
    verifyReleased(signedIn);
    QVERIFY(!app.dialogs().alertPopup());
    QVERIFY(TestSupport::saveScreenshot(app, "lesson-video-post-playback.png"));
    // The player screen is no longer in the stack.
    nav->popView();
    QVERIFY(qobject_cast<LessonTopicVideoModeSelectorView *>(nav->activeView()));
}

void TestLessonVideoScreens::leavingTheTabReleasesThePlayer()
{
    SignedInApp signedIn(withLessons());
    PLVRMultipleChoiceQuestions &app = signedIn.app();
    LessonTopicVideoModeSelectorView *view = openVideo(signedIn, VIDEO_WITH_QUESTIONS);
    QVERIFY(view);
    QVERIFY(download(*lessonVideo(signedIn, VIDEO_WITH_QUESTIONS)));
    ViewNavigator *learn = view->navigator();
    LessonTopicVideoPlayerView *player = watch(view);
    QVERIFY(player);
    verifyPlaying(signedIn, player);
    QPointer<LessonVideoPlayer> lessonPlayer = player->lessonVideoPlayer();

    app.navigator()->setSelectedIndex(0);
    verifyReleased(signedIn);
    QVERIFY(!player->lessonVideoPlayer());
    QTRY_VERIFY(!lessonPlayer);
    // It went from its stack: the Learn tab shows the video screen again.
    QTRY_COMPARE(learn->length(), 2);
    app.navigator()->setSelectedIndex(1);
    QVERIFY(qobject_cast<LessonTopicVideoModeSelectorView *>(learn->activeView()));
    verifyReleased(signedIn);
}

QTEST_MAIN(TestLessonVideoScreens)
#include "tst_lessonvideoscreens.moc"
