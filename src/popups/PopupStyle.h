#pragma once

#include <QColor>
#include <QString>

#include <optional>

// The styles a dialog names for its skin's background.
struct PopupStyle
{
    std::optional<QColor> backgroundColor;
    double backgroundAlpha = 1.0;

    static PopupStyle forName(const QString &styleName);
    static void set(const QString &styleName, const PopupStyle &style);
};
