#include "LayoutMetrics.h"

#include "RuntimeDPI.h"

#include <QWidget>

namespace LayoutMetrics {

int pixels(double units)
{
    return RuntimeDPI::toPixels(units);
}

QFont font(const QFont &base, double size, bool bold)
{
    QFont result = base;
    result.setPixelSize(qMax(1, pixels(size)));
    result.setBold(bold);
    return result;
}

void setTextSize(QWidget *widget, double size, bool bold)
{
    widget->setFont(font(widget->font(), size, bold));
}

} // namespace LayoutMetrics
