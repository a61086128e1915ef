#include "LessonTopicSelectorRow.h"

#include "LessonTopic.h"
#include "StudyHost.h"
#include "components/VerticalStackedBarChart.h"
#include "views/shared/ListRowControls.h"
#include "views/shared/ScreenControls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace ListRowControls;
using LayoutMetrics::pixels;

LessonTopicSelectorRow::LessonTopicSelectorRow(const DensityImage &iconRightArrow, QWidget *parent)
    : QWidget(parent)
    , lnTop(makeRule(QStringLiteral("lnTop")))
    , bcTopicScore(new VerticalStackedBarChart)
    , lblName(makeNameLabel(QStringLiteral("lblName")))
    , lblQuestionCount(makeDetailLabel(QStringLiteral("lblQuestionCount")))
    , imgItemRight(makeArrow(iconRightArrow))
{
    bcTopicScore->setObjectName(QStringLiteral("bcTopicScore"));
    bcTopicScore->setFixedSize(pixels(14), pixels(44));

    layOutListRow(this, bcTopicScore, {lblName, lblQuestionCount}, imgItemRight, lnTop);
}

void LessonTopicSelectorRow::setData(const std::shared_ptr<LessonTopic> &value)
{
    if (!value)
        return;
    m_data = value;
    using App = StudyHost;
    lnTop->setVisible(value->itemIndex() == 0);
    lblName->setText(value->name());
    // "videos" for a topic of one video as well.
    lblQuestionCount->setText(QString::number(value->numberOfLessonVideosSeen()) + QStringLiteral(" seen out of ")
                              + QString::number(value->numberOfLessonVideosInTopic()) + QStringLiteral(" videos"));
    bcTopicScore->setBarChartElements(
        {BarChartElement(value->numberOfLessonVideosSeen(), QStringLiteral("Correct"), App::BAR_CHART_COLOR_GREEN),
         BarChartElement(value->numberOfLessonVideosNeverSeen(), QStringLiteral("Never seen"), App::BAR_CHART_COLOR_NEUTRAL)});
    bcTopicScore->refresh();
}
