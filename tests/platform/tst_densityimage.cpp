#include "DensityImage.h"
#include "DeviceInfo.h"
#include "RuntimeDPI.h"
#include "Paths.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

class TestDensityImage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void picksVariant_data();
    void picksVariant();
    void pixmapHasTheDesignSizeAtTheClass_data();
    void pixmapHasTheDesignSizeAtTheClass();
    void missingPictureGivesNull();
    void runtimeClassComesFromTheProvider();
    void deviceIsSettable();

private:
    QTemporaryDir m_dir;
    QString write(const QString &name, int size);
};

QString TestDensityImage::write(const QString &name, int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::red);
    const QString file = QDir(m_dir.path()).filePath(name);
    image.save(file);
    return name;
}

void TestDensityImage::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Relative sources are read from the install folder.
    Paths::setInstallFolder(m_dir.path());
    write(QStringLiteral("i160.png"), 10);
    write(QStringLiteral("i240.png"), 15);
    write(QStringLiteral("i320.png"), 20);
    write(QStringLiteral("i480.png"), 30);
}

void TestDensityImage::cleanupTestCase()
{
    Paths::setInstallFolder(QString());
}

void TestDensityImage::picksVariant_data()
{
    QTest::addColumn<QList<int>>("variants");
    QTest::addColumn<int>("dpiClass");
    QTest::addColumn<int>("picked");
    const QList<int> all{160, 240, 320, 480};
    QTest::newRow("160") << all << 160 << 160;
    QTest::newRow("240") << all << 240 << 240;
    QTest::newRow("320") << all << 320 << 320;
    QTest::newRow("480") << all << 480 << 480;
    QTest::newRow("640 has none: the largest") << all << 640 << 480;
    QTest::newRow("no 480: the largest below") << QList<int>{160, 240, 320} << 480 << 320;
    QTest::newRow("no 240: the larger neighbour") << QList<int>{160, 320, 480} << 240 << 320;
    QTest::newRow("only 240, asked 160") << QList<int>{240} << 160 << 240;
    QTest::newRow("none") << QList<int>{} << 160 << 0;
}

void TestDensityImage::picksVariant()
{
    QFETCH(QList<int>, variants);
    QFETCH(int, dpiClass);
    QFETCH(int, picked);
    DensityImage image;
    for (int dpi : variants)
        image.setSource(dpi, QStringLiteral("i%1.png").arg(dpi));
    QCOMPARE(image.variantFor(dpiClass), picked);
    QCOMPARE(image.sourceFor(dpiClass), picked ? QStringLiteral("i%1.png").arg(picked) : QString());
}

void TestDensityImage::pixmapHasTheDesignSizeAtTheClass_data()
{
    QTest::addColumn<QList<int>>("variants");
    QTest::addColumn<int>("dpiClass");
    QTest::addColumn<int>("size");
    const QList<int> all{160, 240, 320, 480};
    QTest::newRow("320 as drawn") << all << 320 << 20;
    QTest::newRow("640 from 480, enlarged") << all << 640 << 40;
    QTest::newRow("240 from 320, reduced") << QList<int>{160, 320} << 240 << 15;
    QTest::newRow("480 from 320, enlarged") << QList<int>{160, 240, 320} << 480 << 30;
}

void TestDensityImage::pixmapHasTheDesignSizeAtTheClass()
{
    QFETCH(QList<int>, variants);
    QFETCH(int, dpiClass);
    QFETCH(int, size);
    DensityImage image;
    for (int dpi : variants)
        image.setSource(dpi, QStringLiteral("i%1.png").arg(dpi));
    QCOMPARE(image.pixmap(dpiClass).size(), QSize(size, size));
}

void TestDensityImage::missingPictureGivesNull()
{
    const DensityImage image(QStringLiteral("i160.png"), QStringLiteral("nothing-here.png"), QString());
    QVERIFY(image.pixmap(240).isNull());
    QVERIFY(!image.pixmap(160).isNull());
    QVERIFY(DensityImage().pixmap(160).isNull());
}

void TestDensityImage::runtimeClassComesFromTheProvider()
{
    int asked = 0;
    RuntimeDPI::setProvider([&asked] { ++asked; return 320; });
    QCOMPARE(RuntimeDPI::runtimeDPI(), 320);
    QCOMPARE(RuntimeDPI::runtimeDPI(), 320);
    QCOMPARE(asked, 1);
    QCOMPARE(RuntimeDPI::scaleFactor(), 2.0);
    QCOMPARE(RuntimeDPI::toPixels(27), 54);
    const DensityImage image(QStringLiteral("i160.png"), QStringLiteral("i240.png"), QStringLiteral("i320.png"),
                             QStringLiteral("i480.png"));
    QCOMPARE(image.pixmap().size(), QSize(20, 20));
    RuntimeDPI::setProvider(nullptr);
    QCOMPARE(RuntimeDPI::runtimeDPI(), 160);
}

void TestDensityImage::deviceIsSettable()
{
    const DeviceInfo system = DeviceInfo::fromSystem();
    QVERIFY(system.version.startsWith(QLatin1String("LNX ")));
    QVERIFY(!system.version.contains(QLatin1Char('.')));
    QVERIFY(system.screenDPI > 0);
    DeviceInfo phone;
    phone.os = QStringLiteral("iOS 12.1 iPhone11,2");
    phone.version = QStringLiteral("IOS 32,0,0,1");
    phone.screenDPI = 458;
    phone.screenResolutionX = 1125;
    phone.screenResolutionY = 2436;
    DeviceInfo::setCurrent(phone);
    QCOMPARE(DeviceInfo::current().os, phone.os);
    QCOMPARE(DeviceInfo::current().screenResolution(), QSize(1125, 2436));
    DeviceInfo::resetCurrent();
    QCOMPARE(DeviceInfo::current().version, system.version);
}

QTEST_MAIN(TestDensityImage)
#include "tst_densityimage.moc"
