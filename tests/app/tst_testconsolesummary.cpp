/*
 * Drives the summary screen of a test run through a signed-in app, from the console it replaces to
 * the console, help or results screen it leads to. SummaryRig starts a run, pushes the console and
 * swaps the summary into its place; the tests answer or flag questions on the run, open the
 * summary, then check labels and click buttons. The run object is the shared state: answers,
 * review list and time left are set on it before the summary opens and read back from it
 * afterwards. Mock test cases add a countdown, which must pause, resume, run out and stop with the
 * screen. The last test checks only the results title for each mode.
 */
#include "PLVRMultipleChoiceQuestions.h"
#include "Question.h"
#include "Screenshot.h"
#include "SignedInApp.h"
#include "StudyBank.h"
#include "TestParameters.h"
#include "platform/TabbedViewNavigator.h"
#include "popups/Dialogs.h"
#include "views/private_zone/common/MockTestCountdown.h"
#include "views/private_zone/common/TestConsoleResultsView.h"
#include "views/private_zone/common/TestConsoleSummaryHelpView.h"
#include "views/private_zone/common/TestConsoleSummaryView.h"
#include "views/private_zone/common/TestConsoleView.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using StudyBank::Answering;

namespace {
// A run started on the Practice tab, with the summary put in the console's place.
struct SummaryRig
{
    explicit SummaryRig(const SignedInApp::Options &options = {})
        : signedIn(options)
    {
        // The tab is chosen before its navigator is read, because nav keeps the navigator selected
        // at this moment. Changing tab later would leave nav on the old one.
        signedIn.app().showTopicTestsTab();
        nav = signedIn.app().navigator()->selectedNavigator();
    }
    std::shared_ptr<TestParameters> start(const QString &mode, const QuestionList &questions)
    {
        run = signedIn.startRun(mode, questions);
        // Set before the console is pushed, so that the console finds the notice marked as seen.
        // The tests treat an open alert as the outcome of their own steps, so a leftover notice
        // would mislead them.
        run->hasSeenThePreTestNoticeForAssistanceFeatures = true;
        nav->pushView(ViewNavigator::factory<TestConsoleView>());
        return run;
    }
    TestConsoleSummaryView *openSummary()
    {
        // Replacing rather than pushing keeps the stack at two views, the tab's first screen and
        // this one, which the length checks below depend on.
        nav->replaceView(ViewNavigator::factory<TestConsoleSummaryView>());
        return summary();
    }
    // Null whenever another kind of view is active, so callers verify the result or compare it
    // with a pointer they already hold.
    TestConsoleSummaryView *summary() const { return qobject_cast<TestConsoleSummaryView *>(nav->activeView()); }
    AlertPopup *openAlert() { return signedIn.openAlert(); }
    static void backgroundTrip() { SignedInApp::backgroundTrip(); }

    SignedInApp signedIn;
    ViewNavigator *nav = nullptr;
    std::shared_ptr<TestParameters> run;
};

// Loads questions 1101 to 1107 in order, both ends included, so list position n holds question
// 1101 + n.
QuestionList module11(ObjectContext &ctx, int userId)
{
    QuestionList list;
    for (int id = 1101; id <= 1107; ++id)
        list << StudyBank::question(ctx, id, userId);
    return list;
}

QList<int> ids(const QuestionList &questions)
{
    QList<int> list;
    for (const auto &q : questions)
        list << q->id();
    return list;
}

SignedInApp::Options mockOptions(int seconds)
{
    SignedInApp::Options options;
    options.mockTestDurationSeconds = seconds;
    return options;
}
} // namespace

class TestConsoleSummary : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test and each data row, so the 200 set by one test does not
    // carry over into the next.
    void init() { MockTestCountdown::setTickInterval(50); }
    void countsAndReviews_data();
    void countsAndReviews();
    void nothingToReviewAndEndTest();
    void helpAndRecountOnReturn();
    void practiceRunHasNoCountdown();
    void mockTestCountsDownPausesAndResumes();
    void mockTestRunsOutOnTheSummary();
    void mockTestStartingWithoutTime();
    void resultsTitleByMode_data();
    void resultsTitleByMode();
};

// The expected lists follow from the answers given in countsAndReviews. 1105 is flagged and never
// answered, so it belongs to the flagged and the incomplete review alike, while 1102 is flagged
// but complete.
void TestConsoleSummary::countsAndReviews_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("flagged") << "btnReviewFlagged" << QList<int>{1102, 1105};
    QTest::newRow("incomplete") << "btnReviewIncomplete" << QList<int>{1103, 1104, 1105, 1106, 1107};
    QTest::newRow("all") << "btnReviewAll" << QList<int>{1101, 1102, 1103, 1104, 1105, 1106, 1107};
}

// Seven questions split into two complete (1101 right, 1102 wrong) and five incomplete (1103 to
// 1107). Each data row then opens one of the three reviews from the same starting state.
void TestConsoleSummary::countsAndReviews()
{
    QFETCH(QString, button);
    QFETCH(QList<int>, expected);
    SummaryRig rig;
    auto &ctx = rig.signedIn.ctx();
    const auto run = rig.start(TestMode::MODULE_TEST, module11(ctx, rig.signedIn.userId()));
    // The full list, not run->questions, which a review narrows. Positions 0 to 4 are therefore
    // 1101 to 1105 throughout.
    const QuestionList &q = run->questionsFullList;
    StudyBank::answer(ctx, *q[0], Answering::Correctly);
    StudyBank::answer(ctx, *q[1], Answering::Wrongly);
    q[1]->isFlaggedForReview = true;
    StudyBank::answer(ctx, *q[2], Answering::Partly); // one answer: nothing selected
    // Two answers required and both selected, but the fifty-fifty was used: not complete.
    StudyBank::answer(ctx, *q[3], Answering::Correctly);
    q[3]->usedFiftyFifty = true;
    q[4]->isFlaggedForReview = true; // never answered
    // A review left on part of the list: the summary counts the whole test.
    run->switchToQuestionsFlaggedForReview();
    // Moved off the start on purpose: the check for index 0 at the end then shows that opening a
    // review starts again from its first question.
    run->questionIndex = 1;

    TestConsoleSummaryView *summary = rig.openSummary();
    QVERIFY(summary);
    QCOMPARE(summary->title(), QString("Summary"));
    QVERIFY(!summary->tabBarVisible());
    QCOMPARE(summary->lblNumberOfQuestionsInTest->text(), QString("7"));
    QCOMPARE(summary->lblNumberOfCompleteInTest->text(), QString("2"));
    QCOMPARE(summary->lblNumberOfIncompleteInTest->text(), QString("5"));
    QCOMPARE(summary->lblNumberOfFlaggedQuestionsInTest->text(), QString("2"));
    QVERIFY(summary->btnReviewFlagged->isEnabled());
    QVERIFY(summary->btnReviewIncomplete->isEnabled());
    QVERIFY(summary->btnReviewAll->isEnabled());
    // A practice run has the help button on the right; a mock test has the time there instead.
    QCOMPARE(summary->rightContent(), QList<QWidget *>{summary->btnHelp});
    QVERIFY(summary->btnTimeRemaining->isHidden());
    // Saved for one data row only, since the summary looks the same before each button is clicked.
    if (button == "btnReviewAll")
        QVERIFY(TestSupport::saveScreenshot(rig.signedIn.app(), "summary-practice.png"));

    // Going back into the console slides to the right, the way of going back.
    ViewNavigator::setTransitionsEnabled(true);
    // Long enough for the slide to be still under way when the checks after the click look at it.
    ViewNavigator::setTransitionDuration(2000);
    // The button is found by its object name, so the names in the data table must match those set
    // by the view.
    QTest::mouseClick(summary->findChild<QPushButton *>(button), Qt::LeftButton);
    // The switch is shared by all navigators, so it is turned off again before any check can end
    // the test early. The slide already started goes on.
    ViewNavigator::setTransitionsEnabled(false);
    QVERIFY(qobject_cast<TestConsoleView *>(rig.nav->activeView()));
    QVERIFY(rig.nav->isTransitioning());
    // A new view left of the edge is coming in from the left, which means the movement is to the
    // right.
    QVERIFY(rig.nav->activeView()->x() < 0);
    rig.nav->finishTransition();
    QCOMPARE(ids(run->questions), expected);
    QCOMPARE(run->questionIndex, 0);
    QCOMPARE(rig.nav->length(), 2); // in the summary's place
}

// Three answered questions, none flagged, leave both narrowed reviews empty, so their buttons must
// be disabled. Two of three correct gives 66.67, shown as 67%.
void TestConsoleSummary::nothingToReviewAndEndTest()
{
    SummaryRig rig;
    auto &ctx = rig.signedIn.ctx();
    const int user = rig.signedIn.userId();
    const auto run = rig.start(TestMode::MODULE_TEST,
                               {StudyBank::question(ctx, 1101, user), StudyBank::question(ctx, 1104, user),
                                StudyBank::question(ctx, 1201, user)});
    StudyBank::answer(ctx, *run->questions[0], Answering::Correctly);
    StudyBank::answer(ctx, *run->questions[1], Answering::Correctly);
    // A wrong answer still completes its question, hence three complete below.
    StudyBank::answer(ctx, *run->questions[2], Answering::Wrongly);

    TestConsoleSummaryView *summary = rig.openSummary();
    QCOMPARE(summary->lblNumberOfCompleteInTest->text(), QString("3"));
    QCOMPARE(summary->lblNumberOfIncompleteInTest->text(), QString("0"));
    QCOMPARE(summary->lblNumberOfFlaggedQuestionsInTest->text(), QString("0"));
    QVERIFY(!summary->btnReviewFlagged->isEnabled());
    QVERIFY(!summary->btnReviewIncomplete->isEnabled());

    // Without asking, in the summary's place.
    QTest::mouseClick(summary->btnEndTest, Qt::LeftButton);
    // The results must be on screen straight after the click. With no alert open and the length
    // still 2, the summary was replaced without a question being asked.
    auto *results = qobject_cast<TestConsoleResultsView *>(rig.nav->activeView());
    QVERIFY(results);
    QVERIFY(!rig.openAlert());
    QCOMPARE(rig.nav->length(), 2);
    QCOMPARE(results->title(), QString("Topic Test Results"));
    QVERIFY(!results->tabBarVisible());
    QCOMPARE(results->lblYourScore->text(), QString("67%"));
    // Number and wording sit in separate labels and are joined here with a space. The wording is
    // singular for 1 and plural for 0 and 2.
    QCOMPARE(results->lblQuestionsCorrect->text() + " " + results->lblQuestionsCorrectText->text(),
             QString("2 correctly answered questions"));
    QCOMPARE(results->lblQuestionsIncorrect->text() + " " + results->lblQuestionsIncorrectText->text(),
             QString("1 incorrectly answered question"));
    QCOMPARE(results->lblQuestionsIncomplete->text() + " " + results->lblQuestionsIncompleteText->text(),
             QString("0 questions not fully answered"));
    QVERIFY(TestSupport::saveScreenshot(rig.signedIn.app(), "results-from-summary.png"));
}

void TestConsoleSummary::helpAndRecountOnReturn()
{
    SummaryRig rig;
    auto &ctx = rig.signedIn.ctx();
    const auto run = rig.start(TestMode::MODULE_TEST, module11(ctx, rig.signedIn.userId()));
    TestConsoleSummaryView *summary = rig.openSummary();
    QCOMPARE(summary->lblNumberOfCompleteInTest->text(), QString("0"));

    QTest::mouseClick(summary->btnHelp, Qt::LeftButton);
    auto *help = qobject_cast<TestConsoleSummaryHelpView *>(rig.nav->activeView());
    QVERIFY(help);
    QCOMPARE(help->title(), QString("Help"));
    QVERIFY(!help->tabBarVisible());
    QVERIFY(TestSupport::saveScreenshot(rig.signedIn.app(), "summary-help.png"));

    // The summary is made again on the way back and counts afresh.
    StudyBank::answer(ctx, *run->questionsFullList[5], Answering::Correctly);
    QTest::mouseClick(help->btnBack, Qt::LeftButton);
    // Fetched anew because the earlier pointer belongs to the summary that was left. Question 1106
    // was answered meanwhile, so the counts move from 0 complete to 1 complete and 6 incomplete.
    summary = rig.summary();
    QVERIFY(summary);
    QCOMPARE(summary->lblNumberOfCompleteInTest->text(), QString("1"));
    QCOMPARE(summary->lblNumberOfIncompleteInTest->text(), QString("6"));
}

void TestConsoleSummary::practiceRunHasNoCountdown()
{
    SummaryRig rig;
    const auto run = rig.start(TestMode::MODULE_TEST, module11(rig.signedIn.ctx(), rig.signedIn.userId()));
    TestConsoleSummaryView *summary = rig.openSummary();
    // Without a mock test no countdown object is made, so the two ways of pausing tried next must
    // cope with a null one.
    QVERIFY(!summary->countdown);
    rig.backgroundTrip();
    summary->pauseMockTest();
    QVERIFY(!rig.openAlert());
    // The very same view is still active: neither the trip nor the direct pause replaced it.
    QCOMPARE(rig.summary(), summary);
}

void TestConsoleSummary::mockTestCountsDownPausesAndResumes()
{
    // Slower than the 50 from init, so the starting time can be read before the first tick changes
    // it.
    MockTestCountdown::setTickInterval(200);
    // Deliberately different from the 3000 put on the run below. The summary showing 00:50:00
    // proves that it takes its time from the run and not from the test type's full duration.
    SummaryRig rig(mockOptions(3420));
    const auto run = rig.start(TestMode::MOCK_TEST,
                               Question::getForMockTestWithTopicWeights(rig.signedIn.ctx(), StudyBank::TEST_TYPE_ID,
                                                                        rig.signedIn.userId()));
    run->timeAllowedInSeconds = 3000; // where the console left it
    TestConsoleSummaryView *summary = rig.openSummary();
    QCOMPARE(summary->rightContent(), QList<QWidget *>{summary->btnTimeRemaining});
    QVERIFY(summary->btnHelp->isHidden());
    QCOMPARE(summary->btnTimeRemaining->text(), QString("00:50:00"));
    QTRY_COMPARE_WITH_TIMEOUT(summary->btnTimeRemaining->text(), QString("00:49:59"), 1000);
    QVERIFY(TestSupport::saveScreenshot(rig.signedIn.app(), "summary-mock-test.png"));

    // A tap on the time pauses it.
    QTest::mouseClick(summary->btnTimeRemaining, Qt::LeftButton);
    AlertPopup *paused = rig.openAlert();
    QVERIFY(paused);
    QCOMPARE(paused->lblMessage->text(),
             QString("Your mock test has been paused.\n\nPress the button below to continue."));
    QCOMPARE(paused->btnOk->text(), QString("Resume the test"));
    QCOMPARE(summary->countdown->state(), MockTestCountdown::State::Paused);
    QVERIFY(TestSupport::saveScreenshot(rig.signedIn.app(), "summary-mock-test-paused.png"));
    // Read after the pause, so it is the value that must not move until the test is resumed.
    const int held = run->timeAllowedInSeconds;
    // Going to the background while paused leaves the message in place.
    rig.backgroundTrip();
    QCOMPARE(rig.openAlert(), paused);
    // Longer than two ticks of 200, so a countdown that went on running would have changed the
    // time.
    QTest::qWait(450);
    QCOMPARE(run->timeAllowedInSeconds, held);

    QTest::mouseClick(paused->btnOk, Qt::LeftButton);
    QTRY_COMPARE(summary->countdown->state(), MockTestCountdown::State::Running);
    // Counting goes on from the held value instead of starting again or catching up for the time
    // spent paused.
    QTRY_COMPARE_WITH_TIMEOUT(run->timeAllowedInSeconds, held - 1, 1000);

    // The background pauses once per trip: inactive, then hidden, then back.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    // The first signal, inactive, is already enough to open the pause message. The hidden and
    // active signals that follow must not add another.
    AlertPopup *backgroundPause = rig.openAlert();
    QVERIFY(backgroundPause);
    QCOMPARE(backgroundPause->btnOk->text(), QString("Resume the test"));
    emit qGuiApp->applicationStateChanged(Qt::ApplicationHidden);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    QCOMPARE(rig.openAlert(), backgroundPause);
    QTest::mouseClick(backgroundPause->btnOk, Qt::LeftButton);
    // One press is enough to resume, which would fail if the trip had stacked several pauses.
    QTRY_COMPARE(summary->countdown->state(), MockTestCountdown::State::Running);
    QVERIFY(summary->countdown->isTickArmed());

    // Leaving the screen stops its countdown; the time stays on the run.
    QCOMPARE(summary->countdown->state(), MockTestCountdown::State::Running);
    // A QPointer turns null when its object is deleted. Both outcomes are accepted below: the
    // countdown gone with its view, or still there but stopped with no tick armed.
    QPointer<MockTestCountdown> countdown = summary->countdown;
    QTest::mouseClick(summary->btnReviewAll, Qt::LeftButton);
    QVERIFY(!countdown || countdown->state() == MockTestCountdown::State::Stopped);
    QVERIFY(!countdown || !countdown->isTickArmed());
}

void TestConsoleSummary::mockTestRunsOutOnTheSummary()
{
    SummaryRig rig(mockOptions(2));
    const auto run = rig.start(TestMode::MOCK_TEST,
                               Question::getForMockTestWithTopicWeights(rig.signedIn.ctx(), StudyBank::TEST_TYPE_ID,
                                                                        rig.signedIn.userId()));
    TestConsoleSummaryView *summary = rig.openSummary();
    // The run's time is not set by hand here, so the two seconds come from the option given to the
    // rig.
    QCOMPARE(summary->btnTimeRemaining->text(), QString("00:00:02"));
    // Waits for the ticks to use up the two seconds; the message opens by itself, without a click.
    QTRY_VERIFY(rig.openAlert());
    AlertPopup *timeUp = rig.openAlert();
    QCOMPARE(summary->btnTimeRemaining->text(), QString("00:00:00"));
    QCOMPARE(timeUp->lblMessage->text(),
             QString("The allowed amount of time for your mock test has now passed.\n\nPress the button below to be "
                     "shown your scores."));
    QCOMPARE(timeUp->btnOk->text(), QString("Show my scores"));
    // Going to the background now changes nothing.
    rig.backgroundTrip();
    // With the time used up there is nothing left to pause, so the time-up message must not give
    // way to the pause message.
    QCOMPARE(rig.openAlert(), timeUp);
    QCOMPARE(rig.summary(), summary);

    QTest::mouseClick(timeUp->btnOk, Qt::LeftButton);
    QTRY_VERIFY(qobject_cast<TestConsoleResultsView *>(rig.nav->activeView()));
    QCOMPARE(rig.nav->activeView()->title(), QString("Mock Test Results"));
    // The count stops at zero and does not go below it while the message waits for an answer.
    QCOMPARE(run->timeAllowedInSeconds, 0);
}

void TestConsoleSummary::mockTestStartingWithoutTime()
{
    SummaryRig rig(mockOptions(0));
    const auto run = rig.start(TestMode::MOCK_TEST,
                               Question::getForMockTestWithTopicWeights(rig.signedIn.ctx(), StudyBank::TEST_TYPE_ID,
                                                                        rig.signedIn.userId()));
    // Below zero on purpose: the label must show 00:00:00 rather than a negative time.
    run->timeAllowedInSeconds = -4;
    TestConsoleSummaryView *summary = rig.openSummary();
    QCOMPARE(summary->btnTimeRemaining->text(), QString("00:00:00"));
    // Checked without waiting, since the message has to be there as soon as the summary opens,
    // with no tick needed.
    AlertPopup *timeUp = rig.openAlert();
    QVERIFY(timeUp);
    QCOMPARE(timeUp->btnOk->text(), QString("Show my scores"));
    QTest::mouseClick(timeUp->btnOk, Qt::LeftButton);
    QTRY_VERIFY(qobject_cast<TestConsoleResultsView *>(rig.nav->activeView()));
    // Only the display is held at zero; the run keeps the value it came with.
    QCOMPARE(run->timeAllowedInSeconds, -4);
}

// Easy to mix up: "Topic Test Results" belongs to MODULE_TEST, while TOPIC_TEST gets the plain
// "Test Results". The struggling, unseen and unselected modes share that plain title.
void TestConsoleSummary::resultsTitleByMode_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("title");
    QTest::newRow("quick") << TestMode::QUICK_TEST << "Quick Test Results";
    QTest::newRow("mock") << TestMode::MOCK_TEST << "Mock Test Results";
    QTest::newRow("module") << TestMode::MODULE_TEST << "Topic Test Results";
    QTest::newRow("topic") << TestMode::TOPIC_TEST << "Test Results";
    QTest::newRow("module my questions") << TestMode::MODULE_MY_QUESTIONS_TEST << "My Questions Test Results";
    QTest::newRow("all my questions") << TestMode::ALL_MY_QUESTIONS_TEST << "My Questions Test Results";
    QTest::newRow("topic top-up") << TestMode::TOPIC_TOP_UP_TEST << "Top-Up Test Results";
    QTest::newRow("lesson video") << TestMode::LESSON_VIDEO << "Lesson Video Test Results";
    QTest::newRow("struggling") << TestMode::ALL_STRUGGLING_TEST << "Test Results";
    QTest::newRow("unseen") << TestMode::MODULE_UNSEEN_TEST << "Test Results";
    QTest::newRow("none") << TestMode::NOT_SELECTED << "Test Results";
}

// titleForMode is static, so no app, run or view is needed.
void TestConsoleSummary::resultsTitleByMode()
{
    QFETCH(QString, mode);
    QFETCH(QString, title);
    QCOMPARE(TestConsoleResultsView::titleForMode(mode), title);
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// below it for the test to link.
QTEST_MAIN(TestConsoleSummary)
#include "tst_testconsolesummary.moc"
