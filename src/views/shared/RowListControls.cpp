/*
 * Clears a list's selection, connects its taps and turns a tapped item into a record index.
 */
#include "views/shared/RowListControls.h"

#include "platform/ViewNavigator.h"

namespace RowListControls {

void deselect(QListWidget *list)
{
    list->clearSelection();
    // Clearing the selection leaves the current row in place, so that is reset separately.
    list->setCurrentRow(-1);
}

void connectTaps(QObject *receiver, QListWidget *list, const std::function<void(QListWidgetItem *)> &chosen)
{
    QObject::connect(list, &QListWidget::itemClicked, receiver, chosen);
    // Where the platform activates items on a click, one tap emits both signals and `chosen` runs
    // twice.
    QObject::connect(list, &QListWidget::itemActivated, receiver, chosen);
}

int tappedIndex(const View &screen, const QListWidget *list, QListWidgetItem *item, qsizetype records)
{
    if (!item || !screen.isActive() || !screen.navigator())
        return -1;
    const int index = list->row(item);
    return index >= 0 && index < records ? index : -1;
}

} // namespace RowListControls
