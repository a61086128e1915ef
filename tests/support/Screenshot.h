#pragma once

#include "TestSupport.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace TestSupport {
// Grabs the widget into build/screenshots/<name>; false when the file cannot be written.
inline bool saveScreenshot(QWidget &widget, const QString &name)
{
    return widget.grab().save(screenshotPath(name));
}

// The darkest grey level drawn in `area` of the image (all of it when the area is empty): how
// dark a text's ink is.
inline int darkestGrey(const QImage &image, QRect area = {})
{
    if (area.isEmpty())
        area = image.rect();
    int darkest = 255;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            darkest = qMin(darkest, qGray(image.pixel(x, y)));
    return darkest;
}
} // namespace TestSupport
