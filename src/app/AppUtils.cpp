#include "AppUtils.h"

#include "LessonTopic.h"
#include "LessonVideo.h"
#include "LessonVideoFiles.h"
#include "StudyHost.h"
#include "User.h"
#include "platform/KeepAwake.h"
#include "Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <stdexcept>

namespace {
QString thumbnailRelativePath(const QString &fileName)
{
    return Paths::isPlainFileName(fileName) ? AppUtils::LESSONS_FOLDER + fileName : QString();
}

QString inInstallFolder(const QString &relativePath)
{
    return relativePath.isEmpty() ? QString() : QDir(Paths::installFolder()).filePath(relativePath);
}

StudyHost &application()
{
    StudyHost *app = StudyHost::app();
    if (!app)
        throw std::logic_error("The application object is not created yet");
    return *app;
}
} // namespace

StudyHost *AppUtils::Application()
{
    return StudyHost::app();
}

QString AppUtils::getEmbeddedVideoThumbnailImageRelativeFilePath(const LessonVideo &video)
{
    return getLargeEmbeddedVideoThumbnailImageRelativeFilePath(video);
}

QString AppUtils::getSmallEmbeddedVideoThumbnailImageRelativeFilePath(const LessonVideo &video)
{
    return thumbnailRelativePath(video.thumbnailSmallUrl());
}

QString AppUtils::getLargeEmbeddedVideoThumbnailImageRelativeFilePath(const LessonVideo &video)
{
    return thumbnailRelativePath(video.thumbnailLargeUrl());
}

QString AppUtils::getEmbeddedVideoThumbnailImageFilePath(const LessonVideo &video)
{
    return inInstallFolder(getEmbeddedVideoThumbnailImageRelativeFilePath(video));
}

QString AppUtils::getSmallEmbeddedVideoThumbnailImageFilePath(const LessonVideo &video)
{
    return inInstallFolder(getSmallEmbeddedVideoThumbnailImageRelativeFilePath(video));
}

QString AppUtils::getLargeEmbeddedVideoThumbnailImageFilePath(const LessonVideo &video)
{
    return inInstallFolder(getLargeEmbeddedVideoThumbnailImageRelativeFilePath(video));
}

QString AppUtils::getDownloadFolder() { return LessonVideoFiles::downloadFolder(); }
QStringList AppUtils::getAllDownloadedFiles() { return LessonVideoFiles::allDownloadedFiles(); }
void AppUtils::clearTempFolder() { LessonVideoFiles::clearTempFolder(); }

QString AppUtils::getDownloadedVideoFilePath(const LessonVideo &video)
{
    return LessonVideoFiles::downloadedVideoFilePath(video.videoUrl());
}

QString AppUtils::getTempDownloadedVideoFilePath(const LessonVideo &video)
{
    return LessonVideoFiles::tempDownloadedVideoFilePath(video.videoUrl());
}

QString AppUtils::getVideoFileUrl(const LessonVideo &video)
{
    const QString path = getDownloadedVideoFilePath(video);
    if (!path.isEmpty() && QFileInfo(path).isFile())
        return QUrl::fromLocalFile(path).toString();
    return getVideoNetworkStreamUrl(video);
}

QString AppUtils::getVideoNetworkStreamUrl(const LessonVideo &video)
{
    return application().VIDEO_SERVICE_BASE_URL + QStringLiteral("GetLessonVideoFile.ashx?VideoID=") +
           QString::number(video.id());
}

bool AppUtils::isVideoFilePresent(const LessonVideo &video)
{
    // The address is a file's exactly when the downloaded file is there; the files know that
    // without building the streaming address.
    return LessonVideoFiles::isDownloadedFilePresent(video.videoUrl());
}

bool AppUtils::areAllFilesPresentForLessonTopic(const LessonTopic &lessonTopic)
{
    StudyHost &app = application();
    const UserPtr user = app.currentUser();
    // Nobody signed in has no lesson rows, so no videos to miss.
    if (!user)
        return true;
    const auto videos = LessonVideo::getLessonVideosByTopicId(app.ctx(), lessonTopic.topicId(), user->id());
    for (const LessonVideoPtr &video : videos)
        if (!isVideoFilePresent(*video))
            return false;
    return true;
}

void AppUtils::enableSystemKeepAwake() { KeepAwake::enable(); }
void AppUtils::disableSystemKeepAwake() { KeepAwake::disable(); }

double AppUtils::getFooterBarHeight(double height)
{
    return height * 2.0 / 3.0;
}
