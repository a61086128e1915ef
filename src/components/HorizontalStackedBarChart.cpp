#include "HorizontalStackedBarChart.h"

#include "BarChartSurface.h"

HorizontalStackedBarChart::HorizontalStackedBarChart(QWidget *parent)
    : StackedBarChart(parent)
{
    refresh();
}

void HorizontalStackedBarChart::setBarChartElementsLiveRefresh(const BarChartElementList &value)
{
    const BarChartElementList old = barChartElements();
    setBarChartElements(value);
    if (old != value)
        emit propertyChange(QStringLiteral("barChartElementsLiveRefresh"), QVariant::fromValue(old),
                            QVariant::fromValue(value));
    refresh();
}

void HorizontalStackedBarChart::drawSegments(qint64 total)
{
    const QSize area = grpMain->areaSize();
    const int height = qMax(0, area.height() - 1);
    int x = 0;
    for (const BarChartElement &e : barChartElements()) {
        const int w = segmentLength(e.value, total, area.width());
        if (w <= 0)
            continue;
        const QColor colour{QRgb(e.color)};
        grpMain->drawRect(QRect(x, 0, w, height), colour, colour, BarChartSurface::Line::OnePixel);
        x += w;
    }
}
