#pragma once

#include <QString>
#include <QtGlobal>

class HorizontalStackedBarChart;
class QLabel;

namespace LegendRow {
// The controls of a row made by ChartControls::makeLegendRow.
struct Controls
{
    HorizontalStackedBarChart *swatch;
    QLabel *count;
    QLabel *text;
};

// The count, its text, and the swatch in the colour of the bar segment the row names.
void show(const Controls &row, int value, const QString &words, const QString &segmentLabel, quint32 segmentColor);

// The tally that the Progress tab and a test's results both show: the bar of correct,
// incorrect and other questions, and the rows of the correct and incorrect ones. Each screen
// words the row of its other questions itself.
void showAnswerTally(HorizontalStackedBarChart *bar, const Controls &correctRow, const Controls &incorrectRow,
                     int correct, int incorrect, int other);
} // namespace LegendRow
