#pragma once

#include "BarChartElement.h"

#include <QVariant>
#include <QWidget>

class BarChartSurface;

// What both stacked bar charts share: the drawing area, the segments, the border and the
// moments of redrawing. Changing the segments or the border shows at the next refresh only.
class StackedBarChart : public QWidget
{
    Q_OBJECT
public:
    BarChartSurface *grpMain;

    bool showBorder() const { return m_showBorder; }
    void setShowBorder(bool value) { m_showBorder = value; }

    const BarChartElementList &barChartElements() const { return m_elements; }
    void setBarChartElements(const BarChartElementList &value);

    // Clears the drawing area and draws the bar again from the segments and the border flag.
    void refresh();

signals:
    void propertyChange(const QString &name, const QVariant &oldValue, const QVariant &newValue);

protected:
    explicit StackedBarChart(QWidget *parent);
    void resizeEvent(QResizeEvent *event) override;

    // Draws the segments in list order; total is the sum of all values.
    virtual void drawSegments(qint64 total) = 0;
    // A segment's length along the bar: its share of extent, rounded half up; nothing for
    // a count of 0 or less, or a share that is not a number (a total of 0).
    static int segmentLength(int32_t value, qint64 total, int extent);

private:
    bool m_showBorder = true;
    BarChartElementList m_elements;
};
