#include "SkinParts.h"

#include <QPainter>

SolidRect::SolidRect(const QColor &fill, qreal radius, QWidget *parent)
    : QWidget(parent), m_fill(fill), m_radius(radius)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SolidRect::setFill(const QColor &fill)
{
    if (fill == m_fill)
        return;
    m_fill = fill;
    update();
}

void SolidRect::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, m_radius > 0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_fill);
    if (m_radius > 0)
        painter.drawRoundedRect(QRectF(rect()), m_radius, m_radius);
    else
        painter.drawRect(rect());
}

LabelDisplay::LabelDisplay(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setTextColor(Qt::black);
}

void LabelDisplay::setTextColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void LabelDisplay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(m_color);
    painter.setFont(font());
    painter.drawText(contentsRect(), int(alignment()), text());
}

IconDisplay::IconDisplay(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void IconDisplay::setPixmap(const QPixmap &pixmap)
{
    // Skins set the picture on every repaint of their host; asking for another repaint
    // here would never end.
    if (pixmap.cacheKey() == m_pixmap.cacheKey() && pixmap.size() == m_pixmap.size())
        return;
    m_pixmap = pixmap;
    updateGeometry();
    update();
}

QSize IconDisplay::sizeHint() const
{
    return m_pixmap.isNull() ? QSize(0, 0) : m_pixmap.deviceIndependentSize().toSize();
}

void IconDisplay::paintEvent(QPaintEvent *)
{
    if (m_pixmap.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSize size = sizeHint();
    const QPoint origin((width() - size.width()) / 2, (height() - size.height()) / 2);
    painter.drawPixmap(QRect(origin, size), m_pixmap);
}
