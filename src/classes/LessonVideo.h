#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include "DataRow.h"

#include <memory>

class ObjectContext;
class LessonVideo;
using LessonVideoPtr = std::shared_ptr<LessonVideo>;

// One lesson video with the time the learner viewed it, the state of its downloaded file and
// of its download. The download queue changes the flags of the very record it was given.
class LessonVideo : public QObject
{
    Q_OBJECT
public:
    static inline const QString STATUS_NOT_DOWNLOADED = QStringLiteral("Not downloaded");
    static inline const QString STATUS_DOWNLOADED = QStringLiteral("Downloaded");
    static inline const QString STATUS_QUEUED = QStringLiteral("Queued");
    static inline const QString STATUS_DOWNLOADING = QStringLiteral("Downloading");

    static LessonVideoPtr readFromDataRow(DataRow row);
    // The topic's videos the learner has rows for, by sequence number. topicId is the topics
    // row's id (a lesson topic's topicId), not the lesson topic's own id.
    static QList<LessonVideoPtr> getLessonVideosByTopicId(ObjectContext &ctx, int topicId, int userId);

    // Sets each video's isFilePresent from its downloaded file and refreshes its status;
    // whether all are present (true for none).
    static bool refreshIsFilePresentFlags(const QList<LessonVideoPtr> &list);
    // As last stored, no refresh.
    static bool atLeastOneFilePresent(const QList<LessonVideoPtr> &list);
    static bool allFilesPresent(const QList<LessonVideoPtr> &list);

    int id() const;
    int topicId() const;
    QString title() const;
    QString videoUrl() const;
    QString thumbnailSmallUrl() const;
    QString thumbnailLargeUrl() const;
    bool isFilePresent() const;
    int whenViewed() const;
    int duration() const;

    // isFilePresent and duration are stored; the other setters announce a different value and
    // leave the row as it was (the row mirrors the database).
    void setId(int value);
    void setTopicId(int value);
    void setTitle(const QString &value);
    void setVideoUrl(const QString &value);
    void setThumbnailSmallUrl(const QString &value);
    void setThumbnailLargeUrl(const QString &value);
    void setIsFilePresent(bool value);
    void setWhenViewed(int value);
    void setDuration(int value);

    // Download state, set by the download queue only; a reload starts them afresh.
    bool isFileDownloading = false;
    bool isFileDownloadCancelled = false;
    bool isFileQueuedForDownload = false;

    QString downloadStatus() const { return m_downloadStatus; }
    void setDownloadStatus(const QString &value);
    // 0 to 100.
    qint32 downloadPercentage() const { return m_downloadPercentage; }
    void setDownloadPercentage(qint32 value);
    // The status text from the flags; the percentage stays as it is.
    void refreshDownloadStatus();

    QString toString() const;

    DataRow data;

signals:
    void propertyChange(const QString &name, const QVariant &oldValue, const QVariant &newValue);

private:
    QString m_downloadStatus;
    qint32 m_downloadPercentage = 0;
};
