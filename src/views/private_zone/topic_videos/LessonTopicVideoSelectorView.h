#pragma once

#include "BarChartElement.h"
#include "LessonTopic.h"
#include "LessonVideo.h"
#include "platform/DensityImage.h"
#include "platform/ViewNavigator.h"

#include <QList>
#include <QString>

#include <utility>

class StudyHost;
class RowList;
class QListWidgetItem;
class QPushButton;
class VideoDownloadQueue;
class VideoDownloadQueueErrorEvent;
class VideoDownloadQueueEvent;

// The videos of one lesson topic in sequence order, each with its seen state and download
// state. From here the learner downloads, cancels and deletes videos one by one or all at
// once through the app's download queue, and opens a video's screen. The queue outlives the
// screen; while active the screen listens to its reports.
class LessonTopicVideoSelectorView : public View
{
    Q_OBJECT
public:
    static inline const QString DELETE_ONE_MESSAGE = QStringLiteral(
        "Are you sure you want to delete the downloaded video file?\n\nThis will free up about 30MB of space on your "
        "device\n\nYou can download this video again for offline viewing, or you can stream the video if you have "
        "fast access to the Internet.");
    static inline const QString DOWNLOAD_ALL_MESSAGE = QStringLiteral(
        "Are you sure you want to download all of the videos in this collection, so you can practice when you don't "
        "have access to the Internet?\n\nIf you have fast access to the Internet, you can skip this step and stream "
        "the videos instead of downloading them.\n\nThe full set of videos will require about 350MB of space on your "
        "device.");
    static inline const QString DELETE_ALL_MESSAGE = QStringLiteral(
        "Are you sure you want to delete all of the video files from your device?\n\nThe will free up about 350MB of "
        "space on your device.\n\nYou can download the videos again for offline viewing, or you can stream the videos "
        "if you have fast access to the Internet.");
    static inline const QString ERROR_PREFIX = QStringLiteral("An error has occurred while downloading the videos:\n\n");
    static inline const QString ERROR_NETWORK_MESSAGE =
        ERROR_PREFIX + QStringLiteral("Please check your Internet connection and try again.");

    explicit LessonTopicVideoSelectorView(QWidget *parent = nullptr);

    // For the rows.
    BarChartElementList getBarChartElements(const LessonVideo &video) const;
    static BarChartElementList getBarChartElementsForDownloadProgress(int percentage);
    static bool isDownloadProgressVisible(const QString &downloadStatus);
    static QString getSmallThumbnail(const LessonVideo &video);
    const DensityImage buttonIcon_Download;
    const DensityImage buttonIcon_DownloadCancel;
    const DensityImage buttonIcon_DownloadDelete;
    bool listItemDownloadStatusClicked = false;
    StudyHost *app;

    LessonTopicPtr lessonTopic;
    QList<LessonVideoPtr> lessonVideos;
    VideoDownloadQueue *queue = nullptr;
    RowList *lstVideos;
    QPushButton *btnBack;
    QPushButton *btnDownloadAll;
    QPushButton *btnDeleteAll;
    QPushButton *btnHelp;

    void rebindLists();
    void refreshDownloadButtons();
    void deselectItem();

protected:
    void viewCreated() override;
    void viewActivated() override;
    void viewDeactivated() override;

private:
    void returnToFirstView();
    void lstVideos_changeHandler(QListWidgetItem *item);
    void lblDownloadStatus_clickHandler(const LessonVideoPtr &video);
    void btnBack_clickHandler();
    void btnDownloadAll_clickHandler();
    void btnDeleteAll_clickHandler();
    void downloadAll();
    void deleteAll();
    void btnHelp_clickHandler();
    void queue_downloadOneCompletedHandler(const VideoDownloadQueueEvent &event);
    void queue_downloadOneDeletedHandler(const VideoDownloadQueueEvent &event);
    void queue_errorNetworkHandler(const VideoDownloadQueueErrorEvent &event);
    void queue_errorFileHandler(const VideoDownloadQueueErrorEvent &event);
    void addQueueListeners();
    void removeQueueListeners();

    // Event type and listener id of each subscription.
    QList<std::pair<QString, int>> m_queueListeners;
};
