#include "LessonTopicVideoSelectorView.h"

#include "AppUtils.h"
#include "ButtonIcons.h"
#include "LessonTopicVideoModeSelectorView.h"
#include "LessonTopicVideoSelectorHelpView.h"
#include "LessonTopicVideoSelectorRow.h"
#include "StudyHost.h"
#include "User.h"
#include "VideoDownloadQueue.h"
#include "platform/Guard.h"
#include "views/shared/RowList.h"
#include "views/shared/RowListControls.h"
#include "views/shared/ListRowControls.h"
#include "views/shared/ScreenControls.h"

#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

using App = StudyHost;
using ScreenControls::makeIconButton;

LessonTopicVideoSelectorView::LessonTopicVideoSelectorView(QWidget *parent)
    : View(parent)
    , buttonIcon_Download(ButtonIcons::download())
    , buttonIcon_DownloadCancel(ButtonIcons::downloadCancel())
    , buttonIcon_DownloadDelete(ButtonIcons::downloadDelete())
    , app(App::app())
    , lstVideos(new RowList(QStringLiteral("lstVideos")))
    , btnBack(ScreenControls::makeIconBackButton())
    , btnDownloadAll(
          makeIconButton(ButtonIcons::downloadAll(), QStringLiteral("Download all"), QStringLiteral("btnDownloadAll")))
    , btnDeleteAll(
          makeIconButton(ButtonIcons::downloadDeleteAll(), QStringLiteral("Delete all"), QStringLiteral("btnDeleteAll")))
    , btnHelp(ScreenControls::makeHelpButton())
{
    setTitle(QStringLiteral("Videos"));
    setLeftContent({btnBack});
    btnDownloadAll->setVisible(false);
    btnDeleteAll->setVisible(false);
    setRightContent({btnHelp});

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(lstVideos, 1);

    RowListControls::connectTaps(this, lstVideos,
                                      guarded("LessonTopicVideoSelectorView::lstVideos_changeHandler",
                                              [this](QListWidgetItem *item) { lstVideos_changeHandler(item); }));
    connect(btnBack, &QPushButton::clicked, this,
            guarded("LessonTopicVideoSelectorView::btnBack", [this] { btnBack_clickHandler(); }));
    connect(btnDownloadAll, &QPushButton::clicked, this,
            guarded("LessonTopicVideoSelectorView::btnDownloadAll", [this] { btnDownloadAll_clickHandler(); }));
    connect(btnDeleteAll, &QPushButton::clicked, this,
            guarded("LessonTopicVideoSelectorView::btnDeleteAll", [this] { btnDeleteAll_clickHandler(); }));
    connect(btnHelp, &QPushButton::clicked, this,
            guarded("LessonTopicVideoSelectorView::btnHelp", [this] { btnHelp_clickHandler(); }));
}

BarChartElementList LessonTopicVideoSelectorView::getBarChartElements(const LessonVideo &video) const
{
    if (video.whenViewed() == 0)
        return {BarChartElement(1, QStringLiteral("Not yet seen"), App::BAR_CHART_COLOR_NEUTRAL)};
    return {BarChartElement(1, QStringLiteral("Passed"), App::BAR_CHART_COLOR_GREEN)};
}

BarChartElementList LessonTopicVideoSelectorView::getBarChartElementsForDownloadProgress(int percentage)
{
    return {BarChartElement(percentage, QStringLiteral("Downloaded"), App::BAR_CHART_COLOR_GREEN),
            BarChartElement(100 - percentage, QStringLiteral("Remaining"), App::BAR_CHART_COLOR_NEUTRAL)};
}

bool LessonTopicVideoSelectorView::isDownloadProgressVisible(const QString &downloadStatus)
{
    return downloadStatus == LessonVideo::STATUS_QUEUED || downloadStatus.left(11) == LessonVideo::STATUS_DOWNLOADING;
}

QString LessonTopicVideoSelectorView::getSmallThumbnail(const LessonVideo &video)
{
    const QString file = AppUtils::getSmallEmbeddedVideoThumbnailImageFilePath(video);
    return file.isEmpty() ? QString() : QUrl::fromLocalFile(file).toString();
}

void LessonTopicVideoSelectorView::viewCreated()
{
    guard("LessonTopicVideoSelectorView::viewCreated", [this] {
        lessonTopic = data().value<LessonTopicPtr>();
        if (lessonTopic)
            setTitle(lessonTopic->name());
        rebindLists();
        queue = &app->downloadQueue();
        refreshDownloadButtons();
    });
}

void LessonTopicVideoSelectorView::viewActivated()
{
    app->allowAnyOrientation();
    addQueueListeners();
}

void LessonTopicVideoSelectorView::viewDeactivated()
{
    removeQueueListeners();
}

void LessonTopicVideoSelectorView::rebindLists()
{
    QList<LessonVideoPtr> videos;
    const auto user = app->currentUser();
    if (lessonTopic && user)
        videos = LessonVideo::getLessonVideosByTopicId(app->ctx(), lessonTopic->topicId(), user->id());
    // A video the queue still holds is shown through the queue's own record, so that its row
    // follows the download and no second record of it reaches the queue.
    for (LessonVideoPtr &video : videos) {
        for (const LessonVideoPtr &held : app->downloadQueue().queuedVideos()) {
            if (held && held->id() == video->id()) {
                video = held;
                break;
            }
        }
    }
    if (app->onlyShowOfflineLessonVideos) {
        LessonVideo::refreshIsFilePresentFlags(videos);
        QList<LessonVideoPtr> present;
        for (const LessonVideoPtr &video : std::as_const(videos))
            if (video->isFilePresent())
                present << video;
        videos = present;
    }
    lessonVideos = videos;
    lstVideos->clear();
    if (lessonVideos.isEmpty()) {
        app->refreshLearnTabOnNextView = true;
        returnToFirstView();
        return;
    }
    for (const LessonVideoPtr &video : std::as_const(lessonVideos)) {
        auto *row = new LessonTopicVideoSelectorRow(*this);
        row->setData(video);
        connect(row, &LessonTopicVideoSelectorRow::downloadStatusClicked, this,
                guarded("LessonTopicVideoSelectorView::lblDownloadStatus_clickHandler",
                        [this](const LessonVideoPtr &video) { lblDownloadStatus_clickHandler(video); }));
        lstVideos->addRow(row);
    }
}

void LessonTopicVideoSelectorView::returnToFirstView()
{
    // Not from inside the navigator's own push or the queue's report: on the next turn.
    QTimer::singleShot(0, this, guarded("LessonTopicVideoSelectorView::returnToFirstView", [this] {
                           if (navigator())
                               navigator()->popToFirstView();
                       }));
}

void LessonTopicVideoSelectorView::refreshDownloadButtons()
{
    bool downloadAll = false;
    bool deleteAll = false;
    if (!app->onlyShowOfflineLessonVideos) {
        const bool allPresent = LessonVideo::refreshIsFilePresentFlags(lessonVideos);
        deleteAll = allPresent;
        downloadAll = !allPresent;
    }
    btnDownloadAll->setVisible(downloadAll);
    btnDeleteAll->setVisible(deleteAll);
    // The action bar shows what it is given: a hidden button is left out and takes no room.
    QList<QWidget *> right;
    if (downloadAll)
        right << btnDownloadAll;
    if (deleteAll)
        right << btnDeleteAll;
    right << btnHelp;
    setRightContent(right);
}

void LessonTopicVideoSelectorView::deselectItem()
{
    RowListControls::deselect(lstVideos);
}

void LessonTopicVideoSelectorView::lblDownloadStatus_clickHandler(const LessonVideoPtr &video)
{
    if (!video || !queue)
        return;
    if (video->isFilePresent()) {
        app->confirm(DELETE_ONE_MESSAGE, guarded("LessonTopicVideoSelectorView::deleteDownloadedVideo", [video] {
                         App::app()->downloadQueue().deleteDownloadedVideo(video);
                     }));
    } else if (video->isFileDownloading || video->isFileQueuedForDownload) {
        queue->removeVideoFromQueue(video);
    } else {
        queue->addVideoToDownload(video);
        queue->startDownloadingIfNotAlreadyDownloading();
    }
    // The icon takes its own tap, so the list reports no selection for it: the flag is
    // lowered again once this tap is over.
    listItemDownloadStatusClicked = true;
    QTimer::singleShot(0, this, [this] { listItemDownloadStatusClicked = false; });
}

void LessonTopicVideoSelectorView::lstVideos_changeHandler(QListWidgetItem *item)
{
    if (listItemDownloadStatusClicked) {
        deselectItem();
    } else if (item && isActive() && navigator()) {
        const int index = lstVideos->row(item);
        if (index >= 0 && index < lessonVideos.size()) {
            const LessonVideoPtr video = lessonVideos.at(index);
            deselectItem();
            navigator()->pushView(ViewNavigator::factory<LessonTopicVideoModeSelectorView>(), QVariant::fromValue(video));
        }
    }
    listItemDownloadStatusClicked = false;
}

void LessonTopicVideoSelectorView::btnDownloadAll_clickHandler()
{
    app->confirm(DOWNLOAD_ALL_MESSAGE, guarded("LessonTopicVideoSelectorView::downloadAll", [self = QPointer(this)] {
                     if (self)
                         self->downloadAll();
                 }));
}

void LessonTopicVideoSelectorView::downloadAll()
{
    LessonVideo::refreshIsFilePresentFlags(lessonVideos);
    VideoDownloadQueue &downloads = app->downloadQueue();
    downloads.prepareDownloadList(lessonVideos);
    downloads.startDownloadingIfNotAlreadyDownloading();
}

void LessonTopicVideoSelectorView::btnDeleteAll_clickHandler()
{
    app->confirm(DELETE_ALL_MESSAGE, guarded("LessonTopicVideoSelectorView::deleteAll", [self = QPointer(this)] {
                     if (self)
                         self->deleteAll();
                 }));
}

void LessonTopicVideoSelectorView::deleteAll()
{
    const auto user = app->currentUser();
    if (!lessonTopic || !user)
        return;
    // Unfiltered and read afresh: every file of this topic, and only of this topic.
    const auto videos = LessonVideo::getLessonVideosByTopicId(app->ctx(), lessonTopic->topicId(), user->id());
    VideoDownloadQueue &downloads = app->downloadQueue();
    for (const LessonVideoPtr &video : videos)
        downloads.deleteDownloadedVideo(video);
}

void LessonTopicVideoSelectorView::btnBack_clickHandler()
{
    if (navigator())
        navigator()->popView();
}

void LessonTopicVideoSelectorView::btnHelp_clickHandler()
{
    if (navigator())
        navigator()->pushView(ViewNavigator::factory<LessonTopicVideoSelectorHelpView>());
}

void LessonTopicVideoSelectorView::addQueueListeners()
{
    if (!queue || !m_queueListeners.isEmpty())
        return;
    const auto on = [this](const QString &type, void (LessonTopicVideoSelectorView::*handler)(const VideoDownloadQueueEvent &)) {
        m_queueListeners.append({type, queue->addEventListener(type, guarded("LessonTopicVideoSelectorView::queue",
                                                                             [this, handler](const VideoDownloadQueueEvent &e) {
                                                                                 (this->*handler)(e);
                                                                             }))});
    };
    const auto onError = [this](const QString &type,
                                void (LessonTopicVideoSelectorView::*handler)(const VideoDownloadQueueErrorEvent &)) {
        m_queueListeners.append(
            {type, queue->addErrorEventListener(type, guarded("LessonTopicVideoSelectorView::queue",
                                                              [this, handler](const VideoDownloadQueueErrorEvent &e) {
                                                                  (this->*handler)(e);
                                                              }))});
    };
    on(VideoDownloadQueueEvent::DOWNLOAD_ONE_COMPLETED, &LessonTopicVideoSelectorView::queue_downloadOneCompletedHandler);
    on(VideoDownloadQueueEvent::DOWNLOAD_ONE_DELETED, &LessonTopicVideoSelectorView::queue_downloadOneDeletedHandler);
    onError(VideoDownloadQueueErrorEvent::ERROR_NETWORK, &LessonTopicVideoSelectorView::queue_errorNetworkHandler);
    onError(VideoDownloadQueueErrorEvent::ERROR_FILE, &LessonTopicVideoSelectorView::queue_errorFileHandler);
}

void LessonTopicVideoSelectorView::removeQueueListeners()
{
    if (queue)
        for (const auto &[type, id] : std::as_const(m_queueListeners))
            queue->removeEventListener(type, id);
    m_queueListeners.clear();
}

void LessonTopicVideoSelectorView::queue_downloadOneCompletedHandler(const VideoDownloadQueueEvent &)
{
    refreshDownloadButtons();
}

void LessonTopicVideoSelectorView::queue_downloadOneDeletedHandler(const VideoDownloadQueueEvent &)
{
    if (app->onlyShowOfflineLessonVideos)
        rebindLists();
    refreshDownloadButtons();
}

void LessonTopicVideoSelectorView::queue_errorNetworkHandler(const VideoDownloadQueueErrorEvent &)
{
    app->alert(ERROR_NETWORK_MESSAGE);
}

void LessonTopicVideoSelectorView::queue_errorFileHandler(const VideoDownloadQueueErrorEvent &event)
{
    app->alert(ERROR_PREFIX + event.type + QStringLiteral(": ") + event.text + QStringLiteral(" (error ")
               + QString::number(event.errorID) + QStringLiteral(")"));
}
