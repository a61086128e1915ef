/*
 * Drives the test console as a learner would, by clicks on its buttons and answer rows, and checks
 * the screen against the questions, the run and the database. A console test loads questions from
 * the study bank, then openConsole() selects the Practice tab, starts a run and pushes the view.
 * The console works on the same question objects as the test, so kept answers, flags and used aids
 * can be read from the test's own list. A choice lives in two places: on the rows while it is
 * being made, and in the answers once it is kept.
 */
#include "PLVRMultipleChoiceQuestions.h"
#include "Answer.h"
#include "CaseStudy.h"
#include "DAL.h"
#include "Question.h"
#include "RandomPermutation.h"
#include "Screenshot.h"
#include "SignedInApp.h"
#include "StudyBank.h"
#include "TestParameters.h"
#include "User.h"
#include "components/ImageCheckBox.h"
#include "components/ImageRadioButton.h"
#include "components/QuestionDisplay.h"
#include "platform/ActionBar.h"
#include "platform/TabbedViewNavigator.h"
#include "popups/Dialogs.h"
#include "skins/AnswerIndicatorSkins.h"
#include "skins/FlatButtonSkins.h"
#include "views/private_zone/common/TestConsoleAnswersView.h"
#include "views/private_zone/common/TestConsoleHelpView.h"
#include "views/private_zone/common/TestConsoleSummaryView.h"
#include "views/private_zone/common/TestConsoleView.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QRegularExpression>
#include <QtTest>

namespace {

// Attaches no case study; the one test that shows one does so itself before it opens the console.
// Order matters here, as the run starts at the first id.
QuestionList bankQuestions(ObjectContext &ctx, const QList<int> &ids)
{
    return StudyBank::questions(ctx, ids, SignedInApp::USER_ID);
}

ViewNavigator *practice(SignedInApp &signedIn)
{
    return signedIn.app().navigator()->selectedNavigator();
}

// Starts a run on the Practice tab and pushes the console as the entry screens do.
TestConsoleView *openConsole(SignedInApp &signedIn, const QuestionList &questions,
                             const QString &mode = TestMode::MODULE_TEST, bool noticeSeen = true)
{
    // practice() follows the selected tab, so this comes before the push. The run and its notice
    // flag are set next, because the console reads them as it opens: with noticeSeen false in a
    // practice test the alert covers it.
    signedIn.app().showTopicTestsTab();
    auto run = signedIn.startRun(mode, questions);
    run->hasSeenThePreTestNoticeForAssistanceFeatures = noticeSeen;
    practice(signedIn)->pushView([] { return new TestConsoleView; });
    return qobject_cast<TestConsoleView *>(practice(signedIn)->activeView());
}

// For use after another view has been over the console or a query has been answered: it asks the
// navigator again, so a pointer to a view that is gone is not used.
TestConsoleView *activeConsole(SignedInApp &signedIn)
{
    return qobject_cast<TestConsoleView *>(practice(signedIn)->activeView());
}

// Ticks on screen (by a tap on the answer text) `correct` correct answers and `wrong` wrong ones.
void tapAnswers(TestConsoleView *console, const Question &question, int correct, int wrong)
{
    for (int k = 0; k < question.answers().size(); ++k) {
        // A reference to whichever count fits this answer, so the decrement below uses up the
        // right one. With correct 1 and wrong 1 the first correct and the first wrong answer are
        // tapped, in row order, and the others left alone.
        int &left = question.answers().at(k)->isCorrect() ? correct : wrong;
        AnswerChoiceRow *row = console->questionDisplay->rowInUse(k);
        // A row already selected is passed over, since a second tap would clear a check box.
        if (left > 0 && !row->selected()) {
            // A tap reaches only what the window shows, once laid out.
            QCoreApplication::processEvents();
            console->vgMain->ensureWidgetVisible(row, 0, 0);
            // The click goes to the text, so it also proves that the label and not just the
            // indicator takes a tap.
            QTest::mouseClick(row->lbl(), Qt::LeftButton);
            QVERIFY(row->selected());
            --left;
        }
    }
}

// Counts in the question's answers, not on the rows; numberOfRowsSelected() gives the other side,
// and the tests compare the two to tell a kept choice from one only on screen.
int keptSelected(const Question &question)
{
    int n = 0;
    for (const auto &a : question.answers())
        n += a->isSelected() ? 1 : 0;
    return n;
}

// The popup may not exist yet, and one that does may be closed again, so both are asked.
bool queryOpen(PLVRMultipleChoiceQuestions &app)
{
    return app.dialogs().queryPopup() && app.dialogs().queryPopup()->isOpen();
}

bool alertOpen(PLVRMultipleChoiceQuestions &app)
{
    return app.dialogs().alertPopup() && app.dialogs().alertPopup()->isOpen();
}

// Reads the table itself, so it sees a write that the question object cannot vouch for. A question
// without a row for this user gives 0, the same as one that is not marked.
int storedMyQuestionsMark(SignedInApp &signedIn, int questionId)
{
    const auto rows = signedIn.ctx().dal->executeUnnamed(
        QStringLiteral("SELECT isInMyQuestionsList FROM userQuestions WHERE userId = @u AND questionId = @q"),
        {{QStringLiteral("@u"), SignedInApp::USER_ID}, {QStringLiteral("@q"), questionId}});
    return rows.data.value(0).value(QStringLiteral("isInMyQuestionsList")).toInt();
}

// The darkest grey level the answer text of a row is drawn in.
int darkestInk(AnswerChoiceRow *row)
{
    // The darkest point stands for the strokes themselves; the softened edges of the letters are
    // lighter and would blur the difference between a greyed and a normal text.
    return TestSupport::darkestGrey(row->lbl()->grab().toImage());
}

// True for a skin of class S or one derived from it; false for another skin.
template<class S>
bool wears(QPushButton *button)
{
    return dynamic_cast<S *>(Skin::skinOf(button)) != nullptr;
}

} // namespace

class TestTestConsole : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each data row too, so the seed is the same wherever a row stands and a single
    // row run alone gives the same order.
    void init() { RandomPermutation::seed(30); }
    void showsTheQuestion_data();
    void showsTheQuestion();
    void nextRules_data();
    void nextRules();
    void prevKeepsOnlyCompleteAnswers_data();
    void prevKeepsOnlyCompleteAnswers();
    void summaryFromTheLastQuestionOrReview();
    void aidsAskOnceAndStayAnswered_data();
    void aidsAskOnceAndStayAnswered();
    void skinSwaps();
    void noticeOncePerRunAndNeverInAMockTest();
    void quitRefreshesTheTotals();
    void failedMyQuestionsWriteIsUndone();
    void failedAnswersLoadReturnsToTheFirstScreen();
    void readOnlyDisplayShowsMarksAndTakesNoTaps();
    void takenAwayAnswersAreGreyed_data();
    void takenAwayAnswersAreGreyed();
};

void TestTestConsole::showsTheQuestion_data()
{
    QTest::addColumn<int>("questionId");
    QTest::addColumn<QString>("image");
    QTest::addColumn<bool>("caseStudy");
    QTest::addColumn<bool>("radioRows");
    QTest::addColumn<bool>("pictureShown");
    QTest::addColumn<QString>("selectLine");
    QTest::addColumn<QString>("screenshot");
    QTest::newRow("one answer, picture") << 1101 << StudyBank::PICTURE << false << true << true
                                         << "Select one answer" << "console-one-answer.png";
    QTest::newRow("two answers, picture") << 1104 << StudyBank::PICTURE << false << false << true
                                          << "Select two answers" << "console-two-answers-picture.png";
    QTest::newRow("case study") << 2206 << "" << true << true << false << "Select one answer"
                                << "console-case-study.png";
    // This row and the next point at the picture that exists, but by a path. A name has to be a
    // bare file name to be shown, so imgQuestion must stay hidden in both.
    QTest::newRow("picture name leaving the folder") << 1102 << "../images/" + StudyBank::PICTURE << false << true
                                                     << false << "Select one answer" << "";
    QTest::newRow("picture name with a separator") << 1103 << "sub/" + StudyBank::PICTURE << false << true << false
                                                   << "Select one answer" << "";
}

void TestTestConsole::showsTheQuestion()
{
    QFETCH(int, questionId);
    QFETCH(QString, image);
    QFETCH(bool, caseStudy);
    QFETCH(bool, radioRows);
    QFETCH(bool, pictureShown);
    QFETCH(QString, selectLine);
    QFETCH(QString, screenshot);
    SignedInApp signedIn;
    // Two more questions follow so that the title reads 1 of 3 and the button Next.
    QuestionList questions = bankQuestions(signedIn.ctx(), {questionId, 1105, 1106});
    // Overwrites the picture name in the loaded object before the console opens; the bank stays as
    // it was.
    questions.first()->data.insert(QStringLiteral("image"), image);
    if (caseStudy)
        questions.first()->setCaseStudy(CaseStudy::getOldestUnseenByUserID(signedIn.ctx(), signedIn.userId()));
    TestConsoleView *console = openConsole(signedIn, questions);
    QVERIFY(console);
    QuestionDisplay *display = console->questionDisplay;
    const Question &question = *questions.first();

    QCOMPARE(console->title(), QString("Question 1 of 3"));
    QCOMPARE(practice(signedIn)->actionBar()->title(), QString("Question 1 of 3"));
    QCOMPARE(display->lblQuestionText->text(), question.text());
    // Plain text keeps characters such as angle brackets in a question as they are, where Qt's
    // automatic format could take them for markup.
    QCOMPARE(display->lblQuestionText->textFormat(), Qt::PlainText);
    QCOMPARE(display->lblCaseStudyTitle->isVisible(), caseStudy);
    QCOMPARE(display->lblCaseStudyText->isVisible(), caseStudy);
    if (caseStudy) {
        QCOMPARE(display->lblCaseStudyTitle->text(), QString("Case Study 1"));
        QCOMPARE(display->lblCaseStudyText->text(), question.caseStudy()->text());
        QCOMPARE(display->lblCaseStudyText->textFormat(), Qt::PlainText);
    }
    QCOMPARE(display->imgQuestion->isVisible(), pictureShown);
    QCOMPARE(display->lblAnswerSelectCount->text(), selectLine);

    // The answers were loaded once, unselected and enabled, and each shows in its row.
    QCOMPARE(question.answers().size(), 4);
    // Both sets of rows hold MAX_ANSWERS places, and a question uses the front of one set. For
    // 1104, which takes two answers, check box rows 0 to 3 show, while the later check boxes and
    // the whole radio set are hidden.
    for (int k = 0; k < QuestionDisplay::MAX_ANSWERS; ++k) {
        QCOMPARE(display->radioRows()[k]->isVisible(), radioRows && k < 4);
        QCOMPARE(display->checkBoxRows()[k]->isVisible(), !radioRows && k < 4);
    }
    for (int k = 0; k < 4; ++k) {
        AnswerChoiceRow *row = display->rowInUse(k);
        QCOMPARE(row->label(), question.answers().at(k)->text());
        QVERIFY(!row->selected() && row->isEnabled());
        // This attribute is what makes rows deaf to taps in a revealed or read-only question, so
        // here it must be off.
        QVERIFY(!row->testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(row->imageSource().isEmpty());
    }
    // The copy holds the same answer objects, so equality after going on and coming back shows
    // that the answers were neither loaded again nor reshuffled.
    const AnswerList loaded = question.answers();
    QVERIFY(!console->btnPrev->isEnabled());
    QCOMPARE(console->btnNext->text(), QString("Next"));
    QTest::mouseClick(console->btnNext, Qt::LeftButton);
    QTest::mouseClick(console->btnPrev, Qt::LeftButton);
    QCOMPARE(question.answers(), loaded); // same answers, same order

    if (!screenshot.isEmpty())
        QVERIFY(TestSupport::saveScreenshot(signedIn.app(), screenshot));
}

void TestTestConsole::nextRules_data()
{
    QTest::addColumn<bool>("keptBefore");
    QTest::addColumn<int>("correctOnScreen");
    QTest::addColumn<int>("wrongOnScreen");
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("skip");
    QTest::addColumn<int>("keptAfter");
    QTest::addColumn<bool>("movedOn");
    QTest::addColumn<bool>("flagged");
    // Starts with the full stop so that "1 answer" and "3 answers" can stand before it.
    const QString tail = ".\n\nClick Skip to flag this question and move on to the next question.\n\n"
                         "Click Stay to return to the question.";
    // No selection counts as a decision: the two answers kept before are cleared and the console
    // moves on without asking.
    QTest::newRow("none selected clears the kept answer") << true << 0 << 0 << "" << false << 0 << true << false;
    // One right and one wrong make the two that 1104 asks for. The rule counts selections and does
    // not look at correctness.
    QTest::newRow("exact selection is kept") << false << 1 << 1 << "" << false << 2 << true << false;
    // The half-made choice is not stored, so the two answers kept before survive the Skip, and the
    // question gets its flag.
    QTest::newRow("one of two, Skip")
        << true << 1 << 0
        << "To fully answer this question, you must select exactly 2 answers.\n\nYou have selected 1 answer" + tail
        << true << 2 << true << true;
    QTest::newRow("one of two, Stay")
        << false << 0 << 1
        << "To fully answer this question, you must select exactly 2 answers.\n\nYou have selected 1 answer" + tail
        << false << 0 << false << false;
    // Too many is treated as too few: three against two raises the same query, and after Skip
    // nothing of the three is kept.
    QTest::newRow("three of two, Skip")
        << false << 2 << 1
        << "To fully answer this question, you must select exactly 2 answers.\n\nYou have selected 3 answers" + tail
        << true << 0 << true << true;
}

void TestTestConsole::nextRules()
{
    QFETCH(bool, keptBefore);
    QFETCH(int, correctOnScreen);
    QFETCH(int, wrongOnScreen);
    QFETCH(QString, query);
    QFETCH(bool, skip);
    QFETCH(int, keptAfter);
    QFETCH(bool, movedOn);
    QFETCH(bool, flagged);
    SignedInApp signedIn;
    const QuestionList questions = bankQuestions(signedIn.ctx(), {1104, 1105});
    Question &twoAnswers = *questions.first();
    if (keptBefore)
        StudyBank::answer(signedIn.ctx(), twoAnswers, StudyBank::Answering::Correctly);
    TestConsoleView *console = openConsole(signedIn, questions);
    // The rows show what was kept; now the learner changes them.
    QCOMPARE(console->questionDisplay->numberOfRowsSelected(), keptBefore ? 2 : 0);
    // Clears the rows directly, without taps, and leaves the kept answers as they are until Next
    // is pressed; that gap is what the first and third data rows test.
    for (int k = 0; k < 4; ++k)
        console->questionDisplay->rowInUse(k)->setSelected(false);
    tapAnswers(console, twoAnswers, correctOnScreen, wrongOnScreen);

    QTest::mouseClick(console->btnNext, Qt::LeftButton);
    if (!query.isEmpty()) {
        QTRY_VERIFY(queryOpen(signedIn.app()));
        QueryPopup *popup = signedIn.app().dialogs().queryPopup();
        QCOMPARE(popup->message(), query);
        QCOMPARE(popup->btnOption1->text(), QString("Skip"));
        QCOMPARE(popup->btnOption2->text(), QString("Stay"));
        // While the query is open the run must still stand at this question, as Stay has to have
        // nothing to take back.
        QCOMPARE(signedIn.app().currentTestParameters()->questionIndex, 0);
        QTest::mouseClick(skip ? popup->btnOption1 : popup->btnOption2, Qt::LeftButton);
        QTRY_COMPARE(popup->state(), ModalPopup::State::Closed);
        // The popup can be closed before the answer to it has been acted on, so the event loop
        // gets one more turn ahead of the checks.
        QTest::qWait(0);
    } else {
        QVERIFY(!queryOpen(signedIn.app()));
    }
    QCOMPARE(signedIn.app().currentTestParameters()->questionIndex, movedOn ? 1 : 0);
    QCOMPARE(keptSelected(twoAnswers), keptAfter);
    QCOMPARE(twoAnswers.isFlaggedForReview, flagged);
    if (!movedOn) // Stay leaves the choice on the rows
        QCOMPARE(console->questionDisplay->numberOfRowsSelected(), correctOnScreen + wrongOnScreen);
}

void TestTestConsole::prevKeepsOnlyCompleteAnswers_data()
{
    QTest::addColumn<int>("questionId");
    QTest::addColumn<int>("correctOnScreen");
    QTest::addColumn<int>("kept");
    // Unlike Next, Prev asks nothing: a complete choice is kept, an incomplete one is dropped, and
    // no flag is set.
    QTest::newRow("two of two kept") << 1104 << 2 << 2;
    QTest::newRow("one of two dropped") << 1104 << 1 << 0;
    QTest::newRow("one radio answer kept") << 1102 << 1 << 1;
}

void TestTestConsole::prevKeepsOnlyCompleteAnswers()
{
    QFETCH(int, questionId);
    QFETCH(int, correctOnScreen);
    QFETCH(int, kept);
    SignedInApp signedIn;
    // The question under test stands second because Prev is disabled on the first.
    const QuestionList questions = bankQuestions(signedIn.ctx(), {1105, questionId});
    TestConsoleView *console = openConsole(signedIn, questions);
    QTest::mouseClick(console->btnNext, Qt::LeftButton);
    QCOMPARE(console->title(), QString("Question 2 of 2"));
    QVERIFY(console->btnPrev->isEnabled());
    tapAnswers(console, *questions.last(), correctOnScreen, 0);
    QTest::mouseClick(console->btnPrev, Qt::LeftButton);
    QVERIFY(!queryOpen(signedIn.app()));
    QCOMPARE(signedIn.app().currentTestParameters()->questionIndex, 0);
    QCOMPARE(keptSelected(*questions.last()), kept);
    QVERIFY(!questions.last()->isFlaggedForReview);
    // Coming back shows what was kept, not what the rows held.
    QTest::mouseClick(console->btnNext, Qt::LeftButton);
    QCOMPARE(console->questionDisplay->numberOfRowsSelected(), kept);
}

void TestTestConsole::summaryFromTheLastQuestionOrReview()
{
    SignedInApp signedIn;
    QuestionList questions = bankQuestions(signedIn.ctx(), {1102});
    TestConsoleView *console = openConsole(signedIn, questions);
    // A one-question test.
    QVERIFY(!console->btnPrev->isEnabled());
    QCOMPARE(console->btnNext->text(), QString("View Summary"));
    tapAnswers(console, *questions.first(), 1, 0);
    QTest::mouseClick(console->btnNext, Qt::LeftButton);
    QVERIFY(qobject_cast<TestConsoleSummaryView *>(practice(signedIn)->activeView()));
    // The first view and the summary make two; a summary pushed over the console would make three.
    QCOMPARE(practice(signedIn)->length(), 2); // in the console's place
    QCOMPARE(keptSelected(*questions.first()), 1);

    // Review at any time keeps a complete answer, and only that.
    questions = bankQuestions(signedIn.ctx(), {1104, 1105});
    // Goes back first, so that the next console is opened from the first view and not on top of
    // the old summary.
    practice(signedIn)->popToFirstView();
    console = openConsole(signedIn, questions);
    tapAnswers(console, *questions.first(), 1, 0);
    QTest::mouseClick(console->btnReview, Qt::LeftButton);
    QVERIFY(qobject_cast<TestConsoleSummaryView *>(practice(signedIn)->activeView()));
    QCOMPARE(keptSelected(*questions.first()), 0);
    practice(signedIn)->popToFirstView();
    // The same question objects again: the incomplete choice was not kept, so the rows start clear
    // and tapAnswers() can tick both correct answers.
    console = openConsole(signedIn, questions);
    tapAnswers(console, *questions.first(), 2, 0);
    QTest::mouseClick(console->btnReview, Qt::LeftButton);
    QCOMPARE(keptSelected(*questions.first()), 2);
}

void TestTestConsole::aidsAskOnceAndStayAnswered_data()
{
    QTest::addColumn<bool>("reveal");
    QTest::addColumn<int>("questionId");
    QTest::addColumn<QString>("query");
    QTest::newRow("fifty-fifty, one answer") << false << 1102 << TestConsoleView::QUERY_FIFTY_FIFTY;
    // The two reveal rows differ in singular and plural, which follow the number of correct
    // answers in the question.
    QTest::newRow("reveal, one answer")
        << true << 1102
        << "The button you just pressed allows you to see the correct answer.\n\nIf you continue and see the correct "
           "answer, you will NOT be scored for correctly answering this question in this test.\n\nAre you sure you "
           "want to see the correct answer?";
    QTest::newRow("reveal, two answers")
        << true << 1104
        << "The button you just pressed allows you to see the correct answers.\n\nIf you continue and see the "
           "correct answers, you will NOT be scored for correctly answering this question in this test.\n\nAre you "
           "sure you want to see the correct answers?";
}

void TestTestConsole::aidsAskOnceAndStayAnswered()
{
    QFETCH(bool, reveal);
    QFETCH(int, questionId);
    QFETCH(QString, query);
    SignedInApp signedIn;
    PLVRMultipleChoiceQuestions &app = signedIn.app();
    QuestionList questions = bankQuestions(signedIn.ctx(), {questionId, 1105});
    Question &question = *questions.first();
    TestConsoleView *console = openConsole(signedIn, questions);
    QVERIFY(console->grpAssistanceFeatures->isVisible());
    QVERIFY(console->btnFiftyFifty->isEnabled() && console->btnShowAnswers->isEnabled());
    QPushButton *aid = reveal ? console->btnShowAnswers : console->btnFiftyFifty;
    // A choice on the rows not kept yet.
    tapAnswers(console, question, 0, 1);

    // No: nothing changes, and the next press asks again.
    for (int press = 0; press < 2; ++press) {
        QTest::mouseClick(aid, Qt::LeftButton);
        QTRY_VERIFY(queryOpen(app));
        QCOMPARE(app.dialogs().queryPopup()->message(), query);
        QCOMPARE(app.dialogs().queryPopup()->btnOption1->text(), QString("Yes"));
        QCOMPARE(app.dialogs().queryPopup()->btnOption2->text(), QString("No"));
        QTest::mouseClick(app.dialogs().queryPopup()->btnOption2, Qt::LeftButton);
        QTRY_VERIFY(!queryOpen(app));
        QTest::qWait(0);
        QVERIFY(!question.usedFiftyFifty && !question.usedShowAnswer);
        QCOMPARE(console->questionDisplay->numberOfRowsSelected(), 1);
    }
    // True means that the first-use query is still due; answering No must not use it up.
    QVERIFY(reveal ? app.showRevealFirstUseMessage : app.showFiftyFiftyFirstUseMessage);

    QTest::mouseClick(aid, Qt::LeftButton);
    QTRY_VERIFY(queryOpen(app));
    QTest::mouseClick(app.dialogs().queryPopup()->btnOption1, Qt::LeftButton);
    QTRY_VERIFY(reveal ? question.usedShowAnswer : question.usedFiftyFifty);
    QVERIFY(!(reveal ? app.showRevealFirstUseMessage : app.showFiftyFiftyFirstUseMessage));
    QVERIFY(reveal ? app.showFiftyFiftyFirstUseMessage : app.showRevealFirstUseMessage); // the other aid still asks
    QuestionDisplay *display = console->questionDisplay;
    if (reveal) {
        // Correct rows selected, ticked, drawn enabled and deaf; the others disabled and clear.
        for (int k = 0; k < question.answers().size(); ++k) {
            AnswerChoiceRow *row = display->rowInUse(k);
            const bool correct = question.answers().at(k)->isCorrect();
            QCOMPARE(row->selected(), correct);
            QCOMPARE(row->isEnabled(), correct);
            QVERIFY(row->testAttribute(Qt::WA_TransparentForMouseEvents));
            // Radio buttons and check boxes have ticked skins of their own, so either one counts,
            // and a wrong answer's row must wear neither.
            QCOMPARE(dynamic_cast<ImageRadioButtonSkinTicked *>(Skin::skinOf(row->indicator())) != nullptr ||
                         dynamic_cast<ImageCheckBoxSkinTicked *>(Skin::skinOf(row->indicator())) != nullptr,
                     correct);
        }
        // A tap through the window does not change a revealed answer.
        int firstCorrect = 0;
        while (!question.answers().at(firstCorrect)->isCorrect())
            ++firstCorrect;
        AnswerChoiceRow *correctRow = display->rowInUse(firstCorrect);
        QCoreApplication::processEvents();
        console->vgMain->ensureWidgetVisible(correctRow, 0, 0);
        // Sent to the window at a mapped point, not to the label: QTest delivers a click on a
        // widget straight to it and would get past WA_TransparentForMouseEvents, while the window
        // looks up the widget under the point as for a real tap.
        const QPoint at = correctRow->lbl()->mapTo(&app, correctRow->lbl()->rect().center());
        QTest::mouseClick(app.windowHandle(), Qt::LeftButton, {}, at);
        QVERIFY(correctRow->selected());
        QVERIFY(!console->btnShowAnswers->isEnabled());
        if (questionId == 1104)
            QVERIFY(TestSupport::saveScreenshot(app, "console-revealed.png"));
    } else {
        // Half of the three wrong answers, rounded up, taken away; the unkept choice dropped.
        int disabled = 0;
        for (int k = 0; k < question.answers().size(); ++k) {
            disabled += display->rowInUse(k)->isEnabled() ? 0 : 1;
            // The row must agree with its answer, so the aid's choice is held in the question and
            // not just on screen.
            QCOMPARE(display->rowInUse(k)->isEnabled(), question.answers().at(k)->isEnabled());
        }
        QCOMPARE(disabled, 2);
        QCOMPARE(display->numberOfRowsSelected(), 0);
        QVERIFY(console->btnShowAnswers->isEnabled());
    }
    // Either aid ends the use of fifty-fifty on this question, but fifty-fifty leaves Reveal open,
    // as the branches above check.
    QVERIFY(!console->btnFiftyFifty->isEnabled());

    // Answered Yes once: not asked on the next question, nor after a restart.
    QTest::mouseClick(console->btnNext, Qt::LeftButton);
    QTest::mouseClick(reveal ? console->btnShowAnswers : console->btnFiftyFifty, Qt::LeftButton);
    QTest::qWait(0);
    QVERIFY(!queryOpen(app));
    QVERIFY(reveal ? questions.last()->usedShowAnswer : questions.last()->usedFiftyFifty);

    // Old references end here: the restart makes another app, so the app and the console are
    // fetched anew. The flag has to come back from storage for the check to hold.
    signedIn.restartApp();
    PLVRMultipleChoiceQuestions &restarted = signedIn.app();
    QVERIFY(!(reveal ? restarted.showRevealFirstUseMessage : restarted.showFiftyFiftyFirstUseMessage));
    questions = bankQuestions(signedIn.ctx(), {1106});
    console = openConsole(signedIn, questions);
    QTest::mouseClick(reveal ? console->btnShowAnswers : console->btnFiftyFifty, Qt::LeftButton);
    QTest::qWait(0);
    QVERIFY(!queryOpen(restarted));
    QVERIFY(reveal ? questions.first()->usedShowAnswer : questions.first()->usedFiftyFifty);
}

void TestTestConsole::skinSwaps()
{
    SignedInApp signedIn;
    const QuestionList questions = bankQuestions(signedIn.ctx(), {1102, 1103});
    TestConsoleView *console = openConsole(signedIn, questions);
    // The skin follows the text: the right-hand icon belongs to Next, and View Summary goes
    // without. Going back to the first question has to restore it.
    QVERIFY(wears<FlatButtonWithRightIconSkin>(console->btnNext));
    QTest::mouseClick(console->btnNext, Qt::LeftButton);
    QCOMPARE(console->btnNext->text(), QString("View Summary"));
    QVERIFY(wears<FlatButtonNoIconSkin>(console->btnNext));
    QTest::mouseClick(console->btnPrev, Qt::LeftButton);
    QCOMPARE(console->btnNext->text(), QString("Next"));
    QVERIFY(wears<FlatButtonWithRightIconSkin>(console->btnNext));

    // The flag relabels; the My Questions toggle reskins and is written at once, each time.
    QCOMPARE(console->btnToggleFlagged->text(), QString("Add Flag"));
    QTest::mouseClick(console->btnToggleFlagged, Qt::LeftButton);
    QCOMPARE(console->btnToggleFlagged->text(), QString("Remove Flag"));
    QVERIFY(questions.first()->isFlaggedForReview);
    QTest::mouseClick(console->btnToggleFlagged, Qt::LeftButton);
    QCOMPARE(console->btnToggleFlagged->text(), QString("Add Flag"));

    QCOMPARE(console->btnToggleMyQuestions->text(), QString("Add to My Questions"));
    QVERIFY(wears<FlatButtonSkinGreen>(console->btnToggleMyQuestions));
    QTest::mouseClick(console->btnToggleMyQuestions, Qt::LeftButton);
    QCOMPARE(console->btnToggleMyQuestions->text(), QString("Remove from My Questions"));
    QVERIFY(wears<FlatButtonSkinRed>(console->btnToggleMyQuestions));
    // Read while the question is still on screen, so the write cannot have waited for Next or
    // Quit.
    QCOMPARE(storedMyQuestionsMark(signedIn, 1102), 1);
    QTest::mouseClick(console->btnToggleMyQuestions, Qt::LeftButton); // still taps after the swap
    QCOMPARE(console->btnToggleMyQuestions->text(), QString("Add to My Questions"));
    QVERIFY(wears<FlatButtonSkinGreen>(console->btnToggleMyQuestions));
    QCOMPARE(storedMyQuestionsMark(signedIn, 1102), 0);
    QVERIFY(!questions.first()->isInMyQuestionsList());
    // Stays set after a second toggle has undone the first: it records that the button was used,
    // not that the mark differs.
    QVERIFY(questions.first()->hasInMyQuestionsListBeenToggled);
}

void TestTestConsole::noticeOncePerRunAndNeverInAMockTest()
{
    SignedInApp signedIn;
    PLVRMultipleChoiceQuestions &app = signedIn.app();
    QuestionList questions = bankQuestions(signedIn.ctx(), {1102, 1103});
    TestConsoleView *console = openConsole(signedIn, questions, TestMode::MODULE_TEST, false);
    QTRY_VERIFY(alertOpen(app));
    QCOMPARE(app.dialogs().alertPopup()->message(), TestConsoleView::NOTICE_ASSISTANCE_FEATURES);
    QCOMPARE(app.dialogs().alertPopup()->btnOk->text(), QString("OK"));
    // Already set while the alert is open, so the notice counts as seen without waiting for OK.
    QVERIFY(app.currentTestParameters()->hasSeenThePreTestNoticeForAssistanceFeatures);
    QTest::mouseClick(app.dialogs().alertPopup()->btnOk, Qt::LeftButton);
    QTRY_VERIFY(!alertOpen(app));

    // The help screen and back: the same question with the answer chosen before, no notice.
    QCOMPARE(practice(signedIn)->actionBar()->rightContent(), QList<QWidget *>{console->btnHelp});
    QTest::mouseClick(console->btnNext, Qt::LeftButton);
    const Question &second = *questions.at(1);
    // This choice is still only on the rows when Help is pressed; the check after the return shows
    // that leaving for the help page keeps a complete one.
    tapAnswers(console, second, 1, 0);
    QTest::mouseClick(console->btnHelp, Qt::LeftButton);
    auto *help = qobject_cast<TestConsoleHelpView *>(practice(signedIn)->activeView());
    QVERIFY(help);
    QCOMPARE(help->title(), QString("Help"));
    QVERIFY(!help->tabBarVisible());
    QVERIFY(TestSupport::saveScreenshot(app, "console-help.png"));
    QTest::mouseClick(help->btnBack, Qt::LeftButton);
    // Asked for again because the console on top after Back need not be the object that was left.
    console = activeConsole(signedIn);
    QVERIFY(console);
    QCOMPARE(console->title(), QString("Question 2 of 2"));
    QCOMPARE(keptSelected(second), 1);
    for (int k = 0; k < second.answers().size(); ++k)
        QCOMPARE(console->questionDisplay->rowInUse(k)->selected(), second.answers().at(k)->isCorrect());
    // An absence cannot be waited for with QTRY, so the loop runs for a moment to give a notice
    // the chance to open.
    QTest::qWait(10);
    QVERIFY(!alertOpen(app));

    // A mock test: the remaining time in the help button's place, no aids, no notice.
    practice(signedIn)->popToFirstView();
    questions = bankQuestions(signedIn.ctx(), {1102, 1103});
    console = openConsole(signedIn, questions, TestMode::MOCK_TEST, false);
    QTest::qWait(10);
    QVERIFY(!alertOpen(app));
    // The flag stays unset too, so a mock test does not count the notice as seen.
    QVERIFY(!app.currentTestParameters()->hasSeenThePreTestNoticeForAssistanceFeatures);
    QCOMPARE(practice(signedIn)->actionBar()->rightContent(), QList<QWidget *>{console->btnTimeRemaining});
    QVERIFY(console->btnTimeRemaining->isVisible());
    QVERIFY(!console->btnHelp->isVisible());
    QVERIFY(!console->grpAssistanceFeatures->isVisible());
    QVERIFY(console->btnToggleMyQuestions->isVisible() && console->btnToggleFlagged->isVisible());
    QVERIFY(!console->tabBarVisible());
    QVERIFY(TestSupport::saveScreenshot(app, "console-mock-test.png"));
}

void TestTestConsole::quitRefreshesTheTotals()
{
    SignedInApp signedIn;
    PLVRMultipleChoiceQuestions &app = signedIn.app();
    const QuestionList questions = bankQuestions(signedIn.ctx(), {1102, 1103});
    TestConsoleView *console = openConsole(signedIn, questions);
    const auto run = app.currentTestParameters();
    QCOMPARE(app.currentUser()->numberOfQuestionsInMyQuestionsList(), 0);
    // Gives Quit something to pick up: the total was 0 and must be 1 afterwards.
    QTest::mouseClick(console->btnToggleMyQuestions, Qt::LeftButton);
    tapAnswers(console, *questions.first(), 1, 0);
    QTest::mouseClick(console->btnNext, Qt::LeftButton);

    // Stay does nothing.
    QTest::mouseClick(console->btnQuit, Qt::LeftButton);
    QTRY_VERIFY(queryOpen(app));
    QCOMPARE(app.dialogs().queryPopup()->message(), TestConsoleView::QUERY_QUIT);
    QCOMPARE(app.dialogs().queryPopup()->btnOption1->text(), QString("Quit"));
    QCOMPARE(app.dialogs().queryPopup()->btnOption2->text(), QString("Stay"));
    QTest::mouseClick(app.dialogs().queryPopup()->btnOption2, Qt::LeftButton);
    QTRY_VERIFY(!queryOpen(app));
    QTest::qWait(0);
    // The same console object, so Stay neither closed nor rebuilt the view.
    QCOMPARE(activeConsole(signedIn), console);

    // Held so that it can be compared with the user after Quit: another object must take its
    // place, which shows a replacement and not a changed field.
    const auto before = app.currentUser();
    QTest::mouseClick(console->btnQuit, Qt::LeftButton);
    QTRY_VERIFY(queryOpen(app));
    QTest::mouseClick(app.dialogs().queryPopup()->btnOption1, Qt::LeftButton);
    QTRY_COMPARE(practice(signedIn)->length(), 1);
    QCOMPARE(practice(signedIn)->activeView(), practice(signedIn)->firstView());
    QVERIFY(app.currentUser() != before);
    QCOMPARE(app.currentUser()->numberOfQuestionsInMyQuestionsList(), 1);
    // Nothing of the test itself is saved; the run stays current.
    QCOMPARE(app.currentUser()->numberOfQuestionsNeverSeen(), StudyBank::QUESTION_COUNT);
    QCOMPARE(app.currentTestParameters(), run);
}

void TestTestConsole::failedMyQuestionsWriteIsUndone()
{
    SignedInApp::Options options;
    // The trigger makes SQLite refuse an UPDATE of userQuestions while reads go on working, so the
    // toggle fails at its write and nowhere earlier.
    options.extraSql = QStringLiteral("CREATE TRIGGER userQuestionsReadOnly BEFORE UPDATE ON userQuestions "
                                      "BEGIN SELECT RAISE(ABORT, 'read-only'); END;");
    SignedInApp signedIn(options);
    PLVRMultipleChoiceQuestions &app = signedIn.app();
    const QuestionList questions = bankQuestions(signedIn.ctx(), {1102});
    TestConsoleView *console = openConsole(signedIn, questions);
    // Must come before the click. It also acts as a check, since QtTest fails the test if the
    // announced warning does not arrive.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("TestConsoleView::btnToggleMyQuestions"));
    QTest::mouseClick(console->btnToggleMyQuestions, Qt::LeftButton);
    QTRY_VERIFY(alertOpen(app));
    QCOMPARE(app.dialogs().alertPopup()->message(), QString("Sorry - could not update your 'My Questions' list."));
    // Both the mark and the toggled flag go back, so a later reader does not take the failed press
    // for a change.
    QVERIFY(!questions.first()->isInMyQuestionsList());
    QVERIFY(!questions.first()->hasInMyQuestionsListBeenToggled);
    QCOMPARE(console->btnToggleMyQuestions->text(), QString("Add to My Questions"));
    QVERIFY(wears<FlatButtonSkinGreen>(console->btnToggleMyQuestions));
    // ABORT undoes the failed statement but leaves an open transaction open, so whoever began one
    // has to end it.
    QVERIFY(!signedIn.ctx().dal->inTransaction());
    QCOMPARE(storedMyQuestionsMark(signedIn, 1102), 0);
}

void TestTestConsole::failedAnswersLoadReturnsToTheFirstScreen()
{
    SignedInApp signedIn;
    PLVRMultipleChoiceQuestions &app = signedIn.app();
    const QuestionList questions = bankQuestions(signedIn.ctx(), {1102, 1103});
    TestConsoleView *console = openConsole(signedIn, questions);
    QVERIFY(console);
    QCOMPARE(app.currentUser()->numberOfQuestionsInMyQuestionsList(), 0);
    QTest::mouseClick(console->btnToggleMyQuestions, Qt::LeftButton);
    // The second question's answers cannot be read.
    signedIn.ctx().dal->executeUnnamed(QStringLiteral("ALTER TABLE answers RENAME TO answersGone"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("TestConsoleView::moveOn"));
    QTest::mouseClick(console->btnNext, Qt::LeftButton);
    QTRY_VERIFY(alertOpen(app));
    QCOMPARE(app.dialogs().alertPopup()->message(), TestConsoleView::ANSWERS_FAILED_MESSAGE);
    QTRY_COMPARE(practice(signedIn)->length(), 1);
    QCOMPARE(practice(signedIn)->activeView(), practice(signedIn)->firstView());
    // The message has to outlive the return to the first view, or the learner would not see why
    // the test ended.
    QVERIFY(alertOpen(app));
    // The toggle made before counts in the totals, as after Quit.
    QCOMPARE(app.currentUser()->numberOfQuestionsInMyQuestionsList(), 1);

    // The same on opening.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("TestConsoleView::view"));
    openConsole(signedIn, bankQuestions(signedIn.ctx(), {1105}));
    QTRY_COMPARE(practice(signedIn)->length(), 1);
    QCOMPARE(app.dialogs().alertPopup()->message(), TestConsoleView::ANSWERS_FAILED_MESSAGE);
}

void TestTestConsole::readOnlyDisplayShowsMarksAndTakesNoTaps()
{
    SignedInApp signedIn;
    // As a review shows a question: the learner's kept marks, the correct answers ticked.
    const auto question = StudyBank::question(signedIn.ctx(), 1104, signedIn.userId());
    // 1104 takes two answers, so two marks are kept, which numberOfRowsSelected() confirms below.
    StudyBank::answer(signedIn.ctx(), *question, StudyBank::Answering::Wrongly);
    QuestionDisplay display;
    display.setReadOnly(true);
    display.resize(300, 500);
    // With no parent the display becomes a window of its own, and its windowHandle(), which the
    // clicks below go to, exists only once it has been shown.
    display.show();
    QVERIFY(QTest::qWaitForWindowExposed(&display));
    display.showQuestion(*question);
    QVERIFY(!display.usesRadioRows());
    for (int k = 0; k < question->answers().size(); ++k) {
        AnswerChoiceRow *row = display.rowInUse(k);
        QCOMPARE(row->selected(), question->answers().at(k)->isSelected());
        // Enabled though deaf: a disabled row would be drawn greyed, as an answer taken away.
        QVERIFY(row->isEnabled());
        QVERIFY(row->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCoreApplication::processEvents();
        const QPoint at = row->lbl()->mapTo(&display, row->lbl()->rect().center());
        QTest::mouseClick(display.windowHandle(), Qt::LeftButton, {}, at);
        QCOMPARE(row->selected(), question->answers().at(k)->isSelected());
    }
    QCOMPARE(display.numberOfRowsSelected(), 2);
    // The same question revealed: exactly the correct answers, ticked.
    question->disableAllOfTheIncorrectAnswers();
    // Shown again after the change. The learner's wrong marks give way, so selected, enabled and
    // ticked all follow correctness alone.
    display.showQuestion(*question);
    for (int k = 0; k < question->answers().size(); ++k) {
        const bool correct = question->answers().at(k)->isCorrect();
        QCOMPARE(display.rowInUse(k)->selected(), correct);
        QCOMPARE(display.rowInUse(k)->isEnabled(), correct);
        QCOMPARE(dynamic_cast<ImageCheckBoxSkinTicked *>(Skin::skinOf(display.rowInUse(k)->indicator())) != nullptr,
                 correct);
    }
}

void TestTestConsole::takenAwayAnswersAreGreyed_data()
{
    QTest::addColumn<bool>("review");
    QTest::addColumn<int>("questionId");
    QTest::newRow("fifty-fifty in the console") << false << 1102;
    QTest::newRow("fifty-fifty on two answers") << false << 1104;
    QTest::newRow("answer review") << true << 1102;
    QTest::newRow("answer review of two answers") << true << 1104;
}

// An answer taken away is greyed text and all, not only by its indicator.
void TestTestConsole::takenAwayAnswersAreGreyed()
{
    QFETCH(bool, review);
    QFETCH(int, questionId);
    SignedInApp signedIn;
    QuestionList questions = bankQuestions(signedIn.ctx(), {questionId});
    QuestionDisplay *display = nullptr;
    if (review) {
        StudyBank::answer(signedIn.ctx(), *questions.first(), StudyBank::Answering::Wrongly);
        signedIn.app().showTopicTestsTab();
        auto run = signedIn.startRun(TestMode::MODULE_TEST, questions);
        // The review lists what was answered wrongly, so the run is scored and then narrowed to
        // those questions before the view is pushed.
        run->calculateScores();
        run->switchToQuestionsIncorrectlyAnswered();
        practice(signedIn)->pushView([] { return new TestConsoleAnswersView; });
        auto *answers = qobject_cast<TestConsoleAnswersView *>(practice(signedIn)->activeView());
        QVERIFY(answers);
        display = answers->questionDisplay;
    } else {
        // Spares the first-use query, so one click applies the aid.
        signedIn.app().showFiftyFiftyFirstUseMessage = false;
        TestConsoleView *console = openConsole(signedIn, questions);
        QVERIFY(console);
        QTest::mouseClick(console->btnFiftyFifty, Qt::LeftButton);
        QTRY_VERIFY(questions.first()->usedFiftyFifty);
        display = console->questionDisplay;
    }
    QCoreApplication::processEvents();
    const Question &question = *questions.first();
    int greyed = 0;
    for (int k = 0; k < question.answers().size(); ++k) {
        AnswerChoiceRow *row = display->rowInUse(k);
        const int ink = darkestInk(row);
        const QString where = QString("row %1 drawn at grey %2").arg(k + 1).arg(ink);
        if (row->isEnabled()) {
            // Grey runs from 0 for black to 255 for white. Enabled text must have ink below 64 and
            // greyed text above 128, so a shade in between fails either way.
            QVERIFY2(ink < 0x40, qPrintable(where));
        } else {
            QVERIFY2(ink > 0x80, qPrintable(where));
            ++greyed;
        }
    }
    // A review greys the wrong answers in full, fifty-fifty half of them rounded up. For 1102,
    // with one right of four, that is 3 and (3 + 1) / 2 = 2; for 1104, with two right, 2 and (2 +
    // 1) / 2 = 1.
    QCOMPARE(greyed, review ? 4 - question.numberOfCorrectAnswersRequired : (4 - question.numberOfCorrectAnswersRequired + 1) / 2);
    QVERIFY(TestSupport::saveScreenshot(signedIn.app(), QString("greyed-%1-%2.png").arg(review ? "review" : "fifty-fifty").arg(questionId)));
}

QTEST_MAIN(TestTestConsole)
#include "tst_testconsole.moc"
