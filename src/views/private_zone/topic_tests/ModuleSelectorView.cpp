/*
 * Lists the current topic's modules under a summary row and opens the test-type list for the one
 * tapped. The constructor lays out and connects the list, then calls loadData, which takes the
 * topic and the user from StudyHost and fills the rows from modules. A tap is turned into an index
 * into that same list, the record found there becomes StudyHost's current module, and the next
 * view is pushed.
 */
#include "ModuleSelectorView.h"

#include "ButtonIcons.h"
#include "EmbeddedImages.h"
#include "Module.h"
#include "ModuleSelectorHelpView.h"
#include "ModuleSelectorRow.h"
#include "ModuleTestTypeSelectorView.h"
#include "StudyHost.h"
#include "views/shared/RowList.h"
#include "views/shared/RowListControls.h"
#include "views/shared/ListRowControls.h"
#include "Topic.h"
#include "User.h"
#include "platform/Guard.h"
#include "platform/LayoutMetrics.h"
#include "views/shared/ScreenControls.h"
#include "skins/FlatPalette.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace ScreenControls;

ModuleSelectorView::ModuleSelectorView(QWidget *parent)
    : View(parent)
    , iconRightArrow(ButtonIcons::listItemRightArrow())
    , btnBack(ScreenControls::makeIconBackButton())
    , btnHelp(makeHelpButton())
    , lblTopicName(ListRowControls::makeNameLabel(QStringLiteral("lblTopicName")))
    , lstModules(new RowList(QStringLiteral("lstModules")))
    , app(StudyHost::app())
{
    setTitle(QStringLiteral("Select a module"));
    using namespace LayoutMetrics;
    lblTopicName->setContentsMargins(pixels(SPACING), pixels(GAP), pixels(SPACING), pixels(GAP));
    FlatPalette::setTextColor(lblTopicName, FlatPalette::bodyText(),
                             QStringLiteral(" background: white; border-bottom: 1px solid %1;").arg(FlatPalette::rule().name()));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(lblTopicName);
    layout->addWidget(lstModules, 1);

    setLeftContent({btnBack});
    setRightContent({btnHelp});
    RowListControls::connectTaps(this, lstModules,
                                      guarded("ModuleSelectorView::lstModules_changeHandler",
                                              [this](QListWidgetItem *item) { lstModules_changeHandler(item); }));
    connect(btnBack, &QPushButton::clicked, this, [this] { btnBack_clickHandler(); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { btnHelp_clickHandler(); });

    // A failure here keeps the learner on the screen below (the navigator makes no screen).
    loadData();
}

// Needs both a current topic and a current user; without either, the topic name and the list are
// left unfilled.
void ModuleSelectorView::loadData()
{
    const auto topic = app->currentTopic();
    const auto user = app->currentUser();
    if (!topic || !user)
        return;
    lblTopicName->setText(topic->name());
    // The summary from the topic, so a topic without modules still has its own "All modules".
    modules = Module::getByTopic(app->ctx(), topic->id(), user->id());
    // Made before the prepend below, so the summary is worked out from the modules alone and does
    // not count itself.
    auto summary = Module::getSummaryByModules(modules);
    // An empty list holds no module that could supply the topic id, so it is set here.
    if (modules.isEmpty())
        summary->setTopicId(topic->id());
    // Must come before fill, so that the rows and the list match: position 0 is the summary and
    // the first real module is at position 1.
    modules.prepend(summary);
    RowListControls::fill<ModuleSelectorRow>(lstModules, modules, iconRightArrow);
}

void ModuleSelectorView::deselectItem()
{
    RowListControls::deselect(lstModules);
}

// A negative index means that there is no row to open, and the tap is ignored. The current module
// is set before the push, so it is in place by the time the next view is made.
void ModuleSelectorView::lstModules_changeHandler(QListWidgetItem *item)
{
    const int index = RowListControls::tappedIndex(*this, lstModules, item, modules.size());
    if (index < 0)
        return;
    app->setCurrentModule(modules.at(index));
    deselectItem();
    navigator()->pushView(ViewNavigator::factory<ModuleTestTypeSelectorView>());
}

void ModuleSelectorView::btnBack_clickHandler()
{
    // Without a navigator the tap does nothing.
    if (navigator())
        navigator()->popView();
}

void ModuleSelectorView::btnHelp_clickHandler()
{
    if (navigator())
        navigator()->pushView(ViewNavigator::factory<ModuleSelectorHelpView>());
}
