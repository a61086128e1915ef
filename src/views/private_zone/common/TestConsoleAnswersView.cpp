#include "TestConsoleAnswersView.h"

#include "ButtonIcons.h"
#include "ConsoleControls.h"
#include "Question.h"
#include "TestConsoleAnswersHelpView.h"
#include "TestParameters.h"
#include "components/QuestionDisplay.h"
#include "platform/Guard.h"
#include "skins/FlatButtonSkins.h"
#include "views/shared/ScreenControls.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <stdexcept>

using LayoutMetrics::pixels;

using ScreenControls::makeButton;

TestConsoleAnswersView::TestConsoleAnswersView(QWidget *parent)
    : View(parent)
    , btnPrev(makeButton(QStringLiteral("btnPrev"), QStringLiteral("Prev"), QStringLiteral("Previous question")))
    , btnNext(makeButton(QStringLiteral("btnNext"), QStringLiteral("Next"), QStringLiteral("Next question")))
    , btnNarrative(
          makeButton(QStringLiteral("btnNarrative"), QStringLiteral("Explain"), QStringLiteral("Show the explanation")))
    , btnQuit(makeButton(QStringLiteral("btnQuit"), QStringLiteral("Back"), QStringLiteral("Back to the results")))
    , btnHelp(ScreenControls::makeHelpButton())
    , vgMain(new QScrollArea)
    , questionDisplay(new QuestionDisplay)
    , buttonIcon_LeftChevron(ButtonIcons::leftChevron())
    , buttonIcon_RightChevron(ButtonIcons::rightChevron())
    , app(StudyHost::app())
    , tp(app->currentTestParameters())
{
    setTitle(QStringLiteral("Answers"));
    setTabBarVisible(false);
    if (!tp || tp->questions.isEmpty())
        throw std::logic_error("the answer review needs a run with questions to review");
    questionDisplay->setReadOnly(true);

    ConsoleControls::setUpPrevNext(btnPrev, btnNext, buttonIcon_LeftChevron, buttonIcon_RightChevron);
    setSkin<FlatButtonSkin>(btnNarrative);
    // No wider than its label: the title shares the bar with it.
    btnQuit->setFixedSize(setSkin<FlatButtonNoIconSkin>(btnQuit)->sizeHint());
    setLeftContent({btnQuit});
    setRightContent({btnHelp});

    auto *content = new QWidget;
    QVBoxLayout *column = ConsoleControls::makeContentColumn(content, QStringLiteral("answersContent"));
    column->addWidget(questionDisplay);
    column->addStretch(1);

    QHBoxLayout *moves = ConsoleControls::layOutScreen(this, vgMain, content, QStringLiteral("answersFooter"));
    moves->addWidget(btnPrev);
    moves->addWidget(btnNarrative, 1);
    moves->addWidget(btnNext);

    const auto connectClick = ConsoleControls::clickConnector(this);
    connectClick(btnPrev, "TestConsoleAnswersView::btnPrev", &TestConsoleAnswersView::btnPrev_clickHandler);
    connectClick(btnNext, "TestConsoleAnswersView::btnNext", &TestConsoleAnswersView::btnNext_clickHandler);
    connectClick(btnNarrative, "TestConsoleAnswersView::btnNarrative",
                 &TestConsoleAnswersView::btnNarrative_clickHandler);
    connectClick(btnQuit, "TestConsoleAnswersView::btnQuit", &TestConsoleAnswersView::btnQuit_clickHandler);
    connectClick(btnHelp, "TestConsoleAnswersView::btnHelp", &TestConsoleAnswersView::btnHelp_clickHandler);
}

Question &TestConsoleAnswersView::currentQuestion() const
{
    return *tp->questions.at(qBound(0, tp->questionIndex, int(tp->questions.size()) - 1));
}

void TestConsoleAnswersView::viewCreated()
{
    guard("TestConsoleAnswersView::viewCreated", [this] { displayQuestion(); });
}

void TestConsoleAnswersView::viewActivated()
{
    guard("TestConsoleAnswersView::viewActivated", [this] { displayQuestion(); });
}

void TestConsoleAnswersView::displayQuestion()
{
    Question &question = currentQuestion();
    // In memory only: the run is stored already and is not scored again.
    question.disableAllOfTheIncorrectAnswers();
    setTitle(QStringLiteral("Question %1 of %2").arg(tp->questionIndex + 1).arg(tp->questions.size()));
    questionDisplay->showQuestion(question);
    btnPrev->setEnabled(tp->questionIndex > 0);
    btnNext->setEnabled(tp->questionIndex < tp->questions.size() - 1);
}

void TestConsoleAnswersView::scrollToTop()
{
    vgMain->verticalScrollBar()->setValue(0);
}

void TestConsoleAnswersView::btnPrev_clickHandler()
{
    if (tp->questionIndex <= 0)
        return;
    --tp->questionIndex;
    displayQuestion();
    scrollToTop();
}

void TestConsoleAnswersView::btnNext_clickHandler()
{
    if (tp->questionIndex >= tp->questions.size() - 1)
        return;
    ++tp->questionIndex;
    displayQuestion();
    scrollToTop();
}

void TestConsoleAnswersView::btnNarrative_clickHandler()
{
    app->alert(currentQuestion().narrative());
}

void TestConsoleAnswersView::btnQuit_clickHandler()
{
    if (navigator())
        navigator()->popView();
}

void TestConsoleAnswersView::btnHelp_clickHandler()
{
    if (navigator())
        navigator()->pushView([] { return new TestConsoleAnswersHelpView; });
}
