#include "views/shared/ChartControls.h"

#include "components/HorizontalStackedBarChart.h"
#include "platform/LayoutMetrics.h"

#include <QHBoxLayout>
#include <QLabel>

namespace ChartControls {

using LayoutMetrics::pixels;

HorizontalStackedBarChart *makeMainBar(const QString &objectName)
{
    auto *chart = new HorizontalStackedBarChart;
    chart->setObjectName(objectName);
    chart->setFixedHeight(pixels(28));
    chart->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return chart;
}

HorizontalStackedBarChart *makeSwatch(const QString &objectName)
{
    auto *chart = new HorizontalStackedBarChart;
    chart->setObjectName(objectName);
    chart->setFixedSize(pixels(16), pixels(16));
    chart->setShowBorder(false);
    return chart;
}

void showSegments(HorizontalStackedBarChart *chart, const BarChartElementList &elements)
{
    chart->setBarChartElements({});
    chart->setBarChartElements(elements);
    chart->refresh();
}

QHBoxLayout *makeLegendRow(HorizontalStackedBarChart *swatch, QLabel *count, QLabel *text)
{
    count->setWordWrap(false);
    count->setMinimumWidth(pixels(30));
    count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(pixels(LayoutMetrics::GAP));
    row->addWidget(swatch, 0, Qt::AlignVCenter);
    row->addWidget(count, 0, Qt::AlignVCenter);
    row->addWidget(text, 1, Qt::AlignVCenter);
    return row;
}

} // namespace ChartControls
