#include "LessonTopic.h"

#include "ObjectContext.h"
#include "RecordRow.h"

using namespace RecordRow;

std::shared_ptr<LessonTopic> LessonTopic::readFromDataRow(DataRow row)
{
    return holding<LessonTopic>(std::move(row));
}

QList<std::shared_ptr<LessonTopic>> LessonTopic::getLessonTopicsByTestType(ObjectContext &ctx, int testTypeId,
                                                                           int userId)
{
    return numbered<LessonTopic>(ctx.dal->getLessonTopicsByTestType(testTypeId, userId));
}

int LessonTopic::itemIndex() const { return toInt(data, QStringLiteral("itemIndex")); }
int LessonTopic::id() const { return toInt(data, QStringLiteral("id")); }
int LessonTopic::topicId() const { return toInt(data, QStringLiteral("topicId")); }
QString LessonTopic::name() const { return toText(data, QStringLiteral("name")); }
int LessonTopic::numberOfLessonVideosInTopic() const { return toInt(data, QStringLiteral("numberOfLessonVideosInTopic")); }
int LessonTopic::numberOfLessonVideosSeen() const { return toInt(data, QStringLiteral("numberOfLessonVideosSeen")); }
int LessonTopic::numberOfLessonVideosNeverSeen() const
{
    return toInt(data, QStringLiteral("numberOfLessonVideosNeverSeen"));
}

QString LessonTopic::toString() const
{
    return QString::number(id()) + QLatin1Char(' ') + name();
}

void LessonTopic::setItemIndex(int value) { store(*this, "itemIndex", itemIndex(), value); }
void LessonTopic::setId(int value) { announce(*this, "id", id(), value); }
void LessonTopic::setTopicId(int value) { announce(*this, "topicId", topicId(), value); }
void LessonTopic::setName(const QString &value) { announce(*this, "name", name(), value); }
void LessonTopic::setNumberOfLessonVideosInTopic(int value)
{
    announce(*this, "numberOfLessonVideosInTopic", numberOfLessonVideosInTopic(), value);
}
void LessonTopic::setNumberOfLessonVideosSeen(int value)
{
    announce(*this, "numberOfLessonVideosSeen", numberOfLessonVideosSeen(), value);
}
void LessonTopic::setNumberOfLessonVideosNeverSeen(int value)
{
    announce(*this, "numberOfLessonVideosNeverSeen", numberOfLessonVideosNeverSeen(), value);
}
