#pragma once

#include "PLVRMultipleChoiceQuestions.h"
#include "platform/ViewNavigator.h"

#include <memory>

class QLabel;
class QPushButton;
class TestParameters;

// The scores of the current run, shown when the test ends (from the summary, or when a mock
// test's time runs out).
class TestConsoleResultsView : public View
{
    Q_OBJECT
public:
    explicit TestConsoleResultsView(QWidget *parent = nullptr);

    // The title of the results of a run of this mode.
    static QString titleForMode(const QString &mode);

    QLabel *lblQuestionsCorrect;
    QLabel *lblQuestionsIncorrect;
    QLabel *lblQuestionsIncomplete;
    QLabel *lblYourScore;
    QPushButton *btnBackToModules;

private:
    void btnBackToModules_clickHandler();
    void showScores();

    PLVRMultipleChoiceQuestions *app;
    std::shared_ptr<TestParameters> tp;
};
