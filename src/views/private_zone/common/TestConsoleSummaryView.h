#pragma once

#include "MockTestPausable.h"
#include "StudyHost.h"
#include "platform/ViewNavigator.h"

#include <memory>

class MockTestCountdown;
class QLabel;
class QPushButton;
class TestParameters;

// Between answering and scoring: the counts of the current run, the reviews that go back into
// the console on a chosen list, and the end of the test. A mock test's countdown goes on here.
class TestConsoleSummaryView : public View, public MockTestPausable
{
    Q_OBJECT
public:
    explicit TestConsoleSummaryView(QWidget *parent = nullptr);

    static inline const QString TIME_UP_MESSAGE = QStringLiteral(
        "The allowed amount of time for your mock test has now passed.\n\nPress the button below to be shown your scores.");

    void pauseMockTest() override;

    QLabel *lblNumberOfQuestionsInTest;
    QLabel *lblNumberOfCompleteInTest;
    QLabel *lblNumberOfIncompleteInTest;
    QLabel *lblNumberOfFlaggedQuestionsInTest;
    QPushButton *btnReviewFlagged;
    QPushButton *btnReviewIncomplete;
    QPushButton *btnReviewAll;
    QPushButton *btnEndTest;
    QPushButton *btnTimeRemaining;
    QPushButton *btnHelp;
    MockTestCountdown *countdown;

protected:
    void viewCreated() override;
    void viewDeactivated() override;

private:
    // The counts, then the ways back into the test and out of it.
    void createContent();
    void connectControls();
    // Help, or the remaining time in a mock test.
    void createActionBar();

    void btnReviewFlagged_clickHandler();
    void btnReviewIncomplete_clickHandler();
    void btnReviewAll_clickHandler();
    void btnEndTest_clickHandler();
    void btnTimeRemaining_clickHandler();
    void btnHelp_clickHandler();
    void showCounts();
    void reviewInConsole();
    void showResults();

    StudyHost *app;
    std::shared_ptr<TestParameters> tp;
    bool isMockTest;
};
