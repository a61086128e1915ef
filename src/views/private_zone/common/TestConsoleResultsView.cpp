#include "TestConsoleResultsView.h"

#include "ConsoleControls.h"
#include "Question.h"
#include "TestConsoleAnswersView.h"
#include "TestConsoleResultsHelpView.h"
#include "TestParameters.h"
#include "TestRunStore.h"
#include "TestType.h"
#include "User.h"
#include "components/HorizontalStackedBarChart.h"
#include "platform/Guard.h"
#include "skins/FlatButtonSkins.h"
#include "views/shared/LegendRow.h"
#include "views/shared/ScreenSync.h"
#include "views/shared/ChartControls.h"
#include "views/shared/ScreenControls.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>
#include <stdexcept>

using namespace ChartControls;
using namespace ScreenControls;
using LayoutMetrics::pixels;

namespace {
using App = StudyHost;

// An offer: what it does in a line or two, then its button.
QWidget *makeOffer(const QString &objectName, const QString &explanation, QPushButton *button)
{
    auto *group = new QWidget;
    group->setObjectName(objectName);
    auto *layout = new QVBoxLayout(group);
    layout->setContentsMargins(0, pixels(LayoutMetrics::GAP), 0, pixels(LayoutMetrics::GAP));
    layout->setSpacing(pixels(LayoutMetrics::GAP));
    QLabel *text = makeLabel(objectName + QStringLiteral("Text"), LayoutMetrics::TEXT_SMALL);
    text->setText(explanation);
    layout->addWidget(text);
    layout->addWidget(button);
    return group;
}
} // namespace

TestConsoleResultsView::TestConsoleResultsView(QWidget *parent)
    : View(parent)
    , bcResults(makeMainBar(QStringLiteral("bcResults")))
    , lblQuestionsCorrect(makeLabel(QStringLiteral("lblQuestionsCorrect"), LayoutMetrics::TEXT_BODY, true))
    , lblQuestionsCorrectText(makeLabel(QStringLiteral("lblQuestionsCorrectText")))
    , bcQuestionsCorrect(makeSwatch(QStringLiteral("bcQuestionsCorrect")))
    , lblQuestionsIncorrect(makeLabel(QStringLiteral("lblQuestionsIncorrect"), LayoutMetrics::TEXT_BODY, true))
    , lblQuestionsIncorrectText(makeLabel(QStringLiteral("lblQuestionsIncorrectText")))
    , bcQuestionsIncorrect(makeSwatch(QStringLiteral("bcQuestionsIncorrect")))
    , lblQuestionsIncomplete(makeLabel(QStringLiteral("lblQuestionsIncomplete"), LayoutMetrics::TEXT_BODY, true))
    , lblQuestionsIncompleteText(makeLabel(QStringLiteral("lblQuestionsIncompleteText")))
    , bcQuestionsIncomplete(makeSwatch(QStringLiteral("bcQuestionsIncomplete")))
    , lblYourScore(makeLabel(QStringLiteral("lblYourScore"), 40, true))
    , lblScoreFeedback(makeLabel(QStringLiteral("lblScoreFeedback")))
    , btnAddToMyQuestions(makeButton(QStringLiteral("btnAddToMyQuestions"), QStringLiteral("Add to My Questions")))
    , btnRemoveFromMyQuestions(
          makeButton(QStringLiteral("btnRemoveFromMyQuestions"), QStringLiteral("Remove from My Questions")))
    , btnSyncMyQuestions(makeButton(QStringLiteral("btnSyncMyQuestions"), QStringLiteral("Update My Questions")))
    , btnShowIncorrectlyAnsweredQuestions(
          makeButton(QStringLiteral("btnShowIncorrectlyAnsweredQuestions"), QStringLiteral("Review Incorrect Answers")))
    , btnSyncWithServer(makeButton(QStringLiteral("btnSyncWithServer"), QStringLiteral("Synchronise Progress")))
    , btnBackToModules(makeButton(QStringLiteral("btnBackToModules"), QStringLiteral("Done")))
    , btnHelp(ScreenControls::makeHelpButton())
    , app(App::app())
    , tp(app->currentTestParameters())
{
    setTitle(QStringLiteral("Results"));
    setTabBarVisible(false);
    if (!tp || tp->questionsFullList.isEmpty())
        throw std::logic_error("the results screen needs a run with questions");

    skinButtons();
    // The bar keeps its width for the titles, the longest of which need it all.
    setRightContent({btnHelp});
    createOffers();
    layOutScreen(createContent());
    connectControls();
}

void TestConsoleResultsView::skinButtons()
{
    setSkin<FlatButtonSkinGreen>(btnAddToMyQuestions);
    setSkin<FlatButtonSkinRed>(btnRemoveFromMyQuestions);
    setSkin<FlatButtonSkinBlue>(btnSyncMyQuestions);
    setSkin<FlatButtonSkin>(btnShowIncorrectlyAnsweredQuestions);
    setSkin<FlatButtonSkin>(btnSyncWithServer);
    setSkin<FlatButtonNoIconSkin>(btnBackToModules);
}

void TestConsoleResultsView::createOffers()
{
    grpAddToMyQuestions = makeOffer(
        QStringLiteral("grpAddToMyQuestions"),
        QStringLiteral("Add the questions you answered incorrectly, or with help, to your My Questions list to "
                       "practise them again."),
        btnAddToMyQuestions);
    grpRemoveFromMyQuestions = makeOffer(
        QStringLiteral("grpRemoveFromMyQuestions"),
        QStringLiteral("Take the questions you answered correctly out of your My Questions list."),
        btnRemoveFromMyQuestions);
    grpSyncMyQuestions = makeOffer(
        QStringLiteral("grpSyncMyQuestions"),
        QStringLiteral("Or do both at once: add the incorrect and tough questions and take out the correct ones."),
        btnSyncMyQuestions);
    grpShowIncorrectlyAnsweredQuestions = makeOffer(
        QStringLiteral("grpShowIncorrectlyAnsweredQuestions"),
        QStringLiteral("See the questions you answered incorrectly, with their correct answers."),
        btnShowIncorrectlyAnsweredQuestions);
    grpSyncWithServer = makeOffer(
        QStringLiteral("grpSyncWithServer"),
        QStringLiteral("Send your progress to our web service and receive the progress made on your other devices."),
        btnSyncWithServer);
}

QWidget *TestConsoleResultsView::createContent()
{
    lblYourScore->setAlignment(Qt::AlignCenter);
    lblYourScore->setWordWrap(false);
    QLabel *lblYourScoreCaption = makeLabel(QStringLiteral("lblYourScoreCaption"));
    lblYourScoreCaption->setText(QStringLiteral("Your score"));
    lblYourScoreCaption->setAlignment(Qt::AlignCenter);
    lblScoreFeedback->setAlignment(Qt::AlignCenter);

    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("resultsContent"));
    ScreenControls::setBackground(content, Qt::white);
    auto *layout = new QVBoxLayout(content);
    using namespace LayoutMetrics;
    const int margin = pixels(MARGIN);
    layout->setContentsMargins(margin, pixels(SPACING), margin, margin);
    layout->setSpacing(pixels(GAP));
    layout->addWidget(lblYourScoreCaption);
    layout->addWidget(lblYourScore);
    layout->addWidget(lblScoreFeedback);
    layout->addSpacing(pixels(GAP));
    layout->addWidget(bcResults);
    layout->addSpacing(pixels(GAP));
    layout->addLayout(makeLegendRow(bcQuestionsCorrect, lblQuestionsCorrect, lblQuestionsCorrectText));
    layout->addLayout(makeLegendRow(bcQuestionsIncorrect, lblQuestionsIncorrect, lblQuestionsIncorrectText));
    layout->addLayout(makeLegendRow(bcQuestionsIncomplete, lblQuestionsIncomplete, lblQuestionsIncompleteText));
    layout->addSpacing(pixels(GAP));
    for (QWidget *offer : {grpAddToMyQuestions, grpRemoveFromMyQuestions, grpSyncMyQuestions,
                           grpShowIncorrectlyAnsweredQuestions, grpSyncWithServer})
        layout->addWidget(offer);
    layout->addStretch(1);
    return content;
}

void TestConsoleResultsView::layOutScreen(QWidget *content)
{
    // The way out stays at the foot of the screen, however far the offers reach.
    auto *body = new QWidget;
    ScreenControls::fillWithScroller(body, new QScrollArea, content);
    auto *footer = new QWidget;
    ConsoleControls::makeFooter(footer, QStringLiteral("resultsFooter"))->addWidget(btnBackToModules);
    auto *screen = new QVBoxLayout(this);
    screen->setContentsMargins(0, 0, 0, 0);
    screen->setSpacing(0);
    screen->addWidget(body, 1);
    screen->addWidget(footer);
}

void TestConsoleResultsView::connectControls()
{
    const auto connectClick = ConsoleControls::clickConnector(this);
    connectClick(btnAddToMyQuestions, "TestConsoleResultsView::btnAddToMyQuestions",
                 &TestConsoleResultsView::btnAddToMyQuestions_clickHandler);
    connectClick(btnRemoveFromMyQuestions, "TestConsoleResultsView::btnRemoveFromMyQuestions",
                 &TestConsoleResultsView::btnRemoveFromMyQuestions_clickHandler);
    connectClick(btnSyncMyQuestions, "TestConsoleResultsView::btnSyncMyQuestions",
                 &TestConsoleResultsView::btnSyncMyQuestions_clickHandler);
    connectClick(btnShowIncorrectlyAnsweredQuestions, "TestConsoleResultsView::btnShowIncorrectlyAnsweredQuestions",
                 &TestConsoleResultsView::btnShowIncorrectlyAnsweredQuestions_clickHandler);
    connectClick(btnSyncWithServer, "TestConsoleResultsView::btnSyncWithServer",
                 &TestConsoleResultsView::btnSyncWithServer_clickHandler);
    connectClick(btnBackToModules, "TestConsoleResultsView::btnBackToModules",
                 &TestConsoleResultsView::btnBackToModules_clickHandler);
    connectClick(btnHelp, "TestConsoleResultsView::btnHelp", &TestConsoleResultsView::btnHelp_clickHandler);
}

QString TestConsoleResultsView::titleForMode(const QString &mode)
{
    if (mode == TestMode::QUICK_TEST)
        return QStringLiteral("Quick Test Results");
    if (mode == TestMode::MOCK_TEST)
        return QStringLiteral("Mock Test Results");
    if (mode == TestMode::MODULE_TEST)
        return QStringLiteral("Topic Test Results");
    if (mode == TestMode::ALL_MY_QUESTIONS_TEST || mode == TestMode::TOPIC_MY_QUESTIONS_TEST
        || mode == TestMode::MODULE_MY_QUESTIONS_TEST)
        return QStringLiteral("My Questions Test Results");
    if (mode == TestMode::ALL_TOP_UP_TEST || mode == TestMode::TOPIC_TOP_UP_TEST || mode == TestMode::MODULE_TOP_UP_TEST)
        return QStringLiteral("Top-Up Test Results");
    if (mode == TestMode::LESSON_VIDEO)
        return QStringLiteral("Lesson Video Test Results");
    return QStringLiteral("Test Results");
}

int TestConsoleResultsView::roundedPercent(double percentCorrect)
{
    // From the stored real as it is: 23 of 40 comes out a hair below 57.5, so 57.
    return int(std::floor(percentCorrect + 0.5));
}

QString TestConsoleResultsView::mockTestFeedback(bool passed, int passMark, int mockTestSize)
{
    return (passed ? QStringLiteral("Congratulations, you have passed this mock test!\n\nYou only needed to correctly "
                                    "answer ")
                   : QStringLiteral("Unfortunately you have not passed this mock test.\n\nYou needed to correctly "
                                    "answer "))
           + QString::number(passMark) + QStringLiteral(" out of the ") + QString::number(mockTestSize)
           + QStringLiteral(" questions in this test to pass it.");
}

QString TestConsoleResultsView::syncErrorMessage(const QString &message)
{
    return ScreenSync::errorMessage(message);
}

void TestConsoleResultsView::viewCreated()
{
    if (!tp->scoresHaveBeenFinalised && !finalise())
        app->alert(SAVE_FAILED_MESSAGE);
    guard("TestConsoleResultsView::display", [this] { display(); });
}

bool TestConsoleResultsView::finalise()
{
    // First, so that no later opening stores the run again, whatever happens below.
    tp->scoresHaveBeenFinalised = true;
    if (!guard("TestConsoleResultsView::calculateScores", [this] { tp->calculateScores(); }, [] {}))
        return false;

    const bool saved = guard(
        "TestConsoleResultsView::saveScores", [this] { TestRunStore::storeFinishedRun(app->ctx(), *tp); }, [] {});
    if (!saved)
        return false;

    reloadUser();
    if (tp->scores->numberOfQuestionsCorrectlyAnswered > 0)
        app->incrementRateBoxEventCounter();
    markListsStale();
    return true;
}

void TestConsoleResultsView::markListsStale()
{
    app->refreshProgressTabOnNextView = true;
    app->refreshLearnTabOnNextView = true;
    app->refreshPracticeTabOnNextView = true;
}

void TestConsoleResultsView::reloadUser()
{
    // The totals just stored are read back; a failure here leaves the record shown as it was.
    guard(
        "TestConsoleResultsView::reloadUser",
        [this] {
            if (auto user = TestRunStore::readUserAfresh(app->ctx(), app->currentUser()))
                app->setCurrentUser(user);
        },
        [] {});
}

void TestConsoleResultsView::display()
{
    // Counted only when the scoring itself failed; never recounted otherwise.
    if (!tp->scores)
        tp->calculateScores();
    const TestScores &s = *tp->scores;
    const int correct = s.numberOfQuestionsCorrectlyAnswered;
    const int notFullyAnswered = s.numberOfQuestionsNotFullyAnswered;
    const int incorrect = s.numberOfQuestions - correct - notFullyAnswered;

    LegendRow::showAnswerTally(bcResults, {bcQuestionsCorrect, lblQuestionsCorrect, lblQuestionsCorrectText},
                               {bcQuestionsIncorrect, lblQuestionsIncorrect, lblQuestionsIncorrectText}, correct,
                               incorrect, notFullyAnswered);
    LegendRow::show({bcQuestionsIncomplete, lblQuestionsIncomplete, lblQuestionsIncompleteText}, notFullyAnswered,
                    QStringLiteral("question") + plural(notFullyAnswered) + QStringLiteral(" not fully answered"),
                    QStringLiteral("Not fully answered"), App::BAR_CHART_COLOR_NEUTRAL);

    lblYourScore->setText(QString::number(roundedPercent(s.percentCorrect)) + QStringLiteral("%"));

    const bool mock = tp->mode == TestMode::MOCK_TEST && tp->testType;
    if (mock) {
        const int passMark = tp->testType->mockTestCorrectQuestionsToPassCount();
        lblScoreFeedback->setText(mockTestFeedback(correct >= passMark, passMark, tp->testType->mockTestQuestionCount()));
    }
    lblScoreFeedback->setVisible(mock);

    showOffers();
    setTitle(titleForMode(tp->mode));
}

void TestConsoleResultsView::showOffers()
{
    const TestScores &s = *tp->scores;
    const bool add = (s.numberOfQuestionsFullyAnswered != s.numberOfQuestionsCorrectlyAnswered
                      || s.numberOfQuestionsWhereAssistanceWasUsed > 0)
        && !tp->hasAddedMyQuestions && !tp->hasSyncedMyQuestions && tp->mode != TestMode::MODULE_MY_QUESTIONS_TEST;
    const bool remove = s.numberOfQuestionsCorrectlyAnsweredAlsoInMyQuestions > 0 && !tp->hasRemovedMyQuestions
        && !tp->hasSyncedMyQuestions;
    // Hidden groups take no room in the layout.
    grpAddToMyQuestions->setVisible(add);
    grpRemoveFromMyQuestions->setVisible(remove);
    grpSyncMyQuestions->setVisible(add && remove && !tp->hasSyncedMyQuestions);
    grpShowIncorrectlyAnsweredQuestions->setVisible(s.numberOfQuestionsIncorrectlyAnswered > 0);
    grpSyncWithServer->setVisible(app->syncEnabled);
    // Laid out now, each paragraph at the height its width needs, not at the next pass.
    QWidget *content = findChild<QWidget *>(QStringLiteral("resultsContent"));
    content->layout()->activate();
    QCoreApplication::sendPostedEvents(content, QEvent::LayoutRequest);
}

void TestConsoleResultsView::takeOffer(const char *where, bool remove, bool add, bool TestParameters::*flag,
                                       const QString &message)
{
    const bool stored = guard(
        where, [&] { TestRunStore::takeMyQuestionsOffer(app->ctx(), *tp, remove, add); },
        [this] { app->alert(MY_QUESTIONS_FAILED_MESSAGE); });
    if (!stored)
        return;
    reloadUser();
    // Also after a failed save of the run, when nothing else has told the lists yet.
    markListsStale();
    (*tp).*flag = true;
    showOffers();
    app->alert(message);
}

void TestConsoleResultsView::btnAddToMyQuestions_clickHandler()
{
    takeOffer("TestConsoleResultsView::addToMyQuestions", false, true, &TestParameters::hasAddedMyQuestions,
              ADDED_MESSAGE);
}

void TestConsoleResultsView::btnRemoveFromMyQuestions_clickHandler()
{
    takeOffer("TestConsoleResultsView::removeFromMyQuestions", true, false, &TestParameters::hasRemovedMyQuestions,
              REMOVED_MESSAGE);
}

void TestConsoleResultsView::btnSyncMyQuestions_clickHandler()
{
    takeOffer("TestConsoleResultsView::syncMyQuestions", true, true, &TestParameters::hasSyncedMyQuestions,
              SYNCED_MESSAGE);
}

void TestConsoleResultsView::btnShowIncorrectlyAnsweredQuestions_clickHandler()
{
    tp->switchToQuestionsIncorrectlyAnswered();
    if (navigator())
        navigator()->pushView([] { return new TestConsoleAnswersView; });
}

void TestConsoleResultsView::btnSyncWithServer_clickHandler()
{
    ScreenSync::start(app, this, "TestConsoleResultsView::syncSuccess");
}

void TestConsoleResultsView::syncSuccess()
{
    grpSyncWithServer->hide();
}

void TestConsoleResultsView::syncError(const QString &message)
{
    app->alert(syncErrorMessage(message));
}

void TestConsoleResultsView::btnBackToModules_clickHandler()
{
    if (navigator())
        navigator()->popToFirstView();
    app->showRateBoxUI();
}

void TestConsoleResultsView::btnHelp_clickHandler()
{
    if (navigator())
        navigator()->pushView([] { return new TestConsoleResultsHelpView; });
}
