#pragma once

#include <QDateTime>
#include <QString>

// Stored times are whole Unix seconds in a signed 32-bit integer, 0 meaning never.
class DateUtils
{
public:
    // The current time in whole seconds, the fraction cut off.
    static qint32 nowTime();
    // Milliseconds / 1000, rounded to the nearest second, halves upward.
    static qint32 dateTimeToInt(const QDateTime &date);
    static QDateTime intToDateTime(qint64 seconds);

    // UTC, "2024-03-05T09:07:03".
    static QString dateTimeToString(const QDateTime &date);
    // Local time, "05 Mar 2024 09:07:03".
    static QString dateTimeToString_DD_MMM_YYYY_HH_MM_SS(const QDateTime &date);
    // Local time, "05 Mar 2024 09:07".
    static QString dateTimeToString_DD_MMM_YYYY_HH_MM(const QDateTime &date);
    // UTC "09:07"; empty for an invalid date or one at or before the epoch.
    static QString getTimeFromDate(const QDateTime &date = QDateTime());
    // UTC "05/03/2024"; empty for an invalid date or one at or before the epoch.
    static QString getDateFromDate(const QDateTime &date = QDateTime());
};
