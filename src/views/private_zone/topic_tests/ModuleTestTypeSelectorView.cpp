#include "ModuleTestTypeSelectorView.h"

#include "ButtonIcons.h"
#include "EmbeddedImages.h"
#include "Module.h"
#include "ModuleTestType.h"
#include "ModuleTestTypeSelectorHelpView.h"
#include "ModuleTestTypeSelectorRow.h"
#include "StudyHost.h"
#include "views/shared/RowList.h"
#include "views/shared/RowListControls.h"
#include "views/shared/ListRowControls.h"
#include "Question.h"
#include "Topic.h"
#include "User.h"
#include "components/VerticalStackedBarChart.h"
#include "platform/Guard.h"
#include "platform/LayoutMetrics.h"
#include "skins/FlatPalette.h"
#include "views/private_zone/common/TestConsoleView.h"
#include "views/shared/ScreenControls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace ScreenControls;
using App = StudyHost;

const ModuleTestTypeSelectorView::Fetch *ModuleTestTypeSelectorView::fetchFor(const QString &mode)
{
    static const QMap<QString, Fetch> fetches{
        {TestMode::TOPIC_TEST, {&Question::getForTopic, true, QStringLiteral("There are no questions in this topic!")}},
        {TestMode::TOPIC_TOP_UP_TEST,
         {&Question::getForTopicTopUp, true,
          QStringLiteral("You have correctly answered all of the questions in this topic, so there are no more "
                         "questions to top-up.")}},
        {TestMode::TOPIC_STRUGGLING_TEST,
         {&Question::getForTopicStruggling, true,
          QStringLiteral("You have correctly answered all of the questions you have attempted in this topic, so "
                         "there are no more questions you appear to be struggling with.")}},
        {TestMode::TOPIC_UNSEEN_TEST,
         {&Question::getForTopicUnseen, true,
          QStringLiteral("You have seen all of the questions in this topic, so there are no more new questions to "
                         "show you.")}},
        {TestMode::TOPIC_MY_QUESTIONS_TEST,
         {&Question::getForTopicMyQuestions, true,
          QStringLiteral("You have not marked any questions as being My Questions in this topic.\n\nPlease take a "
                         "Full Test or a Top-Up Test and put the difficult questions into your My Questions list.")}},
        {TestMode::MODULE_TEST,
         {&Question::getForModule, false, QStringLiteral("There are no questions in this module!")}},
        {TestMode::MODULE_TOP_UP_TEST,
         {&Question::getForModuleTopUp, false,
          QStringLiteral("You have correctly answered all of the questions in this module, so there are no more "
                         "questions to top-up.")}},
        {TestMode::MODULE_STRUGGLING_TEST,
         {&Question::getForModuleStruggling, false,
          QStringLiteral("You have correctly answered all of the questions you have attempted in this module, so "
                         "there are no more questions you appear to be struggling with.")}},
        {TestMode::MODULE_UNSEEN_TEST,
         {&Question::getForModuleUnseen, false,
          QStringLiteral("You have seen all of the questions in this module, so there are no more new questions to "
                         "show you.")}},
        {TestMode::MODULE_MY_QUESTIONS_TEST,
         {&Question::getForModuleMyQuestions, false,
          QStringLiteral("You have not marked any questions as being My Questions in this module.\n\nPlease take a "
                         "Full Test or a Top-Up Test and put the difficult questions into your My Questions list.")}},
    };
    const auto found = fetches.constFind(mode);
    return found == fetches.constEnd() ? nullptr : &found.value();
}

ModuleTestTypeSelectorView::ModuleTestTypeSelectorView(QWidget *parent)
    : View(parent)
    , iconRightArrow(ButtonIcons::listItemRightArrow())
    , btnBack(ScreenControls::makeIconBackButton())
    , btnHelp(makeHelpButton())
    , lblHeading(ListRowControls::makeNameLabel(QStringLiteral("lblHeading")))
    , lstTestTypes(new RowList(QStringLiteral("lstTestTypes")))
    , app(App::app())
{
    setTitle(QStringLiteral("Select a test type"));

    layOutScreen(createHeader());

    setLeftContent({btnBack});
    setRightContent({btnHelp});
    connectControls();

    buildItems();
}

namespace {
// The legend of the rows' small bars.
QHBoxLayout *makeLegend()
{
    using namespace LayoutMetrics;
    auto *legend = new QHBoxLayout;
    legend->setSpacing(pixels(GAP));
    const struct
    {
        const char *name;
        const char *text;
        quint32 color;
    } keys[] = {{"bcLegendUnseen", "Unseen", App::BAR_CHART_COLOR_NEUTRAL},
                {"bcLegendUsedHelp", "Helped", App::BAR_CHART_COLOR_AMBER},
                {"bcLegendIncorrect", "Incorrect", App::BAR_CHART_COLOR_RED},
                {"bcLegendCorrect", "Correct", App::BAR_CHART_COLOR_GREEN}};
    for (const auto &key : keys) {
        VerticalStackedBarChart *chart = ModuleTestTypeSelectorRow::makeIncludesChart(QLatin1String(key.name));
        chart->setFixedSize(pixels(8), pixels(14));
        ModuleTestTypeSelectorRow::showIncludes(chart, true, key.color);
        QLabel *text = ListRowControls::makeDetailLabel(QString());
        text->setWordWrap(false);
        setTextSize(text, TEXT_CAPTION); // the four keys share one line of a narrow screen
        text->setText(QLatin1String(key.text));
        legend->addWidget(chart, 0, Qt::AlignVCenter);
        legend->addWidget(text, 0, Qt::AlignVCenter);
        legend->addSpacing(pixels(SPACING - GAP));
    }
    legend->addStretch(1);
    return legend;
}
} // namespace

QWidget *ModuleTestTypeSelectorView::createHeader()
{
    auto *header = new QWidget;
    header->setObjectName(QStringLiteral("grpHeader"));
    header->setAttribute(Qt::WA_StyledBackground);
    header->setStyleSheet(QStringLiteral("#grpHeader { background: white; border-bottom: 1px solid %1; }").arg(FlatPalette::rule().name()));
    auto *column = new QVBoxLayout(header);
    using namespace LayoutMetrics;
    column->setContentsMargins(pixels(SPACING), pixels(GAP), pixels(SPACING), pixels(GAP));
    column->setSpacing(pixels(GAP));
    column->addWidget(lblHeading);
    column->addLayout(makeLegend());
    return header;
}

void ModuleTestTypeSelectorView::layOutScreen(QWidget *header)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header);
    layout->addWidget(lstTestTypes, 1);
}

void ModuleTestTypeSelectorView::connectControls()
{
    RowListControls::connectTaps(this, lstTestTypes,
                                      guarded("ModuleTestTypeSelectorView::lstTestTypes_changeHandler",
                                              [this](QListWidgetItem *item) { lstTestTypes_changeHandler(item); }));
    connect(btnBack, &QPushButton::clicked, this, [this] { btnBack_clickHandler(); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { btnHelp_clickHandler(); });
}

void ModuleTestTypeSelectorView::buildItems()
{
    const auto user = app->currentUser();
    std::shared_ptr<Module> arrived = app->currentModule();
    if (!user || !arrived)
        return;
    // The scope is fixed here; the current module becomes the record read afresh, with the
    // totals the rows show.
    const bool wholeTopic = arrived->id() == Module::MODULE_ID_ALL_MODULES;
    std::shared_ptr<Module> fresh = wholeTopic ? Module::getSummaryByTopicID(app->ctx(), arrived->topicId(), user->id())
                                               : Module::getByID(app->ctx(), arrived->id(), user->id());
    if (fresh)
        app->setCurrentModule(fresh);
    const Module &c = fresh ? *fresh : *arrived;

    const auto topic = app->currentTopic();
    lblHeading->setText(topic && topic->id() == c.topicId() ? topic->name() + QStringLiteral(": ") + c.name() : c.name());

    const int struggling = c.numberOfQuestionsIncorrectlyAnsweredOrWasAssisted();
    auto add = [&](const QString &topicMode, const QString &moduleMode, const char *text, int count, bool unseen,
                   bool usedHelp, bool incorrect, bool correct) {
        items.append(std::make_shared<ModuleTestType>(wholeTopic ? topicMode : moduleMode, QLatin1String(text), count,
                                                      unseen, usedHelp, incorrect, correct, false));
    };
    add(TestMode::TOPIC_TEST, TestMode::MODULE_TEST, "Full Test", c.questionCount(), true, true, true, true);
    add(TestMode::TOPIC_UNSEEN_TEST, TestMode::MODULE_UNSEEN_TEST, "Unseen Test", c.numberOfQuestionsNeverSeen(), true,
        false, false, false);
    add(TestMode::TOPIC_TOP_UP_TEST, TestMode::MODULE_TOP_UP_TEST, "Top-Up Test",
        c.numberOfQuestionsNeverSeen() + struggling, true, true, true, false);
    add(TestMode::TOPIC_STRUGGLING_TEST, TestMode::MODULE_STRUGGLING_TEST, "Struggling Test", struggling, false, true,
        true, false);
    add(TestMode::TOPIC_MY_QUESTIONS_TEST, TestMode::MODULE_MY_QUESTIONS_TEST, "My Questions Test",
        c.numberOfQuestionsInMyQuestionsList(), false, true, true, true);

    RowListControls::fill<ModuleTestTypeSelectorRow>(lstTestTypes, items, iconRightArrow);
}

void ModuleTestTypeSelectorView::deselectItem()
{
    RowListControls::deselect(lstTestTypes);
}

void ModuleTestTypeSelectorView::lstTestTypes_changeHandler(QListWidgetItem *item)
{
    const int index = RowListControls::tappedIndex(*this, lstTestTypes, item, items.size());
    const auto user = app->currentUser();
    const auto module = app->currentModule();
    if (index < 0 || !user || !module)
        return;
    const Fetch *fetch = fetchFor(items.at(index)->testMode());
    if (!fetch)
        return;
    lstTestTypes->setCurrentItem(item);

    auto run = TestParameters::starting(user, app->currentTestType(), items.at(index)->testMode(),
                                        fetch->finder(app->ctx(), fetch->byTopic ? module->topicId() : module->id(),
                                                      user->id()));
    app->setCurrentTestParameters(run);

    if (run->questions.isEmpty()) {
        // Decided by what the fetch found, not by the row's count.
        app->alert(fetch->emptyMessage, QStringLiteral("OK"), [self = QPointer<ModuleTestTypeSelectorView>(this)] {
            if (self)
                self->deselectItem();
        });
        return;
    }
    navigator()->pushView([] { return new TestConsoleView; });
}

void ModuleTestTypeSelectorView::btnBack_clickHandler()
{
    if (navigator())
        navigator()->popView();
}

void ModuleTestTypeSelectorView::btnHelp_clickHandler()
{
    if (navigator())
        navigator()->pushView(ViewNavigator::factory<ModuleTestTypeSelectorHelpView>());
}
