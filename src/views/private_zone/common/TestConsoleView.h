#pragma once

#include "MockTestPausable.h"
#include "StudyHost.h"
#include "platform/DensityImage.h"
#include "platform/ViewNavigator.h"

#include <memory>

class MockTestCountdown;
class Question;
class QuestionDisplay;
class QPushButton;
class QScrollArea;
class QWidget;
class TestParameters;

// The screen on which every kind of test is answered, one question at a time. It works on the
// application object's current run; everything it changes lives on that run, so a console
// made afresh shows exactly where the learner stood. A chosen answer is kept on the question
// only when the learner leaves it (or a mock test's time runs out).
class TestConsoleView : public View, public MockTestPausable
{
    Q_OBJECT
public:
    explicit TestConsoleView(QWidget *parent = nullptr);
    ~TestConsoleView() override;

    // The countdown's pause request: a tap on the remaining time, or the application going to
    // the background.
    void pauseMockTest() override;

    static inline const QString NOTICE_ASSISTANCE_FEATURES = QStringLiteral(
        "Remember that any questions for which you hide some incorrect answers or for which you show the correct "
        "answers will NOT be scored and will be marked as incomplete.\n\nThese learning assistance features are not "
        "available in Mock Tests.");
    static inline const QString QUERY_FIFTY_FIFTY = QStringLiteral(
        "The button you just pressed allows you to remove some of the incorrect answers so that you will have fewer "
        "options to choose from.\n\nIf you continue and remove some incorrect answers, you will NOT be scored for "
        "correctly answering this question in this test.\n\nAre you sure you want to remove some incorrect answers?");
    static inline const QString QUERY_QUIT = QStringLiteral(
        "If you quit now, your scores for this test will NOT be saved.\n\nAre you sure you want to quit now?");
    static inline const QString TIME_UP_MESSAGE = QStringLiteral(
        "The allowed amount of time for your mock test has now passed.  You will now be shown your scores.");
    static inline const QString MY_QUESTIONS_FAILED_MESSAGE =
        QStringLiteral("Sorry - could not update your 'My Questions' list.");
    static inline const QString ANSWERS_FAILED_MESSAGE =
        QStringLiteral("Sorry - could not load the answers of this question.\n\nPlease try again.");
    // The Skip/Stay query of a partly answered question.
    static QString partialAnswerQuery(int required, int selected);
    // The reveal's first-use query.
    static QString revealQuery(int required);

    QPushButton *btnPrev;
    QPushButton *btnNext;
    QPushButton *btnReview;
    QPushButton *btnToggleFlagged;
    QPushButton *btnToggleMyQuestions;
    QPushButton *btnFiftyFifty;
    QPushButton *btnShowAnswers;
    QPushButton *btnNarrative;
    QPushButton *btnQuit;
    QPushButton *btnHelp;
    QPushButton *btnTimeRemaining;
    QWidget *grpAssistanceFeatures;
    QScrollArea *vgMain;
    // The case study, question text, picture, select line and answer rows.
    QuestionDisplay *questionDisplay;
    // A mock test's only; null in every other test.
    MockTestCountdown *countdown = nullptr;

    DensityImage buttonIcon_Help;
    DensityImage buttonIcon_LeftChevron;
    DensityImage buttonIcon_RightChevron;

protected:
    void viewCreated() override;
    void viewActivated() override;
    void viewDeactivated() override;

private:
    void skinButtons();
    // The question, the marks and the aids, to scroll.
    QWidget *createContent();
    void layOutScreen(QWidget *content);
    // Quit, and help or the remaining time by the run's kind.
    void createActionBar();
    void connectControls();

    bool isMockTest() const;
    Question &currentQuestion() const;
    // Shows the question at the run's index, loading its answers the first time.
    void displayQuestion();
    // A question's answers could not be loaded: say so and go back to the tab's first screen.
    void answersFailed();
    void scrollToTop();
    void refreshToggleButtons();
    // Keeps the rows' choice when as many answers are selected as required.
    void keepAnswerIfComplete();
    void moveOn();
    void goToSummary();
    // The time-up action: the results take the console's place, with the answer on screen kept.
    void showResults();

    void btnPrev_clickHandler();
    void btnNext_clickHandler();
    void btnReview_clickHandler();
    void btnToggleFlagged_clickHandler();
    void btnToggleMyQuestions_clickHandler();
    void btnFiftyFifty_clickHandler();
    void btnShowAnswers_clickHandler();
    void btnNarrative_clickHandler();
    void btnQuit_clickHandler();
    void btnHelp_clickHandler();
    void btnTimeRemaining_clickHandler();
    void fiftyFifty();
    void showAnswers();
    void quit();
    // The learner's stored totals recounted and read back, as on every way out of a test.
    void refreshTotals();
    int userId() const;

    StudyHost *app;
    std::shared_ptr<TestParameters> tp;
    // Set once a question could not be shown: the screen is on its way out.
    bool m_leaving = false;
};
