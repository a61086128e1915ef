#pragma once

#include <QGraphicsEffect>
#include <QList>

#include <array>

// A colour matrix of four rows (red, green, blue, alpha), each five numbers: the factors of the
// pixel's red, green, blue and alpha and an offset, on the 0..255 scale.
using ColorMatrix = std::array<std::array<double, 5>, 4>;

// Draws its widget through a list of colour matrices, applied in order, each result held
// within 0..255.
class ColorMatrixEffect : public QGraphicsEffect
{
    Q_OBJECT
public:
    explicit ColorMatrixEffect(QList<ColorMatrix> filters, QObject *parent = nullptr);
    QList<ColorMatrix> filters() const { return m_filters; }

    static QRgb apply(const QList<ColorMatrix> &filters, QRgb pixel);
    static QImage apply(const QList<ColorMatrix> &filters, const QImage &image);

protected:
    void draw(QPainter *painter) override;

private:
    QList<ColorMatrix> m_filters;
};
