#pragma once

#include "platform/DensityImage.h"
#include "platform/ViewNavigator.h"

#include <QList>

#include <memory>

class Module;
class StudyHost;
class RowList;
class QLabel;
class QListWidgetItem;
class QPushButton;

// The Practice tab's module list: the current topic as a whole ("All modules"), then its
// modules in sequence order. Read afresh each time the screen is made, so its counts are
// those stored at that moment.
class ModuleSelectorView : public View
{
    Q_OBJECT
public:
    explicit ModuleSelectorView(QWidget *parent = nullptr);

    const DensityImage iconRightArrow;
    QPushButton *btnBack;
    QPushButton *btnHelp;
    QLabel *lblTopicName;
    RowList *lstModules;
    // The records of lstModules, row by row.
    QList<std::shared_ptr<Module>> modules;

    void deselectItem();

private:
    void loadData();
    void lstModules_changeHandler(QListWidgetItem *item);
    void btnBack_clickHandler();
    void btnHelp_clickHandler();

    StudyHost *app;
};
