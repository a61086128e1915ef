#pragma once

#include <QFont>

class QWidget;

// The one type scale and the margins that every screen and dialog uses, in layout units
// (160 DPI), turned into device pixels by the density class's scale factor.
namespace LayoutMetrics {
// Text sizes, smallest first.
constexpr double TEXT_CAPTION = 12; // tab labels
constexpr double TEXT_SMALL = 14;   // field labels, second lines of list rows, link buttons
constexpr double TEXT_BODY = 16;    // paragraphs, inputs, buttons, dialog messages
constexpr double TEXT_TITLE = 18;   // the action bar's title
// From the edge of a screen or a dialog to its content.
constexpr double MARGIN = 20;
// Between the blocks of a column, and between a label and what it names.
constexpr double SPACING = 12;
constexpr double GAP = 6;

int pixels(double units);
// `base` at one size of the scale.
QFont font(const QFont &base, double size, bool bold = false);
// Gives the widget a size of the scale, keeping the rest of its font.
void setTextSize(QWidget *widget, double size, bool bold = false);
} // namespace LayoutMetrics
