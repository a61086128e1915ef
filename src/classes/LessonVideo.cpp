#include "LessonVideo.h"

#include "ObjectContext.h"
#include "RecordRow.h"

using namespace RecordRow;

std::shared_ptr<LessonVideo> LessonVideo::readFromDataRow(const QVariantMap &row)
{
    return holding<LessonVideo>(row);
}

QList<std::shared_ptr<LessonVideo>> LessonVideo::getLessonVideosByTopicId(ObjectContext &ctx, int topicId, int userId)
{
    return all<LessonVideo>(ctx.dal->getLessonVideosByTopicID(topicId, userId));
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

QString LessonVideo::toString() const
{
    return QString::number(id()) + QLatin1Char(' ') + title();
}
