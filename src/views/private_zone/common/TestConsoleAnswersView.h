#pragma once

#include "StudyHost.h"
#include "platform/DensityImage.h"
#include "platform/ViewNavigator.h"

#include <memory>

class Question;
class QuestionDisplay;
class QPushButton;
class QScrollArea;
class TestParameters;

// The wrong answers of a finished run, one question at a time with its correct answers
// selected and ticked; nothing can be chosen. The position lives in the run, so the screen
// made again after its help screen shows the same question.
class TestConsoleAnswersView : public View
{
    Q_OBJECT
public:
    explicit TestConsoleAnswersView(QWidget *parent = nullptr);

    QPushButton *btnPrev;
    QPushButton *btnNext;
    QPushButton *btnNarrative;
    QPushButton *btnQuit;
    QPushButton *btnHelp;
    QScrollArea *vgMain;
    // The case study, question text, picture, select line and answer rows, read-only.
    QuestionDisplay *questionDisplay;

    DensityImage buttonIcon_LeftChevron;
    DensityImage buttonIcon_RightChevron;

protected:
    void viewCreated() override;
    void viewActivated() override;

private:
    Question &currentQuestion() const;
    void displayQuestion();
    void scrollToTop();

    void btnPrev_clickHandler();
    void btnNext_clickHandler();
    void btnNarrative_clickHandler();
    void btnQuit_clickHandler();
    void btnHelp_clickHandler();

    StudyHost *app;
    std::shared_ptr<TestParameters> tp;
};
