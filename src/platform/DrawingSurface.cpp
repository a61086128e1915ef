#include "DrawingSurface.h"

#include "RuntimeDPI.h"

#include <QPainter>

DrawingSurface::DrawingSurface(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DrawingSurface::clear()
{
    m_fills.clear();
    update();
}

void DrawingSurface::fillRect(const QRectF &rect, const QColor &colour)
{
    m_fills.append({rect, colour});
    update();
}

void DrawingSurface::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const double s = RuntimeDPI::scaleFactor();
    for (const Fill &f : m_fills)
        p.fillRect(QRectF(f.rect.x() * s, f.rect.y() * s, f.rect.width() * s, f.rect.height() * s), f.colour);
}
