// The layout on a high-density desktop: Qt scales device-independent pixels to the screen, and
// the density class must not scale them a second time.
#include "PLVRMultipleChoiceQuestions.h"
#include "TestSupport.h"
#include "platform/DeviceInfo.h"
#include "platform/RuntimeDPI.h"
#include "SettingsStore.h"
#include "platform/TabBar.h"
#include "platform/TabbedViewNavigator.h"
#include "views/public_zone/LoginView.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

class TestHiDPI : public QObject
{
    Q_OBJECT
private slots:
    void densityIsAppliedOnce();
};

void TestHiDPI::densityIsAppliedOnce()
{
    // QT_SCALE_FACTOR=2 over a screen of device pixel ratio 2 (set in main).
    QScreen *screen = QGuiApplication::primaryScreen();
    QCOMPARE(screen->devicePixelRatio(), 4.0);

    TestStorage storage;
    SettingsStore::setFile(storage.path() + "/settings.ini");
    TestSupport::buildDatabase(storage.workingDatabase(), "INSERT INTO versionNumber VALUES (39);"
                                                          "INSERT INTO testTypes (id, alias, name) VALUES (22, 'LORRY', 'LGV');");
    PLVRMultipleChoiceQuestions::installDPIProvider();
    // The class comes from the DPI of the pixels the screens are laid out in, which Qt then
    // scales: the same as on a screen of ratio 1 and the same size.
    QCOMPARE(RuntimeDPI::runtimeDPI(), 160);
    QCOMPARE(DeviceInfo::current().screenDPI, screen->physicalDotsPerInch());

    PLVRMultipleChoiceQuestions app;
    app.resize(320, 568);
    app.show();
    app.start();
    QVERIFY(QTest::qWaitForWindowExposed(&app));
    QCOMPARE(app.navigator()->tabBar()->height(), TabBar::BAR_HEIGHT);
    app.navigator()->setSelectedIndex(1);
    auto *login = qobject_cast<LoginView *>(app.navigator()->activeView());
    QVERIFY(login);
    QTRY_VERIFY(login->btnLogin->height() > 0);
    QVERIFY2(login->btnLogin->height() < 60, qPrintable(QString::number(login->btnLogin->height())));

    const QPixmap shot = app.grab();
    QCOMPARE(shot.size(), QSize(320, 568) * 4);
    const QString shots = TestSupport::screenshotFolder();
    QVERIFY(QDir().mkpath(shots));
    QVERIFY(shot.save(shots + "/app-login-hidpi.png"));
    SettingsStore::setFile(QString());
}

int main(int argc, char **argv)
{
    // A screen of ratio 2, described to the offscreen platform, before the application exists.
    QTemporaryDir dir;
    const QString config = dir.filePath("screens.json");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"screens": [{"name": "hidpi", "x": 0, "y": 0, "width": 1280, "height": 800,
                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication application(argc, argv);
    TestHiDPI test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hidpi.moc"
