#pragma once

#include "BarChartElement.h"
#include "platform/LayoutMetrics.h"

#include <QString>

class DensityImage;
class HorizontalStackedBarChart;
class QHBoxLayout;
class QLabel;
class QPushButton;

// What the Progress and Mock Tests tabs share: their bars, legend rows and icon buttons.
// Sizes in layout units, scaled.
namespace StudyScreenControls {
// The "s" of a count's text: there whenever the count is not 1.
QString plural(int count);
// A main bar: full width, bordered.
HorizontalStackedBarChart *makeMainBar(const QString &objectName);
// A legend swatch: a small square bar without border.
HorizontalStackedBarChart *makeSwatch(const QString &objectName);
// Gives the chart its segments and draws it again.
void showSegments(HorizontalStackedBarChart *chart, const BarChartElementList &elements);
// A legend row: swatch, count in bold, then its text.
QHBoxLayout *makeLegendRow(HorizontalStackedBarChart *swatch, QLabel *count, QLabel *text);
QLabel *makeLabel(const QString &objectName, double size = LayoutMetrics::TEXT_BODY, bool bold = false);
// A text button; the accessible name, when given, says what it does.
QPushButton *makeButton(const QString &objectName, const QString &text, const QString &accessibleName = QString());
// The image as the button's icon, at its size in layout units.
void setIcon(QPushButton *button, const DensityImage &image);
// A button showing only an icon; the accessible name says what it does.
QPushButton *makeIconButton(const DensityImage &icon, const QString &accessibleName, const QString &objectName);
} // namespace StudyScreenControls
