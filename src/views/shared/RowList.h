#pragma once

#include <QListWidget>

// The tappable lists of the study screens (topics, modules, test types, lesson topics and
// videos): single selection, touch-scrolled, white, each row a widget as wide as the list and as
// tall as its wrapped texts need. Screens react to a tap on a row (itemClicked, or itemActivated
// from the keyboard), never to a change of the current row, which focus, arrow keys and a reload
// cause as well.
class RowList : public QListWidget
{
    Q_OBJECT
public:
    explicit RowList(const QString &objectName, QWidget *parent = nullptr);

    // Appends a row shown by the widget, which the list then owns.
    void addRow(QWidget *row);
    // Sizes every row to the list's width again.
    void fitRows();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void fitRow(QListWidgetItem *entry, int width);
    int rowWidth() const;
};
