#include "BusySpinner.h"

#include "platform/RuntimeDPI.h"

#include <QPainter>
#include <QtMath>

BusySpinner::BusySpinner(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("indicator"));
    setMinimumSize(RuntimeDPI::toPixels(32), RuntimeDPI::toPixels(32));
    m_timer.setInterval(80);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_step = (m_step + 1) % 12;
        update();
    });
}

QSize BusySpinner::sizeHint() const
{
    const int side = RuntimeDPI::toPixels(40);
    return {side, side};
}

void BusySpinner::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = rect().center();
    const qreal radius = qMin(width(), height()) / 2.0 - 4;
    for (int i = 0; i < 12; ++i) {
        const qreal angle = 2 * M_PI * i / 12.0;
        const int age = (m_step - i + 12) % 12;
        QColor c(255, 255, 255);
        c.setAlphaF(float(1.0 - age / 12.0));
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(centre + QPointF(std::cos(angle), std::sin(angle)) * radius, 3.0, 3.0);
    }
}

void BusySpinner::showEvent(QShowEvent *event)
{
    m_timer.start();
    QWidget::showEvent(event);
}

void BusySpinner::hideEvent(QHideEvent *event)
{
    m_timer.stop();
    QWidget::hideEvent(event);
}
