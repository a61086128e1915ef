#include "BarChartSurface.h"

#include <QPainter>

BarChartSurface::BarChartSurface(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QSize BarChartSurface::areaSize() const
{
    return QSize(qMax(0, width() - 1), qMax(0, height() - 1));
}

void BarChartSurface::clear()
{
    m_shapes.clear();
    update();
}

void BarChartSurface::drawRect(const QRect &rect, std::optional<QColor> fill, const QColor &outline, Line line)
{
    m_shapes.append({rect, fill, outline, line});
    update();
}

void BarChartSurface::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.translate(0, 1);
    for (const Shape &s : std::as_const(m_shapes)) {
        // A cosmetic pen of width 0 is the hairline; unantialiased, both sit on whole pixels.
        p.setPen(QPen(s.outline, s.line == Line::Hairline ? 0 : 1));
        p.setBrush(s.fill ? QBrush(*s.fill) : QBrush(Qt::NoBrush));
        p.drawRect(s.rect);
    }
}
