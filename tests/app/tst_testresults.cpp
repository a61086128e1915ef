/*
 * Drives the results screen and the answer review inside a signed-in application and checks four
 * things together: rows in the store, the questions in memory, the refresh flags and the widgets.
 * The usual path is to start a run on a list of questions, answer some of them, then open the
 * results screen, which finalises and stores the run as it opens. The run keeps the same question
 * objects that a test answers, so answers have to be given before that opening. Tests that need
 * the application build their own; what they have in common is the certificate pair, the seed set
 * before each test and the process-wide DPI.
 */
#include "Answer.h"
#include "CaseStudy.h"
#include "DAL.h"
#include "DateUtils.h"
#include "ObjectContext.h"
#include "PLVRMultipleChoiceQuestions.h"
#include "Question.h"
#include "RandomPermutation.h"
#include "Screenshot.h"
#include "SignedInApp.h"
#include "StandInService.h"
#include "StudyBank.h"
#include "TestCertificates.h"
#include "TestParameters.h"
#include "Topic.h"
#include "User.h"
#include "components/HorizontalStackedBarChart.h"
#include "components/ImageCheckBox.h"
#include "components/ImageRadioButton.h"
#include "components/QuestionDisplay.h"
#include "platform/RuntimeDPI.h"
#include "platform/TabbedViewNavigator.h"
#include "platform/WebRequest.h"
#include "popups/Dialogs.h"
#include "skins/AnswerIndicatorSkins.h"
#include "views/private_zone/common/TestConsoleAnswersHelpView.h"
#include "views/private_zone/common/TestConsoleAnswersView.h"
#include "views/private_zone/common/TestConsoleResultsHelpView.h"
#include "views/private_zone/common/TestConsoleResultsView.h"
#include "views/private_zone/common/TestConsoleSummaryView.h"
#include "views/private_zone/common/TestConsoleView.h"
#include "views/private_zone/topic_tests/TopicSelectorView.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSignalSpy>
#include <QtTest>

namespace {
using App = PLVRMultipleChoiceQuestions;
using StudyBank::Answering;
using Results = TestConsoleResultsView;

// Positions in the tabbed navigator, passed to setSelectedIndex(); they have to follow the order
// of the application's tabs.
constexpr int PRACTICE_TAB = 1;
constexpr int MOCK_TESTS_TAB = 2;

// The module's questions with the learner's state, answers not loaded: as a test starts.
QuestionList moduleQuestions(SignedInApp &signedIn, int moduleId)
{
    return Question::getForModule(signedIn.ctx(), moduleId, signedIn.userId());
}

// Returns the list's own shared object, so answering or marking it also changes what the run sees.
// An id that is not in the list gives null, and the callers dereference the result directly: pass
// only ids that the list holds.
std::shared_ptr<Question> byId(const QuestionList &list, int id)
{
    for (const auto &q : list)
        if (q->id() == id)
            return q;
    return nullptr;
}

// Looks up the selected tab on each call, so a call after setSelectedIndex() already works on the
// new tab.
ViewNavigator *tab(SignedInApp &signedIn)
{
    return signedIn.app().navigator()->selectedNavigator();
}

// The run's end as the summary hands over: the results screen on top of the tab's first screen.
Results *openResults(SignedInApp &signedIn, int tabIndex = PRACTICE_TAB)
{
    signedIn.app().navigator()->setSelectedIndex(tabIndex);
    // Opening is enough to finalise the run: the tests read the stored rows straight after this
    // call, without running the event loop first.
    tab(signedIn)->pushView([] { return new TestConsoleResultsView; });
    return qobject_cast<Results *>(tab(signedIn)->activeView());
}

// Gives null when the top screen is of another type, so a QVERIFY on the result also checks that
// navigation led to the right place. Fetch it again after each push or pop, because an earlier
// pointer may belong to a screen that has gone.
template<class V>
V *active(SignedInApp &signedIn)
{
    return qobject_cast<V *>(tab(signedIn)->activeView());
}

// Runs a query for one number with the signed-in user bound to @u. The row is a map with its keys
// in sorted order, so the query should select a single column. When no row comes back, the chain
// of value() defaults ends in 0 instead of failing.
int scalar(SignedInApp &signedIn, const QString &sql)
{
    const auto rows = signedIn.ctx().dal->executeUnnamed(sql, {{QStringLiteral("@u"), SignedInApp::USER_ID}});
    return rows.data.value(0).value(rows.data.value(0).keys().value(0)).toInt();
}

// Each stored question adds a row here, so a run stored twice would show as a doubled count: 5
// rows would become 10.
int historyRows(SignedInApp &signedIn)
{
    return scalar(signedIn, QStringLiteral("SELECT COUNT(*) AS n FROM userQuestionsHistory WHERE userId = @u"));
}

int mockTestRows(SignedInApp &signedIn)
{
    return scalar(signedIn, QStringLiteral("SELECT COUNT(*) AS n FROM userMockTests WHERE userId = @u"));
}

// Counts questions, not answers: storing the same run again would leave this number as it was,
// which is why the tests read it beside the history rows.
int seenQuestions(SignedInApp &signedIn)
{
    return scalar(signedIn,
                  QStringLiteral("SELECT COUNT(*) AS n FROM userQuestions WHERE userId = @u AND hasBeenSeen = 1"));
}

// Gives 0 both when the learner has no row for the case study and when the row holds no date, so 0
// reads as "not seen".
int caseStudyLastSeen(SignedInApp &signedIn)
{
    return scalar(signedIn, QStringLiteral("SELECT dateLastSeen AS d FROM userCaseStudies WHERE userId = @u AND "
                                           "caseStudyId = %1")
                                .arg(StudyBank::CASE_STUDY_ID));
}

// The ids come back in ascending order, so the tests can compare them with plain lists such as
// 1101, 1102, 1103.
QList<int> storedMyQuestions(SignedInApp &signedIn)
{
    const auto rows = signedIn.ctx().dal->executeUnnamed(
        QStringLiteral("SELECT questionId FROM userQuestions WHERE userId = @u AND isInMyQuestionsList = 1 "
                       "ORDER BY questionId"),
        {{QStringLiteral("@u"), SignedInApp::USER_ID}});
    QList<int> ids;
    for (const auto &row : rows.data)
        ids << row.value(QStringLiteral("questionId")).toInt();
    return ids;
}

// Marks questions as in My Questions, stored and in memory, as earlier tests would have left them.
void putInMyQuestions(SignedInApp &signedIn, const QuestionList &questions, const QList<int> &ids)
{
    for (int id : ids) {
        const auto q = byId(questions, id);
        // The update below is given no value and writes what the object holds, so the mark has to
        // be set in memory first.
        q->setIsInMyQuestionsList(true);
        q->updateOnlyIsInMyQuestionsList(signedIn.ctx(), signedIn.userId());
    }
}

// Reduces a chart to its numbers in drawing order, for checks where labels and colours do not
// matter.
QList<int> values(const HorizontalStackedBarChart *chart)
{
    QList<int> list;
    for (const BarChartElement &e : chart->barChartElements())
        list << e.value;
    return list;
}

// A tap as the learner makes it: the screen scrolled so that the button shows.
void tap(QPushButton *button)
{
    // Climbs from the button to the nearest enclosing scroll area and stops there; a button
    // outside any scroll area is simply clicked where it is.
    for (QWidget *w = button->parentWidget(); w; w = w->parentWidget())
        if (auto *scroller = qobject_cast<QScrollArea *>(w)) {
            // Pending layout work is finished first, since scrolling relies on the button's final
            // position.
            QCoreApplication::processEvents();
            scroller->ensureWidgetVisible(button, 0, 0);
            break;
        }
    QTest::mouseClick(button, Qt::LeftButton);
}

// The popup pointer is tested before isOpen() is called on it, so this can be asked before any
// alert has been shown.
bool alertOpen(App &app)
{
    return app.dialogs().alertPopup() && app.dialogs().alertPopup()->isOpen();
}

bool busyOpen(App &app)
{
    return app.dialogs().busyIndicatorPopup() && app.dialogs().busyIndicatorPopup()->isOpen();
}

// Empty when no alert is open, so comparing it with an expected text checks in one step that the
// alert is up and what it says.
QString alertText(App &app)
{
    return alertOpen(app) ? app.dialogs().alertPopup()->message() : QString();
}

// Does nothing to the popups when no alert is open, so it can be called just in case. The event
// pass lets the closing finish before the next click.
void closeAlert(App &app)
{
    if (alertOpen(app))
        app.dialogs().closeAllPopups();
    QCoreApplication::processEvents();
}

// Which offers the screen shows: Add, Remove, Sync My Questions, review, synchronisation.
QString shownOffers(Results *results)
{
    QString shown;
    // The order of this list fixes the order of the letters, and the expected strings are compared
    // whole: "AVW" also says that Remove and Sync My Questions are hidden. isVisibleTo() asks
    // about visibility relative to the screen, so the answer does not depend on the window being
    // shown.
    const QList<std::pair<QWidget *, char>> groups{{results->grpAddToMyQuestions, 'A'},
                                                   {results->grpRemoveFromMyQuestions, 'R'},
                                                   {results->grpSyncMyQuestions, 'S'},
                                                   {results->grpShowIncorrectlyAnsweredQuestions, 'V'},
                                                   {results->grpSyncWithServer, 'W'}};
    for (const auto &[group, letter] : groups)
        if (group->isVisibleTo(results))
            shown += QLatin1Char(letter);
    return shown;
}

// A run of module 11: 1101 and 1102 correct, 1103 and 1104 (two answers) wrong, 1105 one
// answer short of complete, 1106 revealed, 1107 untouched.
std::shared_ptr<TestParameters> practiceRun(SignedInApp &signedIn, const QString &mode = TestMode::MODULE_TEST)
{
    ObjectContext &ctx = signedIn.ctx();
    const QuestionList questions = moduleQuestions(signedIn, 11);
    auto run = signedIn.startRun(mode, questions);
    StudyBank::answer(ctx, *byId(questions, 1101), Answering::Correctly);
    StudyBank::answer(ctx, *byId(questions, 1102), Answering::Correctly);
    StudyBank::answer(ctx, *byId(questions, 1103), Answering::Wrongly);
    StudyBank::answer(ctx, *byId(questions, 1104), Answering::Wrongly);
    StudyBank::answer(ctx, *byId(questions, 1105), Answering::Partly);
    StudyBank::answer(ctx, *byId(questions, 1106), Answering::Partly);
    // Revealing is what separates 1106 from 1105. Both were answered partly and both count among
    // the three not fully answered questions, but only 1106 is stored as seen, with a history row.
    byId(questions, 1106)->disableAllOfTheIncorrectAnswers();
    return run;
}
} // namespace

// The results screen and the answer review: one store per run, the offers, the review and the
// synchronisation from the end of a test.
class TestResults : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once, before the first test.
    void initTestCase();
    // Runs before each test and again before each data row, so a row draws the same permutations
    // whether it runs alone or after others.
    void init() { RandomPermutation::seed(23); }
    void practiceRunIsStoredOnce();
    void mockTest_data();
    void mockTest();
    void percentRoundsHalfUp_data();
    void percentRoundsHalfUp();
    void scoreShownIsTheStoredPercent();
    void offersByTheRun_data();
    void offersByTheRun();
    void offerTextsClearTheirButtons_data();
    void offerTextsClearTheirButtons();
    void takingAnOffer_data();
    void takingAnOffer();
    void failedOfferIsUndone_data();
    void failedOfferIsUndone();
    void failedFinalisationStoresNothing();
    void offerAfterAFailedSaveRefreshesTheLists();
    void answerReview();
    void doubleTapsActOnce_data();
    void doubleTapsActOnce();
    void reviewOfOneQuestion();
    void backAndHelp();
    void syncFromResults_data();
    void syncFromResults();

private:
    std::unique_ptr<TestCertificates> certificates;
};

// The certificate is registered before any test sends a request; without it the TLS connection to
// the local service in syncFromResults() would be refused.
void TestResults::initTestCase()
{
    certificates = std::make_unique<TestCertificates>();
    WebRequest::addTrustedCertificates({QSslCertificate(certificates->certificatePem())});
}

// Follows one practice run through its first opening, then through the answer review and back. The
// first half fixes what is stored and shown, the second that coming back changes neither.
void TestResults::practiceRunIsStoredOnce()
{
    SignedInApp signedIn;
    App &app = signedIn.app();
    auto run = practiceRun(signedIn);
    Results *results = openResults(signedIn);
    QVERIFY(results);
    // Nothing but the opening of the screen has happened since the answers were given, so it is
    // the screen that finalised the run.
    QVERIFY(run->scoresHaveBeenFinalised);
    QVERIFY(!alertOpen(app));

    // 1101-1104 complete and 1106 revealed: state and a history row each; 1105 and 1107 nothing.
    QCOMPARE(historyRows(signedIn), 5);
    QCOMPARE(seenQuestions(signedIn), 5);
    // A topic test leaves the mock test table and the case study's date alone.
    QCOMPARE(mockTestRows(signedIn), 0);
    QCOMPARE(caseStudyLastSeen(signedIn), 0);
    QCOMPARE(app.currentUser()->numberOfQuestionsCorrectlyAnswered(), 2);
    // The user's totals have already been brought up to date: the five stored questions no longer
    // count as never seen, while 1105 and 1107 still do.
    QCOMPARE(app.currentUser()->numberOfQuestionsNeverSeen(), StudyBank::QUESTION_COUNT - 5);
    // The three tabs built from these figures are told to reload when they are next shown.
    QVERIFY(app.refreshProgressTabOnNextView && app.refreshPracticeTabOnNextView && app.refreshLearnTabOnNextView);

    QCOMPARE(results->title(), QString("Topic Test Results"));
    QVERIFY(!results->tabBarVisible());
    // The last band holds 1105, 1106 and 1107, so its "Not seen" also covers questions that were
    // begun or revealed. The bands add up to the seven questions of the run: 2 + 2 + 3.
    QCOMPARE(results->bcResults->barChartElements(),
             (BarChartElementList{BarChartElement(2, "Correct", App::BAR_CHART_COLOR_GREEN),
                                  BarChartElement(2, "Incorrect", App::BAR_CHART_COLOR_RED),
                                  BarChartElement(3, "Not seen", App::BAR_CHART_COLOR_NEUTRAL)}));
    QVERIFY(results->bcResults->showBorder());
    // The legend reuses the chart class as colour patches: a single element of value 1 fills the
    // whole bar, and the border is left off.
    const QList<std::pair<HorizontalStackedBarChart *, BarChartElement>> swatches{
        {results->bcQuestionsCorrect, BarChartElement(1, "Correct", App::BAR_CHART_COLOR_GREEN)},
        {results->bcQuestionsIncorrect, BarChartElement(1, "Incorrect", App::BAR_CHART_COLOR_RED)},
        {results->bcQuestionsIncomplete, BarChartElement(1, "Not fully answered", App::BAR_CHART_COLOR_NEUTRAL)}};
    for (const auto &[swatch, element] : swatches) {
        QCOMPARE(swatch->barChartElements(), BarChartElementList{element});
        QVERIFY(!swatch->showBorder());
    }
    QCOMPARE(results->lblQuestionsCorrect->text(), QString("2"));
    QCOMPARE(results->lblQuestionsCorrectText->text(), QString("correctly answered questions"));
    QCOMPARE(results->lblQuestionsIncorrect->text(), QString("2"));
    QCOMPARE(results->lblQuestionsIncorrectText->text(), QString("incorrectly answered questions"));
    QCOMPARE(results->lblQuestionsIncomplete->text(), QString("3"));
    QCOMPARE(results->lblQuestionsIncompleteText->text(), QString("questions not fully answered"));
    // 2 of 7 is 28.57 percent, shown as 29.
    QCOMPARE(results->lblYourScore->text(), QString("29%"));
    // The pass or fail text belongs to mock tests, so a practice run keeps it hidden.
    QVERIFY(!results->lblScoreFeedback->isVisibleTo(results));
    // No question of this run is in My Questions, so there is nothing to remove, and without a
    // removal the combined Sync offer stays away too.
    QCOMPARE(shownOffers(results), QString("AVW"));
    QCoreApplication::processEvents();
    QVERIFY(TestSupport::saveScreenshot(app, "results-practice.png"));

    // To the review and back: a new screen, nothing stored again, the same figures.
    app.refreshProgressTabOnNextView = false;
    tap(results->btnShowIncorrectlyAnsweredQuestions);
    auto *review = active<TestConsoleAnswersView>(signedIn);
    QVERIFY(review);
    QTest::mouseClick(review->btnQuit, Qt::LeftButton);
    results = active<Results>(signedIn);
    QVERIFY(results);
    QCOMPARE(historyRows(signedIn), 5);
    QCOMPARE(seenQuestions(signedIn), 5);
    // The flag was lowered before the detour, and a second save would have raised it again. Still
    // being down, it shows that the reopened screen skipped the save altogether.
    QVERIFY(!app.refreshProgressTabOnNextView);
    QCOMPARE(values(results->bcResults), (QList<int>{2, 2, 3}));
    QCOMPARE(results->lblYourScore->text(), QString("29%"));
    QCOMPARE(shownOffers(results), QString("AVW"));
    QVERIFY(!alertOpen(app));
}

// The two rows lie on either side of the limit. With the mark at 7 of 10, as the feedback text
// states, 7 correct answers pass and 6 fail.
void TestResults::mockTest_data()
{
    QTest::addColumn<int>("correct");
    QTest::addColumn<bool>("passed");
    QTest::newRow("exactly the pass mark") << StudyBank::MOCK_TEST_PASS_COUNT << true;
    QTest::newRow("one short") << StudyBank::MOCK_TEST_PASS_COUNT - 1 << false;
}

// Takes a weighted mock test from the first question to its stored row and feedback text, then
// changes the run to see which figures the text depends on.
void TestResults::mockTest()
{
    QFETCH(int, correct);
    QFETCH(bool, passed);
    SignedInApp signedIn;
    App &app = signedIn.app();
    ObjectContext &ctx = signedIn.ctx();
    const QuestionList questions =
        Question::getForMockTestWithTopicWeights(ctx, StudyBank::TEST_TYPE_ID, signedIn.userId());
    QCOMPARE(questions.size(), StudyBank::MOCK_TEST_QUESTION_COUNT);
    // A precondition of the check on the case study's date further down: without a case study in
    // the run, no date could be expected.
    QVERIFY(questions.last()->caseStudy());
    auto run = signedIn.startRun(TestMode::MOCK_TEST, questions);
    // The first questions are answered correctly and the rest wrongly. With 7 correct, indexes 0
    // to 6 are right and 7 to 9 wrong, so the last question, the one with the case study, is wrong
    // in both rows and its case study must still be dated as seen.
    for (int k = 0; k < questions.size(); ++k)
        StudyBank::answer(ctx, *questions.at(k), k < correct ? Answering::Correctly : Answering::Wrongly);
    // Taken before the screen opens and compared with >= later, because the save may fall within
    // the same clock reading.
    const qint32 before = DateUtils::nowTime();

    Results *results = openResults(signedIn, MOCK_TESTS_TAB);
    QVERIFY(results);
    const auto rows = ctx.dal->executeUnnamed(
        QStringLiteral("SELECT numberOfQuestionsInMockTest AS n, numberOfQuestionsCorrectlyAnswered AS c, "
                       "numberOfQuestionsIncorrectlyAnswered AS i, numberOfQuestionsNotAnswered AS u, isPassed AS p "
                       "FROM userMockTests WHERE userId = @u"),
        {{QStringLiteral("@u"), SignedInApp::USER_ID}});
    // Exactly one row for the run; the checks below then read that row column by column.
    QCOMPARE(rows.data.size(), 1);
    const QVariantMap row = rows.data.first();
    QCOMPARE(row.value("n").toInt(), 10);
    QCOMPARE(row.value("c").toInt(), correct);
    QCOMPARE(row.value("i").toInt(), 10 - correct);
    QCOMPARE(row.value("u").toInt(), 0);
    QCOMPARE(row.value("p").toBool(), passed);
    QCOMPARE(historyRows(signedIn), 10);
    QVERIFY(caseStudyLastSeen(signedIn) >= before);
    QCOMPARE(app.currentUser()->numberOfMockTestsTaken(), 1);

    QCOMPARE(results->title(), QString("Mock Test Results"));
    // With ten questions each correct answer is worth ten percent: 7 gives "70%" and 6 gives
    // "60%".
    QCOMPARE(results->lblYourScore->text(), QString::number(correct * 10) + "%");
    QVERIFY(results->lblScoreFeedback->isVisibleTo(results));
    QCOMPARE(results->lblScoreFeedback->text(),
             passed ? QString("Congratulations, you have passed this mock test!\n\nYou only needed to correctly "
                              "answer 7 out of the 10 questions in this test to pass it.")
                    : QString("Unfortunately you have not passed this mock test.\n\nYou needed to correctly answer 7 "
                              "out of the 10 questions in this test to pass it."));
    QCOMPARE(shownOffers(results), QString("AVW"));
    QCoreApplication::processEvents();
    QVERIFY(TestSupport::saveScreenshot(app, passed ? "results-mock-passed.png" : "results-mock-failed.png"));

    // The figures are the test type's, not the size of this run.
    run->questionsFullList = run->questionsFullList.mid(0, 8);
    // The old scores are dropped before the new calculation, so the next opening works with a run
    // of eight questions while the expected text still speaks of 10.
    run->scores.reset();
    run->calculateScores();
    // Pushing another screen and popping it makes the results screen open again with the same run.
    // Several tests use this detour to see what a later opening shows.
    tab(signedIn)->pushView([] { return new TestConsoleResultsHelpView; });
    tab(signedIn)->popView();
    results = active<Results>(signedIn);
    QVERIFY(results->lblScoreFeedback->text().contains("7 out of the 10 questions"));
    // The reopening stored no second test, although the scores had been calculated anew: the run
    // is still marked as finalised.
    QCOMPARE(mockTestRows(signedIn), 1);
}

void TestResults::percentRoundsHalfUp_data()
{
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("percent");
    QTest::newRow("43 of 50") << 43 << 50 << 86;
    QTest::newRow("2 of 3") << 2 << 3 << 67;
    QTest::newRow("1 of 3") << 1 << 3 << 33;
    // 12.5 and, in the next row, 17.5 are true halves and go up, to 13 and 18.
    QTest::newRow("1 of 8, a half") << 1 << 8 << 13;
    QTest::newRow("7 of 40, a half") << 7 << 40 << 18;
    QTest::newRow("none") << 0 << 5 << 0;
    QTest::newRow("all") << 5 << 5 << 100;
    // The division first leaves these a hair below the half.
    QTest::newRow("23 of 40") << 23 << 40 << 57;
    // 23 of 40, 46 of 80 and 69 of 120 are all 0.575. The nearest double times 100 comes to
    // 57.49999999999999, which rounds to 57.
    QTest::newRow("46 of 80") << 46 << 80 << 57;
    QTest::newRow("69 of 120") << 69 << 120 << 57;
}

// The order of the arithmetic is part of the check. Dividing first reproduces the stored real; 23
// * 100 / 40 would be exactly 57.5 and round up to 58.
void TestResults::percentRoundsHalfUp()
{
    QFETCH(int, correct);
    QFETCH(int, questions);
    QFETCH(int, percent);
    // percentCorrect as the scoring stores it.
    QCOMPARE(Results::roundedPercent(double(correct) / double(questions) * 100.0), percent);
}

// The screen rounds the scoring's real, not a whole-number sum of its counts (which gives 58).
void TestResults::scoreShownIsTheStoredPercent()
{
    SignedInApp signedIn;
    auto run = practiceRun(signedIn);
    // Made-up scores for 40 questions replace those of the seven-question run, so the percentage
    // on the screen can only come from percentCorrect or these counts.
    auto scores = std::make_shared<TestScores>();
    scores->numberOfQuestions = 40;
    scores->numberOfQuestionsFullyAnswered = 40;
    scores->numberOfQuestionsCorrectlyAnswered = 23;
    scores->numberOfQuestionsIncorrectlyAnswered = 17;
    scores->percentCorrect = 23.0 / 40.0 * 100.0;
    run->scores = scores;
    // Marks the run as already finalised, which keeps the opening from scoring and storing it and
    // so from replacing the scores set above.
    run->scoresHaveBeenFinalised = true;
    Results *results = openResults(signedIn);
    QVERIFY(results);
    QCOMPARE(results->lblYourScore->text(), QString("57%"));
}

// Each row names the questions by how they were answered and which were in My Questions
// beforehand, then gives the letters of shownOffers(). W stands in every row because
// synchronisation is on at the first opening.
void TestResults::offersByTheRun_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QList<int>>("correct");
    QTest::addColumn<QList<int>>("wrong");
    QTest::addColumn<QList<int>>("revealed");
    QTest::addColumn<QList<int>>("inMyQuestions");
    QTest::addColumn<QString>("shown");

    const QString module = TestMode::MODULE_TEST;
    QTest::newRow("all correct, no aid") << module << QList<int>{1101, 1102} << QList<int>{} << QList<int>{}
                                         << QList<int>{} << "W";
    // A revealed question is enough for the Add offer but does not count as wrong, so the answer
    // review is not offered.
    QTest::newRow("aided, nothing wrong") << module << QList<int>{1101} << QList<int>{} << QList<int>{1102}
                                          << QList<int>{} << "AW";
    // Remove needs a question that is both correct and already in My Questions.
    QTest::newRow("correct one in My Questions") << module << QList<int>{1101} << QList<int>{} << QList<int>{}
                                                 << QList<int>{1101} << "RW";
    QTest::newRow("both ways") << module << QList<int>{1101} << QList<int>{1102} << QList<int>{} << QList<int>{1101}
                               << "ARSVW";
    // This row and the next differ only in the mode. The module's own My Questions test shows
    // neither Add nor Sync; the topic one shows both, although the two questions are already in
    // the list.
    QTest::newRow("module My Questions test") << TestMode::MODULE_MY_QUESTIONS_TEST << QList<int>{1101}
                                              << QList<int>{1102} << QList<int>{} << QList<int>{1101, 1102} << "RVW";
    QTest::newRow("topic My Questions test") << TestMode::TOPIC_MY_QUESTIONS_TEST << QList<int>{1101}
                                             << QList<int>{1102} << QList<int>{} << QList<int>{1101, 1102} << "ARSVW";
    // 1102 is in the list but wrong, so there is nothing to remove. Add appears all the same: it
    // goes by the answers, not by what the list already holds.
    QTest::newRow("all My Questions test") << TestMode::ALL_MY_QUESTIONS_TEST << QList<int>{} << QList<int>{1102}
                                           << QList<int>{} << QList<int>{1102} << "AVW";
}

// Opens the screen twice for each row, first with synchronisation on and then with it off, and
// expects the same offers apart from W.
void TestResults::offersByTheRun()
{
    QFETCH(QString, mode);
    QFETCH(QList<int>, correct);
    QFETCH(QList<int>, wrong);
    QFETCH(QList<int>, revealed);
    QFETCH(QList<int>, inMyQuestions);
    QFETCH(QString, shown);
    SignedInApp signedIn;
    ObjectContext &ctx = signedIn.ctx();
    QuestionList questions;
    // The run contains only the questions that the row names, in the module's order; an id left
    // out of all three columns is not in the run at all.
    for (const auto &q : moduleQuestions(signedIn, 11))
        if (correct.contains(q->id()) || wrong.contains(q->id()) || revealed.contains(q->id()))
            questions << q;
    // The marks are set before the run starts, so they count as the list the learner came with.
    // Each marked id has to be among the questions picked above.
    putInMyQuestions(signedIn, questions, inMyQuestions);
    signedIn.startRun(mode, questions);
    for (int id : correct)
        StudyBank::answer(ctx, *byId(questions, id), Answering::Correctly);
    for (int id : wrong)
        StudyBank::answer(ctx, *byId(questions, id), Answering::Wrongly);
    for (int id : revealed) {
        StudyBank::answer(ctx, *byId(questions, id), Answering::Partly);
        byId(questions, id)->disableAllOfTheIncorrectAnswers();
    }
    Results *results = openResults(signedIn);
    QCOMPARE(shownOffers(results), shown);
    if (mode == TestMode::TOPIC_MY_QUESTIONS_TEST) {
        // The longest title, and every offer.
        QCoreApplication::processEvents();
        QVERIFY(TestSupport::saveScreenshot(signedIn.app(), "results-all-offers.png"));
    }

    // Without synchronisation its offer takes no room.
    signedIn.app().syncEnabled = false;
    tab(signedIn)->pushView([] { return new TestConsoleResultsHelpView; });
    tab(signedIn)->popView();
    // The letter is taken out of a copy, since remove() changes the string it is called on:
    // "ARSVW" becomes "ARSV". The screen is fetched again because it was reopened.
    QCOMPARE(shownOffers(active<Results>(signedIn)), QString(shown).remove('W'));
}

void TestResults::offerTextsClearTheirButtons_data()
{
    QTest::addColumn<int>("dpi");
    QTest::newRow("160") << 160;
    QTest::newRow("240") << 240;
}

// Each offer's wrapped paragraph gets the height its width needs, above its button.
void TestResults::offerTextsClearTheirButtons()
{
    QFETCH(int, dpi);
    SignedInApp signedIn;
    RuntimeDPI::setRuntimeDPI(dpi);
    // The DPI is process-wide, and a failing QVERIFY or QCOMPARE returns from the function at
    // once. The guard puts 160 back on that path too, so later tests are not laid out at 240.
    auto restore = qScopeGuard([] { RuntimeDPI::setRuntimeDPI(160); });
    QuestionList questions;
    for (const auto &q : moduleQuestions(signedIn, 11))
        if (q->id() == 1101 || q->id() == 1102)
            questions << q;
    putInMyQuestions(signedIn, questions, {1101});
    signedIn.startRun(TestMode::TOPIC_MY_QUESTIONS_TEST, questions);
    StudyBank::answer(signedIn.ctx(), *byId(questions, 1101), Answering::Correctly);
    StudyBank::answer(signedIn.ctx(), *byId(questions, 1102), Answering::Wrongly);
    // In the summary's place, as at the end of a test, measured before the next pass of events.
    signedIn.app().navigator()->setSelectedIndex(PRACTICE_TAB);
    tab(signedIn)->pushView(ViewNavigator::factory<TestConsoleView>());
    // An alert left open by the console would stand in the way of the click on the summary's
    // button.
    closeAlert(signedIn.app());
    tab(signedIn)->replaceView(ViewNavigator::factory<TestConsoleSummaryView>());
    // Ends the test through the summary's own button and not through openResults(), so the results
    // screen is measured in the state in which this path leaves it.
    QTest::mouseClick(active<TestConsoleSummaryView>(signedIn)->btnEndTest, Qt::LeftButton);
    auto *results = active<Results>(signedIn);
    QVERIFY(results);
    QCOMPARE(shownOffers(results), QString("ARSVW"));
    QVERIFY(TestSupport::saveScreenshot(signedIn.app(), QString("results-offers-%1dpi.png").arg(dpi)));

    const QList<std::pair<QWidget *, QPushButton *>> offers{
        {results->grpAddToMyQuestions, results->btnAddToMyQuestions},
        {results->grpRemoveFromMyQuestions, results->btnRemoveFromMyQuestions},
        {results->grpSyncMyQuestions, results->btnSyncMyQuestions},
        {results->grpShowIncorrectlyAnsweredQuestions, results->btnShowIncorrectlyAnsweredQuestions},
        {results->grpSyncWithServer, results->btnSyncWithServer}};
    for (const auto &[group, button] : offers) {
        // The paragraph is found by a naming convention: the group's object name followed by
        // "Text". Renaming either one in the view makes this lookup return null.
        auto *text = group->findChild<QLabel *>(group->objectName() + "Text");
        QVERIFY(text);
        // Both rectangles are mapped into the results screen's coordinates; positions relative to
        // different parents could not be compared.
        const QRect textRect(text->mapTo(results, QPoint()), text->size());
        const QRect buttonRect(button->mapTo(results, QPoint()), button->size());
        // A wrapped label needs more height the narrower it is. Less than heightForWidth() at its
        // actual width would cut off its last lines.
        QVERIFY2(text->height() >= text->heightForWidth(text->width()), qPrintable(group->objectName()));
        // QRect::bottom() is the last row inside the rectangle, so a button that starts directly
        // below passes: a text from 10 with height 20 ends at 29, and a button at 30 is clear of
        // it.
        QVERIFY2(textRect.bottom() < buttonRect.top(), qPrintable(group->objectName()));
    }
}

// The stored column is the complete list after the tap, not the difference. Taking Add or Remove
// also hides Sync, since half of its work is done.
void TestResults::takingAnOffer_data()
{
    QTest::addColumn<QString>("offer");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QList<int>>("stored");
    QTest::addColumn<QString>("shownAfter");
    // The run: 1101 correct and in My Questions, 1102 wrong, 1103 revealed, 1105 correct.
    QTest::newRow("add") << "add" << "The incorrect and tough questions have been added to your 'My Questions' list."
                         << QList<int>{1101, 1102, 1103} << "RVW";
    QTest::newRow("remove") << "remove"
                            << "The correctly answered questions have been removed from your 'My Questions' list."
                            << QList<int>{} << "AVW";
    // Sync does both halves at once: 1101 leaves as correct, 1102 and 1103 come in, and all three
    // list offers disappear.
    QTest::newRow("sync") << "sync" << "Your 'My Questions' list has been fully synchronised." << QList<int>{1102, 1103}
                          << "VW";
}

// Takes one offer by its button and checks that the message, the store, the questions in memory,
// the user's total and the run's flags all agree afterwards.
void TestResults::takingAnOffer()
{
    QFETCH(QString, offer);
    QFETCH(QString, message);
    QFETCH(QList<int>, stored);
    QFETCH(QString, shownAfter);
    SignedInApp signedIn;
    App &app = signedIn.app();
    ObjectContext &ctx = signedIn.ctx();
    QuestionList questions;
    for (const auto &q : moduleQuestions(signedIn, 11))
        if (QList<int>{1101, 1102, 1103, 1105}.contains(q->id()))
            questions << q;
    putInMyQuestions(signedIn, questions, {1101});
    auto run = signedIn.startRun(TestMode::MODULE_TEST, questions);
    StudyBank::answer(ctx, *byId(questions, 1101), Answering::Correctly);
    StudyBank::answer(ctx, *byId(questions, 1102), Answering::Wrongly);
    StudyBank::answer(ctx, *byId(questions, 1103), Answering::Partly);
    byId(questions, 1103)->disableAllOfTheIncorrectAnswers();
    StudyBank::answer(ctx, *byId(questions, 1105), Answering::Correctly);
    Results *results = openResults(signedIn);
    QCOMPARE(shownOffers(results), QString("ARSVW"));
    // Kept to compare identity and not values: a different object afterwards shows that the user
    // was loaded again after the offer.
    const auto userBefore = app.currentUser();

    // Any offer name other than "add" and "remove" selects Sync.
    QPushButton *button = offer == "add"      ? results->btnAddToMyQuestions
                          : offer == "remove" ? results->btnRemoveFromMyQuestions
                                              : results->btnSyncMyQuestions;
    tap(button);
    QCOMPARE(alertText(app), message);
    QCOMPARE(app.dialogs().alertPopup()->buttonText(), QString("OK"));
    QCOMPARE(storedMyQuestions(signedIn), stored);
    // The same screen hides the offers at once, without being opened again.
    QCOMPARE(shownOffers(results), shownAfter);
    // Exactly one flag is raised. Sync sets its own and leaves those of Add and Remove down,
    // although it does the work of both.
    QCOMPARE(run->hasAddedMyQuestions, offer == "add");
    QCOMPARE(run->hasRemovedMyQuestions, offer == "remove");
    QCOMPARE(run->hasSyncedMyQuestions, offer == "sync");
    // The totals are stored and read back.
    QVERIFY(app.currentUser() != userBefore);
    QCOMPARE(app.currentUser()->numberOfQuestionsInMyQuestionsList(), stored.size());
    for (const auto &q : questions)
        QCOMPARE(q->isInMyQuestionsList(), stored.contains(q->id()));
    closeAlert(app);

    // A taken offer stays hidden on the next opening.
    tab(signedIn)->pushView([] { return new TestConsoleResultsHelpView; });
    tab(signedIn)->popView();
    QCOMPARE(shownOffers(active<Results>(signedIn)), shownAfter);
    QVERIFY(!alertOpen(app));
}

void TestResults::failedOfferIsUndone_data()
{
    // The refused mark is the value of isInMyQuestionsList that the store will not accept: 1 stops
    // additions, 0 stops removals.
    QTest::addColumn<QString>("offer");
    QTest::addColumn<int>("refusedMark");
    QTest::newRow("add") << "add" << 1;
    QTest::newRow("remove") << "remove" << 0;
    // The removal is written before the addition fails: both are undone.
    QTest::newRow("sync, failing half way") << "sync" << 1;
}

// Makes the store refuse a write in the middle of an offer and checks that the store, the
// questions, the totals and the offers are all as before the tap.
void TestResults::failedOfferIsUndone()
{
    QFETCH(QString, offer);
    QFETCH(int, refusedMark);
    SignedInApp signedIn;
    App &app = signedIn.app();
    ObjectContext &ctx = signedIn.ctx();
    QuestionList questions;
    for (const auto &q : moduleQuestions(signedIn, 11))
        if (QList<int>{1101, 1102}.contains(q->id()))
            questions << q;
    putInMyQuestions(signedIn, questions, {1101});
    auto run = signedIn.startRun(TestMode::MODULE_TEST, questions);
    StudyBank::answer(ctx, *byId(questions, 1101), Answering::Correctly);
    StudyBank::answer(ctx, *byId(questions, 1102), Answering::Wrongly);
    Results *results = openResults(signedIn);
    QCOMPARE(shownOffers(results), QString("ARSVW"));
    const int totalsBefore = app.currentUser()->numberOfQuestionsInMyQuestionsList();
    // Created only now because the set-up writes the same column: with a refused mark of 1,
    // putInMyQuestions() could not have marked 1101.
    ctx.dal->executeUnnamed(QStringLiteral("CREATE TRIGGER refuseMark BEFORE UPDATE OF isInMyQuestionsList ON "
                                           "userQuestions WHEN NEW.isInMyQuestionsList = %1 BEGIN "
                                           "SELECT RAISE(ABORT, 'disk I/O error'); END")
                                .arg(refusedMark));

    QPushButton *button = offer == "add"      ? results->btnAddToMyQuestions
                          : offer == "remove" ? results->btnRemoveFromMyQuestions
                                              : results->btnSyncMyQuestions;
    // Has to come before the tap that causes the warning. Qt Test also fails the test if the
    // announced warning never appears, so this line checks the logging as well.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("TestConsoleResultsView::"));
    tap(button);
    QCOMPARE(alertText(app), QString("Sorry - could not update your 'My Questions' list."));
    // RAISE(ABORT) cancels only the failing statement and leaves a surrounding transaction open,
    // so the screen has to roll back itself. An open transaction here would also swallow later
    // writes.
    QVERIFY(!ctx.dal->inTransaction());
    QCOMPARE(storedMyQuestions(signedIn), QList<int>{1101});
    // Memory has to match the store again: 1101 keeps its mark and 1102 never gains one, even when
    // the removal had gone through first.
    QVERIFY(byId(questions, 1101)->isInMyQuestionsList());
    QVERIFY(!byId(questions, 1102)->isInMyQuestionsList());
    QCOMPARE(app.currentUser()->numberOfQuestionsInMyQuestionsList(), totalsBefore);
    QCOMPARE(shownOffers(results), QString("ARSVW"));
    QVERIFY(!run->hasAddedMyQuestions && !run->hasRemovedMyQuestions && !run->hasSyncedMyQuestions);
    closeAlert(app);

    // Once the store accepts it again, the same offer takes the same questions.
    ctx.dal->executeUnnamed(QStringLiteral("DROP TRIGGER refuseMark"));
    // The same button on the same screen: the failure must not have used up the offer or changed
    // which questions it covers.
    tap(button);
    QVERIFY(!alertText(app).startsWith("Sorry"));
    // The list started with 1101. Add brings in 1102, Remove empties the list, and Sync exchanges
    // one for the other.
    const QList<int> expected = offer == "add" ? QList<int>{1101, 1102}
                                : offer == "remove" ? QList<int>{}
                                                    : QList<int>{1102};
    QCOMPARE(storedMyQuestions(signedIn), expected);
}

// Lets the save fail at its last history row, then checks that no part of it remains while the
// learner still sees the score. It ends by confirming that the save is attempted once per run, not
// once per opening.
void TestResults::failedFinalisationStoresNothing()
{
    SignedInApp::Options options;
    // The last complete question's history row is refused: everything before it is undone too.
    options.extraSql = QStringLiteral("CREATE TRIGGER refuseHistory BEFORE INSERT ON userQuestionsHistory "
                                      "WHEN NEW.questionId = 2207 BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
    // The trigger travels in with the options, so it is in place before the run is started and
    // well before the results screen writes anything.
    SignedInApp signedIn(options);
    App &app = signedIn.app();
    ObjectContext &ctx = signedIn.ctx();
    const QuestionList questions =
        Question::getForMockTestWithTopicWeights(ctx, StudyBank::TEST_TYPE_ID, signedIn.userId());
    auto run = signedIn.startRun(TestMode::MOCK_TEST, questions);
    for (const auto &q : questions)
        StudyBank::answer(ctx, *q, Answering::Correctly);
    // Answers the first question a second time, now wrongly, which replaces its correct answer: 9
    // of 10 remain, the 90% expected below.
    StudyBank::answer(ctx, *questions.first(), Answering::Wrongly);
    const auto userBefore = app.currentUser();

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("TestConsoleResultsView::saveScores"));
    Results *results = openResults(signedIn, MOCK_TESTS_TAB);
    QVERIFY(results);
    QCOMPARE(alertText(app), QString("Sorry - your test results could not be saved."));
    QVERIFY(!ctx.dal->inTransaction());
    QCOMPARE(historyRows(signedIn), 0);
    QCOMPARE(seenQuestions(signedIn), 0);
    QCOMPARE(mockTestRows(signedIn), 0);
    QCOMPARE(caseStudyLastSeen(signedIn), 0);
    // Still the same user object: with nothing stored, the totals are not read again.
    QCOMPARE(app.currentUser(), userBefore);
    QVERIFY(!app.refreshProgressTabOnNextView && !app.refreshPracticeTabOnNextView);
    // The scores of the run stay on screen.
    QCOMPARE(results->lblYourScore->text(), QString("90%"));
    QCOMPARE(values(results->bcResults), (QList<int>{9, 1, 0}));
    // The run counts as finalised although the save failed. This flag is what keeps the reopening
    // further down from storing it.
    QVERIFY(run->scoresHaveBeenFinalised);
    closeAlert(app);

    // Not tried again, even once the store would take it.
    ctx.dal->executeUnnamed(QStringLiteral("DROP TRIGGER refuseHistory"));
    tab(signedIn)->pushView([] { return new TestConsoleResultsHelpView; });
    tab(signedIn)->popView();
    QVERIFY(active<Results>(signedIn));
    // With the trigger gone, a second attempt would leave rows; with it the alert would return.
    // Neither happens.
    QVERIFY(!alertOpen(app));
    QCOMPARE(historyRows(signedIn), 0);
    QCOMPARE(mockTestRows(signedIn), 0);
    QCOMPARE(active<Results>(signedIn)->lblYourScore->text(), QString("90%"));
}

// The offers still store after a failed save; the lists are told to read again all the same.
void TestResults::offerAfterAFailedSaveRefreshesTheLists()
{
    SignedInApp::Options options;
    options.extraSql = QStringLiteral("CREATE TRIGGER refuseHistory BEFORE INSERT ON userQuestionsHistory "
                                      "WHEN NEW.questionId = 1104 BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
    SignedInApp signedIn(options);
    App &app = signedIn.app();
    practiceRun(signedIn);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("TestConsoleResultsView::saveScores"));
    Results *results = openResults(signedIn);
    QVERIFY(results);
    QCOMPARE(alertText(app), QString("Sorry - your test results could not be saved."));
    closeAlert(app);
    // The failed save leaves all three flags down, so the check after the offer can tell that the
    // offer raised them.
    QVERIFY(!app.refreshProgressTabOnNextView && !app.refreshPracticeTabOnNextView && !app.refreshLearnTabOnNextView);

    tap(results->btnAddToMyQuestions);
    // Read from the store and not written as a fixed number, so that the row on the Practice tab
    // can be compared with it at the end.
    const int stored = int(storedMyQuestions(signedIn).size());
    QVERIFY(stored > 0);
    closeAlert(app);
    // Add changed the stored list, so the tabs have to reload even though the run itself was never
    // stored.
    QVERIFY(app.refreshProgressTabOnNextView && app.refreshPracticeTabOnNextView && app.refreshLearnTabOnNextView);

    // Back on the Practice tab its My Questions row counts what is stored.
    tap(results->btnBackToModules);
    auto *topics = active<TopicSelectorView>(signedIn);
    QVERIFY(topics);
    // My Questions is listed among the topics under a reserved id. The iterator is checked against
    // end() before it is dereferenced.
    const auto mine = std::find_if(topics->topics.begin(), topics->topics.end(),
                                   [](const auto &t) { return t->id() == Topic::TOPIC_ID_MY_QUESTIONS; });
    QVERIFY(mine != topics->topics.end());
    QCOMPARE((*mine)->questionCount(), stored);
}

// A second tap during the slide reaches neither the screen going nor the one coming.
void TestResults::doubleTapsActOnce_data()
{
    // Time between the two taps in milliseconds; both values are meant to fall within the slide
    // from one screen to the next.
    QTest::addColumn<int>("gap");
    QTest::newRow("20 ms") << 20;
    QTest::newRow("60 ms") << 60;
}

// Uses the length of the tab's stack to count what the two taps did, going down to the review and
// back up again.
void TestResults::doubleTapsActOnce()
{
    QFETCH(int, gap);
    SignedInApp signedIn;
    practiceRun(signedIn);
    Results *results = openResults(signedIn);
    QVERIFY(results);
    // The screen has to be laid out before it is tapped, since the second tap goes to whatever is
    // in place by then.
    QCoreApplication::processEvents();
    signedIn.doubleTap(results->btnShowIncorrectlyAnsweredQuestions, gap);
    auto *review = active<TestConsoleAnswersView>(signedIn);
    QVERIFY(review);
    // Tab's first screen, results and answer review make three. A second tap that got through
    // would have opened or closed one more.
    QCOMPARE(tab(signedIn)->length(), 3);

    // Back from the review, its Back tapped twice: on the results again.
    signedIn.doubleTap(review->btnQuit, gap);
    results = active<Results>(signedIn);
    QVERIFY(results);
    QCOMPARE(tab(signedIn)->length(), 2);

    // Done tapped twice: the tab's first screen, nothing opened from it.
    signedIn.doubleTap(results->btnBackToModules, gap);
    // A tap reaching the first screen would have opened something from it, giving 2.
    QCOMPARE(tab(signedIn)->length(), 1);
    QCOMPARE(tab(signedIn)->activeView(), tab(signedIn)->firstView());
}

// Goes through the answer review question by question, then tries its edges: the last question,
// the narrative, the help screen and a second visit.
void TestResults::answerReview()
{
    SignedInApp signedIn;
    App &app = signedIn.app();
    ObjectContext &ctx = signedIn.ctx();
    QuestionList questions;
    for (int module : {11, 22})
        questions << moduleQuestions(signedIn, module);
    auto run = signedIn.startRun(TestMode::QUICK_TEST, questions);
    // Wrong: 1101 (picture), 1104 (two answers), 2207 (case study); 1103 revealed with its
    // answers selected counts as complete and not correct; the rest correct or untouched.
    for (int id : {1101, 1104, 2207})
        StudyBank::answer(ctx, *byId(questions, id), Answering::Wrongly);
    for (int id : {1102, 1105, 2201})
        StudyBank::answer(ctx, *byId(questions, id), Answering::Correctly);
    StudyBank::answer(ctx, *byId(questions, 1103), Answering::Partly);
    byId(questions, 1103)->disableAllOfTheIncorrectAnswers();
    // The case study is attached by hand, so that the review has a title to show for 2207 and for
    // no other question.
    byId(questions, 2207)->setCaseStudy(CaseStudy::getOldestUnseenByUserID(ctx, signedIn.userId()));

    Results *results = openResults(signedIn);
    QCOMPARE(results->title(), QString("Quick Test Results"));
    // Remembered as the baseline: the visits to the review must add nothing to it.
    const int stored = historyRows(signedIn);
    tap(results->btnShowIncorrectlyAnsweredQuestions);
    auto *review = active<TestConsoleAnswersView>(signedIn);
    QVERIFY(review);
    QVERIFY(!review->tabBarVisible());
    // While the review is open, run->questions holds only the questions under review. The ids are
    // sorted in a copy, since the check is about which questions are listed and the run's own
    // order must stay as it is for the loop below.
    QList<int> listed;
    for (const auto &q : run->questions)
        listed << q->id();
    std::sort(listed.begin(), listed.end());
    QCOMPARE(listed, (QList<int>{1101, 1103, 1104, 2207}));
    const int n = int(listed.size());

    // Steps through all four questions with Next and stops on the last one, where the checks after
    // the loop begin.
    for (int k = 0; k < n; ++k) {
        const Question &q = *run->questions.at(k);
        QuestionDisplay *display = review->questionDisplay;
        QCOMPARE(review->title(), QString("Question %1 of %2").arg(k + 1).arg(n));
        QCOMPARE(review->btnPrev->isEnabled(), k > 0);
        QCOMPARE(review->btnNext->isEnabled(), k < n - 1);
        QCOMPARE(display->lblQuestionText->text(), q.text());
        QCOMPARE(display->imgQuestion->isVisibleTo(display), q.id() == 1101);
        QCOMPARE(display->lblCaseStudyTitle->isVisibleTo(display), q.id() == 2207);
        if (q.id() == 2207)
            QCOMPARE(display->lblCaseStudyTitle->text(), QString("Case Study 1"));
        // 1104 is the one with two answers, so it uses check boxes where the others use radio
        // buttons.
        const bool two = q.id() == 1104;
        QCOMPARE(display->lblAnswerSelectCount->text(), two ? QString("Select two answers") : QString("Select one answer"));
        QCOMPARE(display->usesRadioRows(), !two);
        for (int r = 0; r < QuestionDisplay::MAX_ANSWERS; ++r) {
            // Looks at the rows of the kind not in use: radio rows for the two-answer question,
            // check boxes otherwise. The cast to the common base gives both branches of the
            // conditional one type.
            QVERIFY(!(two ? static_cast<AnswerChoiceRow *>(display->radioRows()[r]) : display->checkBoxRows()[r])
                         ->isVisibleTo(display));
        }
        for (int a = 0; a < q.answers().size(); ++a) {
            const bool isCorrect = q.answers().at(a)->isCorrect();
            AnswerChoiceRow *row = display->rowInUse(a);
            QVERIFY(row->isVisibleTo(display));
            // The review shows the solution, not the learner's choice: a row is ticked and enabled
            // exactly when its answer is correct, even though these questions were answered
            // wrongly or revealed.
            QCOMPARE(row->selected(), isCorrect);
            QCOMPARE(row->isEnabled(), isCorrect);
            // A row has either a radio button or a check box, so the ticked skin of either kind
            // will do.
            QCOMPARE(dynamic_cast<ImageRadioButtonSkinTicked *>(Skin::skinOf(row->indicator())) != nullptr
                         || dynamic_cast<ImageCheckBoxSkinTicked *>(Skin::skinOf(row->indicator())) != nullptr,
                     isCorrect);
            QCOMPARE(row->label(), q.answers().at(a)->text());
            // Taps pass through.
            QVERIFY(row->testAttribute(Qt::WA_TransparentForMouseEvents));
        }
        if (two || q.id() == 2207) {
            QCoreApplication::processEvents();
            QVERIFY(TestSupport::saveScreenshot(app, two ? "answer-review.png" : "answer-review-case-study.png"));
        }
        if (k < n - 1)
            QTest::mouseClick(review->btnNext, Qt::LeftButton);
    }
    // At the end Next does nothing; Prev goes back one.
    QTest::mouseClick(review->btnNext, Qt::LeftButton);
    // The index is zero-based: with four questions it stays at 3 here, and after Prev it is 2.
    QCOMPARE(run->questionIndex, n - 1);
    QTest::mouseClick(review->btnPrev, Qt::LeftButton);
    QCOMPARE(run->questionIndex, n - 2);

    // The narrative, and nothing else.
    QTest::mouseClick(review->btnNarrative, Qt::LeftButton);
    // The alert shows the narrative of the question now on screen, index n - 2.
    QCOMPARE(alertText(app), run->questions.at(n - 2)->narrative());
    QCOMPARE(app.dialogs().alertPopup()->buttonText(), QString("OK"));
    closeAlert(app);

    // The help screen, and back to the same question.
    QTest::mouseClick(review->btnHelp, Qt::LeftButton);
    auto *help = active<TestConsoleAnswersHelpView>(signedIn);
    QVERIFY(help);
    QCOMPARE(help->title(), QString("Help"));
    QVERIFY(!tab(signedIn)->tabBarVisible());
    QCoreApplication::processEvents();
    QVERIFY(TestSupport::saveScreenshot(app, "answer-review-help.png"));
    QTest::mouseClick(help->btnBack, Qt::LeftButton);
    review = active<TestConsoleAnswersView>(signedIn);
    QVERIFY(review);
    // Index n - 2 is shown one-based as n - 1, so with four questions this reads "Question 3 of
    // 4". The position survived the visit to the help screen.
    QCOMPARE(review->title(), QString("Question %1 of %2").arg(n - 1).arg(n));

    // Back to the results: nothing stored again; the review opens again at its start.
    QTest::mouseClick(review->btnQuit, Qt::LeftButton);
    results = active<Results>(signedIn);
    QVERIFY(results);
    QCOMPARE(historyRows(signedIn), stored);
    tap(results->btnShowIncorrectlyAnsweredQuestions);
    QCOMPARE(active<TestConsoleAnswersView>(signedIn)->title(), QString("Question 1 of %1").arg(n));
}

// Only the first question of the module is answered, and wrongly; the untouched ones are not
// listed. With a single entry the first is also the last, so both direction buttons are disabled.
void TestResults::reviewOfOneQuestion()
{
    SignedInApp signedIn;
    auto run = signedIn.startRun(TestMode::MODULE_TEST, moduleQuestions(signedIn, 12));
    StudyBank::answer(signedIn.ctx(), *run->questions.first(), Answering::Wrongly);
    tap(openResults(signedIn)->btnShowIncorrectlyAnsweredQuestions);
    auto *review = active<TestConsoleAnswersView>(signedIn);
    QVERIFY(review);
    QCOMPARE(review->title(), QString("Question 1 of 1"));
    QVERIFY(!review->btnPrev->isEnabled() && !review->btnNext->isEnabled());
}

// Runs the whole path twice, with synchronisation on and off, each time in a new application.
void TestResults::backAndHelp()
{
    for (bool syncEnabled : {true, false}) {
        SignedInApp signedIn;
        App &app = signedIn.app();
        // Set before the screens are created, so that they are built with this setting.
        app.syncEnabled = syncEnabled;
        practiceRun(signedIn);
        Results *results = openResults(signedIn);
        const int stored = historyRows(signedIn);
        QCOMPARE(results->btnHelp->accessibleName(), QString("Help"));
        tap(results->btnHelp);
        auto *help = active<TestConsoleResultsHelpView>(signedIn);
        QVERIFY(help);
        QCOMPARE(help->title(), QString("Help"));
        QVERIFY(!tab(signedIn)->tabBarVisible());
        // The help explains synchronisation only where it is available.
        QCOMPARE(help->lblSyncHelp->isVisibleTo(help), syncEnabled);
        if (syncEnabled) {
            QCoreApplication::processEvents();
            QVERIFY(TestSupport::saveScreenshot(app, "results-help.png"));
        }
        QTest::mouseClick(help->btnBack, Qt::LeftButton);
        results = active<Results>(signedIn);
        QVERIFY(results);
        QCOMPARE(historyRows(signedIn), stored);

        // Back to the tab's first screen, which reloads on the raised flag.
        tap(results->btnBackToModules);
        QCOMPARE(tab(signedIn)->length(), 1);
        QCOMPARE(tab(signedIn)->activeView(), tab(signedIn)->firstView());
        // Showing the Practice tab's first screen used up its flag. The Progress tab has not been
        // visited, so its flag stays up.
        QVERIFY(!app.refreshPracticeTabOnNextView);
        QVERIFY(app.refreshProgressTabOnNextView);
        QVERIFY(tab(signedIn)->tabBarVisible());
    }
}

// The value is the HTTP status with which the service answers the push: 200 lets it through, 500
// refuses it.
void TestResults::syncFromResults_data()
{
    QTest::addColumn<int>("pushStatus");
    QTest::newRow("success") << 200;
    QTest::newRow("push refused") << 500;
}

// Synchronises over a real TLS connection with a service in the same process. The learner's
// account and a device number have to exist on both sides before the button is pressed.
void TestResults::syncFromResults()
{
    QFETCH(int, pushStatus);
    SignedInApp signedIn;
    App &app = signedIn.app();
    StandInService service;
    service.addAccount({SignedInApp::USERNAME, SignedInApp::PASSWORD, SignedInApp::USER_ID, "Sam", "Learner", 22});
    // Uses the certificate registered in initTestCase() with its matching key; a result of 0 means
    // that the service could not start.
    QVERIFY(service.listen(QSslCertificate(certificates->certificatePem()), QSslKey(certificates->keyPem(), QSsl::Rsa))
            != 0);
    app.WEB_SERVICE_BASE_URL = service.baseUrl();
    {
        // The device the service knows the learner by.
        WebRequest request;
        request.setUrl(QUrl(service.baseUrl() + "CreateUserDevice.ashx"));
        // The spy is connected before the request is sent, so the reply cannot slip past it.
        QSignalSpy replies(&request, &WebRequest::resultReceived);
        WebParameters parameters = app.getParameters();
        parameters.append({"userId", QString::number(SignedInApp::USER_ID)});
        request.send(parameters);
        QVERIFY(QTest::qWaitFor([&] { return !replies.isEmpty(); }, 20000));
        const auto user = signedIn.user();
        // The signal's second argument carries the reply text with the device number. toInt()
        // gives 0 for anything that is not a number, and the check below then stops the test.
        user->setDeviceId(replies.first().at(1).toString().trimmed().toInt());
        QVERIFY(user->deviceId() > 0);
        // The number is stored before the reload; in the other order the application would go on
        // with a user that lacks it.
        user->updateDeviceID(signedIn.ctx());
        signedIn.reloadUser();
    }
    // Prepares the refusal for the push address alone, so other requests of the synchronisation
    // are answered normally.
    if (pushStatus != 200)
        service.setNextReply("PushMcqData.ashx", pushStatus, "Server error");

    practiceRun(signedIn);
    Results *results = openResults(signedIn);
    tap(results->btnSyncWithServer);
    QVERIFY(busyOpen(app));
    QCOMPARE(app.dialogs().busyIndicatorPopup()->message(), QString("Synchronising..."));
    // Waiting keeps the event loop running, which both the request and the service in this process
    // need. The condition also ends early when the indicator closes.
    QVERIFY(QTest::qWaitFor([&] { return !busyOpen(app); }, 20000));

    if (pushStatus == 200) {
        QVERIFY(!alertOpen(app));
        // The service received as many history rows as the finalised run left in the local store.
        QCOMPARE(service.storedHistoryCount(), historyRows(signedIn));
        // The sixty allowed here cover the time between the synchronisation and this check.
        QVERIFY(app.currentUser()->dateLastSynced() >= DateUtils::nowTime() - 60);
        QCOMPARE(shownOffers(results), QString("AV"));
        // No flag: the next opening offers it again.
        tab(signedIn)->pushView([] { return new TestConsoleResultsHelpView; });
        tab(signedIn)->popView();
        QCOMPARE(shownOffers(active<Results>(signedIn)), QString("AVW"));
    } else {
        // Waited for separately, since the alert may open only after the busy indicator has
        // closed.
        QVERIFY(QTest::qWaitFor([&] { return alertOpen(app); }, 5000));
        const QString message = alertText(app);
        QVERIFY2(message.startsWith("Could not synchronise your data with the server:\n\n"), qPrintable(message));
        QVERIFY(message.contains("500"));
        QVERIFY(message.endsWith("\n\nPlease check your network connection and try again."));
        // After a failure the offer stays on the screen, so the learner can try again at once.
        QCOMPARE(shownOffers(results), QString("AVW"));
        QCOMPARE(service.storedHistoryCount(), 0);
        // A failure without a message of its own.
        results->syncError();
        // Called without a message, the text closes its first sentence with a full stop in place
        // of the colon and detail, and keeps the same advice at the end.
        QCOMPARE(alertText(app), QString("Could not synchronise your data with the server.\n\nPlease check your "
                                         "network connection and try again."));
    }
}

// Supplies main() with a QApplication, which the widgets need. The class is declared in a source
// file, so its generated meta-object code has to be included below.
QTEST_MAIN(TestResults)
#include "tst_testresults.moc"
