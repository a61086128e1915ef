/*
 * Drives the whole application object through its public interface and checks tabs, dialogs,
 * sign-in, settings, database upgrades and layout against real widgets. Qt Test calls the private
 * slots in declaration order, with init and cleanup around each test and each data row, so a test
 * starts with fresh storage and no application. Most tests call makeApp, which fakes the device,
 * builds a small database and starts the application on its Home tab. Device, density, install
 * folder, settings file and action bar padding are process-wide state, so whatever a test changes
 * there must be put back by cleanup or a scope guard.
 */
#include "AppUtils.h"
#include "PLVRMultipleChoiceQuestions.h"
#include "StudyHost.h"
#include "Topic.h"
#include "PaintCounter.h"
#include "Module.h"
#include "SchemaUpgrades.h"
#include "TestSupport.h"
#include "User.h"
#include "platform/ActionBar.h"
#include "platform/DeviceInfo.h"
#include "Paths.h"
#include "platform/RuntimeDPI.h"
#include "SettingsStore.h"
#include "platform/TabbedViewNavigator.h"
#include "platform/TabBar.h"
#include "popups/Dialogs.h"
#include "popups/Popups.h"
#include "platform/LayoutMetrics.h"
#include "skins/SkinParts.h"
#include "skins/Skin.h"
#include "views/public_zone/LoginView.h"
#include "platform/ColorMatrixEffect.h"
#include "EmbeddedImages.h"
#include "views/public_zone/HomeView.h"
#include "views/private_zone/progress/SAHomeView.h"

#include <QCheckBox>
#include <QLabel>
#include <QScreen>
#include <QLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QPushButton>
#include "DAL.h"

#include <QSignalSpy>
#include <QtTest>

// A screen that runs a countdown, as the question console does.
class PausableView : public View, public MockTestPausable
{
public:
    // Counts the calls, so a test can tell one pause from two as well as from none.
    int pauses = 0;
    void pauseMockTest() override { ++pauses; }
};

// A screen whose hooks throw what it is told to.
class ThrowingView : public View
{
public:
    // The two flags are independent, so one view can fail on creation, on activation or on both.
    explicit ThrowingView(bool onCreation, bool onActivation)
        : m_onCreation(onCreation), m_onActivation(onActivation) {}

protected:
    void viewCreated() override
    {
        // A std::runtime_error carries text, which lets the caller's warning name the reason.
        if (m_onCreation)
            throw std::runtime_error("creation failed");
    }
    void viewActivated() override
    {
        // An int is not a std::exception, so only a catch-all handler stops it, and the warning
        // then has no text to quote.
        if (m_onActivation)
            throw 42;
    }

private:
    bool m_onCreation;
    bool m_onActivation;
};

class TestApp : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void singletonAfterCreation();
    void studyScreensReachTheApplicationThroughTheirHost();
    void studyScreensSeeOnlyTheirHost_data();
    void studyScreensSeeOnlyTheirHost();
    void publicTabsByPlatform_data();
    void publicTabsByPlatform();
    void tabIconsFollowTheSelection();
    void privateTabsAndPracticeTab();
    void deactivationPausesOnlyACountdown();
    void onePausePerTripToTheBackground();
    void requestParameters();
    void contextIsRetriedAfterAFailure();
    void selectionNotices();
    void settingsRoundTrip();
    void homeViewChecksTheVersion_data();
    void homeViewChecksTheVersion();
    void homePictureBandsCarryOnItsEdges_data();
    void homePictureBandsCarryOnItsEdges();
    void progressTabSynchronisesOnceAfterOnlineSignIn();
    void tabIconsAreRealPictures();
    void dialogsOverAScreenWithoutActionBar();
    void openDialogDoesNotRepaintItself();
    void learnTabWhenLessonVideosAreOn();
    void signingOutAndInGivesFreshFirstScreens();
    void homeViewUpgradesUnderItsBusyDialog();
    void homeViewWithoutAnyDatabase();
    void notchedIPhonePadsEveryActionBar();
    void logoutShowsThePublicTabs();
    void throwingDialogCallbackEndsInAnAlert_data();
    void throwingDialogCallbackEndsInAnAlert();
    void failingScreensLeaveTheLearnerWhereTheyWere();
    void dialogsFollowTheTurnedWindow();
    void dimmingCoversTheScreensBackgrounds_data();
    void dimmingCoversTheScreensBackgrounds();
    void oneTypeScaleAndMargin_data();
    void oneTypeScaleAndMargin();
    void screenshots();

private:
    // Declared before app, so if cleanup did not run the members would still be destroyed in the
    // right order: application first, then the storage it works on.
    std::unique_ptr<TestStorage> storage;
    std::unique_ptr<PLVRMultipleChoiceQuestions> app;
    // The first three letters of runtimeVersion choose the platform (AND, IOS or, as in the
    // default, a desktop), and with it the set of public tabs.
    void makeApp(const QString &runtimeVersion = QStringLiteral("LNX 6,4,2"));
};

void TestApp::initTestCase()
{
    // Transitions and fades are switched off for the whole run, so that tests do not have to wait
    // for animations to finish.
    ViewNavigator::setTransitionsEnabled(false);
    ModalPopup::setFadeDuration(0);
    // Sizes are scaled by dpi / 160, so at 160 the factor is 1 and numbers such as the busy
    // dialog's 250 by 140 hold unscaled. A test that needs another density has to restore this
    // one.
    RuntimeDPI::setRuntimeDPI(160);
}

void TestApp::init()
{
    // The storage must exist first, because the settings file is placed inside it. Being new for
    // each test, it holds no settings left by the previous one, yet it survives an application
    // restart within a test.
    storage = std::make_unique<TestStorage>();
    SettingsStore::setFile(storage->path() + "/settings.ini");
}

void TestApp::cleanup()
{
    // The application goes before the storage, whose database and settings file it works with.
    app.reset();
    storage.reset();
    SettingsStore::setFile(QString());
    // Undoes the DeviceInfo::setCurrent of makeApp or of the test itself, which would otherwise
    // carry into the next test.
    DeviceInfo::resetCurrent();
}

// The order matters: the device is set before the application is constructed, and the database
// exists before start() opens Home, which checks its version. A test that calls this twice resets
// app in between, because the assignment below would construct the second application while the
// first was still alive.
void TestApp::makeApp(const QString &runtimeVersion)
{
    DeviceInfo device = DeviceInfo::current();
    // Only the version is replaced; the other fields stay as the current device reports them.
    device.version = runtimeVersion;
    DeviceInfo::setCurrent(device);
    // Version 39 is the one Home accepts without an upgrade, so no dialog covers the screens. Test
    // type 22 is there for the users that tests insert with testTypeId 22.
    TestSupport::buildDatabase(storage->workingDatabase(), "INSERT INTO versionNumber VALUES (39);"
                                                           "INSERT INTO testTypes (id, alias, name) VALUES (22, 'LORRY', 'LGV');");
    app = std::make_unique<PLVRMultipleChoiceQuestions>();
    app->resize(320, 568);
    app->show();
    app->start();
}

// Walks through the start-up phases by hand to pin down when the global handle appears: it is
// still null after preinitialize and contentCreationComplete, and is set once creationComplete has
// run. Code that runs in the two earlier phases therefore cannot use app().
void TestApp::singletonAfterCreation()
{
    QVERIFY(!PLVRMultipleChoiceQuestions::app());
    auto early = std::make_unique<PLVRMultipleChoiceQuestions>();
    early->preinitialize();
    early->contentCreationComplete();
    QVERIFY(!PLVRMultipleChoiceQuestions::app());
    QVERIFY(!StudyHost::app());
    early->creationComplete();
    QCOMPARE(PLVRMultipleChoiceQuestions::app(), early.get());
    QCOMPARE(PLVRMultipleChoiceQuestions::app(), early.get());
    // The study screens' handle is the same object, not a copy or a base at the wrong address.
    QVERIFY(StudyHost::app() == static_cast<StudyHost *>(early.get()));
    // AppUtils offers a third way to the same object, and it has to agree with the other two.
    QVERIFY(AppUtils::Application() == StudyHost::app());
}

void TestApp::studyScreensReachTheApplicationThroughTheirHost()
{
    makeApp();
    StudyHost *host = StudyHost::app();
    QVERIFY(host);
    QSignalSpy notices(app.get(), &PLVRMultipleChoiceQuestions::propertyChange);
    auto topic = std::make_shared<Topic>();
    host->setCurrentTopic(topic);
    // The second call passes the object that is already current, so it must raise no notice; the
    // count below stays at 1.
    host->setCurrentTopic(topic);
    QCOMPARE(notices.count(), 1);
    QCOMPARE(notices.last().at(0).toString(), QString("currentTopic"));
    QCOMPARE(app->currentTopic(), topic);
    host->setQuickTestIncludeMyQuestions(true);
    QCOMPARE(notices.count(), 2);
    QVERIFY(app->quickTestIncludeMyQuestions());

    // What a screen writes through the host the application saves, and the next start reads.
    host->onlyShowOfflineLessonVideos = true;
    host->showRevealFirstUseMessage = false;
    host->savePersistedData();
    // From here host points into a destroyed application, which is why the last checks ask
    // StudyHost::app() again.
    app.reset();
    // The database is built anew but the settings file is the one init chose for this test, so the
    // three values below can only have come through the saved settings.
    makeApp();
    QVERIFY(app->onlyShowOfflineLessonVideos);
    QVERIFY(!app->showRevealFirstUseMessage);
    QVERIFY(app->quickTestIncludeMyQuestions());

    // The edition's texts the host holds for the screens.
    QCOMPARE(StudyHost::app()->VIDEO_SERVICE_BASE_URL,
             "https://" + PLVRMultipleChoiceQuestions::webSiteHost() + "/Learning/Educational Videos/API/1.0/");
    QCOMPARE(StudyHost::FOLDER_ASSETS, DAL::FOLDER_ASSETS);
}

void TestApp::studyScreensSeeOnlyTheirHost_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("forbidden");
    // A study screen that includes the application header is rebuilt with every change to it,
    // and compiles the synchronisation, the dialogs and the data layer with it.
    const QString appHeader = QStringLiteral("#include\\s+\"([^\"]*/)?PLVRMultipleChoiceQuestions\\.h\"");
    // The optional group in the pattern accepts a folder before the file name, so an include
    // written as "../PLVRMultipleChoiceQuestions.h" is caught too.
    QTest::newRow("study screens") << "src/views/private_zone" << appHeader;
    QTest::newRow("shared screen helpers") << "src/views/shared" << appHeader;
    QTest::newRow("components") << "src/components" << appHeader;
    QTest::newRow("app classes") << "src/app" << appHeader;
    // The host itself names the records it hands out and includes no project header.
    QTest::newRow("host header") << "src/StudyHost.h" << QStringLiteral("#include\\s+\"");
}

// Searches the source text itself rather than running the application, so a dependency is reported
// even where it does no visible harm. The match is purely textual: a commented-out include counts
// as well.
void TestApp::studyScreensSeeOnlyTheirHost()
{
    QFETCH(QString, path);
    QFETCH(QString, forbidden);
    const QFileInfo root(QDir(PLVR_SOURCE_DIR).filePath(path));
    QVERIFY2(root.exists(), qPrintable(root.filePath()));
    QStringList files;
    // A row may name a folder, searched with its subfolders for headers and sources, or a single
    // file, which is taken as it is.
    if (root.isDir()) {
        QDirIterator it(root.filePath(), {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
    } else {
        files << root.filePath();
    }
    // With no files the loop below would find no offenders and the test would pass without having
    // looked at anything.
    QVERIFY(!files.isEmpty());
    const QRegularExpression pattern(forbidden, QRegularExpression::MultilineOption);
    // An invalid pattern matches nothing, which would also look like success.
    QVERIFY(pattern.isValid());
    QStringList offenders;
    for (const QString &file : files)
        if (pattern.match(TestSupport::readText(file)).hasMatch())
            offenders << QDir(PLVR_SOURCE_DIR).relativeFilePath(file);
    // All offenders are gathered before failing, so one run lists every file that has to change.
    QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join(", ")));
}

void TestApp::publicTabsByPlatform_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QStringList>("labels");
    // Sign Up and Other Apps are offered on Android alone; the other two rows share the same short
    // list.
    QTest::newRow("android") << "AND 33" << QStringList{"Home", "Login", "Sign Up", "Other Apps"};
    QTest::newRow("ios") << "IOS 17" << QStringList{"Home", "Login"};
    QTest::newRow("desktop") << "LNX 6,4,2" << QStringList{"Home", "Login"};
}

void TestApp::publicTabsByPlatform()
{
    QFETCH(QString, version);
    QFETCH(QStringList, labels);
    makeApp(version);
    QStringList shown;
    for (int i = 0; i < app->navigator()->length(); ++i)
        shown << app->navigator()->navigatorAt(i)->label();
    // Compares the whole list, so a missing tab, an extra one and a wrong order all fail.
    QCOMPARE(shown, labels);
    QCOMPARE(app->navigator()->selectedIndex(), 0);
    QCOMPARE(app->isANDROID, version.startsWith("AND"));
    QCOMPARE(app->isIOS, version.startsWith("IOS"));
}

void TestApp::tabIconsFollowTheSelection()
{
    // Android is chosen because the test selects index 2 and reads icon 3, and the other platforms
    // have just two public tabs.
    makeApp("AND 33");
    TabBar *bar = app->navigator()->tabBar();
    QCOMPARE(bar->icon(0), app->iconHomeSelected);
    QCOMPARE(bar->icon(1), app->iconLogin);
    // Moving from tab 0 to tab 2 must change exactly two icons: the old tab goes back to its plain
    // picture and the new one gets its selected picture, while tabs 1 and 3 stay plain.
    app->navigator()->setSelectedIndex(2);
    QCOMPARE(bar->icon(0), app->iconHome);
    QCOMPARE(bar->icon(2), app->iconSignUpSelected);
    QCOMPARE(bar->icon(1), app->iconLogin);
    QCOMPARE(bar->icon(3), app->iconOtherApps);
}

void TestApp::privateTabsAndPracticeTab()
{
    makeApp();
    // A QPointer turns null when its object is destroyed, so it can tell a deleted screen from one
    // that is merely hidden.
    QPointer<View> home = app->navigator()->activeView();
    QVERIFY(home);
    app->showPrivateTabs();
    QTRY_VERIFY(!home); // every screen of the old set is discarded
    QStringList shown;
    for (int i = 0; i < app->navigator()->length(); ++i)
        shown << app->navigator()->navigatorAt(i)->label();
    QCOMPARE(shown, (QStringList{"Progress", "Practice", "Mock Tests"}));
    QCOMPARE(app->navigator()->tabBar()->icon(0), app->iconSAHomeSelected);
    // Without the Learn tab, Practice stands at index 1; learnTabWhenLessonVideosAreOn covers the
    // case where it moves to 2.
    app->showTopicTestsTab();
    QCOMPARE(app->navigator()->selectedIndex(), 1);
    QCOMPARE(app->navigator()->tabBar()->icon(1), app->iconSATopicTestsSelected);
    QCOMPARE(app->navigator()->tabBar()->icon(0), app->iconSAHome);
}

void TestApp::deactivationPausesOnlyACountdown()
{
    makeApp();
    ViewNavigator *tab = app->navigator()->selectedNavigator();
    // The Home view does not implement MockTestPausable, so there is nothing to pause, and no
    // alert may appear either.
    app->applicationDeactivated(); // Home: nothing happens
    QVERIFY(!app->dialogs().alertPopup());
    PausableView *console = nullptr;
    // pushView takes a function that makes the screen. The lambda also stores the pointer in
    // console, so the test can read the counter of the very view that was pushed.
    tab->pushView([&] { return console = new PausableView; });
    QTRY_COMPARE(app->navigator()->activeView(), console);
    app->applicationDeactivated();
    QCOMPARE(console->pauses, 1);
}

// Platforms report several states on the way to the background and back, and a countdown must be
// paused once for the lot. The first state other than active pauses; a return to active makes the
// next departure count again.
void TestApp::onePausePerTripToTheBackground()
{
    makeApp();
    PausableView *console = nullptr;
    app->navigator()->selectedNavigator()->pushView([&] { return console = new PausableView; });
    QTRY_COMPARE(app->navigator()->activeView(), console);
    // Emits Qt's own signal by hand, so the sequence of states is exact and does not depend on the
    // window system.
    auto report = [](Qt::ApplicationState state) { emit qGuiApp->applicationStateChanged(state); };
    report(Qt::ApplicationActive);
    QCOMPARE(console->pauses, 0);
    // Inactive, then hidden, then back: one trip, one pause.
    report(Qt::ApplicationInactive);
    report(Qt::ApplicationHidden);
    QCOMPARE(console->pauses, 1);
    // On the way back the state passes through inactive again, which must not be taken for a
    // second departure.
    report(Qt::ApplicationInactive);
    report(Qt::ApplicationActive);
    QCOMPARE(console->pauses, 1);
    // The next trip pauses again, whichever way it goes.
    report(Qt::ApplicationSuspended);
    report(Qt::ApplicationActive);
    QCOMPARE(console->pauses, 2);
}

// Fixes the order and content of the four parameters a request starts with: username, password,
// userDeviceId and t. With no user signed in the device id is "-1".
void TestApp::requestParameters()
{
    makeApp();
    WebParameters p = app->getParameters();
    QCOMPARE(p.size(), 4);
    QCOMPARE(p.at(0), (QPair<QString, QString>{"username", ""}));
    QCOMPARE(p.at(1), (QPair<QString, QString>{"password", ""}));
    QCOMPARE(p.at(2), (QPair<QString, QString>{"userDeviceId", "-1"}));
    QCOMPARE(p.at(3).first, QString("t"));
    // t is the current time in milliseconds, so the test allows five seconds between building the
    // list and reading the clock here.
    QVERIFY(qAbs(p.at(3).second.toLongLong() - QDateTime::currentMSecsSinceEpoch()) < 5000);

    app->username = "amy";
    app->password = "se+cret";
    auto user = User::readFromDataRow({{"id", 5}, {"deviceId", 57}});
    // Making the user current also hands them the typed password, since the data row carried none.
    // The plus sign must arrive unchanged.
    app->setCurrentUser(user);
    QCOMPARE(user->password(), QString("se+cret"));
    p = app->getParameters();
    QCOMPARE(p.at(2).second, QString("57"));
    // A caller adds its own parameters to the list it got; the next call must again return four
    // and not the extra one.
    p.append(qMakePair(QString("extra"), QString("1")));
    QCOMPARE(app->getParameters().size(), 4);

    // Without a user the device id falls back to "-1", but the typed username stays, as it belongs
    // to the application and not to the user record.
    app->setCurrentUser(nullptr);
    QCOMPARE(app->getParameters().at(2).second, QString("-1"));
    QCOMPARE(app->getParameters().at(0).second, QString("amy"));
}

void TestApp::contextIsRetriedAfterAFailure()
{
    makeApp();
    // With the working copy deleted and the install folder empty there is nothing to open and
    // nothing to copy from, so ctx() has to throw.
    QFile::remove(storage->workingDatabase());
    QTemporaryDir emptyInstall;
    Paths::setInstallFolder(emptyInstall.path());
    QVERIFY_THROWS_EXCEPTION(DatabaseError, app->ctx());
    // Once the install folder is back the same call must succeed: a failed attempt is not
    // remembered, while a successful one is kept, as the repeated call returning the same address
    // shows.
    Paths::setInstallFolder(QString());
    ObjectContext &ctx = app->ctx();
    QVERIFY(ctx.dal);
    QCOMPARE(&app->ctx(), &ctx);
}

void TestApp::selectionNotices()
{
    makeApp();
    QSignalSpy notices(app.get(), &PLVRMultipleChoiceQuestions::propertyChange);
    auto module = std::make_shared<Module>();
    app->setCurrentModule(module);
    // Notices depend on a change of object: the same pointer again is silent, while a different
    // Module with equal content, as below, does raise one.
    app->setCurrentModule(module);
    QCOMPARE(notices.count(), 1);
    app->setCurrentModule(std::make_shared<Module>()); // another object describing the same module
    QCOMPARE(notices.count(), 2);
    QCOMPARE(notices.last().at(0).toString(), QString("currentModule"));
    // 10 is already the value at this point, so setting it raises no notice, and the count stays
    // at 2.
    app->setQuickTestNumberOfQuestions(10);
    QCOMPARE(notices.count(), 2);
    app->setQuickTestNumberOfQuestions(25);
    // The notice carries the property name at position 0 and the new value at position 2.
    QCOMPARE(notices.last().at(2).toInt(), 25);
}

void TestApp::settingsRoundTrip()
{
    makeApp();
    QCOMPARE(app->username, QString());
    QVERIFY(!app->rememberUsername);
    app->username = "amy";
    app->password = "never stored";
    app->rememberUsername = true;
    app->showFiftyFiftyFirstUseMessage = false;
    app->savePersistedData();
    app.reset();
    makeApp();
    QCOMPARE(app->username, QString("amy"));
    QVERIFY(app->rememberUsername);
    QVERIFY(!app->showFiftyFiftyFirstUseMessage);
    // This flag was left alone, so it must still be true after the restart; saving one first-use
    // flag must not clear the other.
    QVERIFY(app->showRevealFirstUseMessage);
    // Reads the raw settings file, because an application that merely ignored a stored password on
    // loading would pass a check of its fields.
    QVERIFY(!TestSupport::readText(SettingsStore::file()).contains("never stored"));

    // The username is still "amy" in memory here. Saving with the option off must leave it out and
    // also remove the copy stored earlier.
    app->rememberUsername = false;
    app->savePersistedData();
    app.reset();
    makeApp();
    QCOMPARE(app->username, QString());
    QVERIFY(!app->rememberUsername);
}

void TestApp::homeViewChecksTheVersion_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("fails");
    // 39 needs no upgrade, so the empty install folder does not matter; 50 does start one, which
    // finds no script there and fails.
    QTest::newRow("current") << 39 << false;
    QTest::newRow("missing scripts") << 50 << true;
}

void TestApp::homeViewChecksTheVersion()
{
    QFETCH(int, version);
    QFETCH(bool, fails);
    makeApp();
    // A Home screen over a database of the given version, with no upgrade scripts to run.
    QTemporaryDir emptyInstall;
    Paths::setInstallFolder(emptyInstall.path());
    // A failed QVERIFY returns from the function at once, so the folder is restored by a guard.
    // Being declared after emptyInstall, the guard runs before that folder is deleted.
    auto restore = qScopeGuard([] { Paths::setInstallFolder(QString()); });
    // The application made above must let go of the database before it is rebuilt. makeApp is not
    // used the second time because it would write version 39 again.
    app.reset();
    TestSupport::buildDatabase(storage->workingDatabase(), QString("INSERT INTO versionNumber VALUES (%1);").arg(version));
    app = std::make_unique<PLVRMultipleChoiceQuestions>();
    app->resize(320, 568);
    app->show();
    app->start();
    auto *home = qobject_cast<HomeView *>(app->navigator()->activeView());
    QVERIFY(home);
    if (!fails) {
        QVERIFY(!app->dialogs().alertPopup());
        QVERIFY(home->tabBarVisible());
        return;
    }
    QTRY_VERIFY(app->dialogs().alertPopup());
    QCOMPARE(app->dialogs().alertPopup()->message(), HomeView::UPGRADE_FAILED_MESSAGE);
    // The failed upgrade keeps the tab bar hidden, so the learner cannot move on to screens that
    // need the new content.
    QVERIFY(!home->tabBarVisible());
    // Later activations start nothing new.
    home->upgradeDatabase();
    // The attempt stays recorded, which is what keeps a repeated call from running the upgrade
    // again.
    QVERIFY(home->schemaUpgrades()->upgradeHasBeenAttempted);
}

void TestApp::homePictureBandsCarryOnItsEdges_data()
{
    QTest::addColumn<QSize>("window");
    // The two windows force bands on opposite axes, left and right in the first and top and bottom
    // in the second, so both branches of the test run.
    QTest::newRow("wider than the picture") << QSize(800, 500);
    QTest::newRow("taller than the picture") << QSize(300, 700);
}

void TestApp::homePictureBandsCarryOnItsEdges()
{
    QFETCH(QSize, window);
    makeApp();
    app->resize(window);
    auto *home = qobject_cast<HomeView *>(app->navigator()->activeView());
    QVERIFY(home);
    // The picture is redrawn for the label's new size, so the test waits until the two sizes agree
    // before it reads pixels.
    QTRY_COMPARE(home->imgHome->pixmap().size(), home->imgHome->size());
    const QImage shown = home->imgHome->pixmap().toImage();
    // Works out where the picture lies inside the label. A 2:3 picture in a label of 780 by 480,
    // for example, scales to 320 by 480, giving x0 = (780 - 320) / 2 = 230 and y0 = 0: a band of
    // 230 pixels on either side.
    const QSize picture = QImage(EmbeddedImages::HOME_VIEW_640W_960H).size().scaled(shown.size(), Qt::KeepAspectRatio);
    const int x0 = (shown.width() - picture.width()) / 2, y0 = (shown.height() - picture.height()) / 2;
    const auto near = [](QRgb a, QRgb b) {
        // Scaling blends neighbouring pixels, so colours may differ by up to 8 of 255 in each
        // channel.
        return qAbs(qRed(a) - qRed(b)) <= 8 && qAbs(qGreen(a) - qGreen(b)) <= 8 && qAbs(qBlue(a) - qBlue(b)) <= 8;
    };
    // The outermost pixel of a band is compared with the picture's edge on the same row. Every
    // seventh row is enough, and two rows at the top and bottom are left out, where smoothing
    // mixes in other colours.
    if (x0 > 0) {
        // Every row of a side band has the colour of the picture's edge on that row: the horizon runs on.
        for (int y = y0 + 2; y < y0 + picture.height() - 2; y += 7) {
            QVERIFY2(near(shown.pixel(0, y), shown.pixel(x0, y)), qPrintable(QString("left, row %1").arg(y)));
            QVERIFY2(near(shown.pixel(shown.width() - 1, y), shown.pixel(x0 + picture.width() - 1, y)),
                     qPrintable(QString("right, row %1").arg(y)));
        }
    } else {
        // Without a band on either axis the test would compare the picture's edge with itself.
        QVERIFY(y0 > 0);
        for (int x = 2; x < shown.width() - 2; x += 7) {
            QVERIFY(near(shown.pixel(x, 0), shown.pixel(x, y0)));
            QVERIFY(near(shown.pixel(x, shown.height() - 1), shown.pixel(x, y0 + picture.height() - 1)));
        }
    }
}

void TestApp::progressTabSynchronisesOnceAfterOnlineSignIn()
{
    makeApp();
    // Set before showPrivateTabs, because opening the Progress tab is what starts the
    // synchronisation.
    app->WEB_SERVICE_BASE_URL = "https://127.0.0.1:1/Remoting/"; // nothing listens: the push fails at once
    app->ctx().dal->executeUnnamed("INSERT INTO users (id, username, testTypeId, deviceId) VALUES (5, 'amy', 22, 57)");
    app->setCurrentUser(User::getByID(app->ctx(), 5));
    // Stands for what an online sign-in leaves behind. The Progress screen uses the flag up as it
    // opens, before the synchronisation has finished, so that a second activation finds it
    // cleared.
    app->syncOnLogin = true;
    app->showPrivateTabs();
    QVERIFY(!app->syncOnLogin);
    QVERIFY(app->dialogs().busyIndicatorPopup());
    QCOMPARE(app->dialogs().busyIndicatorPopup()->message(), QString("Synchronising..."));
    // The request fails, yet the busy dialog has to go; otherwise a learner without a connection
    // would be stuck behind it.
    QTRY_VERIFY_WITH_TIMEOUT(!app->dialogs().busyIndicatorPopup(), 10000);

    // Coming back to the tab does not synchronise again.
    app->navigator()->setSelectedIndex(1);
    app->navigator()->setSelectedIndex(0);
    QVERIFY(!app->dialogs().busyIndicatorPopup());
}

void TestApp::tabIconsAreRealPictures()
{
    makeApp();
    const QList<DensityImage *> icons = {&app->iconHome, &app->iconHomeSelected, &app->iconLogin, &app->iconLoginSelected,
        &app->iconSignUp, &app->iconSignUpSelected, &app->iconOtherApps, &app->iconOtherAppsSelected,
        &app->iconSAHome, &app->iconSAHomeSelected, &app->iconSALearn, &app->iconSALearnSelected,
        &app->iconSATopicTests, &app->iconSATopicTestsSelected, &app->iconSAMockTests, &app->iconSAMockTestsSelected};
    // Sixteen icons at four densities make 64 lookups. A wrong resource path gives a null pixmap
    // rather than an error, and the message names the source that failed.
    for (DensityImage *icon : icons)
        for (int dpi : {160, 240, 320, 480})
            QVERIFY2(!icon->pixmap(dpi).isNull(), qPrintable(icon->source(dpi)));
}

void TestApp::dialogsOverAScreenWithoutActionBar()
{
    makeApp();
    // The Home screen hides its action bar: the busy dialog and the confirmation still add half
    // of its height, the alert does not.
    View *home = app->navigator()->activeView();
    QVERIFY(!home->actionBarVisible());
    // The flag decides whether a hidden bar is left out of the sum: false gives the height the bar
    // would have, true gives 0 for this screen.
    const int B = app->actionBarHeightFor(home, false);
    QVERIFY(B > 0);
    QCOMPARE(app->actionBarHeightFor(home, true), 0);
    const int H = home->height();
    app->showBusyIndicator("Updating content...");
    // With H = 500 and B = 44, say, the busy dialog of height 140 stands at 180 + 22 = 202. A
    // confirmation 200 high would stand at 150 + 22 = 172, and an alert of the same height at 150.
    QCOMPARE(app->dialogs().busyIndicatorPopup()->skin()->y(), (H - 140) / 2 + B / 2);
    app->confirm("Sure?");
    const QRect confirm = app->dialogs().confirmPopup()->skin()->geometry();
    QCOMPARE(confirm.y(), (H - confirm.height()) / 2 + B / 2);
    app->alert("Done");
    const QRect alert = app->dialogs().alertPopup()->skin()->geometry();
    QCOMPARE(alert.y(), (H - alert.height()) / 2);
    // The application behind is dimmed, the dialog itself is not.
    QVERIFY(qobject_cast<ColorMatrixEffect *>(app->navigator()->graphicsEffect()));
    QVERIFY(!app->dialogs().alertPopup()->graphicsEffect());
}

void TestApp::openDialogDoesNotRepaintItself()
{
    makeApp();
    app->alert("Idle");
    QWidget *skin = app->dialogs().alertPopup()->skin();
    // Lets the painting that belongs to opening the dialog finish before counting starts.
    QTest::qWait(100);
    PaintCounter counter;
    skin->installEventFilter(&counter);
    // The navigator is watched too, since its dimming effect makes a repaint there costly. A loop
    // of repaints would run far past 5 in the 300 milliseconds below; a few stray ones are
    // tolerated.
    app->navigator()->installEventFilter(&counter);
    QTest::qWait(300);
    QVERIFY2(counter.count < 5, qPrintable(QString::number(counter.count)));
}

void TestApp::learnTabWhenLessonVideosAreOn()
{
    makeApp();
    // Set before showPrivateTabs, which reads it while building the tabs. Learn then takes index 1
    // and pushes Practice to 2, so showTopicTestsTab cannot rely on a fixed index.
    app->showLessonVideos = true;
    app->showPrivateTabs();
    QStringList shown;
    for (int i = 0; i < app->navigator()->length(); ++i)
        shown << app->navigator()->navigatorAt(i)->label();
    QCOMPARE(shown, (QStringList{"Progress", "Learn", "Practice", "Mock Tests"}));
    app->showTopicTestsTab();
    QCOMPARE(app->navigator()->selectedIndex(), 2);
}

void TestApp::signingOutAndInGivesFreshFirstScreens()
{
    makeApp();
    app->showPrivateTabs();
    QPointer<View> first = app->navigator()->activeView();
    QVERIFY(first);
    // The next learner must not see the screens of the previous one, so the second showPrivateTabs
    // has to build new views and the first view has to be destroyed.
    app->setCurrentUser(nullptr); // logout
    app->showPublicTabs();
    app->showPrivateTabs();
    QTRY_VERIFY(!first);
    QVERIFY(app->navigator()->activeView());
    QCOMPARE(app->navigator()->selectedIndex(), 0);
}

void TestApp::homeViewUpgradesUnderItsBusyDialog()
{
    // At 38 the shipped script 39 and the post-upgrade script run; the busy dialog then goes.
    TestSupport::installShippedDatabase(*storage);
    {
        // The inner block ends this DAL's life before the application opens the same file.
        DAL dal;
        dal.executeUnnamed("UPDATE versionNumber SET versionNumber = 38");
    }
    app = std::make_unique<PLVRMultipleChoiceQuestions>();
    app->resize(320, 568);
    app->show();
    app->start();
    // The dialog is already up when start() returns, while the upgrade is still to finish, so
    // these two checks need no waiting.
    QVERIFY(app->dialogs().busyIndicatorPopup());
    QCOMPARE(app->dialogs().busyIndicatorPopup()->message(), QString("Updating content..."));
    QTRY_VERIFY_WITH_TIMEOUT(!app->dialogs().busyIndicatorPopup(), 20000);
    QVERIFY(!app->dialogs().alertPopup());
    // A separate DAL reads the version from the file, so the check does not depend on what the
    // application holds in memory.
    DAL check;
    QCOMPARE(check.getVersionNumber(), 39);
    QVERIFY(app->navigator()->activeView()->tabBarVisible());
}

void TestApp::homeViewWithoutAnyDatabase()
{
    // No working copy and no shipped file: the check itself fails, and fails again next time.
    QTemporaryDir emptyInstall;
    Paths::setInstallFolder(emptyInstall.path());
    auto restore = qScopeGuard([] { Paths::setInstallFolder(QString()); });
    // makeApp is avoided because it would create the database whose absence is being tested.
    app = std::make_unique<PLVRMultipleChoiceQuestions>();
    app->resize(320, 568);
    app->show();
    app->start();
    auto *home = qobject_cast<HomeView *>(app->navigator()->activeView());
    QVERIFY(home);
    QTRY_VERIFY(app->dialogs().alertPopup());
    QCOMPARE(app->dialogs().alertPopup()->message(), HomeView::UPGRADE_FAILED_MESSAGE);
    QVERIFY(!home->tabBarVisible());
    QVERIFY(app->grab().save(TestSupport::screenshotPath("app-upgrade-failed.png")));
    AlertPopup *first = app->dialogs().alertPopup();
    // Unlike a failed upgrade, a failed version check does not count as an attempt: the next call
    // tries again and raises a new alert.
    home->upgradeDatabase();
    QVERIFY(app->dialogs().alertPopup() != first);
}

void TestApp::notchedIPhonePadsEveryActionBar()
{
    DeviceInfo device = DeviceInfo::current();
    device.os = "iPhone OS 16.1 iPhone11,2";
    device.screenDPI = 458;
    DeviceInfo::setCurrent(device);
    // The padding is a static of ActionBar and outlives the application, so it would shift every
    // screen in the tests that follow.
    auto restore = qScopeGuard([] { ActionBar::setGlobalPaddingTop(0); });
    app = std::make_unique<PLVRMultipleChoiceQuestions>();
    // Only the first two phases are run. The padding must be known by then, because screens lay
    // out their action bars when they are made; the navigator still has no tabs here.
    app->preinitialize();
    app->contentCreationComplete();
    QCOMPARE(ActionBar::globalPaddingTop(), 40); // before the first screen exists
    QCOMPARE(app->navigator()->length(), 0);
}

void TestApp::logoutShowsThePublicTabs()
{
    makeApp();
    app->username = "amy";
    app->password = "typed";
    app->ctx().dal->executeUnnamed("INSERT INTO users (id, username, testTypeId, deviceId) VALUES (5, 'amy', 22, 57)");
    app->setCurrentUser(User::getByID(app->ctx(), 5));
    app->showPrivateTabs();
    auto *progress = qobject_cast<SAHomeView *>(app->navigator()->activeView());
    QVERIFY(progress);
    QPointer<SAHomeView> watched = progress;
    QVERIFY(app->grab().save(TestSupport::screenshotPath("app-progress.png")));
    // A real click, so the path from the button through the screen to the application is tested,
    // and not just the method behind it.
    QTest::mouseClick(progress->btnLogout, Qt::LeftButton);
    QVERIFY(!app->currentUser());
    QCOMPARE(app->navigator()->navigatorAt(0)->label(), QString("Home"));
    // The screen owns the button whose click led here, so its destruction is waited for rather
    // than expected on return from the click.
    QTRY_VERIFY(!watched);
    // Everything else stays until the next sign-in overwrites it.
    QCOMPARE(app->username, QString("amy"));
    QCOMPARE(app->password, QString("typed"));
}

void TestApp::throwingDialogCallbackEndsInAnAlert_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("stdException");
    // The rows cover the three dialogs and both kinds of exception, one handled with its text and
    // one of unknown type.
    QTest::newRow("alert, std") << "alert" << true;
    QTest::newRow("alert, other type") << "alert" << false;
    QTest::newRow("confirm yes, std") << "confirm" << true;
    QTest::newRow("query option 2, other type") << "query" << false;
}

void TestApp::throwingDialogCallbackEndsInAnAlert()
{
    QFETCH(QString, dialog);
    QFETCH(bool, stdException);
    makeApp();
    // The callback opens the busy dialog and then fails: it must not stay up.
    auto failing = [this, stdException] {
        app->showBusyIndicator("Working...");
        if (stdException)
            throw std::runtime_error("callback failed");
        // Reached when stdException is false; an int slips past a handler for std::exception.
        throw 7;
    };
    // ignoreMessage does more than silence the warning: the test fails if no such message arrives.
    // An exception must be caught before it leaves an event handler, since Qt does not support
    // throwing through its event loop.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("dialog callback failed"));
    if (dialog == "alert") {
        app->alert("First", "OK", failing);
        QTest::mouseClick(app->dialogs().alertPopup()->btnOk, Qt::LeftButton);
    } else if (dialog == "confirm") {
        app->confirm("Sure?", failing);
        QTest::mouseClick(app->dialogs().confirmPopup()->btnYes, Qt::LeftButton);
    } else {
        // The first option's callback is left empty, so the failure can only come from option 2.
        app->query("Which?", "A", "B", {}, failing);
        QTest::mouseClick(app->dialogs().queryPopup()->btnOption2, Qt::LeftButton);
    }
    // In the alert rows alertPopup() may still be the dialog just answered, so the condition also
    // asks for an open dialog with the failure text.
    QTRY_VERIFY(app->dialogs().alertPopup() && app->dialogs().alertPopup()->isOpen()
                && app->dialogs().alertPopup()->message() == PLVRMultipleChoiceQuestions::COULD_NOT_MESSAGE);
    QVERIFY(!app->dialogs().busyIndicatorPopup());
}

void TestApp::failingScreensLeaveTheLearnerWhereTheyWere()
{
    makeApp();
    TabbedViewNavigator *tabs = app->navigator();
    View *home = tabs->activeView();
    QVERIFY(home);
    // Lets pending events from start-up run before the failing push.
    QTest::qWait(0);

    // A screen that cannot be made: the learner stays on the screen they were on.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("making a screen failed: no memory for it"));
    // The lambda has no return statement, so without the explicit return type it would be deduced
    // as void and not fit as a screen factory.
    tabs->selectedNavigator()->pushView([]() -> View * { throw std::runtime_error("no memory for it"); });
    QCOMPARE(tabs->activeView(), home);
    QVERIFY(home->isActive());
    // The failed push must leave no empty entry on the stack, or going back would lead nowhere.
    QCOMPARE(tabs->selectedNavigator()->length(), 1);
    QTRY_COMPARE(app->dialogs().alertPopup()->message(), PLVRMultipleChoiceQuestions::COULD_NOT_MESSAGE);
    app->closeAllPopups();

    // A tab tapped whose screen fails as it is created and activated: the tab still opens.
    tabs->addTab("Failing", [] { return new ThrowingView(true, true); });
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("screen created failed: creation failed"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("screen activated failed: an exception of unknown type"));
    // Home and Login are tabs 0 and 1 on the default desktop device, so the added tab is button 2.
    QTest::mouseClick(tabs->tabBar()->button(2), Qt::LeftButton);
    QCOMPARE(tabs->selectedIndex(), 2);
    // ThrowingView has no Q_OBJECT macro, so qobject_cast cannot be used on it.
    QVERIFY(dynamic_cast<ThrowingView *>(tabs->activeView()));
    QTRY_VERIFY(app->dialogs().alertPopup()->isOpen());
    QCOMPARE(app->dialogs().alertPopup()->message(), PLVRMultipleChoiceQuestions::COULD_NOT_MESSAGE);
}

void TestApp::dialogsFollowTheTurnedWindow()
{
    makeApp();
    app->navigator()->setSelectedIndex(1); // Login: a screen under an action bar
    View *view = app->navigator()->activeView();
    QStringList lines;
    // Thirty lines make the message too tall for the window, above all in landscape, so the dialog
    // has to shrink and scroll while its button stays in reach.
    for (int i = 0; i < 30; ++i)
        lines << QStringLiteral("Line %1 of a message long enough to need scrolling.").arg(i + 1);
    app->alert(lines.join("\n"));
    AlertPopup *alert = app->dialogs().alertPopup();
    // Whole inside the window, its button too, and centred on the screen as it now is.
    auto placedWell = [&] {
        const QRect skin = alert->skin()->geometry();
        // The button sits deep inside the skin, so its corner is mapped to window coordinates
        // before it is compared with the window.
        const QRect ok(alert->btnOk->mapTo(app.get(), QPoint(0, 0)), alert->btnOk->size());
        // The dialog takes 80 percent of the screen's width, cut to a whole number. W = 320 gives
        // 256 and a left offset of 32; W = 568 gives 454 and an offset of 57.
        const int W = view->width();
        return app->rect().contains(skin) && app->rect().contains(ok) && skin.width() == int(0.8 * W)
            && skin.x() == view->mapTo(app.get(), QPoint(0, 0)).x() + (W - skin.width()) / 2;
    };
    QVERIFY(placedWell());
    const QSize upright = app->size();
    app->orientation().setDeviceOrientation(DeviceOrientation::RotatedLeft);
    // Turning the device swaps width and height, from 320 by 568 to 568 by 320. The open dialog
    // follows in a later layout pass, so both checks are retried.
    QTRY_COMPARE(app->size(), upright.transposed());
    QTRY_VERIFY(placedWell());
    const QString shots = TestSupport::screenshotFolder();
    QVERIFY(QDir().mkpath(shots));
    QVERIFY(app->grab().save(shots + "/app-alert-landscape.png"));
    app->orientation().setDeviceOrientation(DeviceOrientation::Default);
    QTRY_COMPARE(app->size(), upright);
    QTRY_VERIFY(placedWell());

    app->showBusyIndicator("Synchronising...");
    app->orientation().setDeviceOrientation(DeviceOrientation::RotatedRight);
    QTRY_COMPARE(app->size(), upright.transposed());
    QWidget *busy = app->dialogs().busyIndicatorPopup()->skin();
    // The busy dialog keeps its fixed size and is only moved: on a screen 568 wide it stands (568
    // - 250) / 2 = 159 from the left edge.
    QTRY_COMPARE(busy->x(), view->mapTo(app.get(), QPoint(0, 0)).x() + (view->width() - 250) / 2);
    QCOMPARE(busy->size(), QSize(250, 140));
}

void TestApp::dimmingCoversTheScreensBackgrounds_data()
{
    QTest::addColumn<bool>("signedIn");
    QTest::newRow("Login") << false;
    QTest::newRow("Progress") << true;
}

void TestApp::dimmingCoversTheScreensBackgrounds()
{
    QFETCH(bool, signedIn);
    makeApp();
    // The pixels are read from the display, so the window has to be on it before anything is
    // measured.
    QVERIFY(QTest::qWaitForWindowExposed(app.get()));
    if (signedIn) {
        app->ctx().dal->executeUnnamed("INSERT INTO users (id, username, testTypeId, deviceId) VALUES (5, 'amy', 22, 57)");
        app->setCurrentUser(User::getByID(app->ctx(), 5));
        app->showPrivateTabs();
    } else {
        app->navigator()->setSelectedIndex(1);
    }
    QWidget *screen = nullptr;
    // The assignment is part of the condition, so each retry asks for the active view again and
    // screen ends up pointing at one that is visible.
    QTRY_VERIFY((screen = app->navigator()->activeView()) && screen->isVisible());
    // What the window shows as painted for the screen; a grab would paint it afresh.
    const auto shown = [this] {
        // Paints at once, then gives the window system time to show the result before the display
        // is read.
        app->repaint();
        QTest::qWait(100);
        return app->screen()->grabWindow(app->winId()).toImage();
    };
    // A spot of bare screen near its bottom: nothing but the screen's background is there.
    const QPoint spot = screen->mapTo(app.get(), QPoint(screen->width() / 2, screen->height() - 30));
    const QRgb before = shown().pixel(spot);
    app->alert("Dimmed behind");
    QTRY_VERIFY(app->dialogs().alertPopup()->isOpen());
    const QRgb dimmed = shown().pixel(spot);
    // Applies the dimming filters to the colour seen before, which gives the test a target that
    // holds for any background. One level per channel is allowed for rounding.
    const QRgb expected = ColorMatrixEffect::apply(PopupBase::DIM_FILTERS, before);
    QVERIFY2(qAbs(qRed(dimmed) - qRed(expected)) <= 1 && qAbs(qGreen(dimmed) - qGreen(expected)) <= 1
                 && qAbs(qBlue(dimmed) - qBlue(expected)) <= 1,
             qPrintable(QString("%1 became %2, not %3").arg(before, 0, 16).arg(dimmed, 0, 16).arg(expected, 0, 16)));
    app->closeAllPopups();
    // Closing the dialog must remove the effect completely, so here the colour has to match
    // exactly.
    QTRY_COMPARE(shown().pixel(spot), before);
}

void TestApp::oneTypeScaleAndMargin_data()
{
    QTest::addColumn<int>("dpi");
    QTest::newRow("160") << 160;
    QTest::newRow("240") << 240;
}

void TestApp::oneTypeScaleAndMargin()
{
    QFETCH(int, dpi);
    // Set before makeApp so that the screens are built at this density; the guard puts back the
    // 160 the other tests count on.
    RuntimeDPI::setRuntimeDPI(dpi);
    auto restore = qScopeGuard([] { RuntimeDPI::setRuntimeDPI(160); });
    makeApp();
    // A metric of 16 would give 16 at 160 dpi and 24 at 240. The screens must arrive at the same
    // rounded pixel values.
    const int body = qRound(LayoutMetrics::TEXT_BODY * dpi / 160);
    const int margin = qRound(LayoutMetrics::MARGIN * dpi / 160);
    const auto labelSize = [](QWidget *host) {
        auto *label = Skin::skinOf(host)->findChild<LabelDisplay *>();
        // QFontInfo reports the font really in use rather than the one asked for. A control
        // without a label gives -1, which no expected size equals.
        return label ? QFontInfo(label->font()).pixelSize() : -1;
    };
    const auto margins = [margin](QLayout *layout) {
        // A missing layout counts as a failed check instead of a null dereference.
        return layout && layout->contentsMargins() == QMargins(margin, margin, margin, margin);
    };

    app->navigator()->setSelectedIndex(1);
    LoginView *login = nullptr;
    // The doubled parentheses mark the assignment as intended; the cast is repeated until Login is
    // the active view.
    QTRY_VERIFY((login = qobject_cast<LoginView *>(app->navigator()->activeView())));
    QCOMPARE(labelSize(login->btnLogin), body);
    QCOMPARE(labelSize(login->chkRememberUsername), body);
    QCOMPARE(QFontInfo(login->txtUsername->font()).pixelSize(), body);
    QCOMPARE(QFontInfo(login->findChild<QLabel *>("lblIntro")->font()).pixelSize(), body);
    QVERIFY(margins(login->scroller1->widget()->layout()));

    app->alert("Could not login.");
    AlertPopup *alert = app->dialogs().alertPopup();
    QCOMPARE(QFontInfo(alert->lblMessage->font()).pixelSize(), body);
    QCOMPARE(labelSize(alert->btnOk), body);
    QVERIFY(margins(alert->scr->parentWidget()->layout())); // the dialog's content column
    app->closeAllPopups();

    app->ctx().dal->executeUnnamed("INSERT INTO users (id, username, testTypeId, deviceId) VALUES (5, 'amy', 22, 57)");
    app->setCurrentUser(User::getByID(app->ctx(), 5));
    app->showPrivateTabs();
    auto *progress = qobject_cast<SAHomeView *>(app->navigator()->activeView());
    QVERIFY(progress);
    QCOMPARE(labelSize(progress->btnQuickTest), body);
    QVERIFY(margins(progress->findChild<QWidget *>("progressContent")->layout()));
}

// Checks no more than that each picture could be saved; the images are for people to look at. The
// dialogs are opened one after another without closing the one before.
void TestApp::screenshots()
{
    makeApp();
    const QString dir = TestSupport::screenshotFolder();
    QVERIFY(app->grab().save(dir + "/app-home.png"));
    app->alert("Could not login.\n\nPlease check your username and password, then try again.");
    QVERIFY(app->grab().save(dir + "/app-alert.png"));
    app->confirm("Are you sure you want to end this test?");
    QVERIFY(app->grab().save(dir + "/app-confirm.png"));
    app->query("Your mock test has been paused.", "Resume the test", "End the test", {}, {});
    QVERIFY(app->grab().save(dir + "/app-query.png"));
    app->showBusyIndicator("Updating content...");
    QVERIFY(app->grab().save(dir + "/app-busy.png"));
}

// Supplies main() with the application object the widgets need. As the test class is defined in a
// source file, its generated meta-object code has to be included after it.
QTEST_MAIN(TestApp)
#include "tst_app.moc"
