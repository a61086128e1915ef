#include "CaseStudy.h"
#include "DAL.h"
#include "MockTest.h"
#include "ObjectContext.h"
#include "PLVRMultipleChoiceQuestions.h"
#include "Question.h"
#include "Screenshot.h"
#include "SignedInApp.h"
#include "StudyBank.h"
#include "TestParameters.h"
#include "TestRunStore.h"
#include "User.h"
#include "components/HorizontalStackedBarChart.h"
#include "platform/TabbedViewNavigator.h"
#include "popups/Dialogs.h"
#include "views/private_zone/mock_tests/SAMockTestsHomeHelpView.h"
#include "views/private_zone/mock_tests/SAMockTestsHomeRow.h"
#include "views/private_zone/mock_tests/SAMockTestsHomeView.h"
#include "views/private_zone/common/TestConsoleView.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace {
using App = PLVRMultipleChoiceQuestions;
constexpr int MOCK_TESTS_TAB = 2;
constexpr qint64 FIRST_DATE = 1700000000;

SAMockTestsHomeView *showMockTestsTab(App &app)
{
    app.navigator()->setSelectedIndex(MOCK_TESTS_TAB);
    return qobject_cast<SAMockTestsHomeView *>(app.navigator()->navigatorAt(MOCK_TESTS_TAB)->firstView());
}

SAMockTestsHomeRow *rowAt(SAMockTestsHomeView *view, int index)
{
    return qobject_cast<SAMockTestsHomeRow *>(view->lstMockTests->itemWidget(view->lstMockTests->item(index)));
}

// Stored mock tests a day apart, oldest first, as saved runs or a synchronisation leave them.
void storeMockTests(SignedInApp &signedIn, const QList<bool> &passes)
{
    DAL &dal = *signedIn.ctx().dal;
    DALTransaction transaction(dal);
    for (int i = 0; i < passes.size(); ++i)
        dal.addMockTest(signedIn.userId(), FIRST_DATE + i * 86400, 10, passes[i] ? 8 : 4, passes[i] ? 2 : 6, 0, passes[i]);
    dal.refreshUserScoreAggregates(signedIn.userId());
    transaction.commit();
    signedIn.reloadUser();
}

bool alertOpen(App &app)
{
    return app.dialogs().alertPopup() && app.dialogs().alertPopup()->isOpen();
}
} // namespace

// The Mock Tests tab: passed and not passed, the recent tests, and the start of a mock test.
class TestMockTestsTab : public QObject
{
    Q_OBJECT
private slots:
    void noMockTestYet();
    void afterStoredMockTests_data();
    void afterStoredMockTests();
    void mockTestStartsAndShowsOnReturn();
    void mockTestWithoutQuestions();
    void doubleTapStartsOneTest_data();
    void doubleTapStartsOneTest();
    void helpScreen();
};

void TestMockTestsTab::noMockTestYet()
{
    SignedInApp signedIn;
    App &app = signedIn.app();
    SAMockTestsHomeView *view = showMockTestsTab(app);
    QVERIFY(view);
    QCOMPARE(view->title(), QString("Mock Tests"));
    QVERIFY(view->leftContent().isEmpty());
    QCOMPARE(view->bcMockTests->barChartElements(),
             BarChartElementList{BarChartElement(1, "Correct", App::BAR_CHART_COLOR_NEUTRAL)});
    QVERIFY(view->bcMockTests->showBorder());
    QCOMPARE(view->bcMockTestsPassed->barChartElements(),
             BarChartElementList{BarChartElement(1, "Passed", App::BAR_CHART_COLOR_GREEN)});
    QCOMPARE(view->bcMockTestsNotPassed->barChartElements(),
             BarChartElementList{BarChartElement(1, "Not passed", App::BAR_CHART_COLOR_RED)});
    QVERIFY(!view->bcMockTestsPassed->showBorder());
    QVERIFY(!view->bcMockTestsNotPassed->showBorder());
    QCOMPARE(view->lblMockTestsPassed->text(), QString("0"));
    QCOMPARE(view->lblMockTestsPassedText->text(), QString("mock tests passed"));
    QCOMPARE(view->lblMockTestsNotPassed->text(), QString("0"));
    QCOMPARE(view->lblMockTestsNotPassedText->text(), QString("mock tests not passed"));
    QCOMPARE(view->lblRecentMockTests->text(), QString("Your most recent Mock Tests:"));
    QVERIFY(view->lblMockTestsNone->isVisibleTo(view));
    QVERIFY(!view->lstMockTests->isVisibleTo(view));
    QCOMPARE(view->lstMockTests->count(), 0);
    QVERIFY(TestSupport::saveScreenshot(app, "mock-tests-new-learner.png"));
}

void TestMockTestsTab::afterStoredMockTests_data()
{
    QTest::addColumn<QList<bool>>("passes");
    QTest::addColumn<QString>("passedText");
    QTest::addColumn<QString>("notPassedText");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("screenshot");

    const QString recent = "Your most recent Mock Tests:";
    const QString tenRecent = "Your 10 most recent Mock Tests:";
    QTest::newRow("one passed") << QList<bool>{true} << "mock test passed"
                                << "mock tests not passed" << recent << "";
    QTest::newRow("one not passed") << QList<bool>{false} << "mock tests passed"
                                    << "mock test not passed" << recent << "";
    QList<bool> nine, ten, many;
    for (int i = 0; i < 9; ++i)
        nine << (i % 3 != 0);
    ten = nine;
    ten << false;
    for (int i = 0; i < 25; ++i)
        many << (i % 2 == 0);
    QTest::newRow("nine") << nine << "mock tests passed" << "mock tests not passed" << recent
                          << "mock-tests-with-history.png";
    QTest::newRow("ten") << ten << "mock tests passed" << "mock tests not passed" << tenRecent << "";
    QTest::newRow("twenty-five") << many << "mock tests passed" << "mock tests not passed" << tenRecent << "";
}

void TestMockTestsTab::afterStoredMockTests()
{
    QFETCH(QList<bool>, passes);
    QFETCH(QString, passedText);
    QFETCH(QString, notPassedText);
    QFETCH(QString, heading);
    QFETCH(QString, screenshot);
    SignedInApp signedIn;
    App &app = signedIn.app();
    SAMockTestsHomeView *view = showMockTestsTab(app);
    QVERIFY(view->lblMockTestsNone->isVisibleTo(view));

    storeMockTests(signedIn, passes);
    // Shown again: read afresh, no flag needed.
    app.navigator()->setSelectedIndex(0);
    app.navigator()->setSelectedIndex(MOCK_TESTS_TAB);
    const int passed = int(passes.count(true));
    const int notPassed = int(passes.size()) - passed;
    QCOMPARE(view->bcMockTests->barChartElements(),
             (BarChartElementList{BarChartElement(passed, "Correct", App::BAR_CHART_COLOR_GREEN),
                                  BarChartElement(notPassed, "Incorrect", App::BAR_CHART_COLOR_RED)}));
    QCOMPARE(view->lblMockTestsPassed->text(), QString::number(passed));
    QCOMPARE(view->lblMockTestsPassedText->text(), passedText);
    QCOMPARE(view->lblMockTestsNotPassed->text(), QString::number(notPassed));
    QCOMPARE(view->lblMockTestsNotPassedText->text(), notPassedText);
    QCOMPARE(view->lblRecentMockTests->text(), heading);
    QVERIFY(!view->lblMockTestsNone->isVisibleTo(view));
    QVERIFY(view->lstMockTests->isVisibleTo(view));

    // The ten newest, newest first, each with its tick or cross and date.
    QCoreApplication::processEvents(); // the list lays its rows out before the next frame
    const int shown = qMin(int(passes.size()), 10);
    QCOMPARE(view->lstMockTests->count(), shown);
    const auto stored = MockTest::getForUser(signedIn.ctx(), signedIn.userId(), 10);
    for (int i = 0; i < shown; ++i) {
        const int index = int(passes.size()) - 1 - i;
        SAMockTestsHomeRow *row = rowAt(view, i);
        QVERIFY(row);
        QCOMPARE(row->data()->dateTaken(), FIRST_DATE + index * 86400);
        QCOMPARE(row->lblDateTaken->text(), stored.at(i)->dateTakenText());
        QCOMPARE(row->imgIcon->objectName(), passes[index] ? QString("imgTick") : QString("imgCross"));
        QCOMPARE(row->width(), view->lstMockTests->viewport()->width());
    }

    if (!screenshot.isEmpty()) {
        QVERIFY(TestSupport::saveScreenshot(app, screenshot));
    }
}

void TestMockTestsTab::mockTestStartsAndShowsOnReturn()
{
    SignedInApp::Options options;
    options.mockTestDurationSeconds = 600;
    SignedInApp signedIn(options);
    App &app = signedIn.app();
    SAMockTestsHomeView *view = showMockTestsTab(app);

    // A tap on a row changes nothing.
    storeMockTests(signedIn, {false});
    view->loadData();
    const QPoint rowCentre = view->lstMockTests->visualItemRect(view->lstMockTests->item(0)).center();
    QTest::mouseClick(view->lstMockTests->viewport(), Qt::LeftButton, {}, rowCentre);
    QVERIFY(view->lstMockTests->selectedItems().isEmpty());
    QCOMPARE(app.navigator()->activeView(), view);

    QTest::mouseClick(view->btnTest, Qt::LeftButton);
    QVERIFY(qobject_cast<TestConsoleView *>(app.navigator()->activeView()));
    QCOMPARE(app.navigator()->selectedIndex(), MOCK_TESTS_TAB);
    const auto run = app.currentTestParameters();
    QVERIFY(run);
    QCOMPARE(run->mode, TestMode::MOCK_TEST);
    QCOMPARE(run->user, app.currentUser());
    QCOMPARE(run->testType, app.currentTestType());
    QCOMPARE(run->timeAllowedInSeconds, 600);
    QCOMPARE(run->questionIndex, 0);
    QCOMPARE(run->questionsFullList.size(), StudyBank::MOCK_TEST_QUESTION_COUNT);
    QCOMPARE(run->questions, run->questionsFullList);
    QVERIFY(run->questionsFilteredList.isEmpty());
    QVERIFY(run->questionsFullList.last()->caseStudy());
    QCOMPARE(run->questionsFullList.last()->caseStudy()->id(), StudyBank::CASE_STUDY_ID);

    // Saved as the results screen saves it, then back to the tab.
    for (const auto &question : run->questionsFullList)
        StudyBank::answer(signedIn.ctx(), *question, StudyBank::Answering::Correctly);
    run->calculateScores();
    TestRunStore::storeFinishedRun(signedIn.ctx(), *run);
    signedIn.reloadUser();
    app.navigator()->navigatorAt(MOCK_TESTS_TAB)->popToFirstView();
    QCOMPARE(app.navigator()->activeView(), view);
    QCOMPARE(view->lblMockTestsPassed->text(), QString("1"));
    QCOMPARE(view->lblMockTestsNotPassed->text(), QString("1"));
    QCOMPARE(view->lstMockTests->count(), 2);
    QCOMPARE(rowAt(view, 0)->imgIcon->objectName(), QString("imgTick"));
    QCOMPARE(rowAt(view, 1)->imgIcon->objectName(), QString("imgCross"));
}

void TestMockTestsTab::mockTestWithoutQuestions()
{
    SignedInApp signedIn;
    App &app = signedIn.app();
    DAL &dal = *signedIn.ctx().dal;
    dal.executeUnnamed("UPDATE topics SET mockTestQuestionCount = 0");
    dal.executeUnnamed("DELETE FROM caseStudyQuestions");
    SAMockTestsHomeView *view = showMockTestsTab(app);
    QTest::mouseClick(view->btnTest, Qt::LeftButton);
    QVERIFY(alertOpen(app));
    QCOMPARE(app.dialogs().alertPopup()->message(), QString("There are no questions available for a mock test."));
    QCOMPARE(app.dialogs().alertPopup()->buttonText(), QString("OK"));
    QCOMPARE(app.navigator()->activeView(), view);
    const auto run = app.currentTestParameters();
    QVERIFY(run);
    QCOMPARE(run->mode, TestMode::MOCK_TEST);
    QVERIFY(run->questionsFullList.isEmpty());
}

void TestMockTestsTab::doubleTapStartsOneTest_data()
{
    QTest::addColumn<int>("gap");
    QTest::newRow("20 ms") << 20;
    QTest::newRow("60 ms") << 60;
}

void TestMockTestsTab::doubleTapStartsOneTest()
{
    QFETCH(int, gap);
    SignedInApp signedIn;
    App &app = signedIn.app();
    SAMockTestsHomeView *view = showMockTestsTab(app);
    signedIn.doubleTap(view->btnTest, gap);
    QVERIFY(qobject_cast<TestConsoleView *>(app.navigator()->activeView()));
    QCOMPARE(app.navigator()->selectedNavigator()->length(), 2);
}

void TestMockTestsTab::helpScreen()
{
    SignedInApp signedIn;
    App &app = signedIn.app();
    SAMockTestsHomeView *view = showMockTestsTab(app);
    QTest::mouseClick(view->btnHelp, Qt::LeftButton);
    auto *help = qobject_cast<SAMockTestsHomeHelpView *>(app.navigator()->activeView());
    QVERIFY(help);
    QCOMPARE(help->title(), QString("Help"));
    QVERIFY(!app.navigator()->navigatorAt(MOCK_TESTS_TAB)->tabBarVisible());
    QVERIFY(TestSupport::saveScreenshot(app, "mock-tests-help.png"));

    storeMockTests(signedIn, {true});
    QTest::mouseClick(help->btnBack, Qt::LeftButton);
    QCOMPARE(app.navigator()->activeView(), view);
    QCOMPARE(view->lstMockTests->count(), 1); // reloaded on the way back
}

QTEST_MAIN(TestMockTestsTab)
#include "tst_mockteststab.moc"
