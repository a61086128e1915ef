/*
 * Shows one question of the current run at a time and writes what the learner does with it into
 * the shared TestParameters, from which the summary and results screens carry on. displayQuestion
 * is the centre: it loads and shuffles a question's answers on first sight, then sets the title,
 * the question and most buttons from the run. A selection lives only in QuestionDisplay until
 * keepAnswer stores it in the question, so handlers that leave a question keep a complete
 * selection first. Practice aids and help are there outside mock tests; a mock test has a
 * countdown, which leads to the results when time is up.
 */
#include "TestConsoleView.h"

#include "Answer.h"
#include "ButtonIcons.h"
#include "ConsoleControls.h"
#include "MockTestCountdown.h"
#include "Question.h"
#include "RandomPermutation.h"
#include "TestConsoleHelpView.h"
#include "TestConsoleResultsView.h"
#include "TestConsoleSummaryView.h"
#include "TestParameters.h"
#include "TestRunStore.h"
#include "User.h"
#include "components/QuestionDisplay.h"
#include "platform/Guard.h"
#include "platform/LayoutMetrics.h"
#include "skins/FlatButtonSkins.h"
#include "views/shared/ScreenControls.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <stdexcept>

using ScreenControls::makeButton;
using ScreenControls::setIcon;

namespace {
using LayoutMetrics::pixels;


// A skin swap only when the button does not wear that skin already.
template<class S>
void wearSkin(QPushButton *button)
{
    // The cast also yields null when the button has no skin yet, so the first call always sets
    // one. A skin derived from S counts as S.
    if (!dynamic_cast<S *>(Skin::skinOf(button)))
        setSkin<S>(button);
}

// Only 1 is singular: "0 answers", "1 answer", "2 answers".
QString countedAnswers(int n)
{
    return QString::number(n) + (n == 1 ? QStringLiteral(" answer") : QStringLiteral(" answers"));
}
} // namespace

TestConsoleView::TestConsoleView(QWidget *parent)
    : View(parent)
    // The chevron alone: with its text the footer is wider than a phone on the last question,
    // where Next reads "View Summary".
    , btnPrev(makeButton(QStringLiteral("btnPrev"), QString(), QStringLiteral("Previous question")))
    , btnNext(makeButton(QStringLiteral("btnNext"), QStringLiteral("Next")))
    , btnReview(makeButton(QStringLiteral("btnReview"), QStringLiteral("Review")))
    , btnToggleFlagged(makeButton(QStringLiteral("btnToggleFlagged"), QStringLiteral("Add Flag")))
    , btnToggleMyQuestions(makeButton(QStringLiteral("btnToggleMyQuestions"), QStringLiteral("Add to My Questions")))
    , btnFiftyFifty(makeButton(QStringLiteral("btnFiftyFifty"), QStringLiteral("50:50"), QStringLiteral("Fifty-fifty")))
    , btnShowAnswers(
          makeButton(QStringLiteral("btnShowAnswers"), QStringLiteral("Reveal"), QStringLiteral("Reveal the answer")))
    , btnNarrative(
          makeButton(QStringLiteral("btnNarrative"), QStringLiteral("Explain"), QStringLiteral("Show the explanation")))
    , btnQuit(makeButton(QStringLiteral("btnQuit"), QStringLiteral("Quit")))
    , btnHelp(makeButton(QStringLiteral("btnHelp"), QString(), QStringLiteral("Help")))
    , btnTimeRemaining(makeButton(QStringLiteral("btnTimeRemaining"), QString(), QStringLiteral("Time remaining")))
    , grpAssistanceFeatures(new QWidget)
    , vgMain(new QScrollArea)
    , questionDisplay(new QuestionDisplay)
    , buttonIcon_Help(ButtonIcons::help())
    , buttonIcon_LeftChevron(ButtonIcons::leftChevron())
    , buttonIcon_RightChevron(ButtonIcons::rightChevron())
    , app(StudyHost::app())
    , tp(app->currentTestParameters())
{
    setTitle(QStringLiteral("Questions"));
    setTabBarVisible(false);
    // Stops here before anything reads the run: createActionBar uses tp->mode, and currentQuestion
    // needs at least one question to refer to.
    if (!tp || tp->questions.isEmpty())
        throw std::logic_error("the question console needs a run with questions");

    // The order matters in part: createContent and layOutScreen place the buttons that skinButtons
    // has dressed, and createActionBar hides the aids group that createContent has filled.
    skinButtons();
    layOutScreen(createContent());
    createActionBar();
    connectControls();
}

void TestConsoleView::skinButtons()
{
    ConsoleControls::setUpPrevNext(btnPrev, btnNext, buttonIcon_LeftChevron, buttonIcon_RightChevron);
    setIcon(btnHelp, buttonIcon_Help);
    setSkin<FlatButtonSkin>(btnReview);
    setSkin<FlatButtonSkinBlue>(btnToggleFlagged);
    setSkin<FlatButtonSkinGreen>(btnToggleMyQuestions);
    for (QPushButton *aid : {btnFiftyFifty, btnShowAnswers, btnNarrative})
        setSkin<FlatButtonSkin>(aid);
    // No wider than its label: the title shares the bar with it.
    btnQuit->setFixedSize(setSkin<FlatButtonNoIconSkin>(btnQuit)->sizeHint());
    setSkin<FlatButtonSkin>(btnHelp);
    setSkin<FlatButtonNoIconSkin>(btnTimeRemaining);
}

QWidget *TestConsoleView::createContent()
{
    // The scrolling content: the question, then what the learner can do with it.
    auto *content = new QWidget;
    QVBoxLayout *column = ConsoleControls::makeContentColumn(content, QStringLiteral("consoleContent"));
    using namespace LayoutMetrics;
    column->addWidget(questionDisplay);
    // One above the other: side by side, "Remove Flag" and "Remove from My Questions" need
    // more than a phone's width.
    auto *marks = new QVBoxLayout;
    marks->setSpacing(pixels(GAP));
    marks->addWidget(btnToggleFlagged);
    marks->addWidget(btnToggleMyQuestions);
    column->addLayout(marks);
    // The three aids share a container of their own, so that createActionBar can hide them
    // together in a mock test.
    grpAssistanceFeatures->setObjectName(QStringLiteral("grpAssistanceFeatures"));
    auto *aids = new QHBoxLayout(grpAssistanceFeatures);
    aids->setContentsMargins(0, 0, 0, 0);
    aids->setSpacing(pixels(GAP));
    // The equal stretch of 1 divides the width evenly among the three aids.
    aids->addWidget(btnFiftyFifty, 1);
    aids->addWidget(btnShowAnswers, 1);
    aids->addWidget(btnNarrative, 1);
    column->addWidget(grpAssistanceFeatures);
    column->addStretch(1);
    return content;
}

void TestConsoleView::layOutScreen(QWidget *content)
{
    // Moving through the test stays at the foot of the screen.
    QHBoxLayout *moves = ConsoleControls::layOutScreen(this, vgMain, content, QStringLiteral("consoleFooter"));
    moves->addWidget(btnPrev);
    // Only Review stretches: it takes the width that Previous and Next leave over.
    moves->addWidget(btnReview, 1);
    moves->addWidget(btnNext);
}

void TestConsoleView::createActionBar()
{
    // The run's kind decides what the action bar holds (it shows every control it is given):
    // the remaining time takes the help button's place in a mock test, which has no aids.
    const bool mock = isMockTest();
    setLeftContent({btnQuit});
    setRightContent({mock ? btnTimeRemaining : btnHelp});
    QPushButton *unused = mock ? btnHelp : btnTimeRemaining;
    // Given a parent so that it has an owner although it is in no layout, then hidden because the
    // view would otherwise show it along with itself.
    unused->setParent(this);
    unused->hide();
    grpAssistanceFeatures->setVisible(!mock);
    if (mock)
        countdown = new MockTestCountdown(btnTimeRemaining, tp, app->dialogs(), TIME_UP_MESSAGE,
                                          [this] { showResults(); }, this);
}

void TestConsoleView::connectControls()
{
    const auto connectClick = ConsoleControls::clickConnector(this);
    connectClick(btnPrev, "TestConsoleView::btnPrev", &TestConsoleView::btnPrev_clickHandler);
    connectClick(btnNext, "TestConsoleView::btnNext", &TestConsoleView::btnNext_clickHandler);
    connectClick(btnReview, "TestConsoleView::btnReview", &TestConsoleView::btnReview_clickHandler);
    connectClick(btnToggleFlagged, "TestConsoleView::btnToggleFlagged", &TestConsoleView::btnToggleFlagged_clickHandler);
    connectClick(btnToggleMyQuestions, "TestConsoleView::btnToggleMyQuestions",
                 &TestConsoleView::btnToggleMyQuestions_clickHandler);
    connectClick(btnFiftyFifty, "TestConsoleView::btnFiftyFifty", &TestConsoleView::btnFiftyFifty_clickHandler);
    connectClick(btnShowAnswers, "TestConsoleView::btnShowAnswers", &TestConsoleView::btnShowAnswers_clickHandler);
    connectClick(btnNarrative, "TestConsoleView::btnNarrative", &TestConsoleView::btnNarrative_clickHandler);
    connectClick(btnQuit, "TestConsoleView::btnQuit", &TestConsoleView::btnQuit_clickHandler);
    connectClick(btnHelp, "TestConsoleView::btnHelp", &TestConsoleView::btnHelp_clickHandler);
    connectClick(btnTimeRemaining, "TestConsoleView::btnTimeRemaining",
                 &TestConsoleView::btnTimeRemaining_clickHandler);
}

TestConsoleView::~TestConsoleView() = default;

// With 2 required and 1 selected the text asks for "exactly 2 answers" and reports "1 answer". It
// names the buttons Skip and Stay, so it has to match the labels that btnNext_clickHandler passes
// to the query.
QString TestConsoleView::partialAnswerQuery(int required, int selected)
{
    return QStringLiteral("To fully answer this question, you must select exactly ") + countedAnswers(required) +
           QStringLiteral(".\n\nYou have selected ") + countedAnswers(selected) +
           QStringLiteral(".\n\nClick Skip to flag this question and move on to the next question.\n\n"
                          "Click Stay to return to the question.");
}

// The noun follows the number of correct answers, so a question with 1 reads "the correct answer"
// and one with 2 or more "the correct answers".
QString TestConsoleView::revealQuery(int required)
{
    const QString w = required == 1 ? QStringLiteral("answer") : QStringLiteral("answers");
    return QStringLiteral("The button you just pressed allows you to see the correct ") + w +
           QStringLiteral(".\n\nIf you continue and see the correct ") + w +
           QStringLiteral(", you will NOT be scored for correctly answering this question in this test.\n\n") +
           QStringLiteral("Are you sure you want to see the correct ") + w + QStringLiteral("?");
}

bool TestConsoleView::isMockTest() const
{
    return tp->mode == TestMode::MOCK_TEST;
}

// A reference into the run, not a copy: marks and flags set through it are what the summary and
// results screens see. questionIndex has to stay from 0 to size - 1; btnPrev_clickHandler and
// moveOn check the bounds before they change it.
Question &TestConsoleView::currentQuestion() const
{
    return *tp->questions.at(tp->questionIndex);
}

// Throws when nobody is signed in, so call it inside a guard, as btnToggleMyQuestions_clickHandler
// does; its failure handler then shows the message.
int TestConsoleView::userId() const
{
    const auto user = app->currentUser();
    if (!user)
        throw std::logic_error("no learner is signed in");
    return user->id();
}

// When the first question cannot be shown, answersFailed takes the learner out and the countdown
// is never started.
void TestConsoleView::viewCreated()
{
    if (!guard("TestConsoleView::viewCreated", [this] { displayQuestion(); }, [this] { answersFailed(); }))
        return;
    // The mock test's countdown starts here, once the first question is on screen.
    if (countdown)
        countdown->startTimer();
}

void TestConsoleView::viewActivated()
{
    // After a failure this view stays on the stack until the queued pop runs. Without this check
    // an activation in between would load the answers again and could raise the same alert twice.
    if (m_leaving)
        return;
    if (!guard("TestConsoleView::viewActivated", [this] { displayQuestion(); }, [this] { answersFailed(); }))
        return;
    // The mark belongs to the run and not to the view, so a console made again for a review does
    // not repeat the notice. It is set before the alert, so an activation while the alert is open
    // does not show a second one.
    if (!isMockTest() && !tp->hasSeenThePreTestNoticeForAssistanceFeatures) {
        tp->hasSeenThePreTestNoticeForAssistanceFeatures = true;
        app->alert(NOTICE_ASSISTANCE_FEATURES, QStringLiteral("OK"));
    }
}

void TestConsoleView::viewDeactivated()
{
    // The mock test's countdown stops here: replaced, popped or covered.
    if (countdown)
        countdown->stopTimer();
}

void TestConsoleView::pauseMockTest()
{
    if (countdown)
        countdown->pauseMockTest();
}

// The common way out when a question cannot be displayed. m_leaving is set before the alert, so
// that viewActivated already sees it while the message is open.
void TestConsoleView::answersFailed()
{
    m_leaving = true;
    // The same refresh as in quit, since this path also leaves the run without passing the
    // results.
    refreshTotals();
    app->alert(ANSWERS_FAILED_MESSAGE);
    // Not from inside the hook or handler that failed: the stack changes once it has returned.
    if (QPointer<ViewNavigator> stack = navigator())
        QTimer::singleShot(0, stack, [stack] { stack->popToFirstView(); });
}

void TestConsoleView::displayQuestion()
{
    Question &question = currentQuestion();
    // An empty answer list means not loaded yet. If the fetch throws, setAnswers is not reached,
    // so the list stays empty and the next display tries again.
    if (question.answers().isEmpty()) {
        // Once per question and run: later displays, and the screens after the console, see
        // the same answers in the same order.
        const AnswerList stored = Answer::getByQuestionID(app->ctx(), question.id());
        AnswerList shuffled;
        // draw supplies the stored positions in random order: with four answers and a draw of 2,
        // 0, 3, 1, the answer stored at position 2 is shown first. The marks are reset on the way,
        // so that each question starts with nothing selected and nothing disabled.
        for (int k : RandomPermutation::draw(int(stored.size()))) {
            stored.at(k)->setIsSelected(false);
            stored.at(k)->setIsEnabled(true);
            shuffled << stored.at(k);
        }
        question.setAnswers(shuffled);
    }

    // questionIndex counts from 0 and the title from 1: index 0 in a run of 20 reads "Question 1
    // of 20".
    setTitle(QStringLiteral("Question %1 of %2").arg(tp->questionIndex + 1).arg(tp->questions.size()));
    questionDisplay->showQuestion(question);
    btnPrev->setEnabled(tp->questionIndex > 0);
    // In a run of 20 the indexes 0 to 18 get "Next" and index 19 gets "View Summary", which
    // matches the test in moveOn. The text and skin are set in both branches, because going back
    // from the last question has to restore them.
    if (tp->questionIndex < tp->questions.size() - 1) {
        btnNext->setText(QStringLiteral("Next"));
        wearSkin<FlatButtonWithRightIconSkin>(btnNext);
    } else {
        btnNext->setText(QStringLiteral("View Summary"));
        wearSkin<FlatButtonNoIconSkin>(btnNext);
    }
    // Reveal rules out 50:50 as well, but after 50:50 the answer can still be revealed.
    btnFiftyFifty->setEnabled(!question.usedFiftyFifty && !question.usedShowAnswer);
    btnShowAnswers->setEnabled(!question.usedShowAnswer);
    refreshToggleButtons();
}

// Separate from displayQuestion, so that a click on either toggle updates the buttons without
// redrawing the question, which would drop a selection not kept yet.
void TestConsoleView::refreshToggleButtons()
{
    const Question &question = currentQuestion();
    btnToggleFlagged->setText(question.isFlaggedForReview ? QStringLiteral("Remove Flag") : QStringLiteral("Add Flag"));
    if (question.isInMyQuestionsList()) {
        btnToggleMyQuestions->setText(QStringLiteral("Remove from My Questions"));
        wearSkin<FlatButtonSkinRed>(btnToggleMyQuestions);
    } else {
        btnToggleMyQuestions->setText(QStringLiteral("Add to My Questions"));
        wearSkin<FlatButtonSkinGreen>(btnToggleMyQuestions);
    }
}

void TestConsoleView::scrollToTop()
{
    vgMain->verticalScrollBar()->setValue(0);
}

// A partial selection is not stored; the question then holds on to whatever was kept for it
// before.
void TestConsoleView::keepAnswerIfComplete()
{
    if (questionDisplay->isCompleteOnScreen())
        questionDisplay->keepAnswer(currentQuestion());
}

void TestConsoleView::btnPrev_clickHandler()
{
    if (tp->questionIndex <= 0)
        return;
    // Must come before the index changes: the selection on screen belongs to the question that
    // currentQuestion returns now, and after the decrement it would be stored in the one before.
    keepAnswerIfComplete();
    --tp->questionIndex;
    guard("TestConsoleView::btnPrev", [this] { displayQuestion(); }, [this] { answersFailed(); });
    scrollToTop();
}

void TestConsoleView::btnNext_clickHandler()
{
    Question &question = currentQuestion();
    const int selected = questionDisplay->numberOfRowsSelected();
    const int required = question.numberOfCorrectAnswersRequired;
    // With 2 required, 0 or 2 selected is stored and moves on, while 1 or 3 brings up the query.
    // Keeping is called directly here and not through keepAnswerIfComplete, because an empty
    // selection has to be stored too.
    if (selected == 0 || selected == required) {
        // None selected clears an answer kept before.
        questionDisplay->keepAnswer(question);
        moveOn();
        return;
    }
    // The reply may come after the view or its position has changed. The shared pointer therefore
    // holds the very question that was asked about, and the QPointer tells whether the view still
    // exists.
    const std::shared_ptr<Question> partlyAnswered = tp->questions.at(tp->questionIndex);
    const QPointer<TestConsoleView> self(this);
    app->query(partialAnswerQuery(required, selected), QStringLiteral("Skip"), QStringLiteral("Stay"),
               guarded("TestConsoleView::skipQuestion",
                       [self, partlyAnswered] {
                           if (!self)
                               return;
                           // Flagged, and left with what was kept before.
                           partlyAnswered->isFlaggedForReview = true;
                           self->moveOn();
                       }),
               {});
}

// On the last question the index stays where it is and the summary opens. Anything to be stored
// must be stored before the call, as the index moves on without keeping the answer.
void TestConsoleView::moveOn()
{
    if (tp->questionIndex >= tp->questions.size() - 1) {
        goToSummary();
        return;
    }
    ++tp->questionIndex;
    guard("TestConsoleView::moveOn", [this] { displayQuestion(); }, [this] { answersFailed(); });
    scrollToTop();
}

void TestConsoleView::btnReview_clickHandler()
{
    goToSummary();
}

void TestConsoleView::goToSummary()
{
    // The summary calculates its scores as it is constructed, so the answer on screen has to be in
    // the run before the view is replaced.
    keepAnswerIfComplete();
    if (navigator())
        navigator()->replaceView([] { return new TestConsoleSummaryView; });
}

// Called by the countdown when time is up. A complete selection still on screen is kept first and
// so counts in the score; a partial one is not.
void TestConsoleView::showResults()
{
    keepAnswerIfComplete();
    if (navigator())
        navigator()->replaceView([] { return new TestConsoleResultsView; });
}

void TestConsoleView::btnToggleFlagged_clickHandler()
{
    Question &question = currentQuestion();
    question.isFlaggedForReview = !question.isFlaggedForReview;
    refreshToggleButtons();
}

void TestConsoleView::btnToggleMyQuestions_clickHandler()
{
    const std::shared_ptr<Question> question = tp->questions.at(tp->questionIndex);
    // The buttons are refreshed after success and failure alike: their text comes from the
    // question's isInMyQuestionsList, not from an assumption that the change went through.
    guard(
        "TestConsoleView::btnToggleMyQuestions",
        [&] { TestRunStore::toggleMyQuestions(app->ctx(), question, userId()); },
        [this] { app->alert(MY_QUESTIONS_FAILED_MESSAGE); });
    refreshToggleButtons();
}

void TestConsoleView::btnFiftyFifty_clickHandler()
{
    // The question is asked until the learner has once said Yes. No leaves the flag as it is, so
    // the next click asks again.
    if (!app->showFiftyFiftyFirstUseMessage) {
        fiftyFifty();
        return;
    }
    const QPointer<TestConsoleView> self(this);
    app->query(QUERY_FIFTY_FIFTY, QStringLiteral("Yes"), QStringLiteral("No"),
               guarded("TestConsoleView::fiftyFifty", [self] {
                   if (self)
                       self->fiftyFifty();
               }),
               {});
}

// Marks the first use as done, then changes the question, then saves, so the saved data already
// holds the cleared flag. displayQuestion comes last because it shows the disabled answers and
// sets the aid buttons from the question's usedFiftyFifty and usedShowAnswer.
void TestConsoleView::fiftyFifty()
{
    app->showFiftyFiftyFirstUseMessage = false;
    currentQuestion().disableHalfOfTheIncorrectAnswers();
    app->savePersistedData();
    // The display reads the kept marks: choices not kept yet are dropped.
    displayQuestion();
}

void TestConsoleView::btnShowAnswers_clickHandler()
{
    if (!app->showRevealFirstUseMessage) {
        showAnswers();
        return;
    }
    // Guards against a reply that arrives after the view has been destroyed.
    const QPointer<TestConsoleView> self(this);
    app->query(revealQuery(currentQuestion().numberOfCorrectAnswersRequired), QStringLiteral("Yes"),
               QStringLiteral("No"),
               guarded("TestConsoleView::showAnswers", [self] {
                   if (self)
                       self->showAnswers();
               }),
               {});
}

// Follows the order of fiftyFifty, with a first-use flag of its own, so accepting one aid does not
// silence the query of the other.
void TestConsoleView::showAnswers()
{
    app->showRevealFirstUseMessage = false;
    currentQuestion().disableAllOfTheIncorrectAnswers();
    app->savePersistedData();
    displayQuestion();
}

void TestConsoleView::btnNarrative_clickHandler()
{
    app->alert(currentQuestion().narrative(), QStringLiteral("OK"));
}

void TestConsoleView::btnQuit_clickHandler()
{
    const QPointer<TestConsoleView> self(this);
    app->query(QUERY_QUIT, QStringLiteral("Quit"), QStringLiteral("Stay"),
               guarded("TestConsoleView::quit", [self] {
                   if (self)
                       self->quit();
               }),
               {});
}

// The totals are refreshed before the pop, so that the first view comes back to a user who has
// already been read again.
void TestConsoleView::quit()
{
    refreshTotals();
    if (navigator())
        navigator()->popToFirstView();
}

void TestConsoleView::refreshTotals()
{
    const auto user = app->currentUser();
    // Having no user is no error here, unlike in userId: there is nothing to refresh, and the
    // learner must still be able to leave.
    if (!user)
        return;
    ObjectContext &ctx = app->ctx();
    // The My Questions changes written during the test count in the totals; a failure here
    // is rolled back and the way out goes on.
    guard("TestConsoleView::refreshTotals", [&] { TestRunStore::refreshTotals(ctx, *user); }, [] {});
    // A guard of its own, so the user is read again even when the totals could not be refreshed.
    // If nothing is found, the current user stays in place.
    guard("TestConsoleView::refreshTotals (reload user)", [&] {
        if (auto stored = TestRunStore::readUserAfresh(ctx, user))
            app->setCurrentUser(stored);
    });
}

void TestConsoleView::btnHelp_clickHandler()
{
    // The help screen replaces this one on the stack: an answer left on screen would be lost.
    keepAnswerIfComplete();
    if (navigator())
        navigator()->pushView([] { return new TestConsoleHelpView; });
}

// Goes through pauseMockTest, so a tap and a call through that public method pause the test in the
// same way.
void TestConsoleView::btnTimeRemaining_clickHandler()
{
    pauseMockTest();
}
