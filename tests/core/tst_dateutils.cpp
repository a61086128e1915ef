#include "DateUtils.h"

#include <QtTest>

#include <ctime>

class TestDateUtils : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void rounding();
    void roundTrip();
    void texts_data();
    void texts();
    void localTextsFollowTheZone();
    void emptyForNoDate();
};

void TestDateUtils::initTestCase()
{
    // UK time, so the local texts have a summer hour to show.
    qputenv("TZ", "Europe/London");
    tzset();
}

static QDateTime utc(int y, int mo, int d, int h, int mi, int s, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
}

void TestDateUtils::rounding()
{
    const qint64 base = utc(2024, 3, 5, 9, 7, 3).toSecsSinceEpoch();
    QCOMPARE(qint64(DateUtils::dateTimeToInt(utc(2024, 3, 5, 9, 7, 3, 900))), base + 1);
    QCOMPARE(qint64(DateUtils::dateTimeToInt(utc(2024, 3, 5, 9, 7, 3, 400))), base);
    QCOMPARE(qint64(DateUtils::dateTimeToInt(utc(2024, 3, 5, 9, 7, 3, 500))), base + 1);
    const qint64 before = QDateTime::currentMSecsSinceEpoch() / 1000;
    const qint64 now = DateUtils::nowTime();
    QVERIFY(now >= before && now <= before + 1);
}

void TestDateUtils::roundTrip()
{
    for (qint64 s : {qint64(0), qint64(1), qint64(1709629623), qint64(2147483647)})
        QCOMPARE(qint64(DateUtils::dateTimeToInt(DateUtils::intToDateTime(s))), s);
    QCOMPARE(DateUtils::intToDateTime(0).toMSecsSinceEpoch(), qint64(0));
}

void TestDateUtils::texts_data()
{
    QTest::addColumn<QDateTime>("date");
    QTest::addColumn<QString>("iso");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("local");
    QTest::newRow("winter") << utc(2024, 3, 5, 9, 7, 3) << "2024-03-05T09:07:03" << "09:07" << "05/03/2024" << "05 Mar 2024 09:07:03";
    QTest::newRow("midnight") << utc(2024, 1, 1, 0, 0, 0) << "2024-01-01T00:00:00" << "00:00" << "01/01/2024" << "01 Jan 2024 00:00:00";
    QTest::newRow("afternoon") << utc(2023, 12, 31, 13, 5, 9) << "2023-12-31T13:05:09" << "13:05" << "31/12/2023" << "31 Dec 2023 13:05:09";
}

void TestDateUtils::texts()
{
    QFETCH(QDateTime, date);
    QFETCH(QString, iso);
    QFETCH(QString, time);
    QFETCH(QString, day);
    QFETCH(QString, local);
    QCOMPARE(DateUtils::dateTimeToString(date), iso);
    QCOMPARE(DateUtils::getTimeFromDate(date), time);
    QCOMPARE(DateUtils::getDateFromDate(date), day);
    QCOMPARE(DateUtils::dateTimeToString_DD_MMM_YYYY_HH_MM_SS(date), local);
    QCOMPARE(DateUtils::dateTimeToString_DD_MMM_YYYY_HH_MM(date), local.left(local.size() - 3));
}

void TestDateUtils::localTextsFollowTheZone()
{
    const QDateTime summer = DateUtils::intToDateTime(utc(2024, 7, 1, 1, 2, 3).toSecsSinceEpoch());
    QCOMPARE(DateUtils::dateTimeToString_DD_MMM_YYYY_HH_MM_SS(summer), QString("01 Jul 2024 02:02:03"));
    QCOMPARE(DateUtils::dateTimeToString_DD_MMM_YYYY_HH_MM(summer), QString("01 Jul 2024 02:02"));
    QCOMPARE(DateUtils::dateTimeToString(summer), QString("2024-07-01T01:02:03"));
    QCOMPARE(DateUtils::getTimeFromDate(summer), QString("01:02"));
    // 0 is the epoch itself for the texts with a month name.
    QCOMPARE(DateUtils::dateTimeToString_DD_MMM_YYYY_HH_MM(DateUtils::intToDateTime(0)), QString("01 Jan 1970 01:00"));
}

void TestDateUtils::emptyForNoDate()
{
    for (const QDateTime &d : {QDateTime(), DateUtils::intToDateTime(0), DateUtils::intToDateTime(-60)}) {
        QCOMPARE(DateUtils::getTimeFromDate(d), QString());
        QCOMPARE(DateUtils::getDateFromDate(d), QString());
    }
    QCOMPARE(DateUtils::getTimeFromDate(), QString());
    QCOMPARE(DateUtils::dateTimeToString_DD_MMM_YYYY_HH_MM_SS(QDateTime()), QString());
    QCOMPARE(DateUtils::dateTimeToString_DD_MMM_YYYY_HH_MM(QDateTime()), QString());
}

QTEST_GUILESS_MAIN(TestDateUtils)
#include "tst_dateutils.moc"
