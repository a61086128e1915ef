#include "OrientationController.h"

#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

class TestOrientationController : public QObject
{
    Q_OBJECT
private slots:
    void landscapeLockTurnsTheWindowAndHolds();
    void releasingFollowsTheDevice_data();
    void releasingFollowsTheDevice();
    void autoOrientationOffKeepsTheScreen();
};

void TestOrientationController::landscapeLockTurnsTheWindowAndHolds()
{
    QWidget window;
    window.resize(320, 480);
    OrientationController control;
    control.setWindow(&window);
    QSignalSpy changes(&control, &OrientationController::orientationChanged);
    control.setAspectRatio(StageAspectRatio::Landscape);
    control.setAutoOrients(false);
    QVERIFY(control.isLandscape());
    QCOMPARE(window.size(), QSize(480, 320));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).value<StageOrientation>(), StageOrientation::Default);
    // Held upright, the locked screen stays in landscape; a portrait request is refused.
    control.setDeviceOrientation(DeviceOrientation::Default);
    control.setOrientation(StageOrientation::Default);
    QVERIFY(control.isLandscape());
    QCOMPARE(window.size(), QSize(480, 320));
    // Locking again while in landscape does not turn it.
    control.setAspectRatio(StageAspectRatio::Landscape);
    QCOMPARE(changes.count(), 1);
}

void TestOrientationController::releasingFollowsTheDevice_data()
{
    QTest::addColumn<DeviceOrientation>("device");
    QTest::addColumn<StageOrientation>("screen");
    QTest::newRow("upright") << DeviceOrientation::Default << StageOrientation::Default;
    QTest::newRow("rotated right") << DeviceOrientation::RotatedRight << StageOrientation::RotatedLeft;
    QTest::newRow("rotated left") << DeviceOrientation::RotatedLeft << StageOrientation::RotatedRight;
    QTest::newRow("upside down") << DeviceOrientation::UpsideDown << StageOrientation::UpsideDown;
    QTest::newRow("face up keeps landscape") << DeviceOrientation::FaceUp << StageOrientation::RotatedRight;
    QTest::newRow("no reading keeps landscape") << DeviceOrientation::Unknown << StageOrientation::RotatedRight;
}

void TestOrientationController::releasingFollowsTheDevice()
{
    QFETCH(DeviceOrientation, device);
    QFETCH(StageOrientation, screen);
    QWidget window;
    window.resize(320, 480);
    OrientationController control;
    control.setWindow(&window);
    control.setAspectRatio(StageAspectRatio::Landscape);
    control.setAutoOrients(false);
    control.setDeviceOrientation(device);
    // Released: any aspect, automatic on, and the screen set from the device at once.
    control.allowAnyOrientation();
    QCOMPARE(control.aspectRatio(), StageAspectRatio::Any);
    QVERIFY(control.autoOrients());
    QCOMPARE(control.orientation(), screen);
    QCOMPARE(window.size(), OrientationController::isLandscape(screen) ? QSize(480, 320) : QSize(320, 480));
}

void TestOrientationController::autoOrientationOffKeepsTheScreen()
{
    OrientationController control;
    control.setAutoOrients(false);
    control.setDeviceOrientation(DeviceOrientation::RotatedLeft);
    QCOMPARE(control.orientation(), StageOrientation::Default);
    control.setAutoOrients(true);
    control.setDeviceOrientation(DeviceOrientation::RotatedLeft);
    QCOMPARE(control.orientation(), StageOrientation::RotatedRight);
    control.setDeviceOrientation(DeviceOrientation::FaceDown);
    QCOMPARE(control.orientation(), StageOrientation::RotatedRight);
}

QTEST_MAIN(TestOrientationController)
#include "tst_orientationcontroller.moc"
