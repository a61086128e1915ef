#include "LessonVideo.h"

#include "LessonVideoFiles.h"
#include "ObjectContext.h"
#include "RecordRow.h"

using namespace RecordRow;

LessonVideoPtr LessonVideo::readFromDataRow(DataRow row)
{
    return holding<LessonVideo>(std::move(row));
}

QList<LessonVideoPtr> LessonVideo::getLessonVideosByTopicId(ObjectContext &ctx, int topicId, int userId)
{
    return all<LessonVideo>(ctx.dal->getLessonVideosByTopicID(topicId, userId));
}

bool LessonVideo::refreshIsFilePresentFlags(const QList<LessonVideoPtr> &list)
{
    bool allPresent = true;
    for (const LessonVideoPtr &video : list) {
        video->setIsFilePresent(LessonVideoFiles::isDownloadedFilePresent(video->videoUrl()));
        video->refreshDownloadStatus();
        allPresent = allPresent && video->isFilePresent();
    }
    return allPresent;
}

bool LessonVideo::atLeastOneFilePresent(const QList<LessonVideoPtr> &list)
{
    for (const LessonVideoPtr &video : list)
        if (video->isFilePresent())
            return true;
    return false;
}

bool LessonVideo::allFilesPresent(const QList<LessonVideoPtr> &list)
{
    for (const LessonVideoPtr &video : list)
        if (!video->isFilePresent())
            return false;
    return true;
}

int LessonVideo::id() const { return toInt(data, QStringLiteral("id")); }
int LessonVideo::topicId() const { return toInt(data, QStringLiteral("topicId")); }
QString LessonVideo::title() const { return toText(data, QStringLiteral("title")); }
QString LessonVideo::videoUrl() const { return toText(data, QStringLiteral("videoUrl")); }
QString LessonVideo::thumbnailSmallUrl() const { return toText(data, QStringLiteral("thumbnailSmallUrl")); }
QString LessonVideo::thumbnailLargeUrl() const { return toText(data, QStringLiteral("thumbnailLargeUrl")); }
// Not a column: set by the presence refresh or the download queue; false until then.
bool LessonVideo::isFilePresent() const { return toBool(data, QStringLiteral("isFilePresent")); }
int LessonVideo::whenViewed() const { return toInt(data, QStringLiteral("whenViewed")); }
int LessonVideo::duration() const { return toInt(data, QStringLiteral("duration")); }

void LessonVideo::setId(int value) { announce(*this, "id", id(), value); }
void LessonVideo::setTopicId(int value) { announce(*this, "topicId", topicId(), value); }
void LessonVideo::setTitle(const QString &value) { announce(*this, "title", title(), value); }
void LessonVideo::setVideoUrl(const QString &value) { announce(*this, "videoUrl", videoUrl(), value); }
void LessonVideo::setThumbnailSmallUrl(const QString &value)
{
    announce(*this, "thumbnailSmallUrl", thumbnailSmallUrl(), value);
}
void LessonVideo::setThumbnailLargeUrl(const QString &value)
{
    announce(*this, "thumbnailLargeUrl", thumbnailLargeUrl(), value);
}
void LessonVideo::setIsFilePresent(bool value) { store(*this, "isFilePresent", isFilePresent(), value); }
void LessonVideo::setWhenViewed(int value) { announce(*this, "whenViewed", whenViewed(), value); }
void LessonVideo::setDuration(int value) { store(*this, "duration", duration(), value); }

void LessonVideo::setDownloadStatus(const QString &value)
{
    const QString old = m_downloadStatus;
    if (old == value)
        return;
    m_downloadStatus = value;
    emit propertyChange(QStringLiteral("downloadStatus"), old, value);
}

void LessonVideo::setDownloadPercentage(qint32 value)
{
    const qint32 old = m_downloadPercentage;
    if (old == value)
        return;
    m_downloadPercentage = value;
    emit propertyChange(QStringLiteral("downloadPercentage"), old, value);
}

void LessonVideo::refreshDownloadStatus()
{
    if (isFileDownloading)
        setDownloadStatus(QStringLiteral("Downloading... %1%").arg(m_downloadPercentage));
    else if (isFileQueuedForDownload)
        setDownloadStatus(STATUS_QUEUED);
    else if (isFilePresent())
        setDownloadStatus(STATUS_DOWNLOADED);
    else
        setDownloadStatus(STATUS_NOT_DOWNLOADED);
}

QString LessonVideo::toString() const
{
    return QString::number(id()) + QLatin1Char(' ') + title();
}
