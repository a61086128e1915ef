#pragma once

#include <QColor>
#include <QList>
#include <QRectF>
#include <QWidget>

// A plain drawing surface: filled rectangles recorded in its own coordinates (layout
// units) and painted in order. It takes no input.
class DrawingSurface : public QWidget
{
    Q_OBJECT
public:
    struct Fill
    {
        QRectF rect;
        QColor colour;
    };

    explicit DrawingSurface(QWidget *parent = nullptr);

    void clear();
    void fillRect(const QRectF &rect, const QColor &colour);
    QList<Fill> fills() const { return m_fills; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<Fill> m_fills;
};
