#include "TestConsoleResultsView.h"

#include "TestParameters.h"
#include "platform/Guard.h"
#include "skins/FlatButtonSkins.h"
#include "views/public_zone/PublicZoneControls.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

using namespace PublicZoneControls;

namespace {
QLabel *makeLine(const QString &objectName, int size)
{
    auto *label = new QLabel;
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setPixelSize(pixels(size));
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: #222222;"));
    return label;
}

QString plural(int count)
{
    return count == 1 ? QString() : QStringLiteral("s");
}
} // namespace

TestConsoleResultsView::TestConsoleResultsView(QWidget *parent)
    : View(parent)
    , lblQuestionsCorrect(makeLine(QStringLiteral("lblQuestionsCorrect"), 16))
    , lblQuestionsIncorrect(makeLine(QStringLiteral("lblQuestionsIncorrect"), 16))
    , lblQuestionsIncomplete(makeLine(QStringLiteral("lblQuestionsIncomplete"), 16))
    , lblYourScore(makeLine(QStringLiteral("lblYourScore"), 28))
    , btnBackToModules(new QPushButton(QStringLiteral("Back")))
    , app(PLVRMultipleChoiceQuestions::app())
    , tp(app->currentTestParameters())
{
    setTitle(QStringLiteral("Results"));
    setTabBarVisible(false);
    setStyleSheet(QStringLiteral("TestConsoleResultsView { background: #F2F4F6; }"));

    btnBackToModules->setObjectName(QStringLiteral("btnBackToModules"));
    btnBackToModules->setMinimumHeight(pixels(40));
    btnBackToModules->setCursor(Qt::PointingHandCursor);
    setSkin<FlatButtonNoIconSkin>(btnBackToModules);
    connect(btnBackToModules, &QPushButton::clicked, this,
            guarded("TestConsoleResultsView::btnBackToModules_clickHandler",
                    [this] { btnBackToModules_clickHandler(); }));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(pixels(20), pixels(20), pixels(20), pixels(20));
    layout->setSpacing(pixels(10));
    layout->addWidget(lblYourScore);
    layout->addWidget(lblQuestionsCorrect);
    layout->addWidget(lblQuestionsIncorrect);
    layout->addWidget(lblQuestionsIncomplete);
    layout->addSpacing(pixels(16));
    layout->addWidget(btnBackToModules);
    layout->addStretch(1);

    showScores();
}

void TestConsoleResultsView::showScores()
{
    // The console's time-up comes here without a summary: the scores are counted now.
    tp->calculateScores();
    const TestScores &scores = *tp->scores;
    const int correct = scores.numberOfQuestionsCorrectlyAnswered;
    const int incomplete = scores.numberOfQuestionsNotFullyAnswered;
    const int incorrect = scores.numberOfQuestions - correct - incomplete;
    lblQuestionsCorrect->setText(QStringLiteral("%1 correctly answered question%2").arg(correct).arg(plural(correct)));
    lblQuestionsIncorrect->setText(
        QStringLiteral("%1 incorrectly answered question%2").arg(incorrect).arg(plural(incorrect)));
    lblQuestionsIncomplete->setText(
        QStringLiteral("%1 question%2 not fully answered").arg(incomplete).arg(plural(incomplete)));
    lblYourScore->setText(QStringLiteral("%1%").arg(qint64(std::floor(scores.percentCorrect + 0.5))));
    setTitle(titleForMode(tp->mode));
}

QString TestConsoleResultsView::titleForMode(const QString &mode)
{
    if (mode == TestMode::QUICK_TEST)
        return QStringLiteral("Quick Test Results");
    if (mode == TestMode::MOCK_TEST)
        return QStringLiteral("Mock Test Results");
    if (mode == TestMode::MODULE_TEST)
        return QStringLiteral("Topic Test Results");
    if (mode == TestMode::ALL_MY_QUESTIONS_TEST || mode == TestMode::TOPIC_MY_QUESTIONS_TEST
        || mode == TestMode::MODULE_MY_QUESTIONS_TEST)
        return QStringLiteral("My Questions Test Results");
    if (mode == TestMode::ALL_TOP_UP_TEST || mode == TestMode::TOPIC_TOP_UP_TEST || mode == TestMode::MODULE_TOP_UP_TEST)
        return QStringLiteral("Top-Up Test Results");
    if (mode == TestMode::LESSON_VIDEO)
        return QStringLiteral("Lesson Video Test Results");
    return QStringLiteral("Test Results");
}

void TestConsoleResultsView::btnBackToModules_clickHandler()
{
    if (navigator())
        navigator()->popToFirstView();
}
