/*
 * Builds the widgets that list rows and progress panels are made of, and lays them out. The
 * widgets start without a parent, so the caller holds them until a layout or a list takes them. A
 * row comes together in layOutListRow, which sets its content between rules. A progress panel is
 * built by makeProgressPanel and filled through the same bar and row controls by showProgress, so
 * the caller keeps those pointers between the two calls.
 */
#include "views/shared/ListRowControls.h"

#include "StudyHost.h"
#include "components/HorizontalStackedBarChart.h"
#include "platform/DensityImage.h"
#include "platform/LayoutMetrics.h"
#include "views/shared/ChartControls.h"
#include "views/shared/ScreenControls.h"
#include "skins/FlatPalette.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using LayoutMetrics::pixels;

namespace ListRowControls {

// Plain text: names and covers texts come from the database.
QLabel *makeNameLabel(const QString &objectName)
{
    return ScreenControls::makeLabel(objectName, LayoutMetrics::TEXT_BODY, true);
}

QLabel *makeDetailLabel(const QString &objectName)
{
    QLabel *label = ScreenControls::makeLabel(objectName, LayoutMetrics::TEXT_SMALL);
    FlatPalette::setTextColor(label, FlatPalette::secondaryText());
    return label;
}

QLabel *makeArrow(const DensityImage &icon)
{
    auto *label = new QLabel;
    label->setObjectName(QStringLiteral("imgItemRight"));
    label->setPixmap(icon.pixmap());
    return label;
}

QLabel *makeProgressCaption(const QString &objectName, bool bold)
{
    QLabel *label = ScreenControls::makeLabel(objectName, LayoutMetrics::TEXT_SMALL, bold);
    // makeLabel turns wrapping on; a count or its words must stay on one line beside the swatch.
    label->setWordWrap(false);
    return label;
}

HorizontalStackedBarChart *makeProgressSwatch(const QString &objectName)
{
    auto *chart = new HorizontalStackedBarChart;
    chart->setObjectName(objectName);
    chart->setShowBorder(false);
    // A fixed square makes the chart work as a colour sample that no layout can stretch.
    chart->setFixedSize(pixels(12), pixels(12));
    return chart;
}

QWidget *makeProgressPanel(HorizontalStackedBarChart *bar, const LegendRow::Controls &passedRow,
                           const LegendRow::Controls &notPassedRow)
{
    using namespace LayoutMetrics;
    bar->setFixedHeight(pixels(20));
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("grpProgress"));
    panel->setAttribute(Qt::WA_StyledBackground);
    // The #grpProgress selector keeps the white background and the border on the panel itself;
    // without it the bar and labels inside would take them too.
    panel->setStyleSheet(
        QStringLiteral("#grpProgress { background: white; border-bottom: 1px solid %1; }").arg(FlatPalette::rule().name()));
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(pixels(SPACING), pixels(SPACING), pixels(SPACING), pixels(SPACING));
    column->setSpacing(pixels(GAP));
    column->addWidget(bar);
    // The braces copy the two Controls, which are only pointers. Adding each row to the column,
    // which already belongs to the panel, makes the panel the parent of the swatch, count and
    // text.
    for (const LegendRow::Controls &line : {passedRow, notPassedRow}) {
        auto *row = new QHBoxLayout;
        row->setSpacing(pixels(GAP));
        row->addWidget(line.swatch, 0, Qt::AlignVCenter);
        row->addWidget(line.count, 0, Qt::AlignVCenter);
        // The stretch of 1 gives the words all spare width, so swatch and count stay together at
        // the left.
        row->addWidget(line.text, 1, Qt::AlignVCenter);
        column->addLayout(row);
    }
    return panel;
}

void showProgress(HorizontalStackedBarChart *bar, const LegendRow::Controls &passedRow,
                  const LegendRow::Controls &notPassedRow, int passed, int notPassed, const QString &passedWords,
                  const QString &notPassedWords)
{
    using App = StudyHost;
    // Bar segment and legend row get the same label and colour constant, here and in the two calls
    // below. Change them together, or a swatch no longer matches its segment.
    ChartControls::showSegments(
        bar, {BarChartElement(passed, QStringLiteral("Passed"), App::BAR_CHART_COLOR_GREEN),
              BarChartElement(notPassed, QStringLiteral("Not passed"), App::BAR_CHART_COLOR_NEUTRAL)});
    LegendRow::show(passedRow, passed, passedWords, QStringLiteral("Passed"), App::BAR_CHART_COLOR_GREEN);
    LegendRow::show(notPassedRow, notPassed, notPassedWords, QStringLiteral("Not passed"), App::BAR_CHART_COLOR_NEUTRAL);
}

QWidget *makeRule(const QString &objectName)
{
    auto *rule = new QWidget;
    rule->setObjectName(objectName);
    // The floor of 1 keeps the rule visible even where scaling would round it down to 0.
    rule->setFixedHeight(qMax(1, pixels(1)));
    rule->setAttribute(Qt::WA_StyledBackground);
    rule->setStyleSheet(QStringLiteral("background: %1;").arg(FlatPalette::rule().name()));
    return rule;
}

QHBoxLayout *makeRowLayout(QWidget *group)
{
    auto *row = new QHBoxLayout(group);
    using namespace LayoutMetrics;
    row->setContentsMargins(pixels(SPACING), pixels(GAP), pixels(SPACING), pixels(GAP));
    row->setSpacing(pixels(SPACING));
    return row;
}

void layOutListRow(QWidget *row, QWidget *graphic, const QList<QWidget *> &texts, QWidget *arrow, QWidget *topRule)
{
    // The column has no parent yet; content->addLayout below adopts it, and the texts become
    // children of the group.
    auto *column = new QVBoxLayout;
    column->setSpacing(LayoutMetrics::pixels(2));
    for (QWidget *text : texts)
        column->addWidget(text);
    auto *group = new QWidget;
    QHBoxLayout *content = makeRowLayout(group);
    content->addWidget(graphic, 0, Qt::AlignVCenter);
    content->addLayout(column, 1);
    content->addWidget(arrow, 0, Qt::AlignVCenter);

    auto *layout = new QVBoxLayout(row);
    // Without margins or spacing the rules run the full width of the row and touch its content;
    // the group's own layout supplies the inner margins.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (topRule)
        layout->addWidget(topRule);
    layout->addWidget(group);
    layout->addWidget(makeRule(QStringLiteral("lnBottom")));
    // The attribute covers the children too, so a control placed inside such a row would get no
    // clicks either.
    row->setAttribute(Qt::WA_TransparentForMouseEvents);
}

} // namespace ListRowControls
