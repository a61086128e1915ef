#pragma once

#include <QString>
#include <QStringList>

class LessonTopic;
class LessonVideo;
class StudyHost;

// Static helpers of the lesson videos: their thumbnails in the install folder, their
// downloaded and partial files in the cache folder, the address a video plays from, the
// presence test and the keep-awake switch. Stored file names are used only when they are plain
// file names: otherwise a video has no thumbnail path and no file, and plays from the service.
// File-system failures (FileSystemError) reach the caller.
class AppUtils
{
public:
    static inline const QString LESSONS_FOLDER = QStringLiteral("assets/videos/lessons/");

    // The application object, as app() gives it.
    static StudyHost *Application();

    // Relative to the install folder; the first is the large thumbnail.
    static QString getEmbeddedVideoThumbnailImageRelativeFilePath(const LessonVideo &video);
    static QString getSmallEmbeddedVideoThumbnailImageRelativeFilePath(const LessonVideo &video);
    static QString getLargeEmbeddedVideoThumbnailImageRelativeFilePath(const LessonVideo &video);
    // The same three as files of the install folder.
    static QString getEmbeddedVideoThumbnailImageFilePath(const LessonVideo &video);
    static QString getSmallEmbeddedVideoThumbnailImageFilePath(const LessonVideo &video);
    static QString getLargeEmbeddedVideoThumbnailImageFilePath(const LessonVideo &video);

    // Not created by asking.
    static QString getDownloadFolder();
    // Depth first, a folder's contents before the folder.
    static QStringList getAllDownloadedFiles();
    // These two make their own folder when it is missing.
    static QString getDownloadedVideoFilePath(const LessonVideo &video);
    static QString getTempDownloadedVideoFilePath(const LessonVideo &video);
    static void clearTempFolder();

    // The downloaded file's address when the file exists, else the streaming address.
    static QString getVideoFileUrl(const LessonVideo &video);
    // The video service's streaming address of the video; it carries no credentials.
    static QString getVideoNetworkStreamUrl(const LessonVideo &video);
    static bool isVideoFilePresent(const LessonVideo &video);
    // Whether every video of the topic is downloaded, for the current user (true for none).
    static bool areAllFilesPresentForLessonTopic(const LessonTopic &lessonTopic);

    static void enableSystemKeepAwake();
    static void disableSystemKeepAwake();
    // Two thirds of the height.
    static double getFooterBarHeight(double height);
};
