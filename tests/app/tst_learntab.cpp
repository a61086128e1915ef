#include "AppUtils.h"
#include "DAL.h"
#include "LessonTopic.h"
#include "LessonVideo.h"
#include "ObjectContext.h"
#include "PLVRMultipleChoiceQuestions.h"
#include "Screenshot.h"
#include "SignedInApp.h"
#include "StandInService.h"
#include "TestCertificates.h"
#include "VideoDownloadQueue.h"
#include "components/HorizontalStackedBarChart.h"
#include "components/VerticalStackedBarChart.h"
#include "platform/AppendingFileWriter.h"
#include "platform/TabbedViewNavigator.h"
#include "popups/Dialogs.h"
#include "views/shared/RowList.h"
#include "views/private_zone/topic_videos/LessonTopicSelectorHelpView.h"
#include "views/private_zone/topic_videos/LessonTopicSelectorRow.h"
#include "views/private_zone/topic_videos/LessonTopicSelectorSettingsHelpView.h"
#include "views/private_zone/topic_videos/LessonTopicSelectorSettingsView.h"
#include "views/private_zone/topic_videos/LessonTopicSelectorView.h"
#include "views/private_zone/topic_videos/LessonTopicVideoSelectorHelpView.h"
#include "views/private_zone/topic_videos/LessonTopicVideoSelectorRow.h"
#include "views/private_zone/topic_videos/LessonTopicVideoSelectorView.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

using IdList = QList<int>;
using App = PLVRMultipleChoiceQuestions;

namespace {

constexpr int LEARN_TAB = 1;
const IdList BRAKING_VIDEOS{501, 502, 503};
const IdList LOADS_VIDEOS{601, 602};
constexpr qint64 VIDEO_SIZE = 256 * 1024;

// Braking has three videos and Loads two, with thumbnails the install folder ships; the
// learner's rows say which of them were viewed. Nothing of the app writes these rows.
QString lessonSql(const IdList &viewed)
{
    QString sql = QStringLiteral(
        "INSERT INTO lessonTopics (id, topicId, numberOfLessonVideosInTopic) VALUES (10, 1, 3), (20, 2, 2);"
        "INSERT INTO lessonVideos (id, topicId, sequenceNumber, title, videoUrl, thumbnailSmallUrl,"
        " thumbnailLargeUrl, duration) VALUES"
        " (503, 1, 3, 'Brake fade', 'v503.mp4', 'lesson-2-3-small.png', 'lesson-2-3-large.png', 62),"
        " (501, 1, 1, 'Air brakes explained', 'v501.mp4', 'lesson-2-1-small.png', 'lesson-2-1-large.png', 95),"
        " (502, 1, 2, 'Stopping on a wet road', 'v502.mp4', 'lesson-2-2-small.png', 'lesson-2-2-large.png', 130),"
        " (601, 2, 1, 'Securing a load', 'v601.mp4', 'lesson-5-1-small.png', 'lesson-5-1-large.png', 75),"
        " (602, 2, 2, 'Axle weights', 'v602.mp4', 'lesson-5-2-small.png', 'lesson-5-2-large.png', 48);");
    for (const auto &[topicId, videos] : {std::pair{1, BRAKING_VIDEOS}, std::pair{2, LOADS_VIDEOS}}) {
        int seen = 0;
        for (int id : videos) {
            const bool wasViewed = viewed.contains(id);
            seen += wasViewed;
            sql += QStringLiteral("INSERT INTO userLessonVideos (userId, lessonVideoId, whenViewed) VALUES (%1, %2, %3);")
                       .arg(SignedInApp::USER_ID)
                       .arg(id)
                       .arg(wasViewed ? 1700000000 : 0);
        }
        sql += QStringLiteral("INSERT INTO userLessonTopics (userId, topicId, numberOfLessonVideosSeen,"
                              " numberOfLessonVideosNeverSeen) VALUES (%1, %2, %3, %4);")
                   .arg(SignedInApp::USER_ID)
                   .arg(topicId)
                   .arg(seen)
                   .arg(videos.size() - seen);
    }
    return sql;
}

SignedInApp::Options learnerOptions(const IdList &viewed)
{
    SignedInApp::Options options;
    options.extraSql = lessonSql(viewed);
    options.showPrivateTabs = false;
    return options;
}

// The learner of these views, with lesson videos switched on and the Learn tab shown.
class Learner : public SignedInApp
{
public:
    explicit Learner(const IdList &viewed = {})
        : SignedInApp(learnerOptions(viewed))
    {
        // The user's stored totals, as the totals refresh leaves them.
        const int seen = int(viewed.size());
        ctx().dal->executeUnnamed(QStringLiteral("UPDATE users SET numberOfLessonVideosInAllTopics = 5,"
                                                 " numberOfLessonVideosSeen = %1, numberOfLessonVideosNeverSeen = %2"
                                                 " WHERE id = %3")
                                      .arg(seen)
                                      .arg(5 - seen)
                                      .arg(USER_ID));
        reloadUser();
        app().showLessonVideos = true;
        app().showPrivateTabs();
        app().navigator()->setSelectedIndex(LEARN_TAB);
    }

    View *activeView() { return app().navigator()->selectedNavigator()->activeView(); }
    ViewNavigator *tab() { return app().navigator()->selectedNavigator(); }
    LessonTopicSelectorView *topics() { return qobject_cast<LessonTopicSelectorView *>(tab()->firstView()); }
    LessonTopicVideoSelectorView *videos() { return qobject_cast<LessonTopicVideoSelectorView *>(activeView()); }
};

LessonVideoPtr videoRecord(int id)
{
    return LessonVideo::readFromDataRow({{"id", id}, {"videoUrl", QStringLiteral("v%1.mp4").arg(id)}});
}

QString downloadedFile(int id)
{
    return AppUtils::getDownloadedVideoFilePath(*videoRecord(id));
}

void putFile(int id, const QByteArray &bytes = "a video")
{
    QFile f(downloadedFile(id));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

void tap(QListWidget *list, int row)
{
    QListWidgetItem *item = list->item(row);
    QVERIFY(item);
    list->scrollToItem(item);
    // The left end of the row: its seen bar and thumbnail, away from the status icon.
    const QRect rect = list->visualItemRect(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(rect.left() + rect.width() / 4, rect.center().y()));
}

template<typename Row>
Row *rowAt(QListWidget *list, int row)
{
    return qobject_cast<Row *>(list->itemWidget(list->item(row)));
}

LessonTopicVideoSelectorRow *videoRow(LessonTopicVideoSelectorView *view, int id)
{
    for (int i = 0; i < view->lstVideos->count(); ++i)
        if (auto *row = rowAt<LessonTopicVideoSelectorRow>(view->lstVideos, i); row && row->data()->id() == id)
            return row;
    return nullptr;
}

IdList ids(const QList<LessonVideoPtr> &videos)
{
    IdList out;
    for (const auto &v : videos)
        out << v->id();
    return out;
}

// Opens the topic of that name from the Learn tab's first screen.
LessonTopicVideoSelectorView *openTopic(Learner &learner, const QString &name)
{
    LessonTopicSelectorView *first = learner.topics();
    for (int i = 0; first && i < first->topics.size(); ++i)
        if (first->topics.at(i)->name() == name) {
            tap(first->lstTopics, i);
            return learner.videos();
        }
    return nullptr;
}

bool answerConfirm(PLVRMultipleChoiceQuestions &app, const QString &message, bool yes)
{
    ConfirmPopup *confirm = app.dialogs().confirmPopup();
    if (!confirm || !confirm->isOpen() || confirm->lblMessage->text() != message)
        return false;
    QTest::mouseClick(yes ? confirm->btnYes : confirm->btnNo, Qt::LeftButton);
    return true;
}

QString iconName(LessonTopicVideoSelectorRow *row)
{
    return row->lblDownloadStatus->accessibleName();
}

// The real writer, pointed at a disk that is always full.
class FullDiskWriter : public AppendingFileWriter
{
public:
    using AppendingFileWriter::AppendingFileWriter;
    void open(const QString &) override { AppendingFileWriter::open(QStringLiteral("/dev/full")); }
};

} // namespace

class TestLearnTab : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void listsOfALearner_data();
    void listsOfALearner();
    void offlineFilter();
    void emptyTopicReturnsToTheFirstScreen();
    void noRowIsChosenBeforeATap();
    void downloadCancelAndDeleteFromARow();
    void bulkDownloadAndDelete();
    void rebuiltListShowsTheQueuesRecords();
    void downloadErrors_data();
    void downloadErrors();
    void helpScreens();
    void screenshots();

private:
    // A stand-in video service holding every lesson video, the learner's account and the app
    // pointed at it.
    std::unique_ptr<StandInService> serve(Learner &learner);

    std::unique_ptr<TestCertificates> certificates;
    QTemporaryDir files;
    QString videoFile;
    QByteArray videoBytes;
};

void TestLearnTab::initTestCase()
{
    certificates = std::make_unique<TestCertificates>();
    WebRequest::addTrustedCertificates({QSslCertificate(certificates->certificatePem())});
    videoBytes = QByteArray(VIDEO_SIZE, 'v');
    videoFile = files.filePath("clip.mp4");
    QFile f(videoFile);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(videoBytes);
}

std::unique_ptr<StandInService> TestLearnTab::serve(Learner &learner)
{
    auto service = std::make_unique<StandInService>();
    service->addAccount({SignedInApp::USERNAME, SignedInApp::PASSWORD, 9001, "Sam", "Learner", 22});
    for (int id : BRAKING_VIDEOS + LOADS_VIDEOS)
        service->addVideoFile(id, videoFile);
    if (service->listen(QSslCertificate(certificates->certificatePem()), QSslKey(certificates->keyPem(), QSsl::Rsa)) == 0)
        return nullptr;
    learner.app().VIDEO_SERVICE_BASE_URL = service->videoBaseUrl();
    return service;
}

void TestLearnTab::listsOfALearner_data()
{
    QTest::addColumn<IdList>("viewed");
    QTest::addColumn<QStringList>("summary"); // seen count and text, not-yet-seen count and text
    QTest::addColumn<QStringList>("topicCounts");

    QTest::newRow("new learner") << IdList{} << QStringList{"0", "videos seen", "5", "videos not yet seen"}
                                 << QStringList{"0 seen out of 3 videos", "0 seen out of 2 videos"};
    QTest::newRow("one video seen") << IdList{501} << QStringList{"1", "video seen", "4", "videos not yet seen"}
                                    << QStringList{"1 seen out of 3 videos", "0 seen out of 2 videos"};
    QTest::newRow("one video left") << IdList{501, 502, 503, 601}
                                    << QStringList{"4", "videos seen", "1", "video not yet seen"}
                                    << QStringList{"3 seen out of 3 videos", "1 seen out of 2 videos"};
}

void TestLearnTab::listsOfALearner()
{
    QFETCH(IdList, viewed);
    QFETCH(QStringList, summary);
    QFETCH(QStringList, topicCounts);

    Learner learner(viewed);
    LessonTopicSelectorView *view = learner.topics();
    QVERIFY(view);
    QCOMPARE(learner.activeView(), view);
    QCOMPARE(learner.tab()->label(), QString("Learn"));
    QCOMPARE(view->title(), QString("Learn"));
    QVERIFY(!learner.app().refreshLearnTabOnNextView);

    QCOMPARE((QStringList{view->lblTopicsPassed->text(), view->lblTopicsPassedText->text(),
                          view->lblTopicsNotPassed->text(), view->lblTopicsNotPassedText->text()}),
             summary);
    const int seen = int(viewed.size());
    QCOMPARE(view->bcTopicTests->barChartElements(),
             (BarChartElementList{BarChartElement(seen, "Passed", App::BAR_CHART_COLOR_GREEN),
                                  BarChartElement(5 - seen, "Not passed", App::BAR_CHART_COLOR_NEUTRAL)}));
    QVERIFY(view->bcTopicTests->showBorder());
    QVERIFY(!view->bcTopicTestsPassed->showBorder());
    QCOMPARE(view->bcTopicTestsPassed->barChartElements(),
             (BarChartElementList{BarChartElement(1, "Passed", App::BAR_CHART_COLOR_GREEN)}));
    QVERIFY(!view->bcTopicTestsNotPassed->showBorder());
    QCOMPARE(view->bcTopicTestsNotPassed->barChartElements(),
             (BarChartElementList{BarChartElement(1, "Not passed", App::BAR_CHART_COLOR_NEUTRAL)}));
    QVERIFY(!view->grpTopics_FilterWarning->isVisible());
    QVERIFY(!view->grpTopics_None->isVisible());
    QVERIFY(view->lstTopics->isVisible());

    const QStringList names{"Braking", "Loads"};
    QCOMPARE(view->lstTopics->count(), names.size());
    for (int i = 0; i < names.size(); ++i) {
        auto *row = rowAt<LessonTopicSelectorRow>(view->lstTopics, i);
        QVERIFY(row);
        QCOMPARE(row->lblName->text(), names[i]);
        QCOMPARE(row->lblQuestionCount->text(), topicCounts[i]);
        QCOMPARE(row->lnTop->isVisibleTo(row), i == 0);
        const int topicSeen = topicCounts[i].section(' ', 0, 0).toInt();
        const int inTopic = topicCounts[i].section(' ', 4, 4).toInt();
        QCOMPARE(row->bcTopicScore->barChartElements(),
                 (BarChartElementList{BarChartElement(topicSeen, "Correct", App::BAR_CHART_COLOR_GREEN),
                                      BarChartElement(inTopic - topicSeen, "Never seen", App::BAR_CHART_COLOR_NEUTRAL)}));
        QVERIFY(!row->imgItemRight->pixmap().isNull());
    }

    // Braking's videos, in sequence order, with their seen bars, lengths and thumbnails.
    LessonTopicVideoSelectorView *videos = openTopic(learner, "Braking");
    QVERIFY(videos);
    QCOMPARE(videos->title(), QString("Braking"));
    QCOMPARE(learner.app().currentLessonTopic()->topicId(), 1);
    QCOMPARE(ids(videos->lessonVideos), BRAKING_VIDEOS);
    const QStringList titles{"Air brakes explained", "Stopping on a wet road", "Brake fade"};
    const QStringList lengths{"1:35", "2:10", "1:02"};
    for (int i = 0; i < 3; ++i) {
        auto *row = rowAt<LessonTopicVideoSelectorRow>(videos->lstVideos, i);
        QVERIFY(row);
        QCOMPARE(row->lblName->text(), titles[i]);
        QCOMPARE(row->lblDuration->text(), lengths[i]);
        QVERIFY(!row->imgThumbnail->pixmap().isNull());
        const bool wasViewed = viewed.contains(BRAKING_VIDEOS[i]);
        QCOMPARE(row->bcScore->barChartElements(),
                 (BarChartElementList{wasViewed ? BarChartElement(1, "Passed", App::BAR_CHART_COLOR_GREEN)
                                                : BarChartElement(1, "Not yet seen", App::BAR_CHART_COLOR_NEUTRAL)}));
        QCOMPARE(row->data()->downloadStatus(), QString("Not downloaded"));
        QCOMPARE(iconName(row), QString("Download video"));
        QVERIFY(!row->bcDownloadProgress->isVisibleTo(row));
        QVERIFY(!row->hgDownloaded->isVisibleTo(row));
    }
    QVERIFY(videos->btnDownloadAll->isVisible());
    QVERIFY(!videos->btnDeleteAll->isVisible());
    QVERIFY(videos->getSmallThumbnail(*videos->lessonVideos.first()).endsWith("assets/videos/lessons/lesson-2-1-small.png"));

    // Back on the first screen nothing is selected, and the same topic opens again.
    QTest::mouseClick(videos->btnBack, Qt::LeftButton);
    QCOMPARE(learner.activeView(), view);
    QVERIFY(view->lstTopics->selectedItems().isEmpty());
    QVERIFY(openTopic(learner, "Braking"));
    QCOMPARE(learner.tab()->length(), 2);
}

void TestLearnTab::offlineFilter()
{
    Learner learner({501});
    PLVRMultipleChoiceQuestions &app = learner.app();
    LessonTopicSelectorView *view = learner.topics();
    QVERIFY(view);
    putFile(601);

    QTest::mouseClick(view->btnSettings, Qt::LeftButton);
    auto *settings = qobject_cast<LessonTopicSelectorSettingsView *>(learner.activeView());
    QVERIFY(settings);
    QCOMPARE(settings->title(), QString("Settings"));
    QVERIFY(!settings->chkOnlyShowOfflineVideos->isChecked());
    QTest::mouseClick(settings->chkOnlyShowOfflineVideos, Qt::LeftButton);
    QVERIFY(settings->chkOnlyShowOfflineVideos->isChecked());
    QVERIFY(app.onlyShowOfflineLessonVideos);
    QVERIFY(app.refreshLearnTabOnNextView);
    QTest::mouseClick(settings->btnBack, Qt::LeftButton);

    // Only Loads has a downloaded video; its counts stay the stored ones. The summary is unfiltered.
    QCOMPARE(learner.activeView(), view);
    QVERIFY(!app.refreshLearnTabOnNextView);
    QVERIFY(view->grpTopics_FilterWarning->isVisible());
    QVERIFY(!view->grpTopics_None->isVisible());
    QCOMPARE(view->lstTopics->count(), 1);
    auto *loads = rowAt<LessonTopicSelectorRow>(view->lstTopics, 0);
    QCOMPARE(loads->lblName->text(), QString("Loads"));
    QCOMPARE(loads->lblQuestionCount->text(), QString("0 seen out of 2 videos"));
    QVERIFY(!loads->lnTop->isVisibleTo(loads)); // its place in the whole list
    QCOMPARE(view->lblTopicsPassed->text(), QString("1"));

    // Leaving and coming back without a change reloads nothing.
    app.navigator()->setSelectedIndex(0);
    app.navigator()->setSelectedIndex(LEARN_TAB);
    QCOMPARE(rowAt<LessonTopicSelectorRow>(view->lstTopics, 0), loads);

    // The notice leads to the settings, whose box is ticked.
    QTest::mouseClick(view->grpTopics_FilterWarning, Qt::LeftButton);
    settings = qobject_cast<LessonTopicSelectorSettingsView *>(learner.activeView());
    QVERIFY(settings);
    QVERIFY(settings->chkOnlyShowOfflineVideos->isChecked());
    QTest::mouseClick(settings->btnBack, Qt::LeftButton);

    // The topic shows only its downloaded video, and neither bulk button.
    LessonTopicVideoSelectorView *videos = openTopic(learner, "Loads");
    QVERIFY(videos);
    QCOMPARE(ids(videos->lessonVideos), IdList{601});
    auto *row = videoRow(videos, 601);
    QCOMPARE(iconName(row), QString("Delete downloaded video"));
    QVERIFY(row->hgDownloaded->isVisibleTo(row));
    QVERIFY(!videos->btnDownloadAll->isVisible());
    QVERIFY(!videos->btnDeleteAll->isVisible());
    QCOMPARE(videos->rightContent(), (QList<QWidget *>{videos->btnHelp}));

    // Deleting the topic's last downloaded video returns to the first screen, which no longer lists it.
    QTest::mouseClick(row->lblDownloadStatus, Qt::LeftButton);
    QVERIFY(answerConfirm(app, LessonTopicVideoSelectorView::DELETE_ONE_MESSAGE, true));
    QTRY_COMPARE(learner.activeView(), view);
    QVERIFY(!QFile::exists(downloadedFile(601)));
    QVERIFY(view->grpTopics_FilterWarning->isVisible());
    QVERIFY(view->grpTopics_None->isVisible());
    QVERIFY(!view->lstTopics->isVisible());
    QVERIFY(!app.refreshLearnTabOnNextView);

    // The setting outlives a restart.
    learner.restartApp();
    QVERIFY(learner.app().onlyShowOfflineLessonVideos);
}

void TestLearnTab::emptyTopicReturnsToTheFirstScreen()
{
    Learner learner;
    PLVRMultipleChoiceQuestions &app = learner.app();
    putFile(502);
    app.onlyShowOfflineLessonVideos = true;
    app.refreshLearnTabOnNextView = true;
    app.navigator()->setSelectedIndex(0);
    app.navigator()->setSelectedIndex(LEARN_TAB);
    LessonTopicSelectorView *view = learner.topics();
    QCOMPARE(view->lstTopics->count(), 1);

    // The file went while the list was shown: the topic has nothing to show any more.
    QVERIFY(QFile::remove(downloadedFile(502)));
    tap(view->lstTopics, 0);
    QTRY_COMPARE(learner.activeView(), view);
    QCOMPARE(learner.tab()->length(), 1);
    QVERIFY(view->grpTopics_None->isVisible());
    QVERIFY(!app.dialogs().alertPopup() || !app.dialogs().alertPopup()->isOpen());
}

void TestLearnTab::noRowIsChosenBeforeATap()
{
    Learner learner;
    QVERIFY(learner.topics());
    learner.focusChoosesNothing(learner.topics()->lstTopics);
    LessonTopicVideoSelectorView *videos = openTopic(learner, "Braking");
    QVERIFY(videos);
    learner.focusChoosesNothing(videos->lstVideos);
}

void TestLearnTab::downloadCancelAndDeleteFromARow()
{
    Learner learner;
    PLVRMultipleChoiceQuestions &app = learner.app();
    auto service = serve(learner);
    QVERIFY(service);
    LessonTopicVideoSelectorView *view = openTopic(learner, "Braking");
    QVERIFY(view);
    VideoDownloadQueue &queue = app.downloadQueue();

    // Download: the row follows its record to the end, and the bulk buttons change over once
    // the last missing file is there.
    putFile(502);
    putFile(503);
    view->refreshDownloadButtons();
    auto *first = videoRow(view, 501);
    QTest::mouseClick(first->lblDownloadStatus, Qt::LeftButton);
    QVERIFY(first->data()->isFileDownloading || first->data()->isFileQueuedForDownload);
    QCOMPARE(iconName(first), QString("Cancel download"));
    QVERIFY(first->bcDownloadProgress->isVisibleTo(first));
    QTRY_COMPARE_WITH_TIMEOUT(first->data()->downloadStatus(), QString("Downloaded"), 20000);
    QCOMPARE(iconName(first), QString("Delete downloaded video"));
    QVERIFY(!first->bcDownloadProgress->isVisibleTo(first));
    QVERIFY(first->hgDownloaded->isVisibleTo(first));
    QCOMPARE(QFileInfo(downloadedFile(501)).size(), VIDEO_SIZE);
    QVERIFY(view->btnDeleteAll->isVisible());
    QVERIFY(!view->btnDownloadAll->isVisible());
    // The icon's tap opened nothing, and left the next tap on the row free.
    QCOMPARE(learner.activeView(), view);
    QTRY_VERIFY(!view->listItemDownloadStatusClicked);

    // Cancel a running download and a waiting one.
    QVERIFY(QFile::remove(downloadedFile(502)));
    QVERIFY(QFile::remove(downloadedFile(503)));
    view->refreshDownloadButtons();
    service->setVideoCutShort(VIDEO_SIZE / 2, StandInService::CutShort::Stall);
    auto *second = videoRow(view, 502);
    auto *third = videoRow(view, 503);
    QTest::mouseClick(second->lblDownloadStatus, Qt::LeftButton);
    QTest::mouseClick(third->lblDownloadStatus, Qt::LeftButton);
    QCOMPARE(third->data()->downloadStatus(), QString("Queued"));
    QCOMPARE(third->bcDownloadProgress->barChartElements(),
             (BarChartElementList{BarChartElement(0, "Downloaded", App::BAR_CHART_COLOR_GREEN),
                                  BarChartElement(100, "Remaining", App::BAR_CHART_COLOR_NEUTRAL)}));
    QTRY_VERIFY_WITH_TIMEOUT(second->data()->downloadPercentage() >= 49, 20000);
    QVERIFY(second->data()->downloadStatus().startsWith("Downloading... "));
    QCOMPARE(second->bcDownloadProgress->barChartElements().first().value, second->data()->downloadPercentage());

    QTest::mouseClick(third->lblDownloadStatus, Qt::LeftButton);
    QCOMPARE(third->data()->downloadStatus(), QString("Not downloaded"));
    QCOMPARE(iconName(third), QString("Download video"));
    QVERIFY(!third->bcDownloadProgress->isVisibleTo(third));
    QCOMPARE(ids(queue.queuedVideos()), IdList{502});

    service->setVideoCutShort(-1);
    QTest::mouseClick(second->lblDownloadStatus, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!queue.isDownloading(), 20000);
    QCOMPARE(second->data()->downloadStatus(), QString("Not downloaded"));
    QCOMPARE(iconName(second), QString("Download video"));
    QVERIFY(!QFile::exists(downloadedFile(502)));
    QVERIFY(view->btnDownloadAll->isVisible());

    // Delete: declining keeps the file; agreeing deletes it.
    QTest::mouseClick(first->lblDownloadStatus, Qt::LeftButton);
    QVERIFY(answerConfirm(app, LessonTopicVideoSelectorView::DELETE_ONE_MESSAGE, false));
    QTest::qWait(50);
    QVERIFY(QFile::exists(downloadedFile(501)));
    QCOMPARE(iconName(first), QString("Delete downloaded video"));
    QTest::mouseClick(first->lblDownloadStatus, Qt::LeftButton);
    QVERIFY(answerConfirm(app, LessonTopicVideoSelectorView::DELETE_ONE_MESSAGE, true));
    QTRY_VERIFY(!QFile::exists(downloadedFile(501)));
    QCOMPARE(first->data()->downloadStatus(), QString("Not downloaded"));
    QCOMPARE(iconName(first), QString("Download video"));
    QVERIFY(!first->hgDownloaded->isVisibleTo(first));
    QCOMPARE(learner.activeView(), view);
}

void TestLearnTab::bulkDownloadAndDelete()
{
    Learner learner;
    PLVRMultipleChoiceQuestions &app = learner.app();
    auto service = serve(learner);
    QVERIFY(service);
    putFile(502, "kept as it is");
    putFile(601);
    LessonTopicVideoSelectorView *view = openTopic(learner, "Braking");
    QVERIFY(view);
    VideoDownloadQueue &queue = app.downloadQueue();
    QVERIFY(view->btnDownloadAll->isVisible());
    QVERIFY(!view->btnDeleteAll->isVisible());
    QCOMPARE(view->rightContent(), (QList<QWidget *>{view->btnDownloadAll, view->btnHelp}));

    // Declined, nothing is queued.
    QTest::mouseClick(view->btnDownloadAll, Qt::LeftButton);
    QVERIFY(answerConfirm(app, LessonTopicVideoSelectorView::DOWNLOAD_ALL_MESSAGE, false));
    QTest::qWait(50);
    QCOMPARE(queue.numberOfVideosToDownload(), 0.0);

    // Only the missing videos, in sequence order; the file there is neither deleted nor fetched.
    service->setVideoCutShort(VIDEO_SIZE / 4, StandInService::CutShort::Stall);
    QTest::mouseClick(view->btnDownloadAll, Qt::LeftButton);
    QVERIFY(answerConfirm(app, LessonTopicVideoSelectorView::DOWNLOAD_ALL_MESSAGE, true));
    QTRY_COMPARE(ids(queue.queuedVideos()), (IdList{501, 503}));
    QCOMPARE(iconName(videoRow(view, 503)), QString("Cancel download"));
    QVERIFY(videoRow(view, 503)->bcDownloadProgress->isVisibleTo(videoRow(view, 503)));
    QCOMPARE(iconName(videoRow(view, 502)), QString("Delete downloaded video"));
    QVERIFY(view->btnDownloadAll->isVisible()); // queuing alone changes no button
    service->setVideoCutShort(-1);
    queue.removeVideoFromQueue(videoRow(view, 501)->data()); // the stalled one gives way
    QTRY_COMPARE_WITH_TIMEOUT(videoRow(view, 503)->data()->downloadStatus(), QString("Downloaded"), 20000);
    QVERIFY(!queue.isDownloading());
    QTest::mouseClick(videoRow(view, 501)->lblDownloadStatus, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(videoRow(view, 501)->data()->downloadStatus(), QString("Downloaded"), 20000);
    QCOMPARE(QFile(downloadedFile(502)).size(), qint64(qstrlen("kept as it is")));
    QVERIFY(view->btnDeleteAll->isVisible());
    QVERIFY(!view->btnDownloadAll->isVisible());
    QCOMPARE(view->rightContent(), (QList<QWidget *>{view->btnDeleteAll, view->btnHelp}));

    // Delete all: declined, then agreed; only this topic's files go.
    QTest::mouseClick(view->btnDeleteAll, Qt::LeftButton);
    QVERIFY(answerConfirm(app, LessonTopicVideoSelectorView::DELETE_ALL_MESSAGE, false));
    QTest::qWait(50);
    QVERIFY(QFile::exists(downloadedFile(501)));
    QTest::mouseClick(view->btnDeleteAll, Qt::LeftButton);
    QVERIFY(answerConfirm(app, LessonTopicVideoSelectorView::DELETE_ALL_MESSAGE, true));
    QTRY_VERIFY(!QFile::exists(downloadedFile(501)));
    for (int id : BRAKING_VIDEOS) {
        QVERIFY(!QFile::exists(downloadedFile(id)));
        QCOMPARE(iconName(videoRow(view, id)), QString("Download video"));
    }
    QVERIFY(QFile::exists(downloadedFile(601)));
    QVERIFY(view->btnDownloadAll->isVisible());
    QVERIFY(!view->btnDeleteAll->isVisible());
}

void TestLearnTab::rebuiltListShowsTheQueuesRecords()
{
    Learner learner;
    PLVRMultipleChoiceQuestions &app = learner.app();
    auto service = serve(learner);
    QVERIFY(service);
    service->setVideoCutShort(VIDEO_SIZE / 2, StandInService::CutShort::Stall);
    LessonTopicVideoSelectorView *view = openTopic(learner, "Braking");
    QVERIFY(view);
    VideoDownloadQueue &queue = app.downloadQueue();
    QTest::mouseClick(videoRow(view, 501)->lblDownloadStatus, Qt::LeftButton);
    QTest::mouseClick(videoRow(view, 502)->lblDownloadStatus, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(queue.currentVideoPercentDownloaded() >= 49, 20000);

    // Away and back: the new list is made afresh, with the queue's records of its videos.
    QTest::mouseClick(view->btnBack, Qt::LeftButton);
    view = openTopic(learner, "Braking");
    QVERIFY(view);
    QCOMPARE(view->lessonVideos.at(0), queue.queuedVideos().at(0));
    QCOMPARE(view->lessonVideos.at(1), queue.queuedVideos().at(1));
    QVERIFY(view->lessonVideos.at(0)->downloadStatus().startsWith("Downloading... "));
    QCOMPARE(iconName(videoRow(view, 501)), QString("Cancel download"));
    QCOMPARE(iconName(videoRow(view, 502)), QString("Cancel download"));
    QVERIFY(videoRow(view, 502)->bcDownloadProgress->isVisibleTo(videoRow(view, 502)));

    // Download all adds only the third video; the running one goes on.
    QTest::mouseClick(view->btnDownloadAll, Qt::LeftButton);
    QVERIFY(answerConfirm(app, LessonTopicVideoSelectorView::DOWNLOAD_ALL_MESSAGE, true));
    QTRY_COMPARE(ids(queue.queuedVideos()), BRAKING_VIDEOS);
    QVERIFY(queue.isDownloading());
    queue.removeAllVideosFromQueue();
}

void TestLearnTab::downloadErrors_data()
{
    QTest::addColumn<bool>("fileError");
    QTest::addColumn<bool>("covered"); // another screen over the list when it fails
    QTest::newRow("network") << false << false;
    QTest::newRow("file") << true << false;
    QTest::newRow("network, list covered") << false << true;
}

void TestLearnTab::downloadErrors()
{
    QFETCH(bool, fileError);
    QFETCH(bool, covered);

    Learner learner;
    PLVRMultipleChoiceQuestions &app = learner.app();
    auto service = serve(learner);
    QVERIFY(service);
    VideoDownloadQueue &queue = app.downloadQueue();
    if (fileError)
        queue.setWriterFactory([](QObject *parent) { return new FullDiskWriter(parent); });
    else
        service->setNextReply(VideoDownloadQueue::ENDPOINT, 503, "Busy");
    if (covered) {
        queue.setTransferTimeout(800);
        service->setVideoCutShort(VIDEO_SIZE / 2, StandInService::CutShort::Stall);
    }
    LessonTopicVideoSelectorView *view = openTopic(learner, "Braking");
    QVERIFY(view);
    LessonVideoPtr video = videoRow(view, 501)->data();
    QTest::mouseClick(videoRow(view, 501)->lblDownloadStatus, Qt::LeftButton);
    if (covered)
        QTest::mouseClick(view->btnHelp, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!queue.isDownloading(), 20000);
    QCOMPARE(video->downloadStatus(), QString("Not downloaded"));

    AlertPopup *alert = app.dialogs().alertPopup();
    if (covered) {
        QVERIFY(!alert || !alert->isOpen());
        return;
    }
    QVERIFY(alert && alert->isOpen());
    if (fileError) {
        QVERIFY(alert->lblMessage->text().startsWith(LessonTopicVideoSelectorView::ERROR_PREFIX + "ERROR_FILE: "));
        QVERIFY(alert->lblMessage->text().size() > LessonTopicVideoSelectorView::ERROR_PREFIX.size() + 14);
    } else {
        QCOMPARE(alert->lblMessage->text(), QString("An error has occurred while downloading the videos:\n\n"
                                                    "Please check your Internet connection and try again."));
    }
    QCOMPARE(alert->btnOk->text(), QString("OK"));
    QCOMPARE(iconName(videoRow(view, 501)), QString("Download video"));
}

void TestLearnTab::helpScreens()
{
    Learner learner;
    LessonTopicSelectorView *view = learner.topics();
    QVERIFY(view);
    const auto checkHelp = [&](auto *help) {
        QVERIFY(help);
        QCOMPARE(help->title(), QString("Help"));
        QVERIFY(!learner.tab()->tabBarVisible());
        QTest::mouseClick(help->btnBack, Qt::LeftButton);
    };

    QTest::mouseClick(view->btnHelp, Qt::LeftButton);
    checkHelp(qobject_cast<LessonTopicSelectorHelpView *>(learner.activeView()));
    QCOMPARE(learner.activeView(), view);

    QTest::mouseClick(view->btnSettings, Qt::LeftButton);
    auto *settings = qobject_cast<LessonTopicSelectorSettingsView *>(learner.activeView());
    QVERIFY(settings);
    QTest::mouseClick(settings->btnHelp, Qt::LeftButton);
    auto *settingsHelp = qobject_cast<LessonTopicSelectorSettingsHelpView *>(learner.activeView());
    QVERIFY(settingsHelp);
    QVERIFY(!settingsHelp->lblOnlyShowOfflineVideosHelp->text().isEmpty());
    checkHelp(settingsHelp);
    QVERIFY(qobject_cast<LessonTopicSelectorSettingsView *>(learner.activeView()));
    QTest::mouseClick(qobject_cast<LessonTopicSelectorSettingsView *>(learner.activeView())->btnBack, Qt::LeftButton);

    LessonTopicVideoSelectorView *videos = openTopic(learner, "Loads");
    QVERIFY(videos);
    QCOMPARE(videos->btnBack->accessibleName(), QString("Back"));
    QCOMPARE(videos->btnDownloadAll->accessibleName(), QString("Download all"));
    QCOMPARE(videos->btnDeleteAll->accessibleName(), QString("Delete all"));
    QTest::mouseClick(videos->btnHelp, Qt::LeftButton);
    checkHelp(qobject_cast<LessonTopicVideoSelectorHelpView *>(learner.activeView()));
    // The list is made afresh, its topic with it.
    QVERIFY(learner.videos());
    QCOMPARE(learner.videos()->title(), QString("Loads"));
}

void TestLearnTab::screenshots()
{
    Learner learner({501, 602});
    PLVRMultipleChoiceQuestions &app = learner.app();
    auto service = serve(learner);
    QVERIFY(service);
    QVERIFY(TestSupport::saveScreenshot(app, "learn-topics.png"));

    QTest::mouseClick(learner.topics()->btnSettings, Qt::LeftButton);
    QVERIFY(TestSupport::saveScreenshot(app, "learn-settings.png"));
    QTest::mouseClick(qobject_cast<LessonTopicSelectorSettingsView *>(learner.activeView())->btnBack, Qt::LeftButton);

    putFile(502);
    service->setVideoCutShort(VIDEO_SIZE / 2, StandInService::CutShort::Stall);
    LessonTopicVideoSelectorView *view = openTopic(learner, "Braking");
    QVERIFY(view);
    QTest::mouseClick(videoRow(view, 501)->lblDownloadStatus, Qt::LeftButton);
    QTest::mouseClick(videoRow(view, 503)->lblDownloadStatus, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(app.downloadQueue().currentVideoPercentDownloaded() >= 49, 20000);
    QVERIFY(TestSupport::saveScreenshot(app, "learn-videos.png"));
    app.downloadQueue().removeAllVideosFromQueue();

    QTest::mouseClick(view->btnBack, Qt::LeftButton);
    app.onlyShowOfflineLessonVideos = true;
    app.refreshLearnTabOnNextView = true;
    app.navigator()->setSelectedIndex(0);
    app.navigator()->setSelectedIndex(LEARN_TAB);
    QVERIFY(TestSupport::saveScreenshot(app, "learn-topics-offline.png"));
}

QTEST_MAIN(TestLearnTab)
#include "tst_learntab.moc"
