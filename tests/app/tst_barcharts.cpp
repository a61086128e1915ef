#include "PaintCounter.h"
#include "TestSupport.h"
#include "components/BarChartSurface.h"
#include "components/HorizontalStackedBarChart.h"
#include "components/VerticalStackedBarChart.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

using Shape = BarChartSurface::Shape;
using Line = BarChartSurface::Line;

// The chart's area is one pixel narrower and shorter than the chart.
constexpr int ACROSS = 20;

const QList<uint32_t> COLOURS = {0xE53935, 0x1E88E5, 0x43A047, 0xFDD835};

BarChartElementList elements(const QList<int> &values)
{
    BarChartElementList list;
    for (int i = 0; i < values.size(); ++i)
        list.append(BarChartElement(values.at(i), QStringLiteral("segment %1").arg(i), COLOURS.at(i % COLOURS.size())));
    return list;
}

std::unique_ptr<StackedBarChart> makeChart(bool vertical, int along)
{
    std::unique_ptr<StackedBarChart> chart;
    if (vertical) {
        chart = std::make_unique<VerticalStackedBarChart>();
        chart->resize(ACROSS + 1, along + 1);
    } else {
        chart = std::make_unique<HorizontalStackedBarChart>();
        chart->resize(along + 1, ACROSS + 1);
    }
    return chart;
}

QColor colour(uint32_t rgb)
{
    return QColor(QRgb(rgb));
}

Shape border(const StackedBarChart &chart)
{
    return {QRect(QPoint(0, -1), chart.grpMain->areaSize()), std::nullopt, colour(0x000000), Line::OnePixel};
}

} // namespace

// A segment as (index of its element, start along the bar, length).
using Segments = QList<std::tuple<int, int, int>>;
Q_DECLARE_METATYPE(Segments)

class TestBarCharts : public QObject
{
    Q_OBJECT
private slots:
    void geometry_data();
    void geometry();
    void swatchHasOneSegmentAndNoBorder_data();
    void swatchHasOneSegmentAndNoBorder();
    void redrawsOnlyAtItsEvents();
    void liveRefreshDrawsEachListAtOnce();
    void paintsFromItsSnapshot();
    void screenshots();
};

void TestBarCharts::geometry_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("along");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<Segments>("segments");

    for (const bool vertical : {false, true}) {
        const char *o = vertical ? "vertical" : "horizontal";
        auto row = [&](const char *name, int along, const QList<int> &values, const Segments &segments) {
            QTest::addRow("%s: %s", o, name) << vertical << along << values << segments;
        };
        row("1,2 over 300", 300, {1, 2}, {{0, 0, 100}, {1, 100, 200}});
        row("1,1,1 over 100 falls short", 100, {1, 1, 1}, {{0, 0, 33}, {1, 33, 33}, {2, 66, 33}});
        row("1,1 over 101 runs beyond", 101, {1, 1}, {{0, 0, 51}, {1, 51, 51}});
        row("a zero between takes no room", 100, {1, 0, 3}, {{0, 0, 25}, {2, 25, 75}});
        row("a negative counts in the total", 100, {3, -1, 2}, {{0, 0, 75}, {2, 75, 50}});
        row("a negative total draws nothing", 100, {2, -3}, {});
        row("all zero", 100, {0, 0}, {});
        row("empty", 100, {}, {});
        row("one element fills the bar", 100, {7}, {{0, 0, 100}});
    }
}

void TestBarCharts::geometry()
{
    QFETCH(bool, vertical);
    QFETCH(int, along);
    QFETCH(QList<int>, values);
    QFETCH(Segments, segments);

    auto chart = makeChart(vertical, along);
    chart->setBarChartElements(elements(values));
    chart->refresh();

    QList<Shape> expected;
    for (const auto &[index, start, length] : segments) {
        const QColor c = colour(COLOURS.at(index));
        if (vertical) // stacked upward from the lower edge, as wide as the area
            expected.append({QRect(0, along - start - length, ACROSS, length), c, c, Line::Hairline});
        else // one pixel less than the area's height
            expected.append({QRect(start, 0, length, ACROSS - 1), c, c, Line::OnePixel});
    }
    expected.append(border(*chart));
    QCOMPARE(chart->grpMain->shapes(), expected);
}

void TestBarCharts::swatchHasOneSegmentAndNoBorder_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::newRow("horizontal") << false;
    QTest::newRow("vertical") << true;
}

void TestBarCharts::swatchHasOneSegmentAndNoBorder()
{
    QFETCH(bool, vertical);
    auto chart = makeChart(vertical, 12);
    chart->setShowBorder(false);
    chart->setBarChartElements({BarChartElement(1, QString(), 0x43A047)});
    chart->refresh();

    const QList<Shape> shapes = chart->grpMain->shapes();
    QCOMPARE(shapes.size(), 1);
    QCOMPARE(shapes.at(0).fill, colour(0x43A047));
    if (vertical)
        QCOMPARE(shapes.at(0).rect, QRect(0, 0, ACROSS, 12));
    else
        QCOMPARE(shapes.at(0).rect, QRect(0, 0, 12, ACROSS - 1));
}

void TestBarCharts::redrawsOnlyAtItsEvents()
{
    auto chart = makeChart(false, 100);
    chart->show();
    QSignalSpy changes(chart.get(), &StackedBarChart::propertyChange);
    chart->setBarChartElements(elements({1, 1}));
    chart->refresh();
    const QList<Shape> drawn = chart->grpMain->shapes();
    QCOMPARE(drawn.size(), 3);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.at(0).at(0).toString(), QStringLiteral("barChartElements"));
    QCOMPARE(changes.at(0).at(2).value<BarChartElementList>(), elements({1, 1}));

    // Neither new segments nor the border flag draw by themselves; the same list is no change.
    chart->setBarChartElements(elements({1, 1}));
    QCOMPARE(changes.size(), 1);
    chart->setBarChartElements(elements({1, 3}));
    chart->setShowBorder(false);
    QCOMPARE(changes.size(), 2);
    QCOMPARE(chart->grpMain->shapes(), drawn);

    // A layout pass that changes the size draws the bar anew.
    chart->resize(201, ACROSS + 1);
    const QList<Shape> relaid = chart->grpMain->shapes();
    QCOMPARE(relaid.size(), 2);
    QCOMPARE(relaid.at(0).rect, QRect(0, 0, 50, ACROSS - 1));
    QCOMPARE(relaid.at(1).rect, QRect(50, 0, 150, ACROSS - 1));

    // A hidden chart that is resized and refreshed draws for its new size.
    chart->hide();
    chart->resize(101, ACROSS + 1);
    chart->refresh();
    QCOMPARE(chart->grpMain->shapes().at(1).rect, QRect(25, 0, 75, ACROSS - 1));
}

void TestBarCharts::liveRefreshDrawsEachListAtOnce()
{
    HorizontalStackedBarChart chart;
    chart.resize(101, ACROSS + 1);
    QSignalSpy changes(&chart, &StackedBarChart::propertyChange);

    chart.setBarChartElementsLiveRefresh(elements({1, 3}));
    QCOMPARE(chart.barChartElementsLiveRefresh(), elements({1, 3}));
    QCOMPARE(chart.barChartElements(), elements({1, 3}));
    QCOMPARE(chart.grpMain->shapes().size(), 3);
    QCOMPARE(chart.grpMain->shapes().at(1).rect, QRect(25, 0, 75, ACROSS - 1));
    QStringList names;
    for (const QList<QVariant> &c : std::as_const(changes))
        names << c.at(0).toString();
    QCOMPARE(names, QStringList({"barChartElements", "barChartElementsLiveRefresh"}));

    // The same list again announces nothing but still draws.
    chart.setShowBorder(false);
    chart.setBarChartElementsLiveRefresh(elements({1, 3}));
    QCOMPARE(changes.size(), 2);
    QCOMPARE(chart.grpMain->shapes().size(), 2);
}

void TestBarCharts::paintsFromItsSnapshot()
{
    HorizontalStackedBarChart chart;
    chart.resize(101, ACROSS + 1);
    chart.setBarChartElements(elements({1, 1}));
    chart.refresh();
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    PaintCounter paints(chart.grpMain);

    const QImage before = chart.grab().toImage();
    // The two segments under a border: top row and left, right and bottom columns are black.
    QCOMPARE(before.pixelColor(25, 10), colour(COLOURS.at(0)));
    QCOMPARE(before.pixelColor(75, 10), colour(COLOURS.at(1)));
    for (const QPoint &p : {QPoint(25, 0), QPoint(25, ACROSS), QPoint(0, 10), QPoint(100, 10)})
        QCOMPARE(before.pixelColor(p), colour(0x000000));

    // A paint shows what the last refresh drew, not what the segments are now.
    chart.setBarChartElements(elements({3, 1}));
    chart.setShowBorder(false);
    chart.grpMain->repaint();
    QCOMPARE(chart.grab().toImage(), before);
    QVERIFY(paints.count >= 2);

    // Once drawn the bar rests: nothing asks for more paints.
    QCoreApplication::processEvents();
    const int resting = paints.count;
    QTest::qWait(50);
    QCOMPARE(paints.count, resting);
}

void TestBarCharts::screenshots()
{
    const QString dir = TestSupport::screenshotFolder();
    QVERIFY(QDir().mkpath(dir));

    // A main bar with its legend, as a results screen lays them out.
    QWidget results;
    results.setStyleSheet(QStringLiteral("background: white"));
    auto *grid = new QGridLayout(&results);
    auto *bar = new HorizontalStackedBarChart;
    bar->setFixedSize(241, 25);
    bar->setBarChartElements(elements({23, 12, 5}));
    grid->addWidget(bar, 0, 0, 1, 2);
    const QStringList counts = {"23 correct", "12 incorrect", "5 not answered"};
    for (int i = 0; i < counts.size(); ++i) {
        auto *swatch = new HorizontalStackedBarChart;
        swatch->setFixedSize(15, 15);
        swatch->setShowBorder(false);
        swatch->setBarChartElements({BarChartElement(1, QString(), COLOURS.at(i))});
        grid->addWidget(swatch, i + 1, 0);
        grid->addWidget(new QLabel(counts.at(i)), i + 1, 1);
    }
    results.show();
    QVERIFY(QTest::qWaitForWindowExposed(&results));
    QVERIFY(results.grab().save(dir + "/horizontal-stacked-bar-chart.png"));

    // Vertical bars as the rows of a topic list carry them.
    QWidget rows;
    rows.setStyleSheet(QStringLiteral("background: white"));
    auto *line = new QHBoxLayout(&rows);
    const QList<QList<int>> figures = {{10, 5, 5}, {1, 1, 1}, {0, 0, 8}, {}};
    for (const QList<int> &f : figures) {
        auto *chart = new VerticalStackedBarChart;
        chart->setFixedSize(13, 61);
        chart->setBarChartElements(elements(f));
        line->addWidget(chart);
    }
    rows.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rows));
    QVERIFY(rows.grab().save(dir + "/vertical-stacked-bar-chart.png"));
}

QTEST_MAIN(TestBarCharts)
#include "tst_barcharts.moc"
