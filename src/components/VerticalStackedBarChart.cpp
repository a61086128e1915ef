/*
 * Stacks the segments from the bottom edge up, each across the full width.
 */
#include "VerticalStackedBarChart.h"

#include "BarChartSurface.h"

VerticalStackedBarChart::VerticalStackedBarChart(QWidget *parent)
    : StackedBarChart(parent)
{
    // Called here because this class's drawSegments() is not yet in place while the base
    // constructor runs.
    refresh();
}

void VerticalStackedBarChart::drawSegments(qint64 total)
{
    const QSize area = grpMain->areaSize();
    int offset = 0; // from the bottom edge up
    for (const BarChartElement &e : barChartElements()) {
        const int h = segmentLength(e.value, total, area.height());
        if (h <= 0)
            continue;
        const QColor colour{QRgb(e.color)};
        // In an area 100 high, heights of 30 and 20 give tops at 70 and 50.
        grpMain->drawRect(QRect(0, area.height() - offset - h, area.width(), h), colour, colour,
                          BarChartSurface::Line::Hairline);
        offset += h;
    }
}
