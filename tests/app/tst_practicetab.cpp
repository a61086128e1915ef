/*
 * Walks the Practice tab from the topic list through the module list and the test types to the
 * console, and checks the counts, wording and questions at each step. Most tests give the learner
 * a known history by answering chosen questions and saving a run, then open the tab and tap rows
 * by position or topic name. Each tap may put a new view on top, so the active view is fetched
 * again after it. History is saved before the tab is first opened, because the topic list keeps
 * its counts until refreshPracticeTabOnNextView is set and the tab is shown again.
 */
#include "Module.h"
#include "ModuleTestType.h"
#include "ObjectContext.h"
#include "DAL.h"
#include "PLVRMultipleChoiceQuestions.h"
#include "Question.h"
#include "Screenshot.h"
#include "SignedInApp.h"
#include "StudyBank.h"
#include "TestParameters.h"
#include "TestRunStore.h"
#include "Topic.h"
#include "User.h"
#include "components/HorizontalStackedBarChart.h"
#include "components/VerticalStackedBarChart.h"
#include "platform/TabbedViewNavigator.h"
#include "popups/Dialogs.h"
#include "views/private_zone/common/TestConsoleView.h"
#include "views/private_zone/topic_tests/ModuleSelectorRow.h"
#include "views/private_zone/topic_tests/ModuleSelectorView.h"
#include "views/private_zone/topic_tests/ModuleTestTypeSelectorHelpView.h"
#include "views/private_zone/topic_tests/ModuleTestTypeSelectorRow.h"
#include "views/private_zone/topic_tests/ModuleTestTypeSelectorView.h"
#include "views/shared/RowList.h"
#include "views/private_zone/topic_tests/TopicSelectorHelpView.h"
#include "views/private_zone/topic_tests/TopicSelectorRow.h"
#include "views/private_zone/topic_tests/TopicSelectorView.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <algorithm>

using IdList = QList<int>;

namespace {

// Both ends are included, so range(1101, 1107) gives seven ids. A last value below the first gives
// an empty list.
IdList range(int first, int last)
{
    IdList ids;
    for (int id = first; id <= last; ++id)
        ids << id;
    return ids;
}

// Saves a run as the results screen does: scores, one transaction, the user read afresh.
void save(SignedInApp &signedIn, const QuestionList &questions)
{
    // The run is always a MODULE_TEST, even when its questions come from several modules, as they
    // do in giveHistory and passLoads. What the later counts depend on is the state of the
    // questions.
    auto run = signedIn.startRun(TestMode::MODULE_TEST, questions);
    run->calculateScores();
    TestRunStore::storeFinishedRun(signedIn.ctx(), *run);
    signedIn.reloadUser();
}

// Loads each question for the signed-in user and answers it in memory, in the order of the ids.
// Nothing is counted as history until the caller passes the list to save.
QuestionList answered(SignedInApp &signedIn, const IdList &ids, StudyBank::Answering how)
{
    QuestionList questions;
    for (int id : ids) {
        auto q = StudyBank::question(signedIn.ctx(), id, signedIn.userId());
        StudyBank::answer(signedIn.ctx(), *q, how);
        questions << q;
    }
    return questions;
}

// Air brakes: 1101-1103 right, 1104-1105 wrong, 1106-1107 unseen. My Questions: 1103 and the
// unseen 1201. Nothing in Loads.
void giveHistory(SignedInApp &signedIn)
{
    QuestionList questions = answered(signedIn, {1101, 1102, 1103}, StudyBank::Answering::Correctly)
        + answered(signedIn, {1104, 1105}, StudyBank::Answering::Wrongly);
    // Added without an answer, so it goes into the run and into My Questions but still counts as
    // never seen.
    questions << StudyBank::question(signedIn.ctx(), 1201, signedIn.userId());
    for (const auto &q : questions) {
        if (q->id() == 1103 || q->id() == 1201) {
            // The membership and its toggled mark are set together and before save, which is how
            // the two questions come to be in My Questions afterwards.
            q->setIsInMyQuestionsList(true);
            q->hasInMyQuestionsListBeenToggled = true;
        }
    }
    save(signedIn, questions);
}

// Every question of Loads answered correctly.
void passLoads(SignedInApp &signedIn)
{
    // Two modules of seven questions, 14 in all. That leaves Loads with nothing unseen, nothing to
    // top up and nothing struggling, which the empty-test cases rely on.
    save(signedIn, answered(signedIn, range(2101, 2107) + range(2201, 2207), StudyBank::Answering::Correctly));
}

// Gives the top view of the selected tab, whatever its class, so callers cast it to the screen
// they expect and check for null. The answer changes with each screen opened or closed.
View *activeView(SignedInApp &signedIn)
{
    return signedIn.app().navigator()->selectedNavigator()->activeView();
}

// Gives null when something other than the topic list is on top of the tab, so the tests check it
// before use.
TopicSelectorView *practiceTab(SignedInApp &signedIn)
{
    signedIn.app().showTopicTestsTab();
    return qobject_cast<TopicSelectorView *>(activeView(signedIn));
}

// Clicks the middle of a row as a finger would. Scrolling comes first, since the rectangle of a
// row outside the visible part would put the click outside the viewport. A missing row records a
// failure and leaves this helper, not the test that called it.
void tap(QListWidget *list, int row)
{
    QListWidgetItem *item = list->item(row);
    QVERIFY(item);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// Searches a list of pointers to records by the name that nameOf returns, and gives the position
// of the first match or -1. The callable lets one search serve any record type.
template<typename Records, typename Name>
int rowNamed(const Records &records, const QString &name, Name nameOf)
{
    const auto found = std::find_if(records.begin(), records.end(), [&](const auto &r) { return nameOf(*r) == name; });
    return found == records.end() ? -1 : int(found - records.begin());
}

// The position in view->topics is used as the row in lstTopics, which holds because the two are
// kept in the same order. The result is -1 for an unknown name.
int topicRow(TopicSelectorView *view, const QString &name)
{
    return rowNamed(view->topics, name, [](const Topic &t) { return t.name(); });
}

// Sorted so that a comparison does not depend on the order in which a test presents its questions.
// The expected lists therefore have to be written in ascending order.
IdList idsOf(const QuestionList &questions)
{
    IdList ids;
    for (const auto &q : questions)
        ids << q->id();
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The caller names the row class, and the cast gives null if the item's widget is of another one.
template<typename Row>
Row *rowAt(QListWidget *list, int row)
{
    return qobject_cast<Row *>(list->itemWidget(list->item(row)));
}

// An empty topic of no modules and one of a module without questions.
const QString EMPTY_TOPICS_SQL = QStringLiteral(
    "INSERT INTO topics (id, testTypeId, name, covers) VALUES (3, 22, 'Coupling', 'Coupling a trailer'),"
    " (4, 22, 'Tachographs', 'Drivers'' hours');"
    "INSERT INTO modules (id, topicId, name, sequenceNumber) VALUES (31, 3, 'Fifth wheel', 1);");

} // namespace

// Each slot builds its own SignedInApp and gives it the history it needs, so its expected counts
// can be worked out from the slot itself and the helpers it calls.
class TestPracticeTab : public QObject
{
    Q_OBJECT
private slots:
    void topicListOfALearnerWithHistory();
    void fromThePracticeTabToTheConsole_data();
    void fromThePracticeTabToTheConsole();
    void emptyTestShowsItsMessage_data();
    void emptyTestShowsItsMessage();
    void onlyATapOpensAScreen();
    void noRowIsChosenBeforeATap();
    void countsFollowASavedTest();
    void withoutTheModuleSelector();
    void withoutALearner();
    void helpScreens();
    void screenshots_data();
    void screenshots();
};

void TestPracticeTab::topicListOfALearnerWithHistory()
{
    SignedInApp signedIn;
    giveHistory(signedIn);
    TopicSelectorView *view = practiceTab(signedIn);
    QVERIFY(view);
    QCOMPARE(view->title(), QString("Practice"));

    // Only the two real topics are counted here, not the two collections listed below them.
    // Braking has 3 of 14 correct, about 21%, and Loads has 0 of 14, so both are under 90%.
    QCOMPARE(view->lblTopicsPassed->text(), QString("0"));
    QCOMPARE(view->lblTopicsPassedText->text(), QString("topics with a score of 90% or higher"));
    QCOMPARE(view->lblTopicsNotPassed->text(), QString("2"));
    QCOMPARE(view->lblTopicsNotPassedText->text(), QString("topics with a score of less than 90%"));
    using App = PLVRMultipleChoiceQuestions;
    // Both segments are present even when one of them is 0. The list is in parentheses because its
    // commas would otherwise split the macro's arguments.
    QCOMPARE(view->bcTopicTests->barChartElements(),
             (BarChartElementList{BarChartElement(0, "Passed", App::BAR_CHART_COLOR_GREEN),
                                  BarChartElement(2, "Not passed", App::BAR_CHART_COLOR_NEUTRAL)}));
    QVERIFY(!view->bcTopicTestsPassed->showBorder());
    QCOMPARE(view->bcTopicTestsNotPassed->barChartElements(),
             (BarChartElementList{BarChartElement(1, "Not passed", App::BAR_CHART_COLOR_NEUTRAL)}));

    struct Expected
    {
        QString name;
        QString count;
        QString covers; // empty: hidden
        BarChartElementList bar;
    };
    // Braking's 14 questions split into 3 right, 2 wrong and 9 never seen: 1106, 1107 and the
    // seven from 1201. The two collections have no "Never seen" segment and put their whole count
    // under "Incorrect"; for My Questions that includes 1103, which was answered correctly.
    const QList<Expected> expected{
        {"Braking", "3 correct out of 14 questions", "",
         {BarChartElement(3, "Correct", App::BAR_CHART_COLOR_GREEN), BarChartElement(2, "Incorrect", App::BAR_CHART_COLOR_RED),
          BarChartElement(9, "Never seen", App::BAR_CHART_COLOR_NEUTRAL)}},
        {"Loads", "0 correct out of 14 questions", "",
         {BarChartElement(0, "Correct", App::BAR_CHART_COLOR_GREEN), BarChartElement(0, "Incorrect", App::BAR_CHART_COLOR_RED),
          BarChartElement(14, "Never seen", App::BAR_CHART_COLOR_NEUTRAL)}},
        {"Struggling Questions", "2 questions",
         "All questions which you answered incorrectly or which you had help on when you last attempted them.",
         {BarChartElement(0, "Correct", App::BAR_CHART_COLOR_GREEN), BarChartElement(2, "Incorrect", App::BAR_CHART_COLOR_RED)}},
        {"My Questions", "2 questions", "All questions which you have added to your 'My Questions' list.",
         {BarChartElement(0, "Correct", App::BAR_CHART_COLOR_GREEN), BarChartElement(2, "Incorrect", App::BAR_CHART_COLOR_RED)}},
    };
    QCOMPARE(view->lstTopics->count(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        auto *row = rowAt<TopicSelectorRow>(view->lstTopics, i);
        QVERIFY(row);
        // Each row carries its own position, and the first one alone draws a line above itself.
        QCOMPARE(row->data()->itemIndex(), i);
        QCOMPARE(row->lnTop->isVisibleTo(row), i == 0);
        QCOMPARE(row->lblName->text(), expected[i].name);
        QCOMPARE(row->lblQuestionCount->text(), expected[i].count);
        QCOMPARE(row->lblCovers->isVisibleTo(row), !expected[i].covers.isEmpty());
        QCOMPARE(row->lblCovers->text(), expected[i].covers);
        QCOMPARE(row->bcTopicScore->barChartElements(), expected[i].bar);
        QVERIFY(!row->imgItemRight->pixmap().isNull());
    }
    // The two collections come after the real topics and are known by fixed ids, not by their
    // place in the database.
    QCOMPARE(view->topics.at(2)->id(), Topic::TOPIC_ID_STRUGGLING_QUESTIONS);
    QCOMPARE(view->topics.at(3)->id(), Topic::TOPIC_ID_MY_QUESTIONS);

    // The module list of Braking: the summary first, its counts the sums of the modules'.
    tap(view->lstTopics, 0);
    auto *modules = qobject_cast<ModuleSelectorView *>(activeView(signedIn));
    QVERIFY(modules);
    QCOMPARE(modules->title(), QString("Select a module"));
    QCOMPARE(signedIn.app().currentTopic()->id(), StudyBank::TOPIC_BRAKING);
    // "All modules" is a summary row put in front of the real ones: 3 + 0 correct out of 7 + 7. It
    // alone shows the statement about what it includes.
    const QList<QPair<QString, QString>> moduleRows{{"All modules", "3 correct out of 14 questions"},
                                                    {"Air brakes", "3 correct out of 7 questions"},
                                                    {"Stopping distances", "0 correct out of 7 questions"}};
    QCOMPARE(modules->lstModules->count(), moduleRows.size());
    for (int i = 0; i < moduleRows.size(); ++i) {
        auto *row = rowAt<ModuleSelectorRow>(modules->lstModules, i);
        QCOMPARE(row->lblName->text(), moduleRows[i].first);
        QCOMPARE(row->lblQuestionCount->text(), moduleRows[i].second);
        QCOMPARE(row->lblAllModulesIncludesStatement->isVisibleTo(row), i == 0);
    }
    QCOMPARE(modules->modules.first()->id(), Module::MODULE_ID_ALL_MODULES);
    // The sum over both modules: 1103 belongs to Air brakes and 1201 to Stopping distances.
    QCOMPARE(modules->modules.first()->numberOfQuestionsInMyQuestionsList(), 2);

    // The test types of Air brakes, with their flags.
    tap(modules->lstModules, 1);
    auto *types = qobject_cast<ModuleTestTypeSelectorView *>(activeView(signedIn));
    QVERIFY(types);
    QCOMPARE(types->title(), QString("Select a test type"));
    struct Type
    {
        QString text;
        QString mode;
        int count;
        QList<bool> flags;
    };
    // The counts follow from the history of Air brakes: 2 unseen, 2 wrong, and 2 + 2 = 4 for the
    // top-up, which takes both kinds. My Questions has just 1103 here, since 1201 is in the other
    // module. The flags stand in the order unseen, help used, incorrect, correct, in My Questions.
    const QList<Type> typeRows{
        {"Full Test", TestMode::MODULE_TEST, 7, {true, true, true, true, false}},
        {"Unseen Test", TestMode::MODULE_UNSEEN_TEST, 2, {true, false, false, false, false}},
        {"Top-Up Test", TestMode::MODULE_TOP_UP_TEST, 4, {true, true, true, false, false}},
        {"Struggling Test", TestMode::MODULE_STRUGGLING_TEST, 2, {false, true, true, false, false}},
        {"My Questions Test", TestMode::MODULE_MY_QUESTIONS_TEST, 1, {false, true, true, true, false}},
    };
    // The last entry covers the singular, "1 question".
    const QStringList countTexts{"7 questions", "2 questions", "4 questions", "2 questions", "1 question"};
    QCOMPARE(types->items.size(), typeRows.size());
    for (int i = 0; i < typeRows.size(); ++i) {
        const ModuleTestType &t = *types->items.at(i);
        QCOMPARE(t.text(), typeRows[i].text);
        QCOMPARE(t.testMode(), typeRows[i].mode);
        QCOMPARE(t.numberOfQuestions(), typeRows[i].count);
        QCOMPARE((QList<bool>{t.includesQuestionsUnseen(), t.includesQuestionsNotScoredAsUsedHelpFeature(),
                              t.includesQuestionsIncorrectlyAnswered(), t.includesQuestionsCorrectlyAnswered(),
                              t.includesQuestionsInMyQuestionsList()}),
                 typeRows[i].flags);
        auto *row = rowAt<ModuleTestTypeSelectorRow>(types->lstTestTypes, i);
        QCOMPARE(row->lblText->text(), typeRows[i].text);
        QCOMPARE(row->lblNumberOfQuestions->text(), countTexts.at(i));
        // Flag 3 is the one for correctly answered questions. The first segment of the small bar
        // has value 1 when the test type includes them and 0 when it does not.
        QCOMPARE(row->bcIncludesCorrect->barChartElements().first().value, typeRows[i].flags[3] ? 1 : 0);
    }
    // The current module is the module read again.
    QCOMPARE(signedIn.app().currentModule()->id(), 11);
    // Questions 1106 and 1107, so the current module carries this learner's history and not just
    // its own description.
    QCOMPARE(signedIn.app().currentModule()->numberOfQuestionsNeverSeen(), 2);
}

// Each row is a path of taps and the ids it must lead to, all worked out from giveHistory. Module
// row 0 is "All modules" and leads to the TOPIC_ modes; rows 1 and 2 are single modules and lead
// to the MODULE_ modes. The type rows run full, unseen, top-up, struggling, my questions.
void TestPracticeTab::fromThePracticeTabToTheConsole_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<int>("moduleRow"); // -1: a pseudo-topic starts at once
    QTest::addColumn<int>("typeRow");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<IdList>("ids");

    const IdList braking = range(1101, 1107) + range(1201, 1207);
    QTest::newRow("struggling questions") << "Struggling Questions" << -1 << -1 << TestMode::ALL_STRUGGLING_TEST
                                          << IdList{1104, 1105};
    QTest::newRow("my questions") << "My Questions" << -1 << -1 << TestMode::ALL_MY_QUESTIONS_TEST
                                  << IdList{1103, 1201};
    QTest::newRow("topic full") << "Braking" << 0 << 0 << TestMode::TOPIC_TEST << braking;
    // Nine ids, the two unseen in Air brakes and the whole second module. The top-up below adds
    // the wrong 1104 and 1105 and so has eleven.
    QTest::newRow("topic unseen") << "Braking" << 0 << 1 << TestMode::TOPIC_UNSEEN_TEST
                                  << IdList{1106, 1107} + range(1201, 1207);
    QTest::newRow("topic top-up") << "Braking" << 0 << 2 << TestMode::TOPIC_TOP_UP_TEST
                                  << range(1104, 1107) + range(1201, 1207);
    QTest::newRow("topic struggling") << "Braking" << 0 << 3 << TestMode::TOPIC_STRUGGLING_TEST << IdList{1104, 1105};
    QTest::newRow("topic my questions") << "Braking" << 0 << 4 << TestMode::TOPIC_MY_QUESTIONS_TEST
                                        << IdList{1103, 1201};
    QTest::newRow("module full") << "Braking" << 1 << 0 << TestMode::MODULE_TEST << range(1101, 1107);
    QTest::newRow("module unseen") << "Braking" << 1 << 1 << TestMode::MODULE_UNSEEN_TEST << IdList{1106, 1107};
    QTest::newRow("module top-up") << "Braking" << 1 << 2 << TestMode::MODULE_TOP_UP_TEST << range(1104, 1107);
    QTest::newRow("module struggling") << "Braking" << 1 << 3 << TestMode::MODULE_STRUGGLING_TEST << IdList{1104, 1105};
    // The same test type gives 1103 in the first module, 1201 in the second and both for the whole
    // topic, which shows that the scope narrows the list.
    QTest::newRow("module my questions") << "Braking" << 1 << 4 << TestMode::MODULE_MY_QUESTIONS_TEST << IdList{1103};
    QTest::newRow("second module") << "Braking" << 2 << 4 << TestMode::MODULE_MY_QUESTIONS_TEST << IdList{1201};
}

void TestPracticeTab::fromThePracticeTabToTheConsole()
{
    QFETCH(QString, topic);
    QFETCH(int, moduleRow);
    QFETCH(int, typeRow);
    QFETCH(QString, mode);
    QFETCH(IdList, ids);

    SignedInApp signedIn;
    giveHistory(signedIn);
    PLVRMultipleChoiceQuestions &app = signedIn.app();
    TopicSelectorView *view = practiceTab(signedIn);
    QVERIFY(view);
    const int row = topicRow(view, topic);
    QVERIFY(row >= 0);
    // A collection has no modules or test types to choose from, so one tap leads straight to the
    // console. The row's count is read before the tap, while the topic list is still on top; both
    // collections hold two questions, so the plural is right.
    if (moduleRow < 0) {
        QCOMPARE(rowAt<TopicSelectorRow>(view->lstTopics, row)->lblQuestionCount->text(),
                 QString::number(ids.size()) + " questions");
        tap(view->lstTopics, row);
    } else {
        tap(view->lstTopics, row);
        auto *modules = qobject_cast<ModuleSelectorView *>(activeView(signedIn));
        QVERIFY(modules);
        tap(modules->lstModules, moduleRow);
        auto *types = qobject_cast<ModuleTestTypeSelectorView *>(activeView(signedIn));
        QVERIFY(types);
        QCOMPARE(types->items.at(typeRow)->numberOfQuestions(), ids.size()); // the row's count and its fetch agree
        tap(types->lstTestTypes, typeRow);
    }

    QVERIFY(qobject_cast<TestConsoleView *>(activeView(signedIn)));
    // The only alert may be the console's own notice about the aids, never an empty-list message.
    if (app.dialogs().alertPopup())
        QCOMPARE(app.dialogs().alertPopup()->message(), TestConsoleView::NOTICE_ASSISTANCE_FEATURES);
    const auto run = app.currentTestParameters();
    QVERIFY(run);
    QCOMPARE(run->mode, mode);
    QCOMPARE(idsOf(run->questions), ids);
    // The run starts on its first question with no filter on, so the working list is the full list
    // and the filtered one is empty.
    QCOMPARE(run->questions, run->questionsFullList);
    QVERIFY(run->questionsFilteredList.isEmpty());
    QCOMPARE(run->questionIndex, 0);
    QCOMPARE(run->user, app.currentUser());
    QCOMPARE(run->testType, app.currentTestType());
    // Holds for the collections too: they become the current topic in the same way as a real one.
    QCOMPARE(app.currentTopic()->name(), topic);
    // The topic list stays below, with nothing selected.
    QCOMPARE(app.navigator()->selectedNavigator()->firstView(), view);
    QVERIFY(view->lstTopics->selectedItems().isEmpty());
}

// The message depends on the kind of test and on its scope, so the kinds are tried for a whole
// topic and for a single module as well as for the two collections. The learner has passed all of
// Loads and touched nothing else.
void TestPracticeTab::emptyTestShowsItsMessage_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<int>("moduleRow");
    QTest::addColumn<int>("typeRow");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("message");

    // With only correct answers saved there is nothing wrong to list, and passLoads marks nothing
    // for My Questions, so both collections are empty.
    QTest::newRow("struggling questions")
        << "Struggling Questions" << -1 << -1 << TestMode::ALL_STRUGGLING_TEST
        << "You have correctly answered all of the questions you have attempted so far, so there are no more "
           "questions you appear to be struggling with.";
    QTest::newRow("my questions") << "My Questions" << -1 << -1 << TestMode::ALL_MY_QUESTIONS_TEST
                                  << "You have not marked any questions as being 'My Questions'.\n\nPlease take a "
                                     "practice test and add the difficult questions to your 'My Questions' list.";
    // A full test is empty only where there are no questions at all, hence the two added topics.
    // Tachographs has no modules but still gets its "All modules" row, so row 0 can be tapped; in
    // Coupling row 1 is its one module.
    QTest::newRow("topic full, no modules") << "Tachographs" << 0 << 0 << TestMode::TOPIC_TEST
                                            << "There are no questions in this topic!";
    QTest::newRow("module full") << "Coupling" << 1 << 0 << TestMode::MODULE_TEST
                                 << "There are no questions in this module!";
    QTest::newRow("topic unseen") << "Loads" << 0 << 1 << TestMode::TOPIC_UNSEEN_TEST
                                  << "You have seen all of the questions in this topic, so there are no more new "
                                     "questions to show you.";
    QTest::newRow("topic top-up") << "Loads" << 0 << 2 << TestMode::TOPIC_TOP_UP_TEST
                                  << "You have correctly answered all of the questions in this topic, so there are no "
                                     "more questions to top-up.";
    QTest::newRow("topic struggling")
        << "Loads" << 0 << 3 << TestMode::TOPIC_STRUGGLING_TEST
        << "You have correctly answered all of the questions you have attempted in this topic, so there are no more "
           "questions you appear to be struggling with.";
    QTest::newRow("topic my questions")
        << "Loads" << 0 << 4 << TestMode::TOPIC_MY_QUESTIONS_TEST
        << "You have not marked any questions as being My Questions in this topic.\n\nPlease take a Full Test or a "
           "Top-Up Test and put the difficult questions into your My Questions list.";
    // The module cases use row 1 for two kinds and row 2 for the others, so both modules of Loads
    // are visited.
    QTest::newRow("module unseen") << "Loads" << 1 << 1 << TestMode::MODULE_UNSEEN_TEST
                                   << "You have seen all of the questions in this module, so there are no more new "
                                      "questions to show you.";
    QTest::newRow("module top-up") << "Loads" << 1 << 2 << TestMode::MODULE_TOP_UP_TEST
                                   << "You have correctly answered all of the questions in this module, so there are "
                                      "no more questions to top-up.";
    QTest::newRow("module struggling")
        << "Loads" << 2 << 3 << TestMode::MODULE_STRUGGLING_TEST
        << "You have correctly answered all of the questions you have attempted in this module, so there are no more "
           "questions you appear to be struggling with.";
    QTest::newRow("module my questions")
        << "Loads" << 2 << 4 << TestMode::MODULE_MY_QUESTIONS_TEST
        << "You have not marked any questions as being My Questions in this module.\n\nPlease take a Full Test or a "
           "Top-Up Test and put the difficult questions into your My Questions list.";
}

void TestPracticeTab::emptyTestShowsItsMessage()
{
    QFETCH(QString, topic);
    QFETCH(int, moduleRow);
    QFETCH(int, typeRow);
    QFETCH(QString, mode);
    QFETCH(QString, message);

    SignedInApp::Options options;
    // The extra topics have to be in the options before the app is built with them.
    options.extraSql = EMPTY_TOPICS_SQL;
    SignedInApp signedIn(options);
    passLoads(signedIn);
    PLVRMultipleChoiceQuestions &app = signedIn.app();
    TopicSelectorView *view = practiceTab(signedIn);
    QVERIFY(view);
    const int row = topicRow(view, topic);
    QVERIFY(row >= 0);

    // Follows the list that is tapped last, the topics for a collection and the test types
    // otherwise, so the checks on selection below serve both paths.
    QListWidget *list = view->lstTopics;
    if (moduleRow >= 0) {
        tap(view->lstTopics, row);
        auto *modules = qobject_cast<ModuleSelectorView *>(activeView(signedIn));
        QVERIFY(modules);
        tap(modules->lstModules, moduleRow);
        auto *types = qobject_cast<ModuleTestTypeSelectorView *>(activeView(signedIn));
        QVERIFY(types);
        list = types->lstTestTypes;
        tap(list, typeRow);
    } else {
        tap(list, row);
    }
    // Kept to show that neither the alert, its closing nor the Return key changes the view on top.
    const View *screen = activeView(signedIn);
    QVERIFY(!qobject_cast<const TestConsoleView *>(screen));

    AlertPopup *alert = app.dialogs().alertPopup();
    QVERIFY(alert && alert->isOpen());
    QCOMPARE(alert->lblMessage->text(), message);
    QCOMPARE(alert->btnOk->text(), QString("OK"));
    // The empty run is the current one all the same.
    QVERIFY(app.currentTestParameters());
    QCOMPARE(app.currentTestParameters()->mode, mode);
    QVERIFY(app.currentTestParameters()->questions.isEmpty());
    // The row stays selected until the message is closed.
    QCOMPARE(list->selectedItems().size(), 1);

    QTest::mouseClick(alert->btnOk, Qt::LeftButton);
    // Retried for a while, because the row may be cleared a little after the click that closes the
    // alert.
    QTRY_VERIFY(list->selectedItems().isEmpty());
    QCOMPARE(activeView(signedIn), screen);
    // Nor is any row current once focus is back, so Return opens nothing.
    QCOMPARE(list->currentRow(), -1);
    // Return acts on the current row, so it would open the test again if closing the alert had
    // left one. The popup object still exists at this point and is merely closed, which is why its
    // open state is tested and not the pointer.
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(activeView(signedIn), screen);
    QVERIFY(!app.dialogs().alertPopup()->isOpen());
}

// Separates moving through a list from choosing in it: the arrow keys only move the current row,
// while Enter or a click opens a screen. It then goes back twice to check that each list can be
// used again.
void TestPracticeTab::onlyATapOpensAScreen()
{
    SignedInApp signedIn;
    TopicSelectorView *view = practiceTab(signedIn);
    QVERIFY(view);
    // Kept for the last check, where the depth of the tab shows that going back left no views
    // behind.
    ViewNavigator *tab = signedIn.app().navigator()->selectedNavigator();

    // Moving the current row (a reload, focus, the arrow keys) opens nothing.
    view->lstTopics->setFocus();
    // Row 0 is made current first so that the Down key has a known start and must end on row 1,
    // which is Loads.
    view->lstTopics->setCurrentRow(0);
    QTest::keyClick(view->lstTopics, Qt::Key_Down);
    QCOMPARE(view->lstTopics->currentRow(), 1);
    QCOMPARE(activeView(signedIn), view);
    QVERIFY(!signedIn.app().dialogs().alertPopup());

    // Enter on the current row is a choice, as a tap is.
    QTest::keyClick(view->lstTopics, Qt::Key_Return);
    // A QPointer turns null when its object is deleted, so it can show below that the old module
    // list is really gone.
    QPointer<ModuleSelectorView> modules = qobject_cast<ModuleSelectorView *>(activeView(signedIn));
    QVERIFY(modules);
    QCOMPARE(signedIn.app().currentTopic()->id(), StudyBank::TOPIC_LOADS);
    QCOMPARE(modules->modules.first()->topicId(), StudyBank::TOPIC_LOADS);

    // Back from the test types the module list is made and read afresh.
    tap(modules->lstModules, 0);
    auto *types = qobject_cast<ModuleTestTypeSelectorView *>(activeView(signedIn));
    QVERIFY(types);
    // "All modules" was tapped, so the first type is the full topic test over 7 + 7 = 14
    // questions.
    QCOMPARE(types->items.first()->testMode(), TestMode::TOPIC_TEST);
    QCOMPARE(types->items.first()->numberOfQuestions(), 14);
    QTest::mouseClick(types->btnBack, Qt::LeftButton);
    auto *again = qobject_cast<ModuleSelectorView *>(activeView(signedIn));
    QVERIFY(again);
    // The old view may be deleted only once the event loop runs again, so the check is retried.
    // The new list is already in place by then.
    QTRY_VERIFY(!modules);
    // "All modules" and the two modules of Loads.
    QCOMPARE(again->lstModules->count(), 3);

    // Back on the topic list nothing is selected, and the same topic opens again.
    QTest::mouseClick(again->btnBack, Qt::LeftButton);
    QCOMPARE(activeView(signedIn), view);
    QVERIFY(view->lstTopics->selectedItems().isEmpty());
    tap(view->lstTopics, 1);
    QVERIFY(qobject_cast<ModuleSelectorView *>(activeView(signedIn)));
    // The topic list and the module list, the same depth as after the first opening.
    QCOMPARE(tab->length(), 2);
}

// Focus reaching a list, as on arrival or when an alert closes, leaves every row unchosen;
// Return then opens nothing.
void TestPracticeTab::noRowIsChosenBeforeATap()
{
    SignedInApp signedIn;
    TopicSelectorView *view = practiceTab(signedIn);
    QVERIFY(view);
    // Checked on each of the three lists before its first tap, since a tap makes a row current and
    // would hide what focus does alone.
    signedIn.focusChoosesNothing(view->lstTopics);
    tap(view->lstTopics, topicRow(view, "Loads"));
    auto *modules = qobject_cast<ModuleSelectorView *>(activeView(signedIn));
    QVERIFY(modules);
    signedIn.focusChoosesNothing(modules->lstModules);
    tap(modules->lstModules, 1);
    auto *types = qobject_cast<ModuleTestTypeSelectorView *>(activeView(signedIn));
    QVERIFY(types);
    signedIn.focusChoosesNothing(types->lstTestTypes);
}

void TestPracticeTab::countsFollowASavedTest()
{
    SignedInApp signedIn;
    PLVRMultipleChoiceQuestions &app = signedIn.app();
    TopicSelectorView *view = practiceTab(signedIn);
    QVERIFY(view);
    // Looked up once and used throughout, as a saved test changes the counts in a row and not the
    // order of the topics.
    const int loads = topicRow(view, "Loads");
    QCOMPARE(rowAt<TopicSelectorRow>(view->lstTopics, loads)->lblQuestionCount->text(),
             QString("0 correct out of 14 questions"));
    QCOMPARE(view->lblTopicsNotPassed->text(), QString("2"));

    passLoads(signedIn);
    // Without the flag (a test quit, a synchronisation) the list keeps what it showed.
    app.showTopicTestsTab();
    // Leaves the tab and comes back, so that the list is shown again and not merely left on
    // screen. The old text is expected even so.
    app.navigator()->setSelectedIndex(0);
    app.showTopicTestsTab();
    QCOMPARE(rowAt<TopicSelectorRow>(view->lstTopics, loads)->lblQuestionCount->text(),
             QString("0 correct out of 14 questions"));

    // Set before the tab is left and used up by the next showing, after which it has to read
    // false. Code that wants new counts on the list must set it again for each saved test.
    app.refreshPracticeTabOnNextView = true;
    app.navigator()->setSelectedIndex(0);
    app.showTopicTestsTab();
    QCOMPARE(activeView(signedIn), view);
    QVERIFY(!app.refreshPracticeTabOnNextView);
    QCOMPARE(rowAt<TopicSelectorRow>(view->lstTopics, loads)->lblQuestionCount->text(),
             QString("14 correct out of 14 questions"));
    // Loads now has 14 of 14, which is over 90%, and Braking stays at 0 of 14. One topic on each
    // side also brings out the singular "topic" in both texts.
    QCOMPARE(view->lblTopicsPassed->text(), QString("1"));
    QCOMPARE(view->lblTopicsPassedText->text(), QString("topic with a score of 90% or higher"));
    QCOMPARE(view->lblTopicsNotPassed->text(), QString("1"));
    QCOMPARE(view->lblTopicsNotPassedText->text(), QString("topic with a score of less than 90%"));
    QCOMPARE(view->bcTopicTests->barChartElements().first().value, 1);
}

void TestPracticeTab::withoutTheModuleSelector()
{
    SignedInApp signedIn;
    giveHistory(signedIn);
    PLVRMultipleChoiceQuestions &app = signedIn.app();
    // Read when a topic is tapped, so it is set before that. The tap then skips the module list
    // and goes straight to the test types for the whole topic.
    app.showModuleSelector = false;
    TopicSelectorView *view = practiceTab(signedIn);
    QVERIFY(view);
    tap(view->lstTopics, topicRow(view, "Braking"));

    auto *types = qobject_cast<ModuleTestTypeSelectorView *>(activeView(signedIn));
    QVERIFY(types);
    // The topic list and the test types, with no module list between them. "All modules" still
    // becomes the current module, tied to Braking, so the later steps work as if it had been
    // tapped.
    QCOMPARE(app.navigator()->selectedNavigator()->length(), 2);
    QCOMPARE(app.currentModule()->id(), Module::MODULE_ID_ALL_MODULES);
    QCOMPARE(app.currentModule()->topicId(), StudyBank::TOPIC_BRAKING);
    QCOMPARE(types->items.at(2)->testMode(), TestMode::TOPIC_TOP_UP_TEST);
    // The 2 wrong answers and the 9 questions never seen.
    QCOMPARE(types->items.at(2)->numberOfQuestions(), 11);
    QVERIFY(view->lstTopics->selectedItems().isEmpty());

    tap(types->lstTestTypes, 0);
    QVERIFY(qobject_cast<TestConsoleView *>(activeView(signedIn)));
    QCOMPARE(app.currentTestParameters()->mode, TestMode::TOPIC_TEST);
    QCOMPARE(app.currentTestParameters()->questions.size(), 14);
}

void TestPracticeTab::withoutALearner()
{
    SignedInApp signedIn;
    PLVRMultipleChoiceQuestions &app = signedIn.app();
    // The user is removed before the private tabs and the topic list are shown. The list then has
    // to come up empty, with zero counts and plural texts, and not fail on the missing user.
    app.setCurrentUser(nullptr);
    app.showPrivateTabs();
    TopicSelectorView *view = practiceTab(signedIn);
    QVERIFY(view);
    QCOMPARE(view->lstTopics->count(), 0);
    QCOMPARE(view->lblTopicsPassed->text(), QString("0"));
    QCOMPARE(view->lblTopicsNotPassedText->text(), QString("topics with a score of less than 90%"));
}

// Opens the help of each of the three screens and returns from it. The topic list is the same
// object afterwards, while the module list and the test types are fetched again from the
// navigator.
void TestPracticeTab::helpScreens()
{
    SignedInApp signedIn;
    TopicSelectorView *view = practiceTab(signedIn);
    QVERIFY(view);
    QTest::mouseClick(view->btnHelp, Qt::LeftButton);
    auto *help = qobject_cast<TopicSelectorHelpView *>(activeView(signedIn));
    QVERIFY(help);
    QCOMPARE(help->title(), QString("Help"));
    QVERIFY(!signedIn.app().navigator()->selectedNavigator()->tabBarVisible());
    QTest::mouseClick(help->btnBack, Qt::LeftButton);
    QCOMPARE(activeView(signedIn), view);

    tap(view->lstTopics, 0);
    auto *modules = qobject_cast<ModuleSelectorView *>(activeView(signedIn));
    QVERIFY(modules);
    QVERIFY(modules->btnBack->text().isEmpty()); // a chevron alone, named for the learner
    QCOMPARE(modules->btnBack->accessibleName(), QString("Back"));
    QTest::mouseClick(modules->btnHelp, Qt::LeftButton);
    QCOMPARE(activeView(signedIn)->title(), QString("Help"));
    QVERIFY(!signedIn.app().navigator()->selectedNavigator()->tabBarVisible());
    QVERIFY(TestSupport::saveScreenshot(signedIn.app(), "practice-module-help.png"));
    // The module help is reached through its base class, which has the Back button, so its own
    // header is not needed.
    QTest::mouseClick(qobject_cast<HelpViewBase *>(activeView(signedIn))->btnBack, Qt::LeftButton);
    // The earlier pointer must not be used after Back, because the module list is made anew when
    // it is returned to.
    modules = qobject_cast<ModuleSelectorView *>(activeView(signedIn));
    QVERIFY(modules);

    tap(modules->lstModules, 0);
    auto *types = qobject_cast<ModuleTestTypeSelectorView *>(activeView(signedIn));
    QVERIFY(types);
    QTest::mouseClick(types->btnHelp, Qt::LeftButton);
    auto *typesHelp = qobject_cast<ModuleTestTypeSelectorHelpView *>(activeView(signedIn));
    QVERIFY(typesHelp);
    QVERIFY(TestSupport::saveScreenshot(signedIn.app(), "practice-test-type-help.png"));
    QTest::mouseClick(typesHelp->btnBack, Qt::LeftButton);
    // Made again on the way back, on the same scope.
    types = qobject_cast<ModuleTestTypeSelectorView *>(activeView(signedIn));
    QVERIFY(types);
    // "All modules" was chosen before help was opened, so a full topic test here shows that the
    // scope outlived the old view.
    QCOMPARE(types->items.first()->testMode(), TestMode::TOPIC_TEST);
}

void TestPracticeTab::screenshots_data()
{
    // Without history the pictures show the screens of a new learner; with it they show
    // giveHistory's mixture of right, wrong and unseen.
    QTest::addColumn<bool>("history");
    QTest::newRow("new learner") << false;
    QTest::newRow("with history") << true;
}

void TestPracticeTab::screenshots()
{
    QFETCH(bool, history);
    SignedInApp signedIn;
    if (history)
        giveHistory(signedIn);
    // Part of each file name, so the two data rows do not overwrite each other's pictures:
    // practice-topics-new.png and practice-topics-history.png.
    const QString suffix = history ? "history" : "new";
    TopicSelectorView *view = practiceTab(signedIn);
    QVERIFY(view);
    QVERIFY(TestSupport::saveScreenshot(signedIn.app(), "practice-topics-" + suffix + ".png"));
    tap(view->lstTopics, 0);
    auto *modules = qobject_cast<ModuleSelectorView *>(activeView(signedIn));
    QVERIFY(modules);
    QVERIFY(TestSupport::saveScreenshot(signedIn.app(), "practice-modules-" + suffix + ".png"));
    // Row 1 is Air brakes, the module with the mixed history, so the last picture shows the test
    // types of a single module.
    tap(modules->lstModules, 1);
    QVERIFY(qobject_cast<ModuleTestTypeSelectorView *>(activeView(signedIn)));
    QVERIFY(TestSupport::saveScreenshot(signedIn.app(), "practice-test-types-" + suffix + ".png"));
}

// Supplies main with a QApplication for the widgets. The moc output follows because the Q_OBJECT
// class is defined in this source file.
QTEST_MAIN(TestPracticeTab)
#include "tst_practicetab.moc"
