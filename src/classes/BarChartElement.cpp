#include "BarChartElement.h"

BarChartElement::BarChartElement(int32_t value, const QString &label, uint32_t color)
{
    this->value = value;
    this->label = label;
    this->color = color;
}
