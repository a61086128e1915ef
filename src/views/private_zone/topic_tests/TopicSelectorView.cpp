#include "TopicSelectorView.h"

#include "ButtonIcons.h"
#include "EmbeddedImages.h"
#include "Module.h"
#include "ModuleSelectorView.h"
#include "ModuleTestTypeSelectorView.h"
#include "StudyHost.h"
#include "views/shared/ListRowControls.h"
#include "views/shared/RowListControls.h"
#include "Question.h"
#include "TestParameters.h"
#include "TopicSelectorHelpView.h"
#include "TopicSelectorRow.h"
#include "Topic.h"
#include "User.h"
#include "components/HorizontalStackedBarChart.h"
#include "platform/Guard.h"
#include "platform/LayoutMetrics.h"
#include "views/private_zone/common/TestConsoleView.h"
#include "views/shared/ScreenControls.h"
#include "skins/FlatPalette.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace ScreenControls;
using namespace ListRowControls;
using App = StudyHost;

TopicSelectorView::TopicSelectorView(QWidget *parent)
    : View(parent)
    , iconRightArrow(ButtonIcons::listItemRightArrow())
    , bcTopicTests(new HorizontalStackedBarChart)
    , lblTopicsPassed(makeProgressCaption(QStringLiteral("lblTopicsPassed"), true))
    , lblTopicsPassedText(makeProgressCaption(QStringLiteral("lblTopicsPassedText"), false))
    , bcTopicTestsPassed(makeProgressSwatch(QStringLiteral("bcTopicTestsPassed")))
    , lblTopicsNotPassed(makeProgressCaption(QStringLiteral("lblTopicsNotPassed"), true))
    , lblTopicsNotPassedText(makeProgressCaption(QStringLiteral("lblTopicsNotPassedText"), false))
    , bcTopicTestsNotPassed(makeProgressSwatch(QStringLiteral("bcTopicTestsNotPassed")))
    , lstTopics(new RowList(QStringLiteral("lstTopics")))
    , btnHelp(makeHelpButton())
    , app(App::app())
{
    setTitle(QStringLiteral("Practice"));
    bcTopicTests->setObjectName(QStringLiteral("bcTopicTests"));

    QWidget *progress = makeProgressPanel(bcTopicTests, {bcTopicTestsPassed, lblTopicsPassed, lblTopicsPassedText},
                                          {bcTopicTestsNotPassed, lblTopicsNotPassed, lblTopicsNotPassedText});

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(progress);
    layout->addWidget(lstTopics, 1);

    setRightContent({btnHelp});
    RowListControls::connectTaps(this, lstTopics,
                                      guarded("TopicSelectorView::lstTopics_changeHandler",
                                              [this](QListWidgetItem *item) { lstTopics_changeHandler(item); }));
    connect(btnHelp, &QPushButton::clicked, this, [this] { btnHelp_clickHandler(); });
}

QString TopicSelectorView::topicsWord(int count)
{
    return count == 1 ? QStringLiteral("topic") : QStringLiteral("topics");
}

void TopicSelectorView::viewCreated()
{
    loadProgressData();
    loadData();
    app->refreshPracticeTabOnNextView = false;
}

void TopicSelectorView::viewActivated()
{
    if (app->refreshPracticeTabOnNextView) {
        loadProgressData();
        loadData();
        app->refreshPracticeTabOnNextView = false;
    }
}

void TopicSelectorView::loadProgressData()
{
    // Shown before any sign-in too: then there is nothing passed and nothing to pass.
    const auto user = app->currentUser();
    const int passed = user ? user->numberOfTopicTestsPassed() : 0;
    const int notPassed = user ? user->numberOfTopicTestsAvailable() - passed : 0;

    showProgress(bcTopicTests, {bcTopicTestsPassed, lblTopicsPassed, lblTopicsPassedText},
                 {bcTopicTestsNotPassed, lblTopicsNotPassed, lblTopicsNotPassedText}, passed, notPassed,
                 topicsWord(passed) + QStringLiteral(" with a score of 90% or higher"),
                 topicsWord(notPassed) + QStringLiteral(" with a score of less than 90%"));
}

void TopicSelectorView::loadData()
{
    QList<std::shared_ptr<Topic>> records;
    if (const auto user = app->currentUser()) {
        records = Topic::getTopicsByTestType(app->ctx(), user->testTypeId(), user->id());
        const int n = int(records.size());
        const int s = user->numberOfQuestionsIncorrectlyAnsweredOrWasAssisted();
        const int m = user->numberOfQuestionsInMyQuestionsList();
        // A pseudo-topic with questions draws a wholly red bar, an empty one a wholly green bar.
        records.append(std::make_shared<Topic>(Topic::TOPIC_ID_STRUGGLING_QUESTIONS, STRUGGLING_QUESTIONS_NAME,
                                               STRUGGLING_QUESTIONS_COVERS, s, s > 0 ? 0 : 1, 0, s, 0, 0, n));
        records.append(std::make_shared<Topic>(Topic::TOPIC_ID_MY_QUESTIONS, MY_QUESTIONS_NAME, MY_QUESTIONS_COVERS,
                                               m, m > 0 ? 0 : 1, 0, 0, 0, m, n + 1));
    }
    topics = records;
    RowListControls::fill<TopicSelectorRow>(lstTopics, topics, iconRightArrow);
}

void TopicSelectorView::deselectItem()
{
    RowListControls::deselect(lstTopics);
}

void TopicSelectorView::lstTopics_changeHandler(QListWidgetItem *item)
{
    const int index = RowListControls::tappedIndex(*this, lstTopics, item, topics.size());
    const auto user = app->currentUser();
    if (index < 0 || !user)
        return;
    lstTopics->setCurrentItem(item);
    const std::shared_ptr<Topic> topic = topics.at(index);
    app->setCurrentTopic(topic);

    if (topic->id() < 0) {
        startPseudoTopicTest(*topic, user);
    } else if (app->showModuleSelector) {
        deselectItem();
        navigator()->pushView(ViewNavigator::factory<ModuleSelectorView>());
    } else {
        app->setCurrentModule(Module::getSummaryByTopicID(app->ctx(), topic->id(), user->id()));
        deselectItem();
        navigator()->pushView(ViewNavigator::factory<ModuleTestTypeSelectorView>());
    }
}

void TopicSelectorView::startPseudoTopicTest(const Topic &topic, const std::shared_ptr<User> &user)
{
    const bool struggling = topic.id() == Topic::TOPIC_ID_STRUGGLING_QUESTIONS;
    auto run = TestParameters::starting(user, app->currentTestType(),
                                        struggling ? TestMode::ALL_STRUGGLING_TEST : TestMode::ALL_MY_QUESTIONS_TEST,
                                        struggling ? Question::getForAllStruggling(app->ctx(), user->id())
                                                   : Question::getForAllMyQuestions(app->ctx(), user->id()));
    app->setCurrentTestParameters(run);

    if (run->questions.isEmpty()) {
        // The row stays selected until the learner closes the message.
        app->alert(struggling ? STRUGGLING_QUESTIONS_EMPTY_MESSAGE : MY_QUESTIONS_EMPTY_MESSAGE, QStringLiteral("OK"),
                   [self = QPointer<TopicSelectorView>(this)] {
                       if (self)
                           self->deselectItem();
                   });
        return;
    }
    deselectItem();
    navigator()->pushView([] { return new TestConsoleView; });
}

void TopicSelectorView::btnHelp_clickHandler()
{
    if (navigator())
        navigator()->pushView(ViewNavigator::factory<TopicSelectorHelpView>());
}
