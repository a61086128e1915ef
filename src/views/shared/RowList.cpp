/*
 * Keeps widget rows as wide as the list and as tall as their content needs at that width. Each row
 * is an item whose size hint is worked out from its widget, once when addRow appends it and again
 * for all rows whenever the list is resized, because wrapped text changes height with width.
 */
#include "views/shared/RowList.h"

#include "skins/FlatPalette.h"
#include "skins/InitialFadeScrollerSkin.h"
#include "views/shared/ScreenControls.h"

#include <QScroller>

using LayoutMetrics::pixels;

RowList::RowList(const QString &objectName, QWidget *parent)
    : QListWidget(parent)
{
    setObjectName(objectName);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setStyleSheet(QStringLiteral("QListWidget { background: white; }"
                                 "QListWidget::item { border: none; background: white; }"
                                 "QListWidget::item:selected { background: %1; }")
                      .arg(FlatPalette::listSelection().name()));
    QScroller::grabGesture(viewport(), QScroller::LeftMouseButtonGesture);
    new InitialFadeScrollerSkin(this);
}

void RowList::addRow(QWidget *row)
{
    auto *item = new QListWidgetItem(this);
    // The widget must be set before fitRow, which finds it again through the item.
    setItemWidget(item, row);
    fitRow(item, rowWidth());
}

void RowList::fitRows()
{
    const int width = rowWidth();
    for (int i = 0; i < count(); ++i)
        fitRow(item(i), width);
}

int RowList::rowWidth() const
{
    // The floor of 200 units keeps wrapped texts from being measured against a tiny viewport,
    // which would make the rows far too tall.
    return qMax(viewport()->width(), pixels(200));
}

void RowList::fitRow(QListWidgetItem *entry, int width)
{
    QWidget *row = itemWidget(entry);
    if (!row)
        return;
    // Wrapped labels report a height for a given width; a row without such content falls back to
    // its size hint.
    const int height = row->hasHeightForWidth() ? row->heightForWidth(width) : row->sizeHint().height();
    entry->setSizeHint(QSize(width, height));
}

void RowList::focusInEvent(QFocusEvent *event)
{
    // Read before the base class handles the event, since that is what may set a current row. A
    // row that was current already stays so.
    const bool hadCurrent = currentIndex().isValid();
    QListWidget::focusInEvent(event);
    // Focus alone would make the first row current: drawn as chosen, and opened by Return.
    if (!hadCurrent && currentIndex().isValid())
        selectionModel()->clearCurrentIndex();
}

void RowList::resizeEvent(QResizeEvent *event)
{
    QListWidget::resizeEvent(event);
    fitRows();
}
