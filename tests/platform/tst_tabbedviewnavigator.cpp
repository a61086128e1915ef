/*
 * Checks a TabbedViewNavigator from outside by selecting, tapping and clearing tabs and then
 * comparing what the screens wrote to a shared log. Factories made by screen() build views that
 * log under their own name, and takeLog() empties the log after letting pending deletions happen,
 * so one list shows both what ran and in which order. A fresh 320x480 navigator with slides off is
 * set up before each test. Slide switch and duration are static and outlive the navigator, so a
 * test that changes them has to put them back.
 */
#include "RecordingView.h"
#include "TabBar.h"
#include "TabbedViewNavigator.h"
#include "TabbedViewNavigatorSkin.h"
#include "View.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Entries read "name:event", such as "Home:activated". The list is shared by the screens of all
// tabs, which is what makes their order relative to each other testable. It has to outlive the
// views, since they still write to it when destroyed.
QStringList g_log;

// Gives back a recipe, not a view: nothing is built until the navigator calls it, so a late
// "created" entry shows a tab that waited. Name and flag are captured by value because the recipe
// is called after this function has returned.
ViewFactory screen(const QString &name, bool tabBar = true)
{
    return [name, tabBar] { return new RecordingView(g_log, name, tabBar); };
}

QStringList takeLog()
{
    // Objects released with deleteLater() go when their deferred delete event is delivered.
    // Forcing that here puts their "destroyed" entries into this log; otherwise they would be
    // missing now and turn up in a later comparison.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList out = g_log;
    g_log.clear();
    return out;
}
} // namespace

class TestTabbedViewNavigator : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firstTabIsSelectedAndOthersWait();
    void switchingKeepsEachTabsScreens();
    void clearDestroysEveryScreen();
    void tapOnTheBarSelects();
    void tapThatReplacesTheTabs();
    void leavingATabMidSlideActivatesNothing_data();
    void leavingATabMidSlideActivatesNothing();
    void screenWithoutTabBarTakesTheWholeHeight();
    void tabBarTakesNoTapWhileScreensSlide();
    void stateFollowsAspectAndOverlay();
    void overlayStates_data();
    void overlayStates();

private:
    std::unique_ptr<TabbedViewNavigator> m_tabs;
};

// Runs before each test and before each row of a data-driven one. The log is cleared last, so
// whatever showing the window wrote is not counted.
void TestTabbedViewNavigator::init()
{
    ViewNavigator::setTransitionsEnabled(false);
    m_tabs = std::make_unique<TabbedViewNavigator>();
    m_tabs->resize(320, 480);
    m_tabs->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_tabs.get()));
    g_log.clear();
}

void TestTabbedViewNavigator::cleanup()
{
    // The navigator goes first, as its screens log while being destroyed; takeLog() then finishes
    // the pending deletions and throws the entries away.
    m_tabs.reset();
    takeLog();
}

void TestTabbedViewNavigator::firstTabIsSelectedAndOthersWait()
{
    QSignalSpy changes(m_tabs.get(), &TabbedViewNavigator::selectedIndexChanged);
    m_tabs->addTab(QStringLiteral("Home"), screen(QStringLiteral("Home")));
    m_tabs->addTab(QStringLiteral("Login"), screen(QStringLiteral("Login")));
    // No entry for Login: adding a second tab must not build its screen. That happens when the tab
    // is first selected.
    QCOMPARE(takeLog(), QStringList({"Home:created", "Home:activated"}));
    QCOMPARE(m_tabs->selectedIndex(), 0);
    QCOMPARE(m_tabs->tabBar()->selectedIndex(), 0);
    QCOMPARE(m_tabs->tabBar()->count(), 2);
    QCOMPARE(m_tabs->tabBar()->label(1), QStringLiteral("Login"));
    QCOMPARE(m_tabs->activeView()->title(), QStringLiteral("Home"));
    QVERIFY(!m_tabs->navigatorAt(1)->activeView());
    // The spy was in place before the first tab came, so the automatic selection of tab 0 must not
    // be announced as a change.
    QCOMPARE(changes.count(), 0);
}

void TestTabbedViewNavigator::switchingKeepsEachTabsScreens()
{
    m_tabs->addTab(QStringLiteral("Home"), screen(QStringLiteral("Home")));
    m_tabs->addTab(QStringLiteral("Login"), screen(QStringLiteral("Login")));
    QSignalSpy changes(m_tabs.get(), &TabbedViewNavigator::selectedIndexChanged);
    QPointer<View> home = m_tabs->activeView();
    m_tabs->selectedNavigator()->pushView(screen(QStringLiteral("Help")));
    takeLog();
    m_tabs->setSelectedIndex(1);
    QCOMPARE(takeLog(), QStringList({"Help:deactivated", "Login:created", "Login:activated"}));
    QCOMPARE(changes.count(), 1);
    // The signal's first argument is the index being left, the second the new one: 0, then 1.
    QCOMPARE(changes.at(0).at(0).toInt(), 0);
    QCOMPARE(changes.at(0).at(1).toInt(), 1);
    QCOMPARE(m_tabs->activeView()->title(), QStringLiteral("Login"));
    QPointer<View> login = m_tabs->activeView();
    m_tabs->setSelectedIndex(0);
    // Coming back finds Help still on top of its stack. There is no "Help:created", so the screen
    // was kept and not built again.
    QCOMPARE(takeLog(), QStringList({"Login:deactivated", "Help:activated"}));
    m_tabs->selectedNavigator()->popView();
    QCOMPARE(takeLog(), QStringList({"Help:deactivated", "Home:activated", "Help:destroyed"}));
    QCOMPARE(m_tabs->activeView(), home.data());
    // A QPointer turns null once its object is destroyed, so this proves that Login lived on while
    // the other tab was shown.
    QVERIFY(!login.isNull());
    // Selecting the selected tab, or one that does not exist, changes nothing.
    m_tabs->setSelectedIndex(0);
    m_tabs->setSelectedIndex(5);
    // Two changes in total, 0 to 1 and 1 to 0; the two calls just above add none.
    QCOMPARE(changes.count(), 2);
    QCOMPARE(takeLog(), QStringList());
}

void TestTabbedViewNavigator::clearDestroysEveryScreen()
{
    m_tabs->addTab(QStringLiteral("Home"), screen(QStringLiteral("Home")));
    m_tabs->addTab(QStringLiteral("Login"), screen(QStringLiteral("Login")));
    // Going to Login and back builds its screen. Without the visit, clear() would find no view to
    // destroy in that tab.
    m_tabs->setSelectedIndex(1);
    m_tabs->setSelectedIndex(0);
    QSignalSpy changes(m_tabs.get(), &TabbedViewNavigator::selectedIndexChanged);
    takeLog();
    m_tabs->clear();
    // Home is the active screen and is deactivated before it goes. Login was already deactivated
    // when its tab was left, so it is just destroyed.
    QCOMPARE(takeLog(), QStringList({"Home:deactivated", "Home:destroyed", "Login:destroyed"}));
    QCOMPARE(m_tabs->selectedIndex(), -1);
    QCOMPARE(m_tabs->length(), 0);
    QCOMPARE(m_tabs->tabBar()->count(), 0);
    QVERIFY(!m_tabs->activeView());
    // A new set starts afresh, its first tab selected.
    m_tabs->addTab(QStringLiteral("Progress"), screen(QStringLiteral("Progress")));
    QCOMPARE(takeLog(), QStringList({"Progress:created", "Progress:activated"}));
    QCOMPARE(m_tabs->selectedIndex(), 0);
    // The index went from 0 to -1 and back to 0, yet neither clearing nor the first tab of a new
    // set emits the signal.
    QCOMPARE(changes.count(), 0);
}

void TestTabbedViewNavigator::tapOnTheBarSelects()
{
    m_tabs->addTab(QStringLiteral("Home"), screen(QStringLiteral("Home")));
    m_tabs->addTab(QStringLiteral("Login"), screen(QStringLiteral("Login")));
    QSignalSpy changes(m_tabs.get(), &TabbedViewNavigator::selectedIndexChanged);
    QTest::mouseClick(m_tabs->tabBar()->button(1), Qt::LeftButton);
    QCOMPARE(m_tabs->selectedIndex(), 1);
    QCOMPARE(changes.count(), 1);
    QVERIFY(m_tabs->tabBar()->button(1)->isChecked());
    QVERIFY(!m_tabs->tabBar()->button(0)->isChecked());
    // A tap on the selected tab keeps it selected.
    QTest::mouseClick(m_tabs->tabBar()->button(1), Qt::LeftButton);
    QVERIFY(m_tabs->tabBar()->button(1)->isChecked());
    QCOMPARE(changes.count(), 1);
}

void TestTabbedViewNavigator::tapThatReplacesTheTabs()
{
    m_tabs->addTab(QStringLiteral("Home"), screen(QStringLiteral("Home")));
    m_tabs->addTab(QStringLiteral("Login"), screen(QStringLiteral("Login")));
    // Follows the button through its removal: the pointer turns null at the moment the button is
    // really deleted.
    QPointer<TabBarButton> tapped = m_tabs->tabBar()->button(1);
    bool aliveInItsOwnSignal = false;
    // As after a sign-in: the tap on a tab swaps the whole tab set.
    connect(m_tabs.get(), &TabbedViewNavigator::selectedIndexChanged, this, [&] {
        // This slot runs inside the tapped button's own click, so the button must outlive clear().
        // Deleted at once, it would be gone when control returns to its click handling.
        m_tabs->clear();
        m_tabs->addTab(QStringLiteral("Progress"), screen(QStringLiteral("Progress")));
        m_tabs->addTab(QStringLiteral("Settings"), screen(QStringLiteral("Settings")));
        aliveInItsOwnSignal = !tapped.isNull();
    }, Qt::SingleShotConnection);
    QTest::mouseClick(tapped.data(), Qt::LeftButton);
    QVERIFY(aliveInItsOwnSignal);
    // Until the deferred deletion is delivered the old button may still exist, but it must not
    // show among the new ones. The takeLog() below then delivers that deletion.
    QVERIFY(!tapped || tapped->isHidden());
    takeLog();
    QVERIFY(tapped.isNull());
    QCOMPARE(m_tabs->tabBar()->count(), 2);
    QCOMPARE(m_tabs->tabBar()->label(0), QStringLiteral("Progress"));
    QCOMPARE(m_tabs->tabBar()->selectedIndex(), 0);
    QCOMPARE(m_tabs->activeView()->title(), QStringLiteral("Progress"));
    // The connection above fires once, so this tap is an ordinary switch and does not swap the
    // tabs a second time.
    QTest::mouseClick(m_tabs->tabBar()->button(1), Qt::LeftButton);
    QCOMPARE(m_tabs->activeView()->title(), QStringLiteral("Settings"));
}

void TestTabbedViewNavigator::leavingATabMidSlideActivatesNothing_data()
{
    QTest::addColumn<bool>("clear");
    QTest::newRow("other tab") << false;
    QTest::newRow("clear") << true;
}

void TestTabbedViewNavigator::leavingATabMidSlideActivatesNothing()
{
    QFETCH(bool, clear);
    m_tabs->addTab(QStringLiteral("Home"), screen(QStringLiteral("Home")));
    m_tabs->addTab(QStringLiteral("Login"), screen(QStringLiteral("Login")));
    ViewNavigator::setTransitionsEnabled(true);
    // Ten seconds is far longer than the test needs, so the slide cannot run out by itself and has
    // to be ended by leaving the tab.
    ViewNavigator::setTransitionDuration(10000);
    m_tabs->selectedNavigator()->pushView(screen(QStringLiteral("Help")));
    QVERIFY(m_tabs->selectedNavigator()->isTransitioning());
    takeLog();
    if (clear)
        m_tabs->clear();
    else
        m_tabs->setSelectedIndex(1);
    // Put back before the first check on the log, since a failing check returns from the function
    // at once. init() switches slides off again but does not reset the duration.
    ViewNavigator::setTransitionsEnabled(false);
    ViewNavigator::setTransitionDuration(250);
    const QStringList log = takeLog();
    QVERIFY2(!log.contains(QStringLiteral("Help:activated")), qPrintable(log.join(u' ')));
    if (!clear) {
        // Help was never activated, so leaving it logs no "Help:deactivated" either. Its
        // activation comes when the tab is selected again, as checked below.
        QCOMPARE(log, QStringList({"Login:created", "Login:activated"}));
        m_tabs->setSelectedIndex(0);
        QCOMPARE(takeLog(), QStringList({"Login:deactivated", "Help:activated"}));
    }
}

void TestTabbedViewNavigator::screenWithoutTabBarTakesTheWholeHeight()
{
    m_tabs->addTab(QStringLiteral("Home"), screen(QStringLiteral("Home")));
    const int bar = TabBar::BAR_HEIGHT;
    // Bar and content share the 480 pixels without overlapping: the bar takes the bottom
    // BAR_HEIGHT and the content ends where it begins.
    QCOMPARE(m_tabs->tabBar()->geometry(), QRect(0, 480 - bar, 320, bar));
    QCOMPARE(m_tabs->contentGroup()->geometry(), QRect(0, 0, 320, 480 - bar));
    m_tabs->selectedNavigator()->pushView(screen(QStringLiteral("Console"), false));
    // isVisibleTo() looks at whether the bar itself is hidden within the navigator, whatever the
    // state of the window on the screen.
    QVERIFY(!m_tabs->tabBar()->isVisibleTo(m_tabs.get()));
    QCOMPARE(m_tabs->contentGroup()->geometry(), QRect(0, 0, 320, 480));
    QCOMPARE(m_tabs->selectedNavigator()->geometry(), QRect(0, 0, 320, 480));
    m_tabs->selectedNavigator()->popView();
    QVERIFY(m_tabs->tabBar()->isVisibleTo(m_tabs.get()));
    QCOMPARE(m_tabs->contentGroup()->geometry(), QRect(0, 0, 320, 480 - bar));
}

// As a double tap on "Done" of a screen without the tab bar: the bar comes back under the finger
// as the stack pops, and the second tap must not select the tab under it.
void TestTabbedViewNavigator::tabBarTakesNoTapWhileScreensSlide()
{
    m_tabs->addTab(QStringLiteral("Home"), screen(QStringLiteral("Home")));
    m_tabs->addTab(QStringLiteral("Login"), screen(QStringLiteral("Login")));
    // Slides are still off, so Results is in place at once and the bar is gone before the timed
    // part starts.
    m_tabs->selectedNavigator()->pushView(screen(QStringLiteral("Results"), false));
    QVERIFY(!m_tabs->tabBar()->isVisibleTo(m_tabs.get()));
    // Slow enough that a loaded machine still taps during the slide.
    ViewNavigator::setTransitionsEnabled(true);
    ViewNavigator::setTransitionDuration(600);
    // Runs on every way out, including the early return of a failed check, so the slow slides do
    // not reach the next test.
    auto restore = qScopeGuard([] {
        ViewNavigator::setTransitionsEnabled(false);
        ViewNavigator::setTransitionDuration(250);
    });
    QSignalSpy changes(m_tabs.get(), &TabbedViewNavigator::selectedIndexChanged);
    m_tabs->selectedNavigator()->popToFirstView();
    QVERIFY(m_tabs->selectedNavigator()->isTransitioning());
    QVERIFY(m_tabs->tabBar()->isVisibleTo(m_tabs.get()));
    QTest::mouseClick(m_tabs->tabBar()->button(1), Qt::LeftButton);
    QCOMPARE(m_tabs->selectedIndex(), 0);
    // A press during the slide that lifts once it is over taps nothing either.
    QTest::mousePress(m_tabs->tabBar()->button(1), Qt::LeftButton);
    QVERIFY(m_tabs->selectedNavigator()->isTransitioning());
    // Handles events until the slide is over while the button is still held down, so that the
    // release falls after the slide and its press within it.
    QTRY_VERIFY(!m_tabs->selectedNavigator()->isTransitioning());
    QTest::mouseRelease(m_tabs->tabBar()->button(1), Qt::LeftButton);
    QCOMPARE(changes.count(), 0);

    // Lets the double-click time pass, so that the last click counts as a tap of its own and not
    // as the second half of an earlier one.
    QTest::qWait(QApplication::doubleClickInterval());
    QTest::mouseClick(m_tabs->tabBar()->button(1), Qt::LeftButton);
    QCOMPARE(m_tabs->selectedIndex(), 1);
}

void TestTabbedViewNavigator::stateFollowsAspectAndOverlay()
{
    m_tabs->addTab(QStringLiteral("Home"), screen(QStringLiteral("Home")));
    QCOMPARE(m_tabs->currentState(), QStringLiteral("portrait"));
    QCOMPARE(m_tabs->skin()->currentState(), QStringLiteral("portrait"));
    m_tabs->setOverlayControls(true);
    QCOMPARE(m_tabs->skin()->currentState(), QStringLiteral("portraitAndOverlay"));
    // With the overlay the content gets the full 480 pixels and runs on beneath the bar, which
    // turns partly transparent to let it show.
    QCOMPARE(m_tabs->contentGroup()->height(), 480);
    QCOMPARE(m_tabs->tabBar()->backgroundAlpha(), 0.75);
    // Swapping the sides makes the window wider than high. Just the aspect half of the state name
    // changes; the overlay half stays.
    m_tabs->resize(480, 320);
    QCOMPARE(m_tabs->skin()->currentState(), QStringLiteral("landscapeAndOverlay"));
    m_tabs->setOverlayControls(false);
    QCOMPARE(m_tabs->skin()->currentState(), QStringLiteral("landscape"));
    QCOMPARE(m_tabs->tabBar()->backgroundAlpha(), 1.0);
    QCOMPARE(m_tabs->contentGroup()->height(), 320 - TabBar::BAR_HEIGHT);
}

void TestTabbedViewNavigator::overlayStates_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("overlay");
    QTest::newRow("portrait") << QStringLiteral("portrait") << false;
    QTest::newRow("landscape") << QStringLiteral("landscape") << false;
    QTest::newRow("portraitAndOverlay") << QStringLiteral("portraitAndOverlay") << true;
    QTest::newRow("landscapeAndOverlay") << QStringLiteral("landscapeAndOverlay") << true;
    // The word must follow something else in the name: found at position 0 it does not count,
    // while in "portraitAndOverlay" it does.
    QTest::newRow("at the first character") << QStringLiteral("Overlay") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestTabbedViewNavigator::overlayStates()
{
    QFETCH(QString, state);
    QFETCH(bool, overlay);
    QCOMPARE(TabbedViewNavigatorSkin::isOverlay(state), overlay);
}

QTEST_MAIN(TestTabbedViewNavigator)
#include "tst_tabbedviewnavigator.moc"
