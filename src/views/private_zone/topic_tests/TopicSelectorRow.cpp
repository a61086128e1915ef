#include "TopicSelectorRow.h"

#include "PLVRMultipleChoiceQuestions.h"
#include "PracticeControls.h"
#include "Topic.h"
#include "components/VerticalStackedBarChart.h"
#include "views/public_zone/PublicZoneControls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace PracticeControls;
using PublicZoneControls::pixels;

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

    auto *texts = new QVBoxLayout;
    texts->setSpacing(pixels(2));
    texts->addWidget(lblName);
    texts->addWidget(lblQuestionCount);
    texts->addWidget(lblCovers);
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

void TopicSelectorRow::setData(const std::shared_ptr<Topic> &value)
{
    m_data = value;
    if (!value)
        return;
    using App = PLVRMultipleChoiceQuestions;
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
