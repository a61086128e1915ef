#pragma once

#include "StackedBarChart.h"

// A stacked bar from left to right; the main bars of the chart screens and their legend swatches.
class HorizontalStackedBarChart : public StackedBarChart
{
    Q_OBJECT
public:
    explicit HorizontalStackedBarChart(QWidget *parent = nullptr);

    // For a list bound to a changing source: each list written is drawn at once.
    BarChartElementList barChartElementsLiveRefresh() const { return barChartElements(); }
    void setBarChartElementsLiveRefresh(const BarChartElementList &value);

protected:
    void drawSegments(qint64 total) override;
};
