/*
 * Tests scroll bars that are held fully shown for a while, fade out once, and afterwards appear
 * only while the area scrolls. Each test builds a scroll area with its own timings through
 * makeArea, then usually waits out the hold with waitForFade and moves the paused fade by hand, so
 * the opacities it checks do not depend on machine speed. The area lives in a member that is
 * released after each test, and the skin and bar pointers are used only until then. A few tests do
 * run on real time and allow some slack.
 */
#include "PaintCounter.h"
#include "TestSupport.h"
#include "skins/InitialFadeScrollerSkin.h"
#include "skins/Skin.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>
#include <QVariantAnimation>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Bar = InitialFadeScrollBar;

// Hold and fade long enough that nothing ends by itself while a test looks.
constexpr InitialFadeScrollerTimings kLong{{60000, 60000}, 60000};
// A hold that ends soon, then a fade the test drives by hand.
constexpr InitialFadeScrollerTimings kShortHold{{30, 800}, 60000};

// Gone means all five properties are off together. isHidden is asked instead of isVisible because
// it reports the bar's own state, even while the area around it has not been shown.
bool isGone(const Bar *bar)
{
    return bar->opacity() == 0 && bar->isHidden() && !bar->includeInLayout() && bar->scaleX() == 0 &&
           bar->scaleY() == 0;
}

// The exact opposite of isGone in all five properties. A bar halfway through its fade is neither,
// so the two are not each other's negation.
bool isFullyShown(const Bar *bar)
{
    return bar->opacity() == 1 && !bar->isHidden() && bar->includeInLayout() && bar->scaleX() == 1 &&
           bar->scaleY() == 1;
}

// The vertical bar comes first. Tests that loop over both tell them apart by comparing with the
// skin's own pointer.
QList<Bar *> bars(const InitialFadeScrollerSkin *skin)
{
    return {skin->verticalScrollBar(), skin->horizontalScrollBar()};
}

// Waits out the hold, then holds the fade at its start for the test to move by hand.
QVariantAnimation *waitForFade(Bar *bar)
{
    // keepScrollBars is true for as long as the hold lasts. The result is null if the hold has not
    // ended after 5 seconds or if no fade is there.
    if (!QTest::qWaitFor([bar] { return !bar->keepScrollBars(); }, 5000))
        return nullptr;
    QVariantAnimation *fade = bar->initialFadeAnimation();
    // Paused, the fade no longer follows the clock, yet setCurrentTime still updates the opacity,
    // and setting the full duration ends it as a normal run would.
    if (fade)
        fade->pause();
    return fade;
}


} // namespace

class TestInitialFade : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and each data row, also when a check failed and
    // returned early.
    void cleanup();
    void holdIgnoresEverySetting_data();
    void holdIgnoresEverySetting();
    void fadeThenGone();
    void valueSetDuringHoldIsDropped();
    void afterTheFadeSettingsPass();
    void restartOnAGoneBarStaysGone();
    void restartDuringFadeFreezesThenFadesFromOne();
    void restartsApartGiveOneFadeAfterTheLast();
    void scrollingShowsBarsAgainAfterTheFade();
    void touchScrollShowsBarsUntilItRests();
    void holdBeginsWhenTheSkinIsMade();
    void highlightCaptureIsBlack();
    void restingAreaStopsPainting();
    void screenshots();

private:
    // A 200 x 160 area; with `bigContent` its content overflows both ways.
    InitialFadeScrollerSkin *makeArea(bool bigContent, const InitialFadeScrollerTimings &timings, bool show = true);
    // Owns the area under test. Tests reach it directly to resize, scroll or grab it.
    std::unique_ptr<QScrollArea> m_area;
};

void TestInitialFade::cleanup()
{
    m_area.reset();
}

// Replaces the current area with a new one and returns its skin. With show false the area stays
// off screen, which lets a test see what the skin does before it is first shown.
InitialFadeScrollerSkin *TestInitialFade::makeArea(bool bigContent, const InitialFadeScrollerTimings &timings,
                                                   bool show)
{
    m_area = std::make_unique<QScrollArea>();
    m_area->resize(200, 160);
    auto *content = new QLabel(QStringLiteral("Stopping distances\n\nThinking distance plus braking distance"));
    content->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    content->setWordWrap(!bigContent);
    content->setStyleSheet(QStringLiteral("background: #FFFFCF; padding: 6px;"));
    // The area is 200 x 160, so 500 x 600 overflows both ways and 150 x 100 fits without any
    // scrolling.
    content->setFixedSize(bigContent ? QSize(500, 600) : QSize(150, 100));
    m_area->setWidget(content);
    // The skin goes on before the area is shown, so the hold is already running while the window
    // comes up.
    auto *skin = setSkin<InitialFadeScrollerSkin>(m_area.get(), timings);
    if (show) {
        m_area->show();
        if (!QTest::qWaitForWindowExposed(m_area.get()))
            qWarning("area not exposed");
    }
    return skin;
}

void TestInitialFade::holdIgnoresEverySetting_data()
{
    // Each row carries an action on a bar. The lambdas are wrapped in std::function explicitly
    // because the streamed type must be exactly that of the column.
    QTest::addColumn<std::function<void(Bar *)>>("change");
    QTest::newRow("opacity") << std::function<void(Bar *)>([](Bar *b) { b->setOpacity(0.3); });
    QTest::newRow("visibility") << std::function<void(Bar *)>([](Bar *b) { b->hide(); });
    QTest::newRow("layout") << std::function<void(Bar *)>([](Bar *b) { b->setIncludeInLayout(false); });
    QTest::newRow("scale x") << std::function<void(Bar *)>([](Bar *b) { b->setScaleX(0.5); });
    QTest::newRow("scale y") << std::function<void(Bar *)>([](Bar *b) { b->setScaleY(0); });
}

// Tries one change on both bars during the hold and expects no effect. The long timings keep the
// hold from ending before the checks are done.
void TestInitialFade::holdIgnoresEverySetting()
{
    QFETCH(std::function<void(Bar *)>, change);
    // The content fits, so the scroller would put both bars away.
    InitialFadeScrollerSkin *skin = makeArea(false, kLong);
    for (Bar *bar : bars(skin)) {
        QVERIFY(bar->keepScrollBars());
        QVERIFY(bar->initialFadeTimer() && bar->initialFadeTimer()->isActive());
        QCOMPARE(bar->initialFadeTimer()->interval(), kLong.initialFade.holdMs);
        change(bar);
        QVERIFY(isFullyShown(bar));
        QVERIFY(bar->isVisible());
        // Being marked as shown is not enough: a layout that ignored the bar could still leave it
        // without any size.
        QVERIFY(bar->width() > 0 && bar->height() > 0);
    }
    // Size still follows the area.
    const int before = skin->verticalScrollBar()->height();
    // The area grows from 160 to 260, so the bar must grow by 100. Layout may follow through the
    // event loop, hence the retrying compare.
    m_area->resize(200, 260);
    QTRY_COMPARE(skin->verticalScrollBar()->height(), before + 100);
}

// Steps through a whole fade. The second bar's fade runs on the clock while the first is checked,
// so 800 ms must leave time to reach it; setting the time to 0 then rewinds it.
void TestInitialFade::fadeThenGone()
{
    InitialFadeScrollerSkin *skin = makeArea(true, kShortHold);
    for (Bar *bar : bars(skin)) {
        QVariantAnimation *fade = waitForFade(bar);
        QVERIFY(fade);
        QVERIFY(!bar->initialFadeTimer());
        QCOMPARE(fade->duration(), 800);
        fade->setCurrentTime(0);
        QCOMPARE(bar->opacity(), 1.0);
        fade->setCurrentTime(400);
        // The opacity falls evenly from 1 to each bar's own end value. Halfway, the vertical bar
        // is at 1 - 0.9 / 2 = 0.55 and the horizontal one at 0.5.
        QVERIFY(qFuzzyCompare(bar->opacity(), bar == skin->verticalScrollBar() ? 0.55 : 0.5));
        fade->setCurrentTime(799);
        // One millisecond before the end the vertical bar is at about 0.101 and the horizontal one
        // at about 0.001, both still shown.
        QVERIFY(bar->opacity() < 0.12);
        QVERIFY(bar->opacity() >= bar->fadeEndOpacity());
        QVERIFY(!bar->isHidden());
        fade->setCurrentTime(800);
        // Being gone needs opacity 0, so the vertical bar drops from 0.1 to 0 in this last step
        // instead of fading there.
        QVERIFY(isGone(bar));
    }
    QCOMPARE(skin->verticalScrollBar()->fadeEndOpacity(), 0.1);
    QCOMPARE(skin->horizontalScrollBar()->fadeEndOpacity(), 0.0);
}

// Changes made during the hold are discarded, not saved up: once it ends, the bar is still shown
// and the fade begins at full opacity.
void TestInitialFade::valueSetDuringHoldIsDropped()
{
    InitialFadeScrollerSkin *skin = makeArea(true, kShortHold);
    Bar *bar = skin->verticalScrollBar();
    bar->hide();
    bar->setOpacity(0.2);
    QVERIFY(waitForFade(bar));
    QVERIFY(!bar->isHidden());
    QCOMPARE(bar->opacity(), 1.0);
}

// Once the fade is over the setters work again, and each property has to be restored separately.
void TestInitialFade::afterTheFadeSettingsPass()
{
    InitialFadeScrollerSkin *skin = makeArea(true, kShortHold);
    Bar *bar = skin->horizontalScrollBar();
    waitForFade(bar)->setCurrentTime(800);
    QVERIFY(isGone(bar));
    // Showing alone is not enough: the fade's end changed all five.
    bar->show();
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->opacity(), 0.0);
    // The bar is visible to Qt here but takes no room, since its scale is still 0 and the layout
    // still leaves it out.
    QCOMPARE(bar->width(), 0);
    bar->setIncludeInLayout(true);
    bar->setOpacity(1);
    bar->setScaleX(1);
    bar->setScaleY(1);
    QVERIFY(isFullyShown(bar));
    QVERIFY(bar->width() > 100 && bar->height() > 0);
}

// A new hold freezes the bar as it is, and here that is gone. The restart therefore does not bring
// it back, neither during the hold nor during the fade that follows.
void TestInitialFade::restartOnAGoneBarStaysGone()
{
    InitialFadeScrollerSkin *skin = makeArea(true, kShortHold);
    Bar *bar = skin->verticalScrollBar();
    waitForFade(bar)->setCurrentTime(800);
    QVERIFY(isGone(bar));
    skin->verticalScrollBar()->fadeVScrollBar();
    QVERIFY(bar->keepScrollBars());
    QVERIFY(isGone(bar));
    QVariantAnimation *fade = waitForFade(bar);
    QVERIFY(fade);
    QVERIFY(bar->isHidden());
    fade->setCurrentTime(800);
    QVERIFY(isGone(bar));
}

void TestInitialFade::restartDuringFadeFreezesThenFadesFromOne()
{
    InitialFadeScrollerSkin *skin = makeArea(true, kShortHold);
    Bar *bar = skin->horizontalScrollBar();
    // A QPointer turns null if the restart deletes the old fade, which makes the later check for
    // it valid.
    QPointer<QVariantAnimation> first = waitForFade(bar);
    first->setCurrentTime(600);
    // At 600 of 800 ms the horizontal bar has 1 - 0.75 = 0.25 left. The restart must keep this
    // value through the new hold.
    QCOMPARE(bar->opacity(), 0.25);
    skin->fadeScrollBars();
    QVERIFY(bar->keepScrollBars() && skin->verticalScrollBar()->keepScrollBars());
    QCOMPARE(bar->opacity(), 0.25);
    // The old fade no longer moves the bar, and its end does not put it away.
    if (first)
        first->setCurrentTime(800);
    QCOMPARE(bar->opacity(), 0.25);
    QVERIFY(!bar->isHidden());
    QVariantAnimation *second = waitForFade(bar);
    QVERIFY(second);
    second->setCurrentTime(0);
    // The second fade starts at 1, not at the 0.25 the bar was frozen at.
    QCOMPARE(bar->opacity(), 1.0);
}

// Restarts a hold that is still running. The second start has to replace the first, so the full
// 300 ms count from the later call and only one fade follows.
void TestInitialFade::restartsApartGiveOneFadeAfterTheLast()
{
    const int hold = 300;
    InitialFadeScrollerSkin *skin = makeArea(true, {{hold, 200}, 60000});
    Bar *bar = skin->verticalScrollBar();
    QTest::qWait(100);
    bar->setOpacity(0.5); // dropped
    QElapsedTimer sinceLast;
    static_cast<InitialFadeVScrollBar *>(bar)->fadeVScrollBar();
    sinceLast.start();
    QVERIFY(QTest::qWaitFor([bar] { return !bar->keepScrollBars(); }, 5000));
    // Timers never fire early; a hold left over from the first start would end 100 ms sooner.
    QVERIFY2(sinceLast.elapsed() >= hold - 5, qPrintable(QString::number(sinceLast.elapsed())));
    // One fade: the opacity only falls until the bar is gone.
    qreal last = 1;
    // A second fade would lift the opacity back to 1 and break the comparison with the last value.
    // The short wait lets the animation advance, and the time limit ends the loop if the bar never
    // goes.
    while (!isGone(bar)) {
        QVERIFY(!bar->keepScrollBars());
        QVERIFY(bar->opacity() <= last);
        last = bar->opacity();
        QTest::qWait(5);
        QVERIFY(sinceLast.elapsed() < 5000);
    }
    QTest::qWait(150);
    QVERIFY(isGone(bar));
}

// The first two timings get the opening hold and fade out of the way; the third, 40 ms, is how
// long the bars stay once scrolling rests.
void TestInitialFade::scrollingShowsBarsAgainAfterTheFade()
{
    InitialFadeScrollerSkin *skin = makeArea(true, {{30, 800}, 40});
    for (Bar *bar : bars(skin))
        waitForFade(bar)->setCurrentTime(800);
    m_area->verticalScrollBar()->setValue(120);
    // The area's own bars stay the model and are never shown.
    QCOMPARE(skin->verticalScrollBar()->value(), 120);
    QVERIFY(!m_area->verticalScrollBar()->isVisible());
    // Only the vertical position changed, yet both bars must come back.
    for (Bar *bar : bars(skin))
        QVERIFY(isFullyShown(bar));
    // Dragging our bar scrolls the area.
    skin->verticalScrollBar()->setValue(200);
    QCOMPARE(m_area->verticalScrollBar()->value(), 200);
    // At rest the bars are put away again.
    QTRY_VERIFY(skin->verticalScrollBar()->isHidden() && skin->horizontalScrollBar()->isHidden());
}

void TestInitialFade::touchScrollShowsBarsUntilItRests()
{
    InitialFadeScrollerSkin *skin = makeArea(true, {{30, 800}, 40});
    for (Bar *bar : bars(skin))
        waitForFade(bar)->setCurrentTime(800);
    QScroller *scroller = QScroller::scroller(m_area->viewport());
    bool shownWhileScrolling = false;
    // The look at the bar happens inside the signal, because after the scroll ends the 40 ms may
    // pass before the test could check.
    connect(scroller, &QScroller::stateChanged, this, [&](QScroller::State state) {
        if (state == QScroller::Scrolling)
            shownWhileScrolling = isFullyShown(skin->verticalScrollBar());
    });
    scroller->scrollTo(QPointF(0, 300), 100);
    QTRY_COMPARE(scroller->state(), QScroller::Inactive);
    QVERIFY(shownWhileScrolling);
    QVERIFY(m_area->verticalScrollBar()->value() > 0);
    QTRY_VERIFY(skin->verticalScrollBar()->isHidden());
}

// The hold and fade start with the skin, not with the first show. Both bars finish while the area
// is off screen, and showing it later must not bring them back.
void TestInitialFade::holdBeginsWhenTheSkinIsMade()
{
    InitialFadeScrollerSkin *skin = makeArea(true, {{30, 30}, 60000}, false);
    QTRY_VERIFY(isGone(skin->verticalScrollBar()) && isGone(skin->horizontalScrollBar()));
    m_area->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_area.get()));
    QVERIFY(!skin->verticalScrollBar()->isVisible());
    QVERIFY(!skin->horizontalScrollBar()->isVisible());
}

// Guards against idle repainting. The first paints get 50 ms to settle before counting starts, and
// the long hold keeps the fade out of the measured 300 ms. A repaint on every 16 ms animation step
// would give about 18, far above the 3 allowed.
void TestInitialFade::restingAreaStopsPainting()
{
    InitialFadeScrollerSkin *skin = makeArea(true, kLong);
    QTest::qWait(50);
    PaintCounter area(m_area.get());
    PaintCounter viewport(m_area->viewport());
    PaintCounter bar(skin->verticalScrollBar());
    QTest::qWait(300);
    QVERIFY2(area.count + viewport.count + bar.count <= 3,
             qPrintable(QStringLiteral("%1 %2 %3").arg(area.count).arg(viewport.count).arg(bar.count)));
}

// During a capture the skin must paint solid black over the whole area, and afterwards look
// exactly as before. The long hold matters here too, as a fade between the two grabs would make
// them differ.
void TestInitialFade::highlightCaptureIsBlack()
{
    InitialFadeScrollerSkin *skin = makeArea(true, kLong);
    QCOMPARE(skin->geometry(), m_area->rect());
    const QImage before = skin->grab().toImage();
    QVERIFY(before.pixelColor(0, 0) != QColor(Qt::black));
    QCOMPARE(skin->beginHighlightBitmapCapture(), false);
    const QImage captured = skin->grab().toImage();
    QCOMPARE(captured.size(), m_area->size());
    // Two opposite corners and the centre stand in for the whole surface.
    for (const QPoint p : {QPoint(0, 0), QPoint(captured.width() - 1, captured.height() - 1),
                           QPoint(captured.width() / 2, captured.height() / 2)})
        QCOMPARE(captured.pixelColor(p), QColor(Qt::black));
    QCOMPARE(skin->endHighlightBitmapCapture(), false);
    QCOMPARE(skin->grab().toImage(), before);
}

void TestInitialFade::screenshots()
{
    InitialFadeScrollerSkin *skin = makeArea(true, kShortHold);
    const QString dir = TestSupport::screenshotFolder();
    // Three columns of 210 hold pictures 200 wide with a gap of 10, starting at x = 0, 210 and
    // 420.
    QImage sheet(3 * 210, 170, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    auto shoot = [&](int col, const QString &name) {
        const QImage image = m_area->grab().toImage();
        image.save(QStringLiteral("%1/InitialFadeScrollerSkin_%2.png").arg(dir, name));
        painter.drawImage(col * 210, 0, image);
    };
    // The held picture has to be taken first, since the waits below run until the hold is over.
    shoot(0, QStringLiteral("held"));
    QVariantAnimation *v = waitForFade(skin->verticalScrollBar());
    QVariantAnimation *h = waitForFade(skin->horizontalScrollBar());
    QVERIFY(v && h);
    // Both fades are set to the same moment before the grab, so the picture shows the bars at 0.55
    // and 0.5 together.
    v->setCurrentTime(400);
    h->setCurrentTime(400);
    shoot(1, QStringLiteral("fading"));
    v->setCurrentTime(800);
    h->setCurrentTime(800);
    shoot(2, QStringLiteral("gone"));
    // Drawing on the sheet is finished before it is written to disk.
    painter.end();
    sheet.save(dir + QStringLiteral("/scrollbars_sheet.png"));
    skin->beginHighlightBitmapCapture();
    skin->grab().save(dir + QStringLiteral("/InitialFadeScrollerSkin_capture.png"));
    skin->endHighlightBitmapCapture();
}

QTEST_MAIN(TestInitialFade)
#include "tst_initialfade.moc"
