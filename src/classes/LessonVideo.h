#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <memory>

class ObjectContext;

// One lesson video with the time the learner viewed it.
class LessonVideo : public QObject
{
    Q_OBJECT
public:
    static std::shared_ptr<LessonVideo> readFromDataRow(const QVariantMap &row);
    // The topic's videos the learner has rows for, by sequence number. topicId is the topics
    // row's id (a lesson topic's topicId), not the lesson topic's own id.
    static QList<std::shared_ptr<LessonVideo>> getLessonVideosByTopicId(ObjectContext &ctx, int topicId, int userId);

    int id() const;
    int topicId() const;
    QString title() const;
    QString videoUrl() const;
    QString thumbnailSmallUrl() const;
    QString thumbnailLargeUrl() const;
    bool isFilePresent() const;
    int whenViewed() const;
    int duration() const;

    QString toString() const;

    QVariantMap data;

signals:
    void propertyChange(const QString &name, const QVariant &oldValue, const QVariant &newValue);
};
