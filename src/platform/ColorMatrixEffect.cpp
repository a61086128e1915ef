#include "ColorMatrixEffect.h"

#include <QPainter>

#include <algorithm>

ColorMatrixEffect::ColorMatrixEffect(QList<ColorMatrix> filters, QObject *parent)
    : QGraphicsEffect(parent)
    , m_filters(std::move(filters))
{
}

QRgb ColorMatrixEffect::apply(const QList<ColorMatrix> &filters, QRgb pixel)
{
    double in[4] = {double(qRed(pixel)), double(qGreen(pixel)), double(qBlue(pixel)), double(qAlpha(pixel))};
    for (const ColorMatrix &m : filters) {
        double out[4];
        for (int row = 0; row < 4; ++row) {
            const auto &r = m[row];
            out[row] = std::clamp(r[0] * in[0] + r[1] * in[1] + r[2] * in[2] + r[3] * in[3] + r[4], 0.0, 255.0);
        }
        std::copy(out, out + 4, in);
    }
    return qRgba(int(in[0] + 0.5), int(in[1] + 0.5), int(in[2] + 0.5), int(in[3] + 0.5));
}

QImage ColorMatrixEffect::apply(const QList<ColorMatrix> &filters, const QImage &source)
{
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = apply(filters, line[x]);
    }
    return image;
}

void ColorMatrixEffect::draw(QPainter *painter)
{
    QPoint offset;
    const QPixmap pixmap = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
    if (pixmap.isNull())
        return;
    const QImage filtered = apply(m_filters, pixmap.toImage());
    const QTransform saved = painter->worldTransform();
    painter->setWorldTransform(QTransform());
    painter->drawImage(offset, filtered);
    painter->setWorldTransform(saved);
}
