/*
 * Exercises one ViewNavigator through its pushes, pops and replacements and compares the log its
 * screens write with the exact order expected. The stack keeps its first and its top screen alive;
 * a covered screen in between is destroyed and later built again from its factory, with its data
 * handed back. Most tests run with slides off, where a move is complete on return. Those with
 * slides on check that activation waits for the end and that input meanwhile does nothing. Slide
 * switch, duration and bar padding are static, so they are restored after use.
 */
#include "ActionBar.h"
#include "RecordingView.h"
#include "View.h"
#include "ViewNavigator.h"

#include <QPointer>
#include <QListWidget>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

namespace {
// Shared by the screens of a test, so their entries stand in the order in which things happened
// across the stack.
QStringList g_log;

ViewFactory screen(const QString &name)
{
    return [name] { return new RecordingView(g_log, name); };
}

// Delivers the pending deleteLater() requests now, without returning to the event loop. A
// "destroyed" entry therefore comes after the entries of the moves made since the last flush.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A screen whose one button moves the stack, as a screen's handler does, and logs the tap.
ViewFactory buttonScreen(const QString &name, const std::function<void(ViewNavigator &)> &move)
{
    return [name, move] {
        // Builds a new view and button on each call, because the stack may need the same screen
        // again after having destroyed it.
        auto *view = new RecordingView(g_log, name);
        auto *button = new QPushButton(QStringLiteral("Go"), view);
        button->setObjectName(QStringLiteral("go"));
        button->setGeometry(10, 10, 100, 40);
        // Passing the view as context ends the connection with the view. Name and move are copied,
        // so they stay valid after the factory call has returned.
        QObject::connect(button, &QPushButton::clicked, view, [view, name, move] {
            // Logged before the move, so the tap counts whatever the move does to the stack.
            g_log << name + QStringLiteral(":tapped");
            if (view->navigator())
                move(*view->navigator());
        });
        return view;
    };
}

QPushButton *goButton(View *view)
{
    // The button is found by its object name. A null view or a screen without such a button gives
    // null, which callers check where it matters.
    return view ? view->findChild<QPushButton *>(QStringLiteral("go")) : nullptr;
}

QStringList takeLog()
{
    flushDeletes();
    QStringList out = g_log;
    g_log.clear();
    return out;
}
} // namespace

class TestViewNavigator : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void pushCoversAndKeepsOnlyTheFirstScreen();
    void popMakesTheCoveredScreenAgainWithItsData();
    void replaceTakesThePlace();
    void replacingTheFirstScreen();
    void popToFirstView();
    void popOnTheFirstScreenDoesNothing();
    void inactiveStackActivatesNothing();
    void slideEndsInActivation();
    void leavingMidSlideActivatesNothing_data();
    void leavingMidSlideActivatesNothing();
    void actionBarFollowsTheActiveScreen();
    void slidingScreensTakeNoInput_data();
    void slidingScreensTakeNoInput();
    void pressDuringASlideIsNoTap_data();
    void pressDuringASlideIsNoTap();
    void globalPaddingTopReachesEveryBar();

private:
    std::unique_ptr<ViewNavigator> m_nav;
};

// Also stands in for a cleanup: the old stack is destroyed and its pending deletions delivered
// before the log is cleared, so no "destroyed" entry of the last test leaks into this one. The new
// stack is activated but not shown, which builds A, so each log starts with A's two entries.
void TestViewNavigator::init()
{
    ViewNavigator::setTransitionsEnabled(false);
    m_nav.reset();
    flushDeletes();
    g_log.clear();
    m_nav = std::make_unique<ViewNavigator>(QStringLiteral("Tab"), screen(QStringLiteral("A")));
    m_nav->resize(320, 480);
    m_nav->activate();
}

void TestViewNavigator::pushCoversAndKeepsOnlyTheFirstScreen()
{
    QCOMPARE(takeLog(), QStringList({"A:created", "A:activated"}));
    View *a = m_nav->activeView();
    m_nav->pushView(screen(QStringLiteral("B")));
    QCOMPARE(takeLog(), QStringList({"A:deactivated", "B:created", "B:activated"}));
    QCOMPARE(m_nav->firstView(), a);
    QVERIFY(!a->isVisible() || a->isHidden());
    m_nav->pushView(screen(QStringLiteral("C")));
    // B goes once C covers it, while A stays because it is the first screen. The length is still
    // 3, as it counts places in the stack and not living views.
    QCOMPARE(takeLog(), QStringList({"B:deactivated", "C:created", "C:activated", "B:destroyed"}));
    QCOMPARE(m_nav->length(), 3);
    QCOMPARE(m_nav->activeView()->title(), QStringLiteral("C"));
    QVERIFY(m_nav->activeView()->isActive());
    QVERIFY(!a->isActive());
}

void TestViewNavigator::popMakesTheCoveredScreenAgainWithItsData()
{
    m_nav->pushView(screen(QStringLiteral("B")), 42);
    QCOMPARE(m_nav->activeView()->data().toInt(), 42);
    // What the screen holds in its data when it is covered comes back with it.
    m_nav->activeView()->setData(43);
    m_nav->pushView(screen(QStringLiteral("C")), QStringLiteral("c"));
    takeLog();
    m_nav->popView();
    // The screen coming back is built between the other's deactivation and its own activation; the
    // old one is destroyed last.
    QCOMPARE(takeLog(), QStringList({"C:deactivated", "B:created", "B:activated", "C:destroyed"}));
    // This B is a new object. Getting 43 and not 42 shows that the data was taken when B was
    // covered, not when it was pushed.
    QCOMPARE(m_nav->activeView()->data().toInt(), 43);
    // The rebuilt screen must be tied to its stack again, or its own handlers could not move on
    // from it.
    QCOMPARE(m_nav->activeView()->navigator(), m_nav.get());
    m_nav->popView();
    QCOMPARE(takeLog(), QStringList({"B:deactivated", "A:activated", "B:destroyed"}));
    QCOMPARE(m_nav->length(), 1);
}

void TestViewNavigator::replaceTakesThePlace()
{
    m_nav->pushView(screen(QStringLiteral("B")));
    takeLog();
    m_nav->replaceView(screen(QStringLiteral("D")), 7);
    // No entry for A: replacing the top must not uncover the screen below, even for a moment.
    QCOMPARE(takeLog(), QStringList({"B:deactivated", "D:created", "D:activated", "B:destroyed"}));
    QCOMPARE(m_nav->length(), 2);
    QCOMPARE(m_nav->activeView()->data().toInt(), 7);
    m_nav->popView();
    // B's place was taken over, so the pop leads straight to A.
    QCOMPARE(takeLog(), QStringList({"D:deactivated", "A:activated", "D:destroyed"}));
}

void TestViewNavigator::replacingTheFirstScreen()
{
    takeLog();
    QPointer<View> a = m_nav->activeView();
    m_nav->replaceView(screen(QStringLiteral("E")));
    QCOMPARE(takeLog(), QStringList({"A:deactivated", "E:created", "E:activated", "A:destroyed"}));
    QVERIFY(a.isNull());
    // E takes over the part of the first screen too, and is therefore kept alive while covered.
    QCOMPARE(m_nav->firstView(), m_nav->activeView());
    m_nav->pushView(screen(QStringLiteral("F")));
    m_nav->popView();
    // Two moves in one log. E is activated a second time without a second "E:created", and F's
    // destruction comes last because deletions are delivered at the end.
    QCOMPARE(takeLog(), QStringList({"E:deactivated", "F:created", "F:activated", "F:deactivated", "E:activated",
                                     "F:destroyed"}));
}

void TestViewNavigator::popToFirstView()
{
    View *a = m_nav->activeView();
    m_nav->pushView(screen(QStringLiteral("B")));
    m_nav->pushView(screen(QStringLiteral("C")));
    m_nav->pushView(screen(QStringLiteral("D")));
    takeLog();
    m_nav->popToFirstView();
    // B and C are skipped. Both had been destroyed when covered, and passing over them must not
    // build them again.
    QCOMPARE(takeLog(), QStringList({"D:deactivated", "A:activated", "D:destroyed"}));
    QCOMPARE(m_nav->activeView(), a);
    QCOMPARE(m_nav->length(), 1);
    // A was hidden when B covered it, so it has to be shown again as well as activated.
    QVERIFY(a->isVisibleTo(m_nav.get()));
}

void TestViewNavigator::popOnTheFirstScreenDoesNothing()
{
    takeLog();
    m_nav->popView();
    m_nav->popToFirstView();
    // With one screen left both pops are ignored, without so much as deactivating and activating
    // it again.
    QCOMPARE(takeLog(), QStringList());
    QVERIFY(m_nav->activeView()->isActive());
}

void TestViewNavigator::inactiveStackActivatesNothing()
{
    m_nav->deactivate();
    takeLog();
    m_nav->pushView(screen(QStringLiteral("B")));
    // On an inactive stack the push builds the screen and stops there. The activation is made up
    // for when the stack itself is activated.
    QCOMPARE(takeLog(), QStringList({"B:created"}));
    m_nav->activate();
    QCOMPARE(takeLog(), QStringList({"B:activated"}));
    // A stack is made lazily: its first screen waits for the first activation.
    ViewNavigator later(QStringLiteral("Later"), screen(QStringLiteral("L")));
    QVERIFY(!later.activeView());
    QCOMPARE(takeLog(), QStringList());
    later.activate();
    QCOMPARE(takeLog(), QStringList({"L:created", "L:activated"}));
}

void TestViewNavigator::slideEndsInActivation()
{
    ViewNavigator::setTransitionsEnabled(true);
    ViewNavigator::setTransitionDuration(60);
    m_nav->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_nav.get()));
    takeLog();
    m_nav->pushView(screen(QStringLiteral("B")));
    QVERIFY(m_nav->isTransitioning());
    // The log splits at the slide: A is left and B is built at its start, but B is activated when
    // it has arrived.
    QCOMPARE(takeLog(), QStringList({"A:deactivated", "B:created"}));
    QTRY_VERIFY(!m_nav->isTransitioning());
    QCOMPARE(takeLog(), QStringList({"B:activated"}));
    QCOMPARE(m_nav->activeView()->pos(), QPoint(0, 0));
    // A new move during a slide finishes the running one first.
    m_nav->pushView(screen(QStringLiteral("C")));
    m_nav->popView(ViewTransition::SlideRight);
    // Two different B screens are in this log. The pop first completes the push, which activates C
    // and releases the old B; then C is left and a new B is built. The old one's deletion is
    // delivered last, hence "B:destroyed" after "B:created".
    QCOMPARE(takeLog(), QStringList({"B:deactivated", "C:created", "C:activated", "C:deactivated", "B:created",
                                     "B:destroyed"}));
    QTRY_VERIFY(!m_nav->isTransitioning());
    // C has to stay alive while it slides out, so its destruction waits for the end of the slide.
    QCOMPARE(takeLog(), QStringList({"B:activated", "C:destroyed"}));
    m_nav->popView(ViewTransition::None);
    // With the None transition the move is complete on return although slides are switched on.
    QVERIFY(!m_nav->isTransitioning());
    ViewNavigator::setTransitionsEnabled(false);
    ViewNavigator::setTransitionDuration(250);
}

void TestViewNavigator::slidingScreensTakeNoInput_data()
{
    QTest::addColumn<QString>("move");
    // The stack starts with this many screens plus the tapped one. For "pop" that is 3 and one
    // move leaves 2; for "replace" it is 2 and stays 2. A second move slipping through would
    // change the length in the other rows.
    QTest::addColumn<int>("below"); // screens under the tapped one
    QTest::addColumn<int>("after");
    QTest::newRow("push") << "push" << 0 << 2;
    QTest::newRow("replace") << "replace" << 1 << 2;
    QTest::newRow("pop") << "pop" << 2 << 2;
    QTest::newRow("pop to first") << "popToFirst" << 2 << 1;
}

// A second tap on the screen going, or a tap or key on the one coming, acts only once it is in place.
void TestViewNavigator::slidingScreensTakeNoInput()
{
    QFETCH(QString, move);
    QFETCH(int, below);
    QFETCH(int, after);
    int made = 0;
    // The move and the factory need each other, so the function is declared empty and filled
    // below. It must be filled before next() is first called, since buttonScreen() copies it as it
    // is then.
    std::function<void(ViewNavigator &)> act;
    const auto next = [&] { return buttonScreen(QStringLiteral("S%1").arg(++made), act); };
    act = [&](ViewNavigator &nav) {
        if (move == "push")
            nav.pushView(next());
        else if (move == "replace")
            nav.replaceView(next());
        else if (move == "pop")
            nav.popView();
        else
            nav.popToFirstView();
    };
    m_nav = std::make_unique<ViewNavigator>(QStringLiteral("Tab"), next());
    m_nav->resize(320, 480);
    m_nav->activate();
    for (int k = 0; k < below; ++k)
        m_nav->pushView(next());
    m_nav->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_nav.get()));
    ViewNavigator::setTransitionsEnabled(true);
    auto restore = qScopeGuard([] { ViewNavigator::setTransitionsEnabled(false); });
    takeLog();

    // Guarded pointers, as the screen being left may be destroyed along with its button once the
    // slide is over.
    QPointer<QPushButton> leaving = goButton(m_nav->activeView());
    QTest::mouseClick(leaving, Qt::LeftButton);
    QVERIFY(m_nav->isTransitioning());
    QPointer<QPushButton> arriving = goButton(m_nav->activeView());
    // A different button proves that the top screen changed at once, although it is still sliding
    // in.
    QVERIFY(arriving && arriving != leaving);
    // Lets the slide get under way, so that the taps meet moving screens. The check after it makes
    // sure the slide has not ended yet.
    QTest::qWait(60);
    QVERIFY(m_nav->isTransitioning());
    QTest::mouseClick(leaving, Qt::LeftButton);
    QTest::mouseDClick(leaving, Qt::LeftButton);
    QTest::mouseClick(arriving, Qt::LeftButton);
    QTest::keyClick(arriving, Qt::Key_Space);
    QTest::mouseClick(m_nav->actionBar(), Qt::LeftButton);
    // The ignored input must not cut the slide short either, as a new move would.
    QVERIFY(m_nav->isTransitioning());
    // One entry, from the tap that started the slide. The clicks, the double click and the key
    // sent since then have left none.
    QCOMPARE(takeLog().filter(QStringLiteral(":tapped")).size(), 1);
    QCOMPARE(m_nav->length(), after);

    QTRY_VERIFY(!m_nav->isTransitioning());
    // A press ignored during the slide must not leave the button looking held down afterwards.
    QVERIFY(!arriving->isDown());
    // In place, the arriving screen takes taps again.
    QTest::mouseClick(arriving, Qt::LeftButton);
    QCOMPARE(takeLog().filter(QStringLiteral(":tapped")).size(), 1);
}

void TestViewNavigator::pressDuringASlideIsNoTap_data()
{
    // Milliseconds from the start of the slide to the press. In a slide of 600 ms they fall near
    // its beginning and at its middle.
    QTest::addColumn<int>("gap");
    QTest::newRow("60 ms") << 60;
    QTest::newRow("300 ms") << 300;
}

// A finger that comes down while the screens slide and lifts once they are in place taps nothing,
// not even the row of a list that was the last one tapped there; the next tap acts.
void TestViewNavigator::pressDuringASlideIsNoTap()
{
    QFETCH(int, gap);
    // The screen under test holds a list whose rows open a screen with a button that leads back.
    // The tap is logged before the push, so it shows even if the move goes wrong.
    const auto rows = [] {
        auto *view = new RecordingView(g_log, QStringLiteral("List"));
        auto *list = new QListWidget(view);
        list->setGeometry(0, 0, 320, 300);
        list->addItems({QStringLiteral("one"), QStringLiteral("two")});
        QObject::connect(list, &QListWidget::itemClicked, view, [view] {
            g_log << QStringLiteral("List:tapped");
            if (view->navigator())
                view->navigator()->pushView(buttonScreen(QStringLiteral("Next"), [](ViewNavigator &nav) { nav.popView(); }));
        });
        return view;
    };
    m_nav = std::make_unique<ViewNavigator>(QStringLiteral("Tab"), rows);
    m_nav->resize(320, 480);
    m_nav->activate();
    m_nav->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_nav.get()));
    // Events are sent to the window and not to a widget, so Qt itself picks the widget under the
    // finger, as with real input. The positions are therefore converted by way of global to window
    // coordinates.
    QWindow *window = m_nav->windowHandle();
    auto *list = m_nav->activeView()->findChild<QListWidget *>();
    const QPoint row = window->mapFromGlobal(list->viewport()->mapToGlobal(list->visualItemRect(list->item(0)).center()));
    // Slides are still off, so this brings up the next screen at once and makes row "one" the last
    // row tapped, the case the test is about.
    QTest::mouseClick(window, Qt::LeftButton, {}, row);
    QPushButton *back = goButton(m_nav->activeView());
    QVERIFY(back);
    // Measured while the screen is at rest, and kept as a plain point because the button will be
    // gone later.
    const QPoint backAt = window->mapFromGlobal(back->mapToGlobal(back->rect().center()));
    // Slow enough that a loaded machine still presses during the slide.
    ViewNavigator::setTransitionsEnabled(true);
    ViewNavigator::setTransitionDuration(600);
    auto restore = qScopeGuard([] {
        ViewNavigator::setTransitionsEnabled(false);
        ViewNavigator::setTransitionDuration(250);
    });
    // Drops the tap on the row that was needed for the setup.
    takeLog();

    QTest::qWait(QApplication::doubleClickInterval());
    QTest::mouseClick(window, Qt::LeftButton, {}, backAt);
    QVERIFY(m_nav->isTransitioning());
    QTest::qWait(gap);
    // Lands where the row will be once the list has arrived. The finger then stays down until
    // after the slide.
    QTest::mousePress(window, Qt::LeftButton, {}, row);
    QVERIFY(m_nav->isTransitioning());
    QTRY_VERIFY(!m_nav->isTransitioning());
    // Leaves a short pause after the slide, so that the release clearly meets screens in place.
    QTest::qWait(30);
    QTest::mouseRelease(window, Qt::LeftButton, {}, row);
    // Just the tap on the button that led back is logged. Had press and release counted as a tap
    // on the row, "List:tapped" would follow and the length would be 2.
    QCOMPARE(takeLog().filter(QStringLiteral(":tapped")), QStringList({"Next:tapped"}));
    QCOMPARE(m_nav->length(), 1);

    QTest::qWait(QApplication::doubleClickInterval());
    QTest::mouseClick(window, Qt::LeftButton, {}, row);
    // A full tap made after the slide opens the next screen again, so ignoring the earlier press
    // left nothing blocked.
    QCOMPARE(takeLog().filter(QStringLiteral(":tapped")), QStringList({"List:tapped"}));
    // That tap starts another slide, which is allowed to finish before the slide settings are put
    // back.
    QTRY_VERIFY(!m_nav->isTransitioning());
}

void TestViewNavigator::leavingMidSlideActivatesNothing_data()
{
    QTest::addColumn<bool>("clear");
    QTest::newRow("deactivate") << false;
    QTest::newRow("clear") << true;
}

void TestViewNavigator::leavingMidSlideActivatesNothing()
{
    QFETCH(bool, clear);
    ViewNavigator::setTransitionsEnabled(true);
    // Ten seconds keeps the slide from ending by itself, so it is the call below that ends it.
    ViewNavigator::setTransitionDuration(10000);
    m_nav->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_nav.get()));
    m_nav->pushView(screen(QStringLiteral("B")));
    QVERIFY(m_nav->isTransitioning());
    takeLog();
    // The slide ends at once, but the arriving screen is not activated on a stack that is going.
    if (clear)
        m_nav->clear();
    else
        m_nav->deactivate();
    // Restored before the checks that follow, because a failing one would return and leave slow
    // slides to the tests after it.
    ViewNavigator::setTransitionsEnabled(false);
    ViewNavigator::setTransitionDuration(250);
    QVERIFY(!m_nav->isTransitioning());
    const QStringList log = takeLog();
    QVERIFY2(!log.contains(QStringLiteral("B:activated")), qPrintable(log.join(u' ')));
    // B was never activated, so it must not be told that it is deactivated.
    QVERIFY(!log.contains(QStringLiteral("B:deactivated")));
    if (!clear) {
        // A deactivated stack keeps B on top, merely not active, and activates it once when the
        // stack is activated again. After clear() there is nothing left to check.
        QVERIFY(!m_nav->activeView()->isActive());
        m_nav->activate();
        QCOMPARE(takeLog(), QStringList({"B:activated"}));
    }
}

void TestViewNavigator::actionBarFollowsTheActiveScreen()
{
    auto *help = new QPushButton(QStringLiteral("?"));
    // The button belongs to the screen but is shown in the bar of the stack while that screen is
    // active.
    m_nav->activeView()->setRightContent({help});
    QCOMPARE(m_nav->actionBar()->title(), QStringLiteral("A"));
    QCOMPARE(m_nav->actionBar()->rightContent(), QList<QWidget *>{help});
    // Turns null when the button is destroyed, which later shows who took it along.
    QPointer<QPushButton> guard = help;
    m_nav->pushView(screen(QStringLiteral("B")));
    QCOMPARE(m_nav->actionBar()->title(), QStringLiteral("B"));
    QVERIFY(m_nav->actionBar()->rightContent().isEmpty());
    // Handed back to its screen, hidden, not lost.
    QCOMPARE(help->parentWidget(), m_nav->firstView());
    QVERIFY(help->isHidden());
    m_nav->activeView()->setTitle(QStringLiteral("B2"));
    // A title changed on the active screen must reach the bar right away, without a move of the
    // stack.
    QCOMPARE(m_nav->actionBar()->title(), QStringLiteral("B2"));
    m_nav->activeView()->setActionBarVisible(false);
    QVERIFY(m_nav->actionBar()->isHidden());
    // With the bar hidden the screen starts at the top and gets its height as well.
    QCOMPARE(m_nav->activeView()->geometry(), QRect(0, 0, 320, 480));
    m_nav->popView();
    // Uncovering A puts its button back into the bar and shows the bar again, since hiding it was
    // B's wish and not the stack's.
    QCOMPARE(m_nav->actionBar()->rightContent(), QList<QWidget *>{help});
    QVERIFY(!m_nav->actionBar()->isHidden());
    QCOMPARE(m_nav->activeView()->height(), 480 - ActionBar::BAR_HEIGHT);
    m_nav->clear();
    flushDeletes();
    // The button was in the bar when the stack was cleared, yet it has to go with the screen that
    // owns it.
    QVERIFY(guard.isNull());
    // A stack that goes while a screen's control sits in its bar takes the control with it once.
    init();
    guard = new QPushButton(QStringLiteral("?"));
    m_nav->activeView()->setLeftContent({guard.data()});
    QCOMPARE(m_nav->actionBar()->leftContent().size(), 1);
    m_nav.reset();
    // No deletions are flushed here: destroying the stack must delete the control on the spot.
    // Having both a screen and a bar to answer to, it must not be deleted twice.
    QVERIFY(guard.isNull());
}

void TestViewNavigator::globalPaddingTopReachesEveryBar()
{
    // A bar outside the stack and made before the change, to show that the padding reaches bars
    // that already exist.
    ActionBar other;
    ActionBar::setGlobalPaddingTop(40);
    QCOMPARE(other.sizeHint().height(), ActionBar::BAR_HEIGHT + 40);
    // The bar grows by 40, so the screen below loses the same 40 of its height at once.
    QCOMPARE(m_nav->activeView()->height(), 480 - ActionBar::BAR_HEIGHT - 40);
    // Static, so without this the padding would stay on for bars made later.
    ActionBar::setGlobalPaddingTop(0);
    QCOMPARE(other.sizeHint().height(), ActionBar::BAR_HEIGHT);
}

QTEST_MAIN(TestViewNavigator)
#include "tst_viewnavigator.moc"
