#include "LessonVideo.h"
#include "LessonVideoMode.h"
#include "PLVRMultipleChoiceQuestions.h"
#include "Question.h"
#include "Screenshot.h"
#include "SignedInApp.h"
#include "TestParameters.h"
#include "TestType.h"
#include "User.h"
#include "platform/TabbedViewNavigator.h"
#include "popups/Dialogs.h"
#include "views/private_zone/common/TestConsoleView.h"
#include "views/private_zone/topic_tests/PracticeList.h"
#include "views/private_zone/topic_videos/LessonTopicVideoModeSelectorRow.h"
#include "views/private_zone/topic_videos/LessonTopicVideoModeSelectorView.h"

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

QTEST_MAIN(TestLessonVideoScreens)
#include "tst_lessonvideoscreens.moc"
