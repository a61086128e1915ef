#include "PaintCounter.h"
#include "skins/BottomTabBarSkin.h"

#include "DeviceInfo.h"
#include "DrawingSurface.h"
#include "TabBar.h"
#include "TabbedViewNavigator.h"
#include "View.h"

#include <QtTest>

namespace {
class SizedView : public View
{
public:
    explicit SizedView(bool tabBar = true) { setTabBarVisible(tabBar); }
    QSize sizeHint() const override { return QSize(200, 300); }
};

DeviceInfo device(const QString &os, double dpi)
{
    DeviceInfo d;
    d.os = os;
    d.version = QStringLiteral("IOS 32,0,0");
    d.screenDPI = dpi;
    d.screenResolutionX = 1125;
    d.screenResolutionY = 2436;
    return d;
}


const QString NOTCHED = QStringLiteral("iPhone OS 12.1 iPhone11,2");
} // namespace

class TestBottomTabBarSkin : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void barSitsAboveTheBand_data();
    void barSitsAboveTheBand();
    void overlayRunsUnderTheBar();
    void hiddenBarTakesNoPartInTheLayout();
    void skinLowerThanTheBar();
    void measurement();
    void restingNavigatorStopsPainting();

private:
    void build(int w, int h, const DeviceInfo &d);
    BottomTabBarSkin *m_skin = nullptr;
    std::unique_ptr<TabbedViewNavigator> m_tabs;
};

void TestBottomTabBarSkin::init()
{
    ViewNavigator::setTransitionsEnabled(false);
}

void TestBottomTabBarSkin::cleanup()
{
    m_tabs.reset();
    DeviceInfo::resetCurrent();
}

void TestBottomTabBarSkin::build(int w, int h, const DeviceInfo &d)
{
    DeviceInfo::setCurrent(d);
    m_tabs = std::make_unique<TabbedViewNavigator>();
    auto skin = std::make_unique<BottomTabBarSkin>();
    m_skin = skin.get();
    m_tabs->setSkin(std::move(skin));
    m_tabs->addTab(QStringLiteral("One"), [] { return new SizedView; });
    m_tabs->addTab(QStringLiteral("Two"), [] { return new SizedView; });
    m_tabs->resize(w, h);
    m_tabs->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_tabs.get()));
}

void TestBottomTabBarSkin::barSitsAboveTheBand_data()
{
    QTest::addColumn<QString>("os");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<int>("padding");
    QTest::newRow("not an iPhone") << QStringLiteral("Linux (Standard PC)") << 458.0 << 0;
    QTest::newRow("iPhone without notch") << QStringLiteral("iPhone OS 11 iPhone9,1") << 326.0 << 0;
    QTest::newRow("notched 326") << NOTCHED << 326.0 << 15;
    QTest::newRow("notched 401") << QStringLiteral("iPhone10,6") << 401.0 << 22;
    QTest::newRow("notched 458") << NOTCHED << 458.0 << 27;
}

void TestBottomTabBarSkin::barSitsAboveTheBand()
{
    QFETCH(QString, os);
    QFETCH(double, dpi);
    QFETCH(int, padding);
    build(320, 480, device(os, dpi));
    const int bar = TabBar::BAR_HEIGHT;
    QCOMPARE(m_skin->iPhoneNotchTabBarPaddingBottom(), padding);
    QCOMPARE(m_tabs->tabBar()->geometry(), QRect(0, 480 - bar - padding, 320, bar));
    QCOMPARE(m_tabs->contentGroup()->geometry(), QRect(0, 0, 320, 480 - bar - padding));
    QCOMPARE(m_tabs->tabBar()->backgroundAlpha(), 1.0);
    QCOMPARE(m_skin->bottomRect()->isVisibleTo(m_tabs.get()), padding > 0);
    if (padding > 0) {
        const auto fills = m_skin->bottomRect()->fills();
        QCOMPARE(fills.size(), 1);
        QCOMPARE(fills.at(0).rect, QRectF(0, 480 - padding, 320, padding));
        QCOMPARE(fills.at(0).colour, QColor(Qt::black));
        // The band lies under the bar and the screens.
        QCOMPARE(m_tabs->children().indexOf(m_skin->bottomRect()), 0);
        const QImage shot = m_tabs->grab().toImage();
        QCOMPARE(shot.pixelColor(10, 479), QColor(Qt::black));
        QCOMPARE(shot.pixelColor(10, 480 - padding), QColor(Qt::black));
        QVERIFY(shot.pixelColor(10, 480 - padding - 1) != QColor(Qt::black));
    }
}

void TestBottomTabBarSkin::overlayRunsUnderTheBar()
{
    build(320, 480, device(NOTCHED, 458));
    m_tabs->setOverlayControls(true);
    QVERIFY(m_skin->isOverlay());
    QCOMPARE(m_skin->currentState(), QStringLiteral("portraitAndOverlay"));
    QCOMPARE(m_tabs->contentGroup()->geometry(), QRect(0, 0, 320, 480));
    QCOMPARE(m_tabs->tabBar()->geometry(), QRect(0, 480 - 49 - 27, 320, 49));
    QCOMPARE(m_tabs->tabBar()->backgroundAlpha(), 0.75);
    m_tabs->resize(480, 320);
    QCOMPARE(m_skin->currentState(), QStringLiteral("landscapeAndOverlay"));
    QVERIFY(m_skin->isOverlay());
    QCOMPARE(m_tabs->contentGroup()->geometry(), QRect(0, 0, 480, 320));
    m_tabs->setOverlayControls(false);
    QVERIFY(!m_skin->isOverlay());
    QCOMPARE(m_tabs->tabBar()->backgroundAlpha(), 1.0);
    QCOMPARE(m_tabs->contentGroup()->geometry(), QRect(0, 0, 480, 320 - 49 - 27));
}

void TestBottomTabBarSkin::hiddenBarTakesNoPartInTheLayout()
{
    build(320, 480, device(NOTCHED, 458));
    const QRect barBefore = m_tabs->tabBar()->geometry();
    m_tabs->selectedNavigator()->pushView([] { return new SizedView(false); });
    QVERIFY(!m_tabs->tabBar()->isVisibleTo(m_tabs.get()));
    QCOMPARE(m_tabs->contentGroup()->geometry(), QRect(0, 0, 320, 480 - 27));
    // Neither sized, placed nor given an opacity while out of the layout.
    m_tabs->setOverlayControls(true);
    m_tabs->resize(300, 500);
    QCOMPARE(m_tabs->tabBar()->geometry(), barBefore);
    QCOMPARE(m_tabs->tabBar()->backgroundAlpha(), 1.0);
    QCOMPARE(m_tabs->contentGroup()->geometry(), QRect(0, 0, 300, 500));
    m_tabs->setOverlayControls(false);
    QCOMPARE(m_tabs->contentGroup()->geometry(), QRect(0, 0, 300, 500 - 27));
    // The band keeps its last drawing.
    QVERIFY(m_skin->bottomRect()->isVisibleTo(m_tabs.get()));
    QCOMPARE(m_skin->bottomRect()->fills().at(0).rect, QRectF(0, 480 - 27, 320, 27));
    m_tabs->selectedNavigator()->popView();
    QCOMPARE(m_tabs->tabBar()->geometry(), QRect(0, 500 - 49 - 27, 300, 49));
    QCOMPARE(m_skin->bottomRect()->fills().at(0).rect, QRectF(0, 500 - 27, 300, 27));
}

void TestBottomTabBarSkin::skinLowerThanTheBar()
{
    build(320, 30, device(QStringLiteral("Linux"), 96));
    QCOMPARE(m_tabs->tabBar()->geometry(), QRect(0, 0, 320, 30));
    QCOMPARE(m_tabs->contentGroup()->height(), 0);
    m_tabs->setOverlayControls(true);
    QCOMPARE(m_tabs->contentGroup()->height(), 30);
}

void TestBottomTabBarSkin::measurement()
{
    build(320, 480, device(NOTCHED, 458));
    const QSize content = m_tabs->contentGroup()->sizeHint();
    QVERIFY(content.height() >= 300);
    QCOMPARE(m_tabs->sizeHint().height(), content.height() + TabBar::BAR_HEIGHT);
    QCOMPARE(m_tabs->sizeHint().width(), qMax(content.width(), m_tabs->tabBar()->sizeHint().width()));
    m_tabs->setOverlayControls(true);
    QCOMPARE(m_tabs->sizeHint().height(), content.height());
}

void TestBottomTabBarSkin::restingNavigatorStopsPainting()
{
    build(320, 480, device(NOTCHED, 458));
    QTest::qWait(50);
    PaintCounter band(m_skin->bottomRect());
    PaintCounter bar(m_tabs->tabBar());
    // Laying out again with nothing changed redraws nothing.
    m_tabs->invalidateLayout();
    QTest::qWait(300);
    QCOMPARE(band.count, 0);
    QVERIFY2(bar.count <= 3, qPrintable(QString::number(bar.count)));
}

QTEST_MAIN(TestBottomTabBarSkin)
#include "tst_bottomtabbarskin.moc"
