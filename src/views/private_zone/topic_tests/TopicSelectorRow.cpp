#include "TopicSelectorRow.h"

#include "StudyHost.h"
#include "views/shared/ListRowControls.h"
#include "Topic.h"
#include "components/VerticalStackedBarChart.h"
#include "views/shared/ScreenControls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace ListRowControls;
using LayoutMetrics::pixels;

TopicSelectorRow::TopicSelectorRow(const DensityImage &iconRightArrow, QWidget *parent)
    : QWidget(parent)
    , lnTop(makeRule(QStringLiteral("lnTop")))
    , bcTopicScore(new VerticalStackedBarChart)
    , lblName(makeNameLabel(QStringLiteral("lblName")))
    , lblQuestionCount(makeDetailLabel(QStringLiteral("lblQuestionCount")))
    , lblCovers(makeDetailLabel(QStringLiteral("lblCovers")))
    , imgItemRight(makeArrow(iconRightArrow))
{
    bcTopicScore->setObjectName(QStringLiteral("bcTopicScore"));
    bcTopicScore->setFixedSize(pixels(14), pixels(44));

    layOutListRow(this, bcTopicScore, {lblName, lblQuestionCount, lblCovers}, imgItemRight, lnTop);
}

void TopicSelectorRow::setData(const std::shared_ptr<Topic> &value)
{
    m_data = value;
    if (!value)
        return;
    using App = StudyHost;
    lnTop->setVisible(value->itemIndex() == 0);
    lblName->setText(value->name());
    if (value->id() < 0) {
        lblQuestionCount->setText(QString::number(value->questionCount()) + QStringLiteral(" questions"));
        lblCovers->setText(value->covers());
        lblCovers->setVisible(true);
        const int incorrect = value->id() == Topic::TOPIC_ID_MY_QUESTIONS
            ? value->numberOfQuestionsInMyQuestionsList()
            : value->numberOfQuestionsIncorrectlyAnsweredOrWasAssisted();
        bcTopicScore->setBarChartElements(
            {BarChartElement(value->numberOfQuestionsCorrectlyAnswered(), QStringLiteral("Correct"), App::BAR_CHART_COLOR_GREEN),
             BarChartElement(incorrect, QStringLiteral("Incorrect"), App::BAR_CHART_COLOR_RED)});
    } else {
        lblQuestionCount->setText(QString::number(value->numberOfQuestionsCorrectlyAnswered())
                                  + QStringLiteral(" correct out of ") + QString::number(value->questionCount())
                                  + QStringLiteral(" questions"));
        lblCovers->clear();
        lblCovers->setVisible(false);
        bcTopicScore->setBarChartElements(
            {BarChartElement(value->numberOfQuestionsCorrectlyAnswered(), QStringLiteral("Correct"), App::BAR_CHART_COLOR_GREEN),
             BarChartElement(value->numberOfQuestionsIncorrectlyAnswered(), QStringLiteral("Incorrect"), App::BAR_CHART_COLOR_RED),
             BarChartElement(value->numberOfQuestionsNeverSeen(), QStringLiteral("Never seen"), App::BAR_CHART_COLOR_NEUTRAL)});
    }
    bcTopicScore->refresh();
}
