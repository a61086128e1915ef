#pragma once

#include "views/shared/LegendRow.h"

#include <QList>
#include <QString>

class DensityImage;
class HorizontalStackedBarChart;
class QHBoxLayout;
class QLabel;
class QWidget;

// The parts of the list rows and topic lists: names, details, arrows, rules, the row's layout and the
// progress panel, so every list looks alike.
namespace ListRowControls {
// A bold, wrapped line of plain text: the row's name.
QLabel *makeNameLabel(const QString &objectName);
// A smaller, grey, wrapped line of plain text: counts and statements.
QLabel *makeDetailLabel(const QString &objectName);
// The arrow at the end of the row.
QLabel *makeArrow(const DensityImage &icon);
// A one-pixel rule across the row.
QWidget *makeRule(const QString &objectName);
// The row's content layout, with the row's margins and spacing.
QHBoxLayout *makeRowLayout(QWidget *group);
// Lays out a list row that only shows its record: its graphic at the left, its texts stacked
// beside it and the arrow at the right, between an optional top rule and the bottom rule. The
// list draws the selection and takes the taps, so the row lets them through.
void layOutListRow(QWidget *row, QWidget *graphic, const QList<QWidget *> &texts, QWidget *arrow,
                   QWidget *topRule = nullptr);
// The topic lists' progress panel: a caption of the legend (a count in bold, or its words), a
// swatch, and the white panel holding the bar over its legend rows (swatch, count, words).
QLabel *makeProgressCaption(const QString &objectName, bool bold);
HorizontalStackedBarChart *makeProgressSwatch(const QString &objectName);
QWidget *makeProgressPanel(HorizontalStackedBarChart *bar, const LegendRow::Controls &passedRow,
                           const LegendRow::Controls &notPassedRow);
// The panel's figures: the bar of what is passed (green) and not (grey), and the two rows.
void showProgress(HorizontalStackedBarChart *bar, const LegendRow::Controls &passedRow,
                  const LegendRow::Controls &notPassedRow, int passed, int notPassed, const QString &passedWords,
                  const QString &notPassedWords);
} // namespace ListRowControls
