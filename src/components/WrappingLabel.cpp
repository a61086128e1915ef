/*
 * Measures and paints a label's text through one shared line breaker, layOutText, instead of
 * QLabel's own. Because heightForWidth and paintEvent both use it, the height reported for a width
 * matches the lines drawn at that width. Nothing is cached: each call lays out the current text
 * and font again.
 */
#include "WrappingLabel.h"

#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace {
// The fewest characters a line is given before the label's width counts as too small.
const int kNarrowestLine = 4;
// The width the size hint asks for, in lines of average characters, as a wrapped QLabel does.
const int kPreferredLine = 40;
} // namespace

WrappingLabel::WrappingLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

// Adds the same two insets that paintEvent takes off: side margins of 3 and 5 with a margin() of 2
// give 12.
int WrappingLabel::horizontalMargins() const
{
    const QMargins m = contentsMargins();
    return m.left() + m.right() + 2 * margin();
}

int WrappingLabel::verticalMargins() const
{
    const QMargins m = contentsMargins();
    return m.top() + m.bottom() + 2 * margin();
}

int WrappingLabel::layOutText(QTextLayout &layout, int width) const
{
    QString shown = text();
    // QTextLayout starts a new line at a line separator, not at a plain newline character.
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    layout.setText(shown);
    layout.setFont(font());
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const qreal leading = qMax(0, fontMetrics().leading());
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Taking off the margins can leave a width of zero or less, which is laid out as 1.
        line.setLineWidth(qMax(1, width));
        // Leading goes between lines only: three lines of 20 with a leading of 2 come to 64.
        if (y > 0)
            y += leading;
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return int(std::ceil(y));
}

int WrappingLabel::heightForWidth(int width) const
{
    if (text().isEmpty())
        return verticalMargins();
    QTextLayout layout;
    return layOutText(layout, width - horizontalMargins()) + verticalMargins();
}

QSize WrappingLabel::sizeHint() const
{
    // Short text asks for its own width, long text for forty average characters and more height.
    const int lineWidth = qMin(fontMetrics().horizontalAdvance(text()),
                               fontMetrics().averageCharWidth() * kPreferredLine);
    const int width = qMax(lineWidth, 1) + horizontalMargins();
    return {width, heightForWidth(width)};
}

QSize WrappingLabel::minimumSizeHint() const
{
    const int width = fontMetrics().averageCharWidth() * kNarrowestLine + horizontalMargins();
    return {width, fontMetrics().height() + verticalMargins()};
}

void WrappingLabel::paintEvent(QPaintEvent *)
{
    if (text().isEmpty())
        return;
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    QTextLayout layout;
    const int textHeight = layOutText(layout, area.width());
    // The layout has already aligned lines horizontally, so only the top moves: text 30 high in an
    // area of 50 starts 10 down when centred, 20 at the bottom.
    qreal top = area.top();
    if (alignment() & Qt::AlignVCenter)
        top += (area.height() - textHeight) / 2.0;
    else if (alignment() & Qt::AlignBottom)
        top += area.height() - textHeight;
    layout.draw(&painter, QPointF(area.left(), top));
}
