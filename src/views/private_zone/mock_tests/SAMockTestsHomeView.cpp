/*
 * Shows the learner's mock test results and starts new mock tests. The constructor builds the
 * fixed controls, and each activation runs loadData, which reads the counts from the current user,
 * redraws the bar and legend and makes the list rows anew. Row sizes are set apart from row
 * contents: fitRows runs after a load and again whenever the list's viewport changes size.
 * Starting a test puts a new run on the application object and then opens the console, which works
 * on that run.
 */
#include "views/private_zone/mock_tests/SAMockTestsHomeView.h"

#include "MockTest.h"
#include "StudyHost.h"
#include "Question.h"
#include "views/private_zone/mock_tests/SAMockTestsHomeHelpView.h"
#include "views/private_zone/mock_tests/SAMockTestsHomeRow.h"
#include "views/shared/ChartControls.h"
#include "TestParameters.h"
#include "TestType.h"
#include "User.h"
#include "components/HorizontalStackedBarChart.h"
#include "platform/Guard.h"
#include "platform/LayoutMetrics.h"
#include "skins/FlatButtonSkins.h"
#include "skins/InitialFadeScrollerSkin.h"
#include "views/private_zone/common/TestConsoleView.h"
#include "views/shared/ScreenControls.h"

#include <QPalette>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScroller>
#include <QVBoxLayout>

using namespace ChartControls;
using namespace ScreenControls;
using LayoutMetrics::pixels;

SAMockTestsHomeView::SAMockTestsHomeView(QWidget *parent)
    : View(parent)
    , btnHelp(ScreenControls::makeHelpButton())
    , btnTest(new QPushButton(QStringLiteral("Start a Mock Test")))
    , bcMockTests(makeMainBar(QStringLiteral("bcMockTests")))
    , bcMockTestsPassed(makeSwatch(QStringLiteral("bcMockTestsPassed")))
    , bcMockTestsNotPassed(makeSwatch(QStringLiteral("bcMockTestsNotPassed")))
    , lblMockTestsPassed(makeLabel(QStringLiteral("lblMockTestsPassed"), LayoutMetrics::TEXT_BODY, true))
    , lblMockTestsPassedText(makeLabel(QStringLiteral("lblMockTestsPassedText")))
    , lblMockTestsNotPassed(makeLabel(QStringLiteral("lblMockTestsNotPassed"), LayoutMetrics::TEXT_BODY, true))
    , lblMockTestsNotPassedText(makeLabel(QStringLiteral("lblMockTestsNotPassedText")))
    , lblRecentMockTests(makeLabel(QStringLiteral("lblRecentMockTests"), LayoutMetrics::TEXT_BODY, true))
    , lblMockTestsNone(makeLabel(QStringLiteral("lblMockTestsNone")))
    , lstMockTests(new QListWidget)
    , app(StudyHost::app())
{
    // The labels and bars were made without a parent, and createContent gives them one through the
    // layout. The figures stay unset until the first activation.
    setTitle(QStringLiteral("Mock Tests"));
    setAttribute(Qt::WA_StyledBackground);
    ScreenControls::setBackground(this, Qt::white);
    setRightContent({btnHelp});

    btnTest->setObjectName(QStringLiteral("btnTest"));
    setSkin<FlatButtonSkinGreen>(btnTest);
    lblMockTestsNone->setText(QStringLiteral("You have not taken a mock test yet. Your results will show here."));

    setUpList();
    createContent();
    connectControls();
}

void SAMockTestsHomeView::setUpList()
{
    lstMockTests->setObjectName(QStringLiteral("lstMockTests"));
    lstMockTests->setSelectionMode(QAbstractItemView::NoSelection);
    lstMockTests->setFocusPolicy(Qt::NoFocus);
    lstMockTests->setFrameShape(QFrame::NoFrame);
    lstMockTests->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Scrolling by item would jump a whole row at a time, which does not suit dragging by touch.
    lstMockTests->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Item views fill their viewport with the palette's Base colour, so the white has to be set
    // there to match the rows.
    QPalette listPalette = lstMockTests->palette();
    listPalette.setColor(QPalette::Base, Qt::white);
    lstMockTests->setPalette(listPalette);
    // The gesture is grabbed on the viewport because that is the widget which receives the
    // presses; the rows let them through. It lets the left mouse button drag the list as a finger
    // does.
    QScroller::grabGesture(lstMockTests->viewport(), QScroller::LeftMouseButtonGesture);
    new InitialFadeScrollerSkin(lstMockTests);
    // Resizes are watched on the viewport, not on the list, since the viewport's width is the one
    // the rows must match.
    lstMockTests->viewport()->installEventFilter(this);
}

void SAMockTestsHomeView::createContent()
{
    auto *layout = new QVBoxLayout(this);
    using namespace LayoutMetrics;
    // No bottom margin, so the list runs down to the edge of the screen.
    layout->setContentsMargins(pixels(MARGIN), pixels(MARGIN), pixels(MARGIN), 0);
    layout->setSpacing(pixels(GAP));
    layout->addWidget(bcMockTests);
    layout->addSpacing(pixels(GAP));
    layout->addLayout(makeLegendRow(bcMockTestsPassed, lblMockTestsPassed, lblMockTestsPassedText));
    layout->addLayout(makeLegendRow(bcMockTestsNotPassed, lblMockTestsNotPassed, lblMockTestsNotPassedText));
    layout->addSpacing(pixels(SPACING));
    layout->addWidget(btnTest);
    layout->addSpacing(pixels(SPACING));
    layout->addWidget(lblRecentMockTests);
    layout->addWidget(lblMockTestsNone);
    layout->addWidget(lstMockTests, 1);
    // With the list visible, its stretch factor of 1 takes all the spare height and this spacer
    // gets none. With the list hidden, the spacer takes it instead and keeps the controls together
    // at the top.
    layout->addStretch(0);
}

void SAMockTestsHomeView::connectControls()
{
    connect(btnHelp, &QPushButton::clicked, this, guarded("SAMockTestsHomeView::btnHelp", [this] { btnHelp_clickHandler(); }));
    connect(btnTest, &QPushButton::clicked, this, guarded("SAMockTestsHomeView::btnTest", [this] { btnTest_clickHandler(); }));
}

void SAMockTestsHomeView::viewActivated()
{
    guard("SAMockTestsHomeView::viewActivated", [this] { loadData(); });
}

// The event is only observed: it goes on to the base class whether or not the rows were fitted. A
// resize before any row exists is harmless, as fitRows then has nothing to loop over.
bool SAMockTestsHomeView::eventFilter(QObject *watched, QEvent *event)
{
    // The list is sized when first shown, after its rows were made.
    if (watched == lstMockTests->viewport() && event->type() == QEvent::Resize)
        fitRows();
    return View::eventFilter(watched, event);
}

// Without a current user it returns at once and leaves the screen as it was. The not passed count
// is derived, not stored: 7 taken and 5 passed give 2 not passed, and the main bar gets segments
// of 5 and 2.
void SAMockTestsHomeView::loadData()
{
    const auto user = app->currentUser();
    if (!user)
        return;
    using App = StudyHost;
    const int taken = user->numberOfMockTestsTaken();
    const int passed = user->numberOfMockTestsPassed();
    const int notPassed = taken - passed;

    // With no test taken both counts would be 0 and give the bar no proportions, so a single
    // neutral segment of 1 fills it.
    if (taken == 0)
        showSegments(bcMockTests, {BarChartElement(1, QStringLiteral("Correct"), App::BAR_CHART_COLOR_NEUTRAL)});
    else
        showSegments(bcMockTests, {BarChartElement(passed, QStringLiteral("Correct"), App::BAR_CHART_COLOR_GREEN),
                                   BarChartElement(notPassed, QStringLiteral("Incorrect"), App::BAR_CHART_COLOR_RED)});

    lblMockTestsPassed->setText(QString::number(passed));
    lblMockTestsPassedText->setText(QStringLiteral("mock test") + plural(passed) + QStringLiteral(" passed"));
    // A swatch is a bar with one segment: the 1 just fills it with the legend colour and is not a
    // count.
    showSegments(bcMockTestsPassed, {BarChartElement(1, QStringLiteral("Passed"), App::BAR_CHART_COLOR_GREEN)});
    lblMockTestsNotPassed->setText(QString::number(notPassed));
    lblMockTestsNotPassedText->setText(QStringLiteral("mock test") + plural(notPassed) + QStringLiteral(" not passed"));
    showSegments(bcMockTestsNotPassed, {BarChartElement(1, QStringLiteral("Not passed"), App::BAR_CHART_COLOR_RED)});

    // Hidden, either takes no room in the layout.
    lblMockTestsNone->setVisible(taken == 0);
    lstMockTests->setVisible(taken != 0);
    // From ten tests on the heading names the number; with 9 taken it does not. The 10 is written
    // out in the text, so a change to RECENT_MOCK_TESTS must be made there too.
    lblRecentMockTests->setText(taken >= RECENT_MOCK_TESTS ? QStringLiteral("Your 10 most recent Mock Tests:")
                                                           : QStringLiteral("Your most recent Mock Tests:"));

    if (taken > 0) {
        const QList<MockTestPtr> recent = MockTest::getForUser(app->ctx(), user->id(), RECENT_MOCK_TESTS);
        // Clearing deletes the old items together with their row widgets, so repeated activations
        // do not pile up rows.
        lstMockTests->clear();
        for (const MockTestPtr &mockTest : recent) {
            // Constructing the item with the list appends it, which has to happen before
            // setItemWidget can attach a row. The list then owns both the item and the row.
            auto *item = new QListWidgetItem(lstMockTests);
            item->setFlags(Qt::ItemIsEnabled);
            lstMockTests->setItemWidget(item, new SAMockTestsHomeRow(mockTest));
        }
        fitRows();
    }
}

// Each item takes the viewport's width and its row widget's own preferred height, because an item
// does not take its size from the widget laid over it. Every item must already have its row, as
// itemWidget is used without a null check.
void SAMockTestsHomeView::fitRows()
{
    const int width = lstMockTests->viewport()->width();
    for (int i = 0; i < lstMockTests->count(); ++i) {
        QListWidgetItem *item = lstMockTests->item(i);
        item->setSizeHint(QSize(width, lstMockTests->itemWidget(item)->sizeHint().height()));
    }
}

void SAMockTestsHomeView::btnHelp_clickHandler()
{
    navigator()->pushView(ViewNavigator::factory<SAMockTestsHomeHelpView>());
}

void SAMockTestsHomeView::btnTest_clickHandler()
{
    const auto user = app->currentUser();
    if (!user)
        return;
    const auto testType = app->currentTestType();
    auto tp = TestParameters::starting(user, testType, TestMode::MOCK_TEST,
                                       Question::getForMockTestWithTopicWeights(app->ctx(), user->testTypeId(), user->id()));
    // The allowed time comes from the test type, and is 0 when there is none.
    tp->timeAllowedInSeconds = testType ? testType->mockTestDurationSeconds() : 0;
    // The run has to be in place before the console is pushed, because the console takes its
    // questions from the application object and is given nothing here.
    app->setCurrentTestParameters(tp);
    // The console never opens on an empty list.
    if (tp->questionsFullList.isEmpty()) {
        app->alert(NO_QUESTIONS_MESSAGE, QStringLiteral("OK"));
        return;
    }
    navigator()->pushView([] { return new TestConsoleView; });
}
