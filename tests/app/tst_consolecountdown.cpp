#include "PLVRMultipleChoiceQuestions.h"
#include "Answer.h"
#include "Question.h"
#include "Screenshot.h"
#include "SignedInApp.h"
#include "StudyBank.h"
#include "TestParameters.h"
#include "components/AnswerChoiceRow.h"
#include "components/QuestionDisplay.h"
#include "platform/TabbedViewNavigator.h"
#include "popups/Dialogs.h"
#include "views/private_zone/common/MockTestCountdown.h"
#include "views/private_zone/common/TestConsoleResultsView.h"
#include "views/private_zone/common/TestConsoleSummaryView.h"
#include "views/private_zone/common/TestConsoleView.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QtTest>

namespace {
const QString CONSOLE_TIME_UP =
    QStringLiteral("The allowed amount of time for your mock test has now passed.  You will now be shown your scores.");

// A mock test of the given time on the Practice tab's stack, its console pushed as the Mock
// Tests tab does.
struct ConsoleRig
{
    explicit ConsoleRig(int seconds)
        : signedIn(options(seconds))
    {
        signedIn.app().showTopicTestsTab();
        nav = signedIn.app().navigator()->selectedNavigator();
    }
    static SignedInApp::Options options(int seconds)
    {
        SignedInApp::Options o;
        o.mockTestDurationSeconds = seconds;
        return o;
    }
    TestConsoleView *open(const QString &mode, const QList<int> &ids = {})
    {
        QuestionList questions;
        if (ids.isEmpty())
            questions = Question::getForMockTestWithTopicWeights(signedIn.ctx(), StudyBank::TEST_TYPE_ID,
                                                                 signedIn.userId());
        for (int id : ids)
            questions << StudyBank::question(signedIn.ctx(), id, signedIn.userId());
        run = signedIn.startRun(mode, questions);
        run->hasSeenThePreTestNoticeForAssistanceFeatures = true;
        nav->pushView(ViewNavigator::factory<TestConsoleView>());
        return console();
    }
    TestConsoleView *console() const { return qobject_cast<TestConsoleView *>(nav->activeView()); }
    AlertPopup *openAlert() { return signedIn.openAlert(); }
    static void backgroundTrip() { SignedInApp::backgroundTrip(); }
    // Taps the first `count` correct answers of the question on screen.
    void tapCorrect(TestConsoleView *screen, int count)
    {
        const Question &question = *run->questions.at(run->questionIndex);
        for (int k = 0; k < question.answers().size() && count > 0; ++k) {
            if (!question.answers().at(k)->isCorrect())
                continue;
            AnswerChoiceRow *row = screen->questionDisplay->rowInUse(k);
            QCoreApplication::processEvents();
            screen->vgMain->ensureWidgetVisible(row, 0, 0);
            QTest::mouseClick(row->lbl(), Qt::LeftButton);
            --count;
        }
    }

    SignedInApp signedIn;
    ViewNavigator *nav = nullptr;
    std::shared_ptr<TestParameters> run;
};

using State = MockTestCountdown::State;
} // namespace

class TestConsoleCountdown : public QObject
{
    Q_OBJECT
private slots:
    void init() { MockTestCountdown::setTickInterval(50); }
    void countsDownPausesAndResumes();
    void timeUpKeepsACompleteAnswer_data();
    void timeUpKeepsACompleteAnswer();
    void timeUpClosesTheSkipQuestionAsStay();
    void timeGoesOnAcrossConsoleAndSummary();
    void practiceConsoleHasNoCountdown();
};

void TestConsoleCountdown::countsDownPausesAndResumes()
{
    MockTestCountdown::setTickInterval(200);
    ConsoleRig rig(3420);
    TestConsoleView *console = rig.open(TestMode::MOCK_TEST);
    QVERIFY(console->countdown);
    QCOMPARE(console->rightContent(), QList<QWidget *>{console->btnTimeRemaining});
    QVERIFY(console->btnHelp->isHidden());
    QCOMPARE(console->btnTimeRemaining->text(), QString("00:57:00"));
    QTRY_COMPARE_WITH_TIMEOUT(console->btnTimeRemaining->text(), QString("00:56:59"), 1000);
    QVERIFY(TestSupport::saveScreenshot(rig.signedIn.app(), "console-mock-test.png"));

    QTest::mouseClick(console->btnTimeRemaining, Qt::LeftButton);
    AlertPopup *paused = rig.openAlert();
    QVERIFY(paused);
    QCOMPARE(paused->lblMessage->text(), MockTestCountdown::PAUSED_MESSAGE);
    QCOMPARE(paused->btnOk->text(), QString("Resume the test"));
    QVERIFY(TestSupport::saveScreenshot(rig.signedIn.app(), "console-mock-test-paused.png"));
    const int held = rig.run->timeAllowedInSeconds;
    rig.backgroundTrip();
    QCOMPARE(rig.openAlert(), paused);
    QTest::qWait(450);
    QCOMPARE(rig.run->timeAllowedInSeconds, held);
    QTest::mouseClick(paused->btnOk, Qt::LeftButton);
    QTRY_COMPARE(console->countdown->state(), State::Running);

    // From the background: one pause for the whole trip.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    AlertPopup *backgroundPause = rig.openAlert();
    QVERIFY(backgroundPause);
    QCOMPARE(backgroundPause->lblMessage->text(), MockTestCountdown::PAUSED_MESSAGE);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationHidden);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    QCOMPARE(rig.openAlert(), backgroundPause);
    QCOMPARE(console->countdown->state(), State::Paused);
    QTest::mouseClick(backgroundPause->btnOk, Qt::LeftButton);
    QTRY_COMPARE(console->countdown->state(), State::Running);
    QTRY_COMPARE_WITH_TIMEOUT(rig.run->timeAllowedInSeconds, held - 1, 1000);
}

void TestConsoleCountdown::timeUpKeepsACompleteAnswer_data()
{
    QTest::addColumn<int>("tapped");
    QTest::addColumn<int>("kept");
    QTest::newRow("complete") << 2 << 2;
    QTest::newRow("partial") << 1 << 0;
}

void TestConsoleCountdown::timeUpKeepsACompleteAnswer()
{
    QFETCH(int, tapped);
    QFETCH(int, kept);
    ConsoleRig rig(2);
    TestConsoleView *console = rig.open(TestMode::MOCK_TEST, {1104, 1101}); // two answers required, then one
    rig.tapCorrect(console, tapped);
    QTRY_VERIFY(rig.openAlert());
    AlertPopup *timeUp = rig.openAlert();
    QCOMPARE(timeUp->lblMessage->text(), CONSOLE_TIME_UP);
    QCOMPARE(timeUp->btnOk->text(), QString("Show my scores"));
    QCOMPARE(console->btnTimeRemaining->text(), QString("00:00:00"));
    QCOMPARE(rig.run->timeAllowedInSeconds, 0);
    // Going to the background now changes nothing.
    rig.backgroundTrip();
    QCOMPARE(rig.openAlert(), timeUp);

    QTest::mouseClick(timeUp->btnOk, Qt::LeftButton);
    QTRY_VERIFY(qobject_cast<TestConsoleResultsView *>(rig.nav->activeView()));
    QCOMPARE(rig.nav->length(), 2); // in the console's place
    int selected = 0;
    for (const auto &answer : rig.run->questions.first()->answers())
        selected += answer->isSelected() ? 1 : 0;
    QCOMPARE(selected, kept);
    auto *results = qobject_cast<TestConsoleResultsView *>(rig.nav->activeView());
    QCOMPARE(results->title(), QString("Mock Test Results"));
    QCOMPARE(results->lblQuestionsCorrect->text() + " " + results->lblQuestionsCorrectText->text(),
             kept ? QString("1 correctly answered question") : QString("0 correctly answered questions"));
}

void TestConsoleCountdown::timeUpClosesTheSkipQuestionAsStay()
{
    ConsoleRig rig(2);
    TestConsoleView *console = rig.open(TestMode::MOCK_TEST, {1104, 1101});
    rig.tapCorrect(console, 1);
    QTest::mouseClick(console->btnNext, Qt::LeftButton);
    QueryPopup *skip = rig.signedIn.app().dialogs().queryPopup();
    QVERIFY(skip && skip->isOpen());
    QTRY_VERIFY(rig.openAlert());
    QCOMPARE(rig.openAlert()->lblMessage->text(), CONSOLE_TIME_UP);
    QTRY_VERIFY(!skip || !skip->isOpen());
    QVERIFY(!rig.run->questions.first()->isFlaggedForReview); // Stay, not Skip
    QCOMPARE(rig.run->questionIndex, 0);
}

void TestConsoleCountdown::timeGoesOnAcrossConsoleAndSummary()
{
    MockTestCountdown::setTickInterval(100);
    ConsoleRig rig(3420);
    TestConsoleView *console = rig.open(TestMode::MOCK_TEST);
    QTRY_VERIFY_WITH_TIMEOUT(rig.run->timeAllowedInSeconds <= 3418, 2000);
    QPointer<MockTestCountdown> consoleCountdown = console->countdown;
    QTest::mouseClick(console->btnReview, Qt::LeftButton);
    auto *summary = qobject_cast<TestConsoleSummaryView *>(rig.nav->activeView());
    QVERIFY(summary);
    QVERIFY(!consoleCountdown || consoleCountdown->state() == State::Stopped);
    QCOMPARE(summary->btnTimeRemaining->text(), MockTestCountdown::formatTime(rig.run->timeAllowedInSeconds));
    const int left = rig.run->timeAllowedInSeconds;
    QTRY_COMPARE_WITH_TIMEOUT(rig.run->timeAllowedInSeconds, left - 1, 1000);
    QTest::qWait(50);
    // Only the summary counts: one second per tick, not two.
    QVERIFY(rig.run->timeAllowedInSeconds >= left - 2);

    QTest::mouseClick(summary->btnReviewAll, Qt::LeftButton);
    console = rig.console();
    QVERIFY(console);
    QCOMPARE(console->btnTimeRemaining->text(), MockTestCountdown::formatTime(rig.run->timeAllowedInSeconds));
    QCOMPARE(console->countdown->state(), State::Running);
}

void TestConsoleCountdown::practiceConsoleHasNoCountdown()
{
    ConsoleRig rig(3420);
    TestConsoleView *console = rig.open(TestMode::MODULE_TEST, {1101, 1102});
    QVERIFY(!console->countdown);
    QCOMPARE(console->rightContent(), QList<QWidget *>{console->btnHelp});
    rig.backgroundTrip();
    console->pauseMockTest();
    QVERIFY(!rig.openAlert());
    QCOMPARE(rig.console(), console);
}

QTEST_MAIN(TestConsoleCountdown)
#include "tst_consolecountdown.moc"
