/*
 * Shows the learner's progress through the question bank and leads on to quick tests, the Practice
 * tab, synchronisation and logout. The constructor builds the controls; loadData fills them when
 * the view is created, and later only if the application object's refreshProgressTabOnNextView
 * flag is set or a synchronisation succeeds. The flags on the application object thus decide when
 * figures are read again and whether a first synchronisation starts by itself. A quick test is
 * handed to the console as the application object's current run.
 */
#include "views/private_zone/progress/SAHomeView.h"

#include "ButtonIcons.h"
#include "DateUtils.h"
#include "views/shared/LegendRow.h"
#include "StudyHost.h"
#include "Question.h"
#include "views/private_zone/progress/SAHomeHelpView.h"
#include "views/private_zone/progress/SAQuickTestSettingsView.h"
#include "views/shared/ScreenSync.h"
#include "views/shared/ChartControls.h"
#include "TestParameters.h"
#include "TextPlaceholders.h"
#include "User.h"
#include "components/HorizontalStackedBarChart.h"
#include "platform/DensityImage.h"
#include "platform/Guard.h"
#include "platform/LayoutMetrics.h"
#include "skins/FlatButtonSkins.h"
#include "skins/FlatPalette.h"
#include "views/private_zone/common/TestConsoleView.h"
#include "views/shared/ScreenControls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace ChartControls;
using namespace ScreenControls;
using LayoutMetrics::pixels;

namespace {
// The same marker is written into the label by setUpControls and looked for by loadData, so both
// must use this constant.
const QString TOPIC_TESTS_PLACEHOLDER = QStringLiteral("[numberOfTopicTestsAvailable]");

// A group lets its label and button be shown or hidden in one step. The margins are 0 so that its
// contents line up with the controls placed directly in the column.
QWidget *makeGroup(const QString &objectName)
{
    auto *group = new QWidget;
    group->setObjectName(objectName);
    auto *layout = new QVBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(pixels(LayoutMetrics::GAP));
    return group;
}
} // namespace

SAHomeView::SAHomeView(QWidget *parent)
    : View(parent)
    , btnLogout(new QPushButton(QStringLiteral("Logout")))
    , btnHelp(ScreenControls::makeHelpButton())
    , bcQuestions(makeMainBar(QStringLiteral("bcQuestions")))
    , bcQuestionsCorrect(makeSwatch(QStringLiteral("bcQuestionsCorrect")))
    , bcQuestionsIncorrect(makeSwatch(QStringLiteral("bcQuestionsIncorrect")))
    , bcQuestionsNotYetSeen(makeSwatch(QStringLiteral("bcQuestionsNotYetSeen")))
    , lblQuestionsCorrect(makeLabel(QStringLiteral("lblQuestionsCorrect"), LayoutMetrics::TEXT_BODY, true))
    , lblQuestionsIncorrect(makeLabel(QStringLiteral("lblQuestionsIncorrect"), LayoutMetrics::TEXT_BODY, true))
    , lblQuestionsNotYetSeen(makeLabel(QStringLiteral("lblQuestionsNotYetSeen"), LayoutMetrics::TEXT_BODY, true))
    , lblQuestionsCorrectText(makeLabel(QStringLiteral("lblQuestionsCorrectText")))
    , lblQuestionsIncorrectText(makeLabel(QStringLiteral("lblQuestionsIncorrectText")))
    , lblQuestionsNotYetSeenText(makeLabel(QStringLiteral("lblQuestionsNotYetSeenText")))
    , lblDateLastSynced(makeLabel(QStringLiteral("lblDateLastSynced"), LayoutMetrics::TEXT_SMALL))
    , grpGoToTopicTests(makeGroup(QStringLiteral("grpGoToTopicTests")))
    , lblTopicTests(makeLabel(QStringLiteral("lblTopicTests")))
    , btnGoToTopicTests(new QPushButton(QStringLiteral("Go to Practice")))
    , lblQuickTests(makeLabel(QStringLiteral("lblQuickTests")))
    , btnQuickTest(new QPushButton(QStringLiteral("Start a Quick Test")))
    , btnQuickTestSettings(
          makeIconButton(ButtonIcons::settings(), QStringLiteral("Settings"), QStringLiteral("btnQuickTestSettings")))
    , grpSync(makeGroup(QStringLiteral("grpSync")))
    , btnSyncWithServer(new QPushButton(QStringLiteral("Synchronise Progress")))
    , app(StudyHost::app())
{
    // The steps below only arrange controls that the initialiser list has already made. No user
    // data is read here; that waits for viewCreated.
    setTitle(QStringLiteral("Progress"));

    createActionBar();
    setUpControls();
    createContent();
    connectControls();
}

void SAHomeView::createActionBar()
{
    btnLogout->setObjectName(QStringLiteral("btnLogout"));
    setSkin<FlatButtonNoIconSkin>(btnLogout);
    setLeftContent({btnLogout});
    setRightContent({btnHelp});
}

void SAHomeView::setUpControls()
{
    btnGoToTopicTests->setObjectName(QStringLiteral("btnGoToTopicTests"));
    setSkin<FlatButtonSkinBlue>(btnGoToTopicTests);
    btnQuickTest->setObjectName(QStringLiteral("btnQuickTest"));
    setSkin<FlatButtonSkinGreen>(btnQuickTest);
    btnSyncWithServer->setObjectName(QStringLiteral("btnSyncWithServer"));
    setSkin<FlatButtonSkin>(btnSyncWithServer);
    // The text keeps its marker until loadData puts in the number, because the user's figures are
    // not read while the screen is being built.
    lblTopicTests->setText(QStringLiteral("Topic tests waiting for you on the Practice tab: ") + TOPIC_TESTS_PLACEHOLDER
                           + QStringLiteral(". Start with any topic you like."));
    lblQuickTests->setText(QStringLiteral("A quick test asks you a few of the questions you have not yet mastered."));
    FlatPalette::setTextColor(lblDateLastSynced, FlatPalette::secondaryText());
}

void SAHomeView::createContent()
{
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("progressContent"));
    ScreenControls::setBackground(content, Qt::white);
    auto *layout = new QVBoxLayout(content);
    const int margin = pixels(LayoutMetrics::MARGIN);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(pixels(LayoutMetrics::GAP));
    layout->addWidget(bcQuestions);
    layout->addSpacing(pixels(LayoutMetrics::GAP));
    layout->addLayout(makeLegendRow(bcQuestionsCorrect, lblQuestionsCorrect, lblQuestionsCorrectText));
    layout->addLayout(makeLegendRow(bcQuestionsIncorrect, lblQuestionsIncorrect, lblQuestionsIncorrectText));
    layout->addLayout(makeLegendRow(bcQuestionsNotYetSeen, lblQuestionsNotYetSeen, lblQuestionsNotYetSeenText));
    layout->addSpacing(pixels(LayoutMetrics::GAP));
    layout->addWidget(lblDateLastSynced);

    // The group's layout was made in makeGroup, so it is reached through layout() and not created
    // again.
    grpGoToTopicTests->layout()->addWidget(lblTopicTests);
    grpGoToTopicTests->layout()->addWidget(btnGoToTopicTests);
    layout->addSpacing(pixels(LayoutMetrics::SPACING));
    layout->addWidget(grpGoToTopicTests);

    auto *quickTestRow = new QHBoxLayout;
    quickTestRow->setSpacing(pixels(LayoutMetrics::GAP));
    // The start button takes the spare width, and the settings button beside it keeps its own
    // size.
    quickTestRow->addWidget(btnQuickTest, 1);
    quickTestRow->addWidget(btnQuickTestSettings);
    layout->addSpacing(pixels(LayoutMetrics::SPACING));
    layout->addWidget(lblQuickTests);
    layout->addLayout(quickTestRow);

    grpSync->layout()->addWidget(btnSyncWithServer);
    layout->addSpacing(pixels(LayoutMetrics::SPACING));
    layout->addWidget(grpSync);
    // Takes up the height left over, so that the controls stay at the top when the content is
    // shorter than the screen.
    layout->addStretch(1);
    // The content goes into a scroll area, so a small screen can still reach the synchronise
    // button at the bottom.
    ScreenControls::fillWithScroller(this, new QScrollArea, content);
}

// Each connection has this view as its context object, so Qt drops it when the view is destroyed
// and no handler runs on a deleted screen.
void SAHomeView::connectControls()
{
    connect(btnLogout, &QPushButton::clicked, this, guarded("SAHomeView::btnLogout", [this] { btnLogout_clickHandler(); }));
    connect(btnHelp, &QPushButton::clicked, this, guarded("SAHomeView::btnHelp", [this] { btnHelp_clickHandler(); }));
    connect(btnQuickTest, &QPushButton::clicked, this,
            guarded("SAHomeView::btnQuickTest", [this] { btnQuickTest_clickHandler(); }));
    connect(btnQuickTestSettings, &QPushButton::clicked, this,
            guarded("SAHomeView::btnQuickTestSettings", [this] { btnQuickTestSettings_clickHandler(); }));
    connect(btnGoToTopicTests, &QPushButton::clicked, this,
            guarded("SAHomeView::btnGoToTopicTests", [this] { btnGoToTopicTests_clickHandler(); }));
    connect(btnSyncWithServer, &QPushButton::clicked, this,
            guarded("SAHomeView::btnSyncWithServer", [this] { btnSyncWithServer_clickHandler(); }));
}

// The first load, made whatever the refresh flag says.
void SAHomeView::viewCreated()
{
    guard("SAHomeView::viewCreated", [this] { loadData(); });
}

// Coming back to the tab does not normally read the figures again. Code that changes the learner's
// totals has to set the flag for them to show here, and the flag is cleared after one reload.
void SAHomeView::viewActivated()
{
    if (app->refreshProgressTabOnNextView) {
        guard("SAHomeView::viewActivated", [this] { loadData(); });
        app->refreshProgressTabOnNextView = false;
    }
}

// Fills the screen from the current user and may then start the synchronisation due after login.
// Without a user it returns early, leaving both the screen and the flags untouched. It runs again
// after a successful synchronisation, so each step has to bear being repeated.
void SAHomeView::loadData()
{
    const auto user = app->currentUser();
    if (!user)
        return;
    const int correct = user->numberOfQuestionsCorrectlyAnswered();
    const int incorrect = user->numberOfQuestionsIncorrectlyAnswered();
    const int notSeen = user->numberOfQuestionsNeverSeen();
    using App = StudyHost;

    // The tally call is handed the main bar, the correct and incorrect legend rows and all three
    // counts. The row for unseen questions is not among its arguments and is filled separately
    // below.
    LegendRow::showAnswerTally(bcQuestions, {bcQuestionsCorrect, lblQuestionsCorrect, lblQuestionsCorrectText},
                               {bcQuestionsIncorrect, lblQuestionsIncorrect, lblQuestionsIncorrectText}, correct,
                               incorrect, notSeen);
    LegendRow::show({bcQuestionsNotYetSeen, lblQuestionsNotYetSeen, lblQuestionsNotYetSeenText}, notSeen,
                    QStringLiteral("question") + plural(notSeen) + QStringLiteral(" not yet seen"),
                    QStringLiteral("Not seen"), App::BAR_CHART_COLOR_NEUTRAL);

    // A stored value of 0 means no synchronisation yet and shows as N/A; other values are
    // converted to a date and time.
    const qint32 synced = user->dateLastSynced();
    lblDateLastSynced->setText(
        QStringLiteral("Last sync: ")
        + (synced == 0 ? QStringLiteral("N/A")
                       : DateUtils::dateTimeToString_DD_MMM_YYYY_HH_MM_SS(DateUtils::intToDateTime(synced))));

    // Hidden groups take no room in the layout.
    grpGoToTopicTests->setVisible(notSeen == user->numberOfQuestionsInAllTopics());
    grpSync->setVisible(app->syncEnabled);

    lblTopicTests->setText(TextPlaceholders::replaceFirst(lblTopicTests->text(), TOPIC_TESTS_PLACEHOLDER,
                                                          QString::number(user->numberOfTopicTestsAvailable())));

    if (app->syncEnabled && app->syncOnLogin) {
        // The flag must be cleared before the start: syncSuccess calls loadData again, and a flag
        // still set would begin another synchronisation after each one that succeeds.
        app->syncOnLogin = false;
        syncStart();
    }
}

// Used by both the button and the automatic start after login, so the two behave alike.
void SAHomeView::syncStart()
{
    // The screen lives as long as the study tabs; a logout during a run ends with the tabs.
    ScreenSync::start(app, this, "SAHomeView::syncSuccess");
}

// A synchronisation can bring in progress made on other devices, so all the figures are read
// again.
void SAHomeView::syncSuccess()
{
    loadData();
}

// The figures are not reloaded here, so the screen keeps showing what it had before the attempt.
void SAHomeView::syncError(const QString &message)
{
    app->alert(ScreenSync::errorMessage(message));
}

// The user is cleared before the tabs change, so the public tabs come up with nobody logged in.
// From then on loadData on this screen finds no user and does nothing.
void SAHomeView::btnLogout_clickHandler()
{
    app->setCurrentUser(nullptr);
    app->showPublicTabs();
}

void SAHomeView::btnHelp_clickHandler()
{
    navigator()->pushView(ViewNavigator::factory<SAHomeHelpView>());
}

void SAHomeView::btnQuickTestSettings_clickHandler()
{
    navigator()->pushView(ViewNavigator::factory<SAQuickTestSettingsView>());
}

void SAHomeView::btnGoToTopicTests_clickHandler()
{
    app->showTopicTestsTab();
}

void SAHomeView::btnSyncWithServer_clickHandler()
{
    syncStart();
}

// The number of questions and the My Questions choice are read from the application object at each
// press, so changed settings apply from the next quick test on. Unlike a mock test, no allowed
// time is set.
void SAHomeView::btnQuickTest_clickHandler()
{
    const auto user = app->currentUser();
    if (!user)
        return;
    auto tp = TestParameters::starting(user, app->currentTestType(), TestMode::QUICK_TEST,
                                       Question::getForQuickTest(app->ctx(), user->id(), app->quickTestNumberOfQuestions(),
                                                                 app->quickTestIncludeMyQuestions()));
    // Set before the push because the console works on the application object's current run.
    app->setCurrentTestParameters(tp);
    // An empty list means that no question was left to pick; the learner is told so and stays on
    // this screen, and no console opens.
    if (tp->questionsFullList.isEmpty()) {
        app->alert(QUICK_TEST_NONE_LEFT_MESSAGE, QStringLiteral("OK"));
        return;
    }
    navigator()->pushView([] { return new TestConsoleView; });
}
