#include "TestConsoleView.h"

TestConsoleView::TestConsoleView(QWidget *parent)
    : View(parent)
    , app(PLVRMultipleChoiceQuestions::app())
    , tp(app->currentTestParameters())
{
    setTitle(QStringLiteral("Questions"));
    setTabBarVisible(false);
}

void TestConsoleView::pauseMockTest()
{
}
