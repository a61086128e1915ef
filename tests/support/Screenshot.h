#pragma once

#include "TestSupport.h"

#include <QPixmap>
#include <QWidget>

namespace TestSupport {
// Grabs the widget into build/screenshots/<name>; false when the file cannot be written.
inline bool saveScreenshot(QWidget &widget, const QString &name)
{
    return widget.grab().save(screenshotPath(name));
}
} // namespace TestSupport
