#include "dpi/CustomDPIProvider.h"
#include "dpi/NotchedIPhone.h"

#include <QtTest>

class TestCustomDPIProvider : public QObject
{
    Q_OBJECT
private slots:
    void runtimeDPI_data();
    void runtimeDPI();
    void notch_data();
    void notch();
};

void TestCustomDPIProvider::runtimeDPI_data()
{
    QTest::addColumn<QString>("os");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<int>("expected");
    const QString iPad = QStringLiteral("iPhone OS 12.1 iPad7,3");
    const QString iPhone = QStringLiteral("iPhone OS 12.1 iPhone8,1");
    const QString android = QStringLiteral("Linux 3.18 Pixel 3");
    QTest::newRow("iPad 2048") << iPad << 1536 << 2048 << 264.0 << 480;
    QTest::newRow("iPad 2000 exactly") << iPad << 2000 << 1500 << 264.0 << 240;
    QTest::newRow("iPad 1024") << iPad << 768 << 1024 << 132.0 << 240;
    // "iPad" wins over "iPhone" in the same text.
    QTest::newRow("iPad named in an iPhone OS text") << QStringLiteral("iPhone OS iPad") << 320 << 480 << 600.0 << 240;
    QTest::newRow("iPhone 1920") << iPhone << 1080 << 1920 << 401.0 << 480;
    QTest::newRow("iPhone 1919") << iPhone << 1080 << 1919 << 401.0 << 320;
    QTest::newRow("iPhone 960") << iPhone << 640 << 960 << 326.0 << 320;
    QTest::newRow("iPhone 960 wide") << iPhone << 960 << 640 << 326.0 << 320;
    QTest::newRow("iPhone 480") << iPhone << 320 << 480 << 163.0 << 160;
    QTest::newRow("other 530") << android << 1440 << 2960 << 530.0 << 640;
    QTest::newRow("other 529") << android << 1440 << 2960 << 529.0 << 480;
    QTest::newRow("other 480") << android << 1080 << 1920 << 480.0 << 480;
    QTest::newRow("other 320") << android << 720 << 1280 << 320.0 << 320;
    QTest::newRow("other 240") << android << 480 << 800 << 240.0 << 240;
    QTest::newRow("other 239") << android << 480 << 800 << 239.0 << 160;
    QTest::newRow("other 120") << android << 240 << 320 << 120.0 << 160;
    // Only iOS devices go by pixel size.
    QTest::newRow("other with a big screen") << android << 3000 << 2000 << 160.0 << 160;
}

void TestCustomDPIProvider::runtimeDPI()
{
    QFETCH(QString, os);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, dpi);
    QFETCH(int, expected);
    QCOMPARE(CustomDPIProvider(os, width, height, dpi).runtimeDPI(), expected);
}

void TestCustomDPIProvider::notch_data()
{
    QTest::addColumn<QString>("os");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<bool>("notched");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::newRow("iPhone11,2 in text") << QStringLiteral("iPhone OS 12.1 iPhone11,2 build") << 458.0 << true << 40 << 27;
    QTest::newRow("no separators") << QStringLiteral("xxiPhone11,2yy") << 458.0 << true << 40 << 27;
    QTest::newRow("326") << QStringLiteral("iPhone10,3") << 326.0 << true << 22 << 15;
    QTest::newRow("401") << QStringLiteral("iPhone11,6") << 401.0 << true << 33 << 22;
    QTest::newRow("last of the list") << QStringLiteral("iPhone12,5") << 458.0 << true << 40 << 27;
    QTest::newRow("160 gives none") << QStringLiteral("iPhone12,1") << 160.0 << true << 0 << 0;
    QTest::newRow("older iPhone") << QStringLiteral("iPhone OS 11 iPhone10,1") << 326.0 << false << 0 << 0;
    QTest::newRow("lower case") << QStringLiteral("iphone11,2") << 458.0 << false << 0 << 0;
    QTest::newRow("iPhone11,3 is not listed") << QStringLiteral("iPhone11,3") << 458.0 << false << 0 << 0;
    QTest::newRow("desktop") << QStringLiteral("Debian GNU/Linux 12") << 96.0 << false << 0 << 0;
}

void TestCustomDPIProvider::notch()
{
    QFETCH(QString, os);
    QFETCH(double, dpi);
    QFETCH(bool, notched);
    QFETCH(int, top);
    QFETCH(int, bottom);
    QCOMPARE(NotchedIPhone::isIphoneWithNotch(os), notched);
    QCOMPARE(NotchedIPhone::iPhoneNotchActionBarPaddingTop(os, dpi), top);
    QCOMPARE(NotchedIPhone::iPhoneNotchTabBarPaddingBottom(os, dpi), bottom);
}

QTEST_MAIN(TestCustomDPIProvider)
#include "tst_customdpiprovider.moc"
