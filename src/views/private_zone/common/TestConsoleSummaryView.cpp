#include "TestConsoleSummaryView.h"

#include "ConsoleControls.h"
#include "MockTestCountdown.h"
#include "TestConsoleResultsView.h"
#include "TestConsoleSummaryHelpView.h"
#include "TestConsoleView.h"
#include "TestParameters.h"
#include "platform/Guard.h"
#include "platform/LayoutMetrics.h"
#include "skins/FlatButtonSkins.h"
#include "views/shared/ScreenControls.h"
#include "skins/FlatPalette.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace ScreenControls;
using LayoutMetrics::pixels;

namespace {
QLabel *makeCaption(const QString &text)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    LayoutMetrics::setTextSize(label, LayoutMetrics::TEXT_BODY);
    FlatPalette::setTextColor(label, FlatPalette::captionText());
    return label;
}

QLabel *makeCount(const QString &objectName)
{
    auto *label = new QLabel;
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LayoutMetrics::setTextSize(label, LayoutMetrics::TEXT_TITLE, true);
    FlatPalette::setTextColor(label, FlatPalette::bodyText());
    return label;
}

// A tall button in the given skin; ScreenControls::makeButton leaves the skin to the screen.
template<typename SkinT>
QPushButton *makeSkinnedButton(const QString &text, const QString &objectName)
{
    auto *button = new QPushButton(text);
    button->setObjectName(objectName);
    button->setCursor(Qt::PointingHandCursor);
    button->setMinimumHeight(pixels(40));
    setSkin<SkinT>(button);
    return button;
}
} // namespace

TestConsoleSummaryView::TestConsoleSummaryView(QWidget *parent)
    : View(parent)
    , lblNumberOfQuestionsInTest(makeCount(QStringLiteral("lblNumberOfQuestionsInTest")))
    , lblNumberOfCompleteInTest(makeCount(QStringLiteral("lblNumberOfCompleteInTest")))
    , lblNumberOfIncompleteInTest(makeCount(QStringLiteral("lblNumberOfIncompleteInTest")))
    , lblNumberOfFlaggedQuestionsInTest(makeCount(QStringLiteral("lblNumberOfFlaggedQuestionsInTest")))
    , btnReviewFlagged(makeSkinnedButton<FlatButtonNoIconSkin>(QStringLiteral("Review Flagged Questions"),
                                                        QStringLiteral("btnReviewFlagged")))
    , btnReviewIncomplete(makeSkinnedButton<FlatButtonNoIconSkin>(QStringLiteral("Review Incomplete Questions"),
                                                           QStringLiteral("btnReviewIncomplete")))
    , btnReviewAll(makeSkinnedButton<FlatButtonNoIconSkin>(QStringLiteral("Review All Questions"),
                                                    QStringLiteral("btnReviewAll")))
    , btnEndTest(makeSkinnedButton<FlatButtonSkinGreen>(QStringLiteral("End Test"), QStringLiteral("btnEndTest")))
    , btnTimeRemaining(makeSkinnedButton<FlatButtonNoIconSkin>(QString(), QStringLiteral("btnTimeRemaining")))
    , btnHelp(makeHelpButton())
    , countdown(nullptr)
    , app(StudyHost::app())
    , tp(app->currentTestParameters())
    , isMockTest(tp->mode == TestMode::MOCK_TEST)
{
    setTitle(QStringLiteral("Summary"));
    setTabBarVisible(false);
    ScreenControls::setBackground(this, FlatPalette::screenBackground());

    btnTimeRemaining->setAccessibleDescription(QStringLiteral("Time remaining; tap to pause the test"));
    btnTimeRemaining->setMinimumHeight(0);

    createContent();
    connectControls();

    // Every visit counts afresh: answers may have changed in the console since the last one.
    tp->calculateScores();
    showCounts();

    createActionBar();
}

void TestConsoleSummaryView::createContent()
{
    using namespace LayoutMetrics;
    auto *counts = new QGridLayout;
    counts->setHorizontalSpacing(pixels(SPACING));
    counts->setVerticalSpacing(pixels(SPACING));
    const QList<std::pair<QString, QLabel *>> rows{
        {QStringLiteral("Questions in this test"), lblNumberOfQuestionsInTest},
        {QStringLiteral("Complete"), lblNumberOfCompleteInTest},
        {QStringLiteral("Incomplete"), lblNumberOfIncompleteInTest},
        {QStringLiteral("Flagged for review"), lblNumberOfFlaggedQuestionsInTest},
    };
    for (int row = 0; row < rows.size(); ++row) {
        counts->addWidget(makeCaption(rows[row].first), row, 0);
        counts->addWidget(rows[row].second, row, 1);
    }

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(pixels(MARGIN), pixels(MARGIN), pixels(MARGIN), pixels(MARGIN));
    layout->setSpacing(pixels(SPACING));
    layout->addLayout(counts);
    layout->addSpacing(pixels(SPACING));
    layout->addWidget(btnReviewFlagged);
    layout->addWidget(btnReviewIncomplete);
    layout->addWidget(btnReviewAll);
    layout->addSpacing(pixels(SPACING));
    layout->addWidget(btnEndTest);
    layout->addStretch(1);
}

void TestConsoleSummaryView::connectControls()
{
    const auto connectClick = ConsoleControls::clickConnector(this);
    connectClick(btnReviewFlagged, "TestConsoleSummaryView::btnReviewFlagged_clickHandler",
                 &TestConsoleSummaryView::btnReviewFlagged_clickHandler);
    connectClick(btnReviewIncomplete, "TestConsoleSummaryView::btnReviewIncomplete_clickHandler",
                 &TestConsoleSummaryView::btnReviewIncomplete_clickHandler);
    connectClick(btnReviewAll, "TestConsoleSummaryView::btnReviewAll_clickHandler",
                 &TestConsoleSummaryView::btnReviewAll_clickHandler);
    connectClick(btnEndTest, "TestConsoleSummaryView::btnEndTest_clickHandler",
                 &TestConsoleSummaryView::btnEndTest_clickHandler);
    connectClick(btnTimeRemaining, "TestConsoleSummaryView::btnTimeRemaining_clickHandler",
                 &TestConsoleSummaryView::btnTimeRemaining_clickHandler);
    connectClick(btnHelp, "TestConsoleSummaryView::btnHelp_clickHandler", &TestConsoleSummaryView::btnHelp_clickHandler);
}

void TestConsoleSummaryView::createActionBar()
{
    // Only the control in use goes into the action bar, which shows it; the other stays hidden.
    for (QPushButton *button : {btnTimeRemaining, btnHelp}) {
        button->setParent(this);
        button->hide();
    }
    setRightContent({isMockTest ? btnTimeRemaining : btnHelp});
    if (isMockTest)
        countdown = new MockTestCountdown(btnTimeRemaining, tp, app->dialogs(), TIME_UP_MESSAGE,
                                          [this] { showResults(); }, this);
}

void TestConsoleSummaryView::showCounts()
{
    const TestScores &scores = *tp->scores;
    lblNumberOfQuestionsInTest->setText(QString::number(scores.numberOfQuestions));
    lblNumberOfCompleteInTest->setText(QString::number(scores.numberOfQuestionsFullyAnswered));
    lblNumberOfIncompleteInTest->setText(QString::number(scores.numberOfQuestionsNotFullyAnswered));
    lblNumberOfFlaggedQuestionsInTest->setText(QString::number(scores.numberOfQuestionsFlaggedForReview));
    btnReviewFlagged->setEnabled(scores.numberOfQuestionsFlaggedForReview > 0);
    btnReviewIncomplete->setEnabled(scores.numberOfQuestionsNotFullyAnswered > 0);
}

void TestConsoleSummaryView::viewCreated()
{
    // Started once the screen is in its stack, so a time-up at once stands over this screen.
    if (countdown)
        guard("TestConsoleSummaryView::viewCreated", [this] { countdown->startTimer(); });
}

void TestConsoleSummaryView::viewDeactivated()
{
    if (countdown)
        countdown->stopTimer();
}

void TestConsoleSummaryView::pauseMockTest()
{
    if (countdown)
        countdown->pauseMockTest();
}

void TestConsoleSummaryView::btnReviewFlagged_clickHandler()
{
    tp->switchToQuestionsFlaggedForReview();
    reviewInConsole();
}

void TestConsoleSummaryView::btnReviewIncomplete_clickHandler()
{
    tp->switchToQuestionsIncomplete();
    reviewInConsole();
}

void TestConsoleSummaryView::btnReviewAll_clickHandler()
{
    tp->switchToQuestionsFullList();
    reviewInConsole();
}

void TestConsoleSummaryView::reviewInConsole()
{
    // Back into the console: the slide of going back.
    if (navigator())
        navigator()->replaceView(ViewNavigator::factory<TestConsoleView>(), QVariant(), ViewTransition::SlideRight);
}

void TestConsoleSummaryView::btnEndTest_clickHandler()
{
    showResults();
}

void TestConsoleSummaryView::showResults()
{
    if (navigator())
        navigator()->replaceView(ViewNavigator::factory<TestConsoleResultsView>());
}

void TestConsoleSummaryView::btnTimeRemaining_clickHandler()
{
    pauseMockTest();
}

void TestConsoleSummaryView::btnHelp_clickHandler()
{
    if (navigator())
        navigator()->pushView(ViewNavigator::factory<TestConsoleSummaryHelpView>());
}
