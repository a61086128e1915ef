#pragma once

#include <QWidget>

#include <memory>

class DensityImage;
class QLabel;
class Topic;
class VerticalStackedBarChart;

// Renders one row of the Practice topic list: a topic with the learner's counts, or one of
// the two pseudo-topics with what it covers. Redrawn each time it is given a record.
class TopicSelectorRow : public QWidget
{
    Q_OBJECT
public:
    explicit TopicSelectorRow(const DensityImage &iconRightArrow, QWidget *parent = nullptr);

    std::shared_ptr<Topic> data() const { return m_data; }
    void setData(const std::shared_ptr<Topic> &value);

    QWidget *lnTop;
    VerticalStackedBarChart *bcTopicScore;
    QLabel *lblName;
    QLabel *lblQuestionCount;
    QLabel *lblCovers;
    QLabel *imgItemRight;

private:
    std::shared_ptr<Topic> m_data;
};
