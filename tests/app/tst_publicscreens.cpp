/*
 * Checks the screens open to a visitor who is not signed in: Login, Sign Up, Other Apps and their
 * help pages. QtTest calls init before and cleanup after each test and each data row, giving every
 * run its own storage and settings file. A test calls makeApp first, with the version text that
 * decides the platform, and then moves about with showTab and pushHelp, which wait for the wanted
 * view. Links go to a recording opener instead of a browser, and the tests read them from opened.
 */
#include "PLVRMultipleChoiceQuestions.h"
#include "TestSupport.h"
#include "TextPlaceholders.h"
#include "platform/DeviceInfo.h"
#include "platform/ModalPopup.h"
#include "platform/RuntimeDPI.h"
#include "SettingsStore.h"
#include "platform/TabbedViewNavigator.h"
#include "views/public_zone/LoginHelpView.h"
#include "views/public_zone/LoginView.h"
#include "views/public_zone/OtherAppsHelpView.h"
#include "views/public_zone/OtherAppsRow.h"
#include "views/public_zone/OtherAppsView.h"
#include "views/public_zone/SignUpHelpView.h"
#include "views/public_zone/SignUpView.h"
#include "views/public_zone/SystemBrowser.h"

#include <QLabel>
#include <QListWidget>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

class TestPublicScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void placeholderOnlyFirst();
    void loginHelp_data();
    void loginHelp();
    void signUpOpensTheSignUpLink();
    void otherAppsList();
    void otherAppsOpenOnlyOnAChange();
    void platformWord_data();
    void platformWord();
    void otherAppsLinksFollowThePlatform();
    void otherAppsHelp();
    void smallWindowsScroll();
    void screenshots();

private:
    void makeApp(const QString &runtimeVersion);
    template<class T>
    T *showTab(int index);
    template<class T>
    T *pushHelp(QPushButton *btnHelp);

    // Holds the database and settings file that app works on, so it must be made before app and
    // outlive it.
    std::unique_ptr<TestStorage> storage;
    std::unique_ptr<PLVRMultipleChoiceQuestions> app;
    // Links in the order they were requested. The opener stays installed for the whole run, so
    // init has to empty this list.
    QList<QUrl> opened;
};

void TestPublicScreens::initTestCase()
{
    // Transitions and fades are off so that the checks do not meet a view or popup halfway through
    // its animation.
    ViewNavigator::setTransitionsEnabled(false);
    ModalPopup::setFadeDuration(0);
    // A fixed density keeps sizes independent of the machine's screen; otherAppsList expects a
    // scale factor of 1.0.
    RuntimeDPI::setRuntimeDPI(160);
    // The opener keeps a pointer to this test object, which lives until the last test has run.
    SystemBrowser::setOpener([this](const QUrl &url) { opened.append(url); });
}

void TestPublicScreens::init()
{
    // The storage comes first, because the settings file and the database are both placed in it.
    storage = std::make_unique<TestStorage>();
    SettingsStore::setFile(storage->path() + "/settings.ini");
    TestSupport::buildDatabase(storage->workingDatabase(), "INSERT INTO versionNumber VALUES (39);");
    opened.clear();
}

void TestPublicScreens::cleanup()
{
    // The app goes before the storage whose files it uses. The settings file and the device
    // information are global, so they are put back for the next test.
    app.reset();
    storage.reset();
    SettingsStore::setFile(QString());
    DeviceInfo::resetCurrent();
}

// Only the version text of the current device is changed. It is set before the app object is
// built, so the app meets it from its construction on, and cleanup takes it back.
void TestPublicScreens::makeApp(const QString &runtimeVersion)
{
    DeviceInfo device = DeviceInfo::current();
    device.version = runtimeVersion;
    DeviceInfo::setCurrent(device);
    app = std::make_unique<PLVRMultipleChoiceQuestions>();
    app->resize(320, 568);
    app->show();
    app->start();
}

// Selects the tab and polls until the active view has type T. On a timeout the result is null, so
// the wait's own return value is dropped and the caller must check the pointer.
template<class T>
T *TestPublicScreens::showTab(int index)
{
    app->navigator()->setSelectedIndex(index);
    T *view = nullptr;
    (void)QTest::qWaitFor([&] { return (view = qobject_cast<T *>(app->navigator()->activeView())) != nullptr; });
    return view;
}

// Like showTab, but the change comes from a click on the help button. It gives null if no view of
// type T becomes active in time.
template<class T>
T *TestPublicScreens::pushHelp(QPushButton *btnHelp)
{
    QTest::mouseClick(btnHelp, Qt::LeftButton);
    T *help = nullptr;
    (void)QTest::qWaitFor([&] { return (help = qobject_cast<T *>(app->navigator()->activeView())) != nullptr; });
    return help;
}

// Only the first match is replaced and a second one stays. A text without the placeholder comes
// back unchanged.
void TestPublicScreens::placeholderOnlyFirst()
{
    QCOMPARE(TextPlaceholders::replaceFirst("[TEST_GROUP_NAME] and [TEST_GROUP_NAME]", "[TEST_GROUP_NAME]", "LGV"),
             QString("LGV and [TEST_GROUP_NAME]"));
    QCOMPARE(TextPlaceholders::replaceFirst("none here", "[TEST_GROUP_NAME]", "LGV"), QString("none here"));
}

// The sign-up paragraph belongs to Android alone: both the iOS and the desktop version text must
// hide it.
void TestPublicScreens::loginHelp_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("signUpShown");
    QTest::newRow("android") << "AND 33" << true;
    QTest::newRow("ios") << "IOS 17" << false;
    QTest::newRow("desktop") << "LNX 6,4,2" << false;
}

void TestPublicScreens::loginHelp()
{
    QFETCH(QString, version);
    QFETCH(bool, signUpShown);
    makeApp(version);
    auto *login = showTab<LoginView>(1);
    QVERIFY(login);
    auto *help = pushHelp<LoginHelpView>(login->btnHelp);
    QVERIFY(help);
    QCOMPARE(help->title(), QString("Help"));
    QVERIFY(!help->tabBarVisible());
    QVERIFY(help->lblThisApp->text().contains("LGV theory test"));
    QVERIFY(!help->lblThisApp->text().contains("[TEST_GROUP_NAME]"));
    QCOMPARE(help->lblSignUp->isVisibleTo(help), signUpShown);
}

void TestPublicScreens::signUpOpensTheSignUpLink()
{
    makeApp("AND 33");
    auto *signUp = showTab<SignUpView>(2);
    QVERIFY(signUp);
    QCOMPARE(signUp->title(), QString("Sign Up"));
    QVERIFY(signUp->tabBarVisible());
    const QUrl expected(app->WEB_SITE_GO_URL + "SIGN_UP_LORRY");
    QCOMPARE(expected.scheme(), QString("https"));
    QTest::mouseClick(signUp->btnSignUp, Qt::LeftButton);
    QTest::mouseClick(signUp->btnSignUp, Qt::LeftButton);
    QCOMPARE(opened, (QList<QUrl>{expected, expected})); // each tap opens it again
    QCOMPARE(app->navigator()->activeView(), signUp);

    auto *help = pushHelp<SignUpHelpView>(signUp->btnHelp);
    QVERIFY(help);
    QCOMPARE(help->title(), QString("Help"));
    QVERIFY(!help->tabBarVisible());
    QTest::mouseClick(help->btnBack, Qt::LeftButton);
    // Going back is waited for, since the view below need not be active the moment the click
    // returns.
    QTRY_COMPARE(app->navigator()->activeView(), signUp);
}

void TestPublicScreens::otherAppsList()
{
    makeApp("AND 33");
    auto *view = showTab<OtherAppsView>(3);
    QVERIFY(view);
    QCOMPARE(view->title(), QString("Other Apps"));
    QVERIFY(view->tabBarVisible());
    QCOMPARE(view->scaleFactor, 1.0);
    QStringList names;
    QStringList links;
    for (const OtherApp &entry : view->otherApps) {
        names << entry.name();
        links << entry.appStoreUrl();
        QVERIFY(!entry.icon().pixmap(160).isNull());
    }
    // The order counts as well as the names: the checks below pair names, links and rows by index,
    // and index 2 must be the car theory test.
    QCOMPARE(names, (QStringList{"Hazard Perception Car & Motorcycle", "Hazard Perception LGV & PCV", "Car Theory Test",
                                 "Motorcycle Theory Test", "Bus & Coach Theory Test", "ADI Theory Test"}));
    for (const QString &link : links) {
        QVERIFY2(link.startsWith(app->WEB_SITE_GO_URL), qPrintable(link));
        QVERIFY2(!link.contains("LORRY"), qPrintable(link)); // this edition's own app is left out
    }
    // A link is the site address, a word for the app and the platform word, here ANDROID because
    // the version starts with AND.
    QCOMPARE(links.at(2), app->WEB_SITE_GO_URL + "MCQ_CAR_ANDROID");

    QCOMPARE(view->lstOtherApps->count(), view->otherApps.size());
    for (int i = 0; i < view->lstOtherApps->count(); ++i) {
        auto *row = qobject_cast<OtherAppsRow *>(view->lstOtherApps->itemWidget(view->lstOtherApps->item(i)));
        QVERIFY(row);
        QCOMPARE(row->lblName->text(), names.at(i));
        // Plain text keeps a name such as "Bus & Coach Theory Test" from being read as markup.
        QCOMPARE(row->lblName->textFormat(), Qt::PlainText);
        QCOMPARE(row->data().appStoreUrl(), links.at(i));
        QVERIFY(!row->imgIcon->pixmap().isNull());
        QVERIFY(!row->imgArrow->pixmap().isNull());
    }
}

void TestPublicScreens::otherAppsOpenOnlyOnAChange()
{
    makeApp("AND 33");
    auto *view = showTab<OtherAppsView>(3);
    QVERIFY(view);
    QListWidget *list = view->lstOtherApps;
    // visualItemRect gives coordinates within the viewport, so the click has to be sent to the
    // viewport and not to the list itself.
    auto click = [&](int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    };
    click(2);
    QCOMPARE(opened, QList<QUrl>{QUrl(view->otherApps.at(2).appStoreUrl())});
    click(2); // the selected entry again: nothing
    QCOMPARE(opened.size(), 1);
    // Moving to row 0 and back to row 2 makes two changes, so the count goes from 1 to 3 and row 2
    // can be opened a second time.
    click(0);
    click(2);
    QCOMPARE(opened.size(), 3);
    QCOMPARE(opened.at(1), QUrl(view->otherApps.at(0).appStoreUrl()));
    QCOMPARE(opened.at(2), QUrl(view->otherApps.at(2).appStoreUrl()));
    list->clearSelection(); // no selection opens nothing
    QCOMPARE(opened.size(), 3);
    QCOMPARE(app->navigator()->activeView(), view);
}

void TestPublicScreens::platformWord_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("word");
    QTest::newRow("android") << "AND 33" << "ANDROID";
    QTest::newRow("ios") << "IOS 17" << "IOS";
    // AND must stand at the very start of the version text. Anything else, even an empty text,
    // gives IOS.
    QTest::newRow("AND later in the text") << "LNX ANDX 6" << "IOS";
    QTest::newRow("empty") << "" << "IOS";
}

void TestPublicScreens::platformWord()
{
    QFETCH(QString, version);
    QFETCH(QString, word);
    QCOMPARE(OtherAppsView::platformWord(version), word);
}

void TestPublicScreens::otherAppsLinksFollowThePlatform()
{
    // Android tabs (the version contains "AND"), but the links' word looks at the start only.
    makeApp("XAND 1");
    // Confirms that the app counts as Android here, so the _IOS endings below come from the
    // separate rule for the links.
    QVERIFY(app->isANDROID);
    auto *view = showTab<OtherAppsView>(3);
    QVERIFY(view);
    for (const OtherApp &entry : view->otherApps)
        QVERIFY2(entry.appStoreUrl().endsWith("_IOS"), qPrintable(entry.appStoreUrl()));
}

void TestPublicScreens::otherAppsHelp()
{
    makeApp("AND 33");
    auto *view = showTab<OtherAppsView>(3);
    QVERIFY(view);
    auto *help = pushHelp<OtherAppsHelpView>(view->btnHelp);
    QVERIFY(help);
    QCOMPARE(help->title(), QString("Help"));
    QVERIFY(!help->tabBarVisible());
    QVERIFY(help->lblThisApp->text().contains("LGV theory test"));
    QVERIFY(!help->lblThisApp->text().contains("[TEST_GROUP_NAME]"));
    QTest::mouseClick(help->btnBack, Qt::LeftButton);
    QTRY_COMPARE(app->navigator()->activeView(), view);
}

void TestPublicScreens::smallWindowsScroll()
{
    makeApp("AND 33");
    // The window is made smaller than the content needs, so that each of the three screens has to
    // scroll.
    app->resize(240, 300);
    auto *login = showTab<LoginView>(1);
    QVERIFY(login);
    auto *signUp = showTab<SignUpView>(2);
    QVERIFY(signUp);
    auto *help = pushHelp<SignUpHelpView>(signUp->btnHelp);
    QVERIFY(help);
    auto *helpScroller = help->findChild<QScrollArea *>("scroller1");
    QVERIFY(helpScroller);
    // Each scroll area is paired with the control at the end of its content. For the help page
    // that is the last label found among its children.
    const QList<std::pair<QScrollArea *, QWidget *>> screens = {
        {login->scroller1, login->btnLogin}, {signUp->scroller1, signUp->lblAfterSignUp},
        {helpScroller, helpScroller->widget()->findChildren<QLabel *>().constLast()}};
    for (const auto &[scroller, last] : screens) {
        // The layout settles only as events are handled, so the scroll range is waited for.
        QTRY_VERIFY(scroller->verticalScrollBar()->maximum() > 0);
        // Nothing is squeezed: the content has the room it needs, and its last control can be
        // scrolled into view.
        QWidget *content = scroller->widget();
        QVERIFY(content->height() >= content->layout()->minimumSize().height());
        QVERIFY(content->width() >= content->layout()->minimumSize().width());
        scroller->ensureWidgetVisible(last, 0, 0);
        // The control's rectangle is moved into viewport coordinates. QRect::bottom() is the last
        // row inside the rectangle, so a control that ends exactly at the viewport's edge still
        // counts as fully shown.
        const QRect shown(last->mapTo(scroller->viewport(), QPoint(0, 0)), last->size());
        QVERIFY2(shown.top() >= 0 && shown.bottom() <= scroller->viewport()->rect().bottom(),
                 qPrintable(last->objectName()));
    }
}

void TestPublicScreens::screenshots()
{
    makeApp("AND 33");
    const QString dir = TestSupport::screenshotFolder();
    auto *login = showTab<LoginView>(1);
    QVERIFY(login);
    QVERIFY(pushHelp<LoginHelpView>(login->btnHelp));
    // save returns false when the file cannot be written, so a missing folder fails the test.
    QVERIFY(app->grab().save(dir + "/public-loginhelp-android.png"));
    auto *signUp = showTab<SignUpView>(2);
    QVERIFY(signUp);
    QVERIFY(app->grab().save(dir + "/public-signup.png"));
    QVERIFY(pushHelp<SignUpHelpView>(signUp->btnHelp));
    QVERIFY(app->grab().save(dir + "/public-signuphelp.png"));
    auto *otherApps = showTab<OtherAppsView>(3);
    QVERIFY(otherApps);
    // Selects a row so that the picture shows a marked entry. Any link this opens goes to the
    // recording opener.
    otherApps->lstOtherApps->setCurrentRow(1);
    QVERIFY(app->grab().save(dir + "/public-otherapps.png"));
    QVERIFY(pushHelp<OtherAppsHelpView>(otherApps->btnHelp));
    QVERIFY(app->grab().save(dir + "/public-otherappshelp.png"));
}

QTEST_MAIN(TestPublicScreens)
#include "tst_publicscreens.moc"
