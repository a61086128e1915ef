#pragma once

#include "TestParameters.h"
#include "platform/DensityImage.h"
#include "platform/ViewNavigator.h"

#include <QList>
#include <QString>

#include <memory>

class ModuleTestType;
class ObjectContext;
class StudyHost;
class RowList;
class QLabel;
class QListWidgetItem;
class QPushButton;

// The screen on which a practice test starts: the five kinds of test on the current module,
// or on the whole current topic when the current module is its "All modules" summary. Made
// afresh on each showing, when it also reads the current module again with its totals.
class ModuleTestTypeSelectorView : public View
{
    Q_OBJECT
public:
    explicit ModuleTestTypeSelectorView(QWidget *parent = nullptr);

    // What a kind of test fetches, by the topic's or the module's id, and what it says when
    // that finds nothing.
    struct Fetch
    {
        QuestionList (*finder)(ObjectContext &ctx, int topicOrModuleId, int userId);
        bool byTopic;
        QString emptyMessage;
    };
    // Null for a mode this screen does not start.
    static const Fetch *fetchFor(const QString &mode);

    const DensityImage iconRightArrow;
    QPushButton *btnBack;
    QPushButton *btnHelp;
    QLabel *lblHeading;
    RowList *lstTestTypes;
    // The rows of lstTestTypes.
    QList<std::shared_ptr<ModuleTestType>> items;

    void deselectItem();

private:
    // The module's name above the legend of the rows' bars.
    QWidget *createHeader();
    void layOutScreen(QWidget *header);
    void connectControls();

    void buildItems();
    void lstTestTypes_changeHandler(QListWidgetItem *item);
    void btnBack_clickHandler();
    void btnHelp_clickHandler();

    StudyHost *app;
};
