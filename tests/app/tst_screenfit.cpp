// Every study screen fits a phone's width: at the narrowest phone and the desktop window's size,
// at the base density and one above it, nothing scrolls sideways, runs off a side or has a
// button too narrow for its text.
#include "CaseStudy.h"
#include "PLVRMultipleChoiceQuestions.h"
#include "Question.h"
#include "RandomPermutation.h"
#include "ScreenFit.h"
#include "Screenshot.h"
#include "SignedInApp.h"
#include "StudyBank.h"
#include "TestParameters.h"
#include "components/QuestionDisplay.h"
#include "platform/RuntimeDPI.h"
#include "platform/TabbedViewNavigator.h"
#include "popups/Dialogs.h"
#include "views/private_zone/progress/SAHomeHelpView.h"
#include "views/private_zone/progress/SAHomeView.h"
#include "views/private_zone/mock_tests/SAMockTestsHomeHelpView.h"
#include "views/private_zone/progress/SAQuickTestSettingsHelpView.h"
#include "views/private_zone/progress/SAQuickTestSettingsView.h"
#include "views/private_zone/common/TestConsoleAnswersHelpView.h"
#include "views/private_zone/common/TestConsoleAnswersView.h"
#include "views/private_zone/common/TestConsoleHelpView.h"
#include "views/private_zone/common/TestConsoleResultsHelpView.h"
#include "views/private_zone/common/TestConsoleResultsView.h"
#include "views/private_zone/common/TestConsoleSummaryHelpView.h"
#include "views/private_zone/common/TestConsoleSummaryView.h"
#include "views/private_zone/common/TestConsoleView.h"
#include "views/private_zone/topic_tests/ModuleSelectorHelpView.h"
#include "views/private_zone/topic_tests/ModuleSelectorView.h"
#include "views/private_zone/topic_tests/ModuleTestTypeSelectorHelpView.h"
#include "views/private_zone/topic_tests/ModuleTestTypeSelectorView.h"
#include "views/shared/RowList.h"
#include "views/private_zone/topic_tests/TopicSelectorHelpView.h"
#include "views/private_zone/topic_tests/TopicSelectorView.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include <functional>

namespace {
using StudyBank::Answering;

// These are positions handed to setSelectedIndex(), so they are right only while the navigator
// holds its tabs in this order; a tab added in front of one shifts the rest.
constexpr int PROGRESS_TAB = 0;
constexpr int PRACTICE_TAB = 1;
constexpr int MOCK_TESTS_TAB = 2;

const QSize NARROWEST_PHONE(320, 568);
const QSize DESKTOP_WINDOW(360, 640);

// Texts as long as the real bank's, a word no line can hold, and a question of six answers.
const QString LONG_TEXTS_SQL = QStringLiteral(R"(
UPDATE questions SET text = 'When you drive a fully loaded articulated lorry down a long, steep hill on a wet '
  || 'road, which of these should you do to keep your brakes working well?' WHERE id = 1102;
UPDATE answers SET text = 'Select a lower gear before the hill and let the engine and the retarder hold '
  || 'the speed, using the footbrake only to slow down further' WHERE questionId = 1102;
UPDATE questions SET text = 'Which of these is checked by the pneumaticbrakelinecouplingpressuretestgauge '
  || 'before a journey?' WHERE id = 1106;
UPDATE answers SET text = 'Theairpressureintheemergencyandservicebrakelinesofthetrailer' WHERE id = 11061;
INSERT INTO answers (id, questionId, text, isCorrect) VALUES
 (11055, 1105, 'Keep a gap of at least four seconds to the vehicle in front in the rain', 0),
 (11056, 1105, 'Brake firmly and early, then release the brakes before the bend', 0);
)");

// The list must keep the order of ids, since callers pick questions by position: at(0) of {1103,
// 1102, ...} has to be 1103. An id in CASE_STUDY_QUESTIONS gets the user's oldest unseen case
// study attached here, and the console rows that expect a visible case study title depend on it.
QuestionList bankQuestions(SignedInApp &signedIn, const QList<int> &ids)
{
    const QuestionList list = StudyBank::questions(signedIn.ctx(), ids, signedIn.userId());
    // A module's questions come without their case study; a mock test attaches it.
    for (const auto &q : list)
        if (StudyBank::CASE_STUDY_QUESTIONS.contains(q->id()))
            q->setCaseStudy(CaseStudy::getOldestUnseenByUserID(signedIn.ctx(), signedIn.userId()));
    return list;
}

// Follows the selection, so a test has to choose its tab before it pushes a view or asks for the
// active one; otherwise the view lands on whichever tab was showing.
ViewNavigator *tab(SignedInApp &signedIn)
{
    return signedIn.app().navigator()->selectedNavigator();
}

// The cast gives null when another kind of view is on top, so a null check on the result also
// proves that the navigation arrived. V needs its own Q_OBJECT, as qobject_cast requires.
template<class V>
V *active(SignedInApp &signedIn)
{
    return qobject_cast<V *>(tab(signedIn)->activeView());
}

// Handling one event can post others, as a resize does with the layouts below it, and a single
// pass may end before those have run. Three passes let such follow-ups through without waiting on
// a clock.
void settle()
{
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
}

// visualItemRect() answers in the viewport's coordinates, so the click is sent to the viewport and
// not to the list. A failed QVERIFY returns from this helper alone and the caller carries on,
// which is why callers check the active view after a tap.
void tapRow(QListWidget *list, int row)
{
    QListWidgetItem *item = list->item(row);
    QVERIFY(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// The app at a density class and a window size in layout units.
struct Phone
{
    // The density travels in the options because signedIn, and the app with it, is built before
    // this body runs. The resize follows, and settle() lets the layouts take the new width before
    // a test opens a screen.
    explicit Phone(int dpi, const QSize &units)
        : signedIn(options(dpi))
    {
        signedIn.app().resize(ScreenFit::windowSize(units));
        settle();
    }
    // The density is set by a static call and would outlive this object, so the base value of 160
    // is put back for whatever runs next in the process. Being in a destructor, it also happens
    // when a failed check leaves the test early.
    ~Phone() { RuntimeDPI::setRuntimeDPI(160); }

    // Static because the constructor calls it while no member exists yet.
    static SignedInApp::Options options(int dpi)
    {
        SignedInApp::Options o;
        o.extraSql = LONG_TEXTS_SQL;
        o.runtimeDPI = dpi;
        return o;
    }

    QStringList problems()
    {
        settle();
        return ScreenFit::problems(&signedIn.app());
    }

    SignedInApp signedIn;
};

// Adds four rows for one name: two sizes times two densities. It streams units and dpi itself, so
// a _data function has to declare those two columns first, and more then appends the remaining
// values in column order. The default for more is an empty function, which tests false and is
// skipped.
void addSizesAndDensities(const QString &name, const std::function<void(QTestData &)> &more = {})
{
    for (const QSize &units : {NARROWEST_PHONE, DESKTOP_WINDOW}) {
        for (int dpi : {160, 240}) {
            // The comma after the name matters: consoleStates() cuts the tag there to name its
            // picture. A row reads, for example, "plain, 320x568 at 160 DPI".
            QTestData &row = QTest::addRow("%s, %dx%d at %d DPI", qPrintable(name), units.width(), units.height(), dpi);
            row << units << dpi;
            if (more)
                more(row);
        }
    }
}

// A finished My Questions test whose results screen shows every offer: 1103 right and in My
// Questions; wrong, and so in the answer review, a long text, a long word, six answers, two
// answers, a picture and a case study.
TestConsoleResultsView *openResultsWithEveryOffer(SignedInApp &signedIn)
{
    const QuestionList questions = bankQuestions(signedIn, {1103, 1102, 1106, 1105, 1104, 1101, 2206});
    questions.at(0)->setIsInMyQuestionsList(true);
    questions.at(0)->updateOnlyIsInMyQuestionsList(signedIn.ctx(), signedIn.userId());
    signedIn.startRun(TestMode::TOPIC_MY_QUESTIONS_TEST, questions);
    for (const auto &question : questions)
        StudyBank::answer(signedIn.ctx(), *question, question == questions.at(0) ? Answering::Correctly : Answering::Wrongly);
    signedIn.app().navigator()->setSelectedIndex(PRACTICE_TAB);
    tab(signedIn)->pushView(ViewNavigator::factory<TestConsoleResultsView>());
    auto *results = active<TestConsoleResultsView>(signedIn);
    if (!results)
        return nullptr;
    // isVisibleTo() asks whether an offer would show within the results screen, whatever the
    // window's own state. One hidden offer yields null, and the callers' QVERIFY then fails, so a
    // results screen with fewer buttons cannot pass for the full one.
    for (QWidget *offer : {results->grpAddToMyQuestions, results->grpRemoveFromMyQuestions, results->grpSyncMyQuestions,
                           results->grpShowIncorrectlyAnsweredQuestions, results->grpSyncWithServer})
        if (!offer->isVisibleTo(results))
            return nullptr;
    return results;
}

} // namespace

class TestScreenFit : public QObject
{
    Q_OBJECT
private slots:
    void init() { RandomPermutation::seed(30); }
    void consoleStates_data();
    void consoleStates();
    void studyScreens_data();
    void studyScreens();
    void myQuestionsScreenshots();
};

void TestScreenFit::consoleStates_data()
{
    QTest::addColumn<QSize>("units");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QList<int>>("questions");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("inMyQuestions");
    QTest::addColumn<bool>("flagged");
    const QString module = TestMode::MODULE_TEST;
    // The inner lambda captures by value because it is called after this one has returned, when
    // mode and ids no longer exist. index is the position in ids of the question on show.
    const auto state = [](const QString &mode, QList<int> ids, int index, bool inMyQuestions, bool flagged) {
        return [=](QTestData &row) { row << mode << ids << index << inMyQuestions << flagged; };
    };
    addSizesAndDensities("plain", state(module, {1102, 1103}, 0, false, false));
    addSizesAndDensities("in My Questions", state(module, {1102, 1103}, 0, true, false));
    addSizesAndDensities("flagged", state(module, {1102, 1103}, 0, false, true));
    addSizesAndDensities("flagged in My Questions", state(module, {1102, 1103}, 0, true, true));
    // From here on both toggles are set, which gives the buttons their longer texts, Remove from
    // My Questions and Remove Flag.
    addSizesAndDensities("two answers", state(module, {1104, 1103}, 0, true, true));
    addSizesAndDensities("six answers", state(module, {1105, 1103}, 0, true, true));
    addSizesAndDensities("picture", state(module, {1101, 1103}, 0, true, true));
    addSizesAndDensities("case study", state(module, {2206, 2207}, 0, true, true));
    addSizesAndDensities("long word", state(module, {1106, 1103}, 0, true, true));
    // Index 1 of two questions is the last one, which turns Next into View Summary; 1102 stands
    // second so that the long question is still the one measured.
    addSizesAndDensities("View Summary", state(module, {1103, 1102}, 1, true, true));
    addSizesAndDensities("mock test", state(TestMode::MOCK_TEST, {1102, 1103}, 0, true, true));
}

void TestScreenFit::consoleStates()
{
    QFETCH(QSize, units);
    QFETCH(int, dpi);
    QFETCH(QString, mode);
    QFETCH(QList<int>, questions);
    QFETCH(int, index);
    QFETCH(bool, inMyQuestions);
    QFETCH(bool, flagged);
    Phone phone(dpi, units);
    SignedInApp &signedIn = phone.signedIn;
    signedIn.app().showTopicTestsTab();
    const QuestionList list = bankQuestions(signedIn, questions);
    auto run = signedIn.startRun(mode, list);
    // Without this the pre-test notice of a practice test would open over the console and be
    // measured with it. The run, the index and the question's marks are set before the push, so
    // that the console finds them when it opens.
    run->hasSeenThePreTestNoticeForAssistanceFeatures = true;
    run->questionIndex = index;
    list.at(index)->setIsInMyQuestionsList(inMyQuestions);
    list.at(index)->isFlaggedForReview = flagged;
    tab(signedIn)->pushView(ViewNavigator::factory<TestConsoleView>());
    auto *console = active<TestConsoleView>(signedIn);
    QVERIFY(console);
    QCOMPARE(console->btnToggleMyQuestions->text(),
             inMyQuestions ? QString("Remove from My Questions") : QString("Add to My Questions"));
    QCOMPARE(console->btnToggleFlagged->text(), flagged ? QString("Remove Flag") : QString("Add Flag"));
    QCOMPARE(console->btnNext->text(), index + 1 == list.size() ? QString("View Summary") : QString("Next"));
    QCOMPARE(console->btnTimeRemaining->isVisibleTo(console), mode == TestMode::MOCK_TEST);
    QCOMPARE(console->questionDisplay->lblCaseStudyTitle->isVisibleTo(console),
             StudyBank::CASE_STUDY_QUESTIONS.contains(questions.at(index)));
    // Prev shows its chevron alone, so its name is all a screen reader has.
    QCOMPARE(console->btnPrev->accessibleName(), QString("Previous question"));

    const QStringList problems = phone.problems();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    // The file name holds the state and the density but not the size, so pictures are saved at one
    // size and cannot overwrite each other. The tag "two answers, 320x568 at 240 DPI" gives
    // console-fit-two-answers-240dpi.png.
    if (units == NARROWEST_PHONE) {
        const QString tag = QString(QTest::currentDataTag()).section(',', 0, 0).replace(' ', '-');
        QVERIFY(TestSupport::saveScreenshot(signedIn.app(), QString("console-fit-%1-%2dpi.png").arg(tag).arg(dpi)));
    }
}

void TestScreenFit::studyScreens_data()
{
    QTest::addColumn<QSize>("units");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QString>("screen");
    // studyScreens() finds its way by these exact strings, and an ending of " help" asks for the
    // help page over the screen named before it.
    for (const char *screen :
         {"Progress", "Progress help", "quick-test settings", "quick-test settings help", "Practice topics",
          "Practice topics help", "Practice modules", "Practice modules help", "Practice test types",
          "Practice test types help", "Mock Tests", "Mock Tests help", "console help", "summary", "summary help",
          "results with every offer", "results help", "answer review", "answer review help"}) {
        addSizesAndDensities(screen, [screen](QTestData &row) { row << QString(screen); });
    }
}

// Walks to the base screen, puts its help page on top if asked for, then measures what is showing.
// For "Practice modules help", chopping the five characters of " help" leaves "Practice modules":
// the first topic is tapped, the module list checked and ModuleSelectorHelpView pushed over it.
void TestScreenFit::studyScreens()
{
    QFETCH(QSize, units);
    QFETCH(int, dpi);
    QFETCH(QString, screen);
    Phone phone(dpi, units);
    SignedInApp &signedIn = phone.signedIn;
    PLVRMultipleChoiceQuestions &app = signedIn.app();
    const auto push = [&](ViewFactory factory) { tab(signedIn)->pushView(std::move(factory)); };
    const bool help = screen.endsWith(" help");
    const QString base = help ? screen.chopped(5) : screen;

    if (base == "Progress") {
        app.navigator()->setSelectedIndex(PROGRESS_TAB);
        QVERIFY(active<SAHomeView>(signedIn));
        if (help)
            push(ViewNavigator::factory<SAHomeHelpView>());
    } else if (base == "quick-test settings") {
        app.navigator()->setSelectedIndex(PROGRESS_TAB);
        QTest::mouseClick(active<SAHomeView>(signedIn)->btnQuickTestSettings, Qt::LeftButton);
        QVERIFY(active<SAQuickTestSettingsView>(signedIn));
        if (help)
            push(ViewNavigator::factory<SAQuickTestSettingsHelpView>());
    } else if (base.startsWith("Practice")) {
        app.showTopicTestsTab();
        auto *topics = active<TopicSelectorView>(signedIn);
        QVERIFY(topics);
        // The three Practice screens lie one behind the other, so the walk stops at the topics,
        // after one tap at the modules, or after two at the test types. Help is pushed only once
        // that walk is done.
        if (base != "Practice topics") {
            tapRow(topics->lstTopics, 0);
            auto *modules = active<ModuleSelectorView>(signedIn);
            QVERIFY(modules);
            if (base == "Practice test types") {
                tapRow(modules->lstModules, 0);
                QVERIFY(active<ModuleTestTypeSelectorView>(signedIn));
            }
        }
        if (help && base == "Practice topics")
            push(ViewNavigator::factory<TopicSelectorHelpView>());
        if (help && base == "Practice modules")
            push(ViewNavigator::factory<ModuleSelectorHelpView>());
        if (help && base == "Practice test types")
            push(ViewNavigator::factory<ModuleTestTypeSelectorHelpView>());
    } else if (base == "Mock Tests") {
        app.navigator()->setSelectedIndex(MOCK_TESTS_TAB);
        if (help)
            push(ViewNavigator::factory<SAMockTestsHomeHelpView>());
    } else if (base == "console") {
        // The name list has "console help" but no plain "console", which consoleStates() covers,
        // so this branch pushes the help page without testing help. It starts a run but opens no
        // console beneath the page.
        app.showTopicTestsTab();
        signedIn.startRun(TestMode::MODULE_TEST, bankQuestions(signedIn, {1102, 1103}));
        push(ViewNavigator::factory<TestConsoleHelpView>());
    } else if (base == "summary") {
        app.showTopicTestsTab();
        auto run = signedIn.startRun(TestMode::MODULE_TEST, bankQuestions(signedIn, {1102, 1103, 1104}));
        StudyBank::answer(signedIn.ctx(), *run->questions.at(0), Answering::Correctly);
        StudyBank::answer(signedIn.ctx(), *run->questions.at(2), Answering::Partly);
        run->questions.at(1)->isFlaggedForReview = true;
        push(ViewNavigator::factory<TestConsoleSummaryView>());
        QVERIFY(active<TestConsoleSummaryView>(signedIn));
        if (help)
            push(ViewNavigator::factory<TestConsoleSummaryHelpView>());
    } else if (base == "results with every offer" || base == "results") {
        QVERIFY(openResultsWithEveryOffer(signedIn));
        if (help)
            push(ViewNavigator::factory<TestConsoleResultsHelpView>());
    } else if (base == "answer review") {
        auto *results = openResultsWithEveryOffer(signedIn);
        QVERIFY(results);
        results->btnShowIncorrectlyAnsweredQuestions->click();
        auto *review = active<TestConsoleAnswersView>(signedIn);
        QVERIFY(review);
        if (help) {
            push(ViewNavigator::factory<TestConsoleAnswersHelpView>());
        } else {
            // Every question but the last here; the last below.
            while (review->btnNext->isEnabled()) {
                // Measured before moving on, as the click replaces the question. With six wrong
                // answers the loop checks five; Next is disabled at the sixth, which the check at
                // the end of the test measures.
                const QStringList problems = phone.problems();
                QVERIFY2(problems.isEmpty(), qPrintable(review->title() + ":\n" + problems.join('\n')));
                review->btnNext->click();
            }
        }
    } else {
        // A name that no branch knows must fail here, or the test would measure the screen the app
        // opened with and might pass.
        QFAIL(qPrintable("no way to " + screen));
    }
    // problems() looks at the whole app, so a popup raised on the way is closed to leave the
    // screen alone to be measured.
    app.closeAllPopups();
    const QStringList problems = phone.problems();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

// The console in its widest state, as a learner sees it at both window sizes.
void TestScreenFit::myQuestionsScreenshots()
{
    for (const QSize &units : {NARROWEST_PHONE, DESKTOP_WINDOW}) {
        Phone phone(160, units);
        SignedInApp &signedIn = phone.signedIn;
        signedIn.app().showTopicTestsTab();
        const QuestionList list = bankQuestions(signedIn, {1102, 1103});
        auto run = signedIn.startRun(TestMode::TOPIC_MY_QUESTIONS_TEST, list);
        run->hasSeenThePreTestNoticeForAssistanceFeatures = true;
        list.at(0)->setIsInMyQuestionsList(true);
        list.at(0)->isFlaggedForReview = true;
        tab(signedIn)->pushView(ViewNavigator::factory<TestConsoleView>());
        auto *console = active<TestConsoleView>(signedIn);
        QVERIFY(console);
        const QStringList problems = phone.problems();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        // Once the scroll bars' first showing has faded, at the top and at the foot of the question.
        QTest::qWait(2000);
        const QString name = QString("console-my-questions-%1x%2").arg(units.width()).arg(units.height());
        QVERIFY(TestSupport::saveScreenshot(signedIn.app(), name + ".png"));
        // If the question fits without scrolling, the maximum is 0 and the second picture shows
        // the same as the first.
        console->vgMain->verticalScrollBar()->setValue(console->vgMain->verticalScrollBar()->maximum());
        settle();
        QVERIFY(TestSupport::saveScreenshot(signedIn.app(), name + "-foot.png"));
    }
}

QTEST_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
