#include "LessonTopicSelectorRow.h"

#include "LessonTopic.h"
#include "PLVRMultipleChoiceQuestions.h"
#include "components/VerticalStackedBarChart.h"
#include "views/private_zone/topic_tests/PracticeControls.h"
#include "views/public_zone/PublicZoneControls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace PracticeControls;
using PublicZoneControls::pixels;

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

    auto *texts = new QVBoxLayout;
    texts->setSpacing(pixels(2));
    texts->addWidget(lblName);
    texts->addWidget(lblQuestionCount);
    auto *group = new QWidget;
    QHBoxLayout *row = makeRowLayout(group);
    row->addWidget(bcTopicScore, 0, Qt::AlignVCenter);
    row->addLayout(texts, 1);
    row->addWidget(imgItemRight, 0, Qt::AlignVCenter);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(lnTop);
    layout->addWidget(group);
    layout->addWidget(makeRule(QStringLiteral("lnBottom")));
    // The list draws the selection and takes the taps.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LessonTopicSelectorRow::setData(const std::shared_ptr<LessonTopic> &value)
{
    if (!value)
        return;
    m_data = value;
    using App = PLVRMultipleChoiceQuestions;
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
