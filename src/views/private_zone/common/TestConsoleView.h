#pragma once

#include "PLVRMultipleChoiceQuestions.h"
#include "platform/ViewNavigator.h"

#include <memory>

class TestParameters;

// The screen on which every kind of test is answered, one question at a time. It works on the
// application object's current run; everything it changes lives on that run.
class TestConsoleView : public View, public MockTestPausable
{
    Q_OBJECT
public:
    explicit TestConsoleView(QWidget *parent = nullptr);

    void pauseMockTest() override;

private:
    PLVRMultipleChoiceQuestions *app;
    std::shared_ptr<TestParameters> tp;
};
