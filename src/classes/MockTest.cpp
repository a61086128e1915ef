#include "MockTest.h"

#include "DAL.h"
#include "DateUtils.h"
#include "ObjectContext.h"
#include "RecordRow.h"

MockTestPtr MockTest::readFromDataRow(DataRow row)
{
    return RecordRow::holding<MockTest>(std::move(row));
}

QList<MockTestPtr> MockTest::getForUser(ObjectContext &ctx, int userId, int limit)
{
    return RecordRow::all<MockTest>(ctx.dal->getMockTestsByUser(userId, limit));
}

qint32 MockTest::dateTaken() const
{
    return RecordRow::toInt(data, QStringLiteral("dateTaken"));
}

QString MockTest::dateTakenText() const
{
    return DateUtils::dateTimeToString_DD_MMM_YYYY_HH_MM(DateUtils::intToDateTime(dateTaken()));
}

bool MockTest::isPassed() const
{
    return RecordRow::toBool(data, QStringLiteral("isPassed"));
}
