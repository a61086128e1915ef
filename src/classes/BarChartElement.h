#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include <cstdint>

// One segment of a stacked bar: a count and the colour it is drawn in. The label is the
// caller's; the charts never draw it.
class BarChartElement
{
public:
    explicit BarChartElement(int32_t value = 0, const QString &label = QString(), uint32_t color = 0xCCCCCC);

    int32_t value = 0;
    QString label;
    uint32_t color = 0xCCCCCC; // 0xRRGGBB

    bool operator==(const BarChartElement &) const = default;
};

using BarChartElementList = QList<BarChartElement>;

Q_DECLARE_METATYPE(BarChartElement)
Q_DECLARE_METATYPE(BarChartElementList)
