#include "views/shared/LegendRow.h"

#include "StudyHost.h"
#include "views/shared/ChartControls.h"
#include "views/shared/ScreenControls.h"

#include <QLabel>

using App = StudyHost;
using ScreenControls::plural;
using ChartControls::showSegments;

namespace LegendRow {

void show(const Controls &row, int value, const QString &words, const QString &segmentLabel, quint32 segmentColor)
{
    row.count->setText(QString::number(value));
    row.text->setText(words);
    showSegments(row.swatch, {BarChartElement(1, segmentLabel, segmentColor)});
}

void showAnswerTally(HorizontalStackedBarChart *bar, const Controls &correctRow, const Controls &incorrectRow,
                     int correct, int incorrect, int other)
{
    showSegments(bar, {BarChartElement(correct, QStringLiteral("Correct"), App::BAR_CHART_COLOR_GREEN),
                       BarChartElement(incorrect, QStringLiteral("Incorrect"), App::BAR_CHART_COLOR_RED),
                       BarChartElement(other, QStringLiteral("Not seen"), App::BAR_CHART_COLOR_NEUTRAL)});
    show(correctRow, correct, QStringLiteral("correctly answered question") + plural(correct),
         QStringLiteral("Correct"), App::BAR_CHART_COLOR_GREEN);
    show(incorrectRow, incorrect, QStringLiteral("incorrectly answered question") + plural(incorrect),
         QStringLiteral("Incorrect"), App::BAR_CHART_COLOR_RED);
}

} // namespace LegendRow
