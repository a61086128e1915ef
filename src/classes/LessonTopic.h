#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include "DataRow.h"

#include <memory>

class ObjectContext;

// A topic of the bank that has lesson videos, with the learner's seen and never-seen counts.
class LessonTopic : public QObject
{
    Q_OBJECT
public:
    static std::shared_ptr<LessonTopic> readFromDataRow(DataRow row);
    // The test type's lesson topics the learner has rows for, by topic name, numbered from 0.
    static QList<std::shared_ptr<LessonTopic>> getLessonTopicsByTestType(ObjectContext &ctx, int testTypeId,
                                                                         int userId);

    int itemIndex() const;
    int id() const;
    int topicId() const;
    QString name() const;
    int numberOfLessonVideosInTopic() const;
    int numberOfLessonVideosSeen() const;
    int numberOfLessonVideosNeverSeen() const;

    // Only itemIndex is stored; the other setters announce a different value and leave the
    // row as it was (the row mirrors the database).
    void setItemIndex(int value);
    void setId(int value);
    void setTopicId(int value);
    void setName(const QString &value);
    void setNumberOfLessonVideosInTopic(int value);
    void setNumberOfLessonVideosSeen(int value);
    void setNumberOfLessonVideosNeverSeen(int value);

    QString toString() const;

    DataRow data;

signals:
    void propertyChange(const QString &name, const QVariant &oldValue, const QVariant &newValue);
};

using LessonTopicPtr = std::shared_ptr<LessonTopic>;
