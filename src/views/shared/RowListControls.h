#pragma once

#include "views/shared/RowList.h"

#include <QList>

#include <functional>
#include <memory>

class DensityImage;
class View;

// What the list screens do alike with their RowList: taps, selection and filling.
namespace RowListControls {
// No row selected and none current.
void deselect(QListWidget *list);
// Taps, and Enter on the current row, reach `chosen`; a mere change of the current row does not.
void connectTaps(QObject *receiver, QListWidget *list, const std::function<void(QListWidgetItem *)> &chosen);
// The index of the tapped row, or -1 when the tap is to be ignored: no row, no record for it,
// or a screen that is already leaving (the second click of a double click).
int tappedIndex(const View &screen, const QListWidget *list, QListWidgetItem *item, qsizetype records);

// Fills the list again with one Row a record, each with the list's right arrow.
template<class Row, class Record>
void fill(RowList *list, const QList<std::shared_ptr<Record>> &records, const DensityImage &iconRightArrow)
{
    list->clear();
    for (const auto &record : records) {
        auto *row = new Row(iconRightArrow);
        row->setData(record);
        list->addRow(row);
    }
}
} // namespace RowListControls
