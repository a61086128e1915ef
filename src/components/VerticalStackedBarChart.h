#pragma once

#include "StackedBarChart.h"

// A stacked bar from the bottom up; the bars in the rows of the topic and lesson lists.
class VerticalStackedBarChart : public StackedBarChart
{
    Q_OBJECT
public:
    explicit VerticalStackedBarChart(QWidget *parent = nullptr);

protected:
    void drawSegments(qint64 total) override;
};
