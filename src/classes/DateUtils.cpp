#include "DateUtils.h"

#include <cmath>

namespace {
const char *const MONTH_NAMES[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

QString two(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString dayMonthYearTime(const QDateTime &local, bool withSeconds)
{
    if (!local.isValid())
        return {};
    const QDate d = local.date();
    const QTime t = local.time();
    QString text = two(d.day()) + QLatin1Char(' ') + QLatin1String(MONTH_NAMES[d.month() - 1]) + QLatin1Char(' ')
        + QString::number(d.year()) + QLatin1Char(' ') + two(t.hour()) + QLatin1Char(':') + two(t.minute());
    if (withSeconds)
        text += QLatin1Char(':') + two(t.second());
    return text;
}

bool afterEpoch(const QDateTime &date)
{
    return date.isValid() && date.toMSecsSinceEpoch() > 0;
}
} // namespace

qint32 DateUtils::nowTime()
{
    return qint32(QDateTime::currentMSecsSinceEpoch() / 1000);
}

qint32 DateUtils::dateTimeToInt(const QDateTime &date)
{
    return qint32(std::floor(double(date.toMSecsSinceEpoch()) / 1000.0 + 0.5));
}

QDateTime DateUtils::intToDateTime(qint64 seconds)
{
    return QDateTime::fromMSecsSinceEpoch(seconds * 1000);
}

QString DateUtils::dateTimeToString(const QDateTime &date)
{
    const QDateTime utc = date.toUTC();
    const QDate d = utc.date();
    const QTime t = utc.time();
    return QString::number(d.year()) + QLatin1Char('-') + two(d.month()) + QLatin1Char('-') + two(d.day())
        + QLatin1Char('T') + two(t.hour()) + QLatin1Char(':') + two(t.minute()) + QLatin1Char(':') + two(t.second());
}

QString DateUtils::dateTimeToString_DD_MMM_YYYY_HH_MM_SS(const QDateTime &date)
{
    return dayMonthYearTime(date.toLocalTime(), true);
}

QString DateUtils::dateTimeToString_DD_MMM_YYYY_HH_MM(const QDateTime &date)
{
    return dayMonthYearTime(date.toLocalTime(), false);
}

QString DateUtils::getTimeFromDate(const QDateTime &date)
{
    if (!afterEpoch(date))
        return {};
    const QTime t = date.toUTC().time();
    return two(t.hour()) + QLatin1Char(':') + two(t.minute());
}

QString DateUtils::getDateFromDate(const QDateTime &date)
{
    if (!afterEpoch(date))
        return {};
    const QDate d = date.toUTC().date();
    return two(d.day()) + QLatin1Char('/') + two(d.month()) + QLatin1Char('/') + QString::number(d.year());
}
