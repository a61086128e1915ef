#include "StackedBarChart.h"

#include "BarChartSurface.h"

#include <cmath>

namespace {
// Far beyond any screen; keeps a wild share from overflowing the pixel sums.
constexpr double MAX_SEGMENT_LENGTH = 1 << 20;
} // namespace

StackedBarChart::StackedBarChart(QWidget *parent)
    : QWidget(parent)
    , grpMain(new BarChartSurface(this))
{
    grpMain->setObjectName(QStringLiteral("grpMain"));
}

void StackedBarChart::setBarChartElements(const BarChartElementList &value)
{
    if (value == m_elements)
        return;
    const BarChartElementList old = m_elements;
    m_elements = value;
    emit propertyChange(QStringLiteral("barChartElements"), QVariant::fromValue(old), QVariant::fromValue(value));
}

void StackedBarChart::refresh()
{
    // The area always fills the chart; a hidden chart that was resized has not heard of it yet.
    grpMain->setGeometry(rect());
    grpMain->clear();
    qint64 total = 0;
    for (const BarChartElement &e : std::as_const(m_elements))
        total += e.value;
    drawSegments(total);
    if (m_showBorder) {
        const QSize area = grpMain->areaSize();
        grpMain->drawRect(QRect(0, -1, area.width(), area.height()), std::nullopt, QColor(QRgb(0x000000)),
                          BarChartSurface::Line::OnePixel);
    }
}

void StackedBarChart::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    refresh();
}

int StackedBarChart::segmentLength(int32_t value, qint64 total, int extent)
{
    // A negative count never draws, even when a negative total would turn its share positive.
    if (value <= 0)
        return 0;
    const double length = std::floor(double(value) * extent / double(total) + 0.5);
    if (!std::isfinite(length) || length <= 0)
        return 0;
    return int(std::min(length, MAX_SEGMENT_LENGTH));
}
