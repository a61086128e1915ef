#pragma once

#include <QColor>
#include <QList>
#include <QRect>
#include <QWidget>

#include <optional>

// The drawing area of a stacked bar chart: rectangles recorded in pixels by the chart's
// refresh and painted as recorded, so a paint never works out the bar again.
// A bar's border runs on the row above its area and the column right of it, so the area
// starts one pixel below the top and stops one pixel short of the right: both lines show.
class BarChartSurface : public QWidget
{
    Q_OBJECT
public:
    enum class Line { OnePixel, Hairline };

    struct Shape
    {
        QRect rect;
        std::optional<QColor> fill; // none: outline only
        QColor outline;
        Line line = Line::OnePixel;
        bool operator==(const Shape &) const = default;
    };

    explicit BarChartSurface(QWidget *parent = nullptr);

    // The area the bar is laid out in, in the coordinates its shapes are recorded in.
    QSize areaSize() const;

    void clear();
    void drawRect(const QRect &rect, std::optional<QColor> fill, const QColor &outline, Line line);
    const QList<Shape> &shapes() const { return m_shapes; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<Shape> m_shapes;
};
