#pragma once

#include "BarChartElement.h"

#include <QString>

class HorizontalStackedBarChart;
class QHBoxLayout;
class QLabel;

// The bar charts of the study screens: main bars, legend swatches and legend rows.
// Sizes in layout units, scaled.
namespace ChartControls {
// A main bar: full width, bordered.
HorizontalStackedBarChart *makeMainBar(const QString &objectName);
// A legend swatch: a small square bar without border.
HorizontalStackedBarChart *makeSwatch(const QString &objectName);
// Gives the chart its segments and draws it again.
void showSegments(HorizontalStackedBarChart *chart, const BarChartElementList &elements);
// A legend row: swatch, count in bold, then its text.
QHBoxLayout *makeLegendRow(HorizontalStackedBarChart *swatch, QLabel *count, QLabel *text);
} // namespace ChartControls
