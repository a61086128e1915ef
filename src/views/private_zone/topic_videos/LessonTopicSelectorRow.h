#pragma once

#include <QWidget>

#include <memory>

class DensityImage;
class LessonTopic;
class QLabel;
class VerticalStackedBarChart;

// Renders one row of the Learn tab's topic list: the topic's name and the learner's stored
// seen and never-seen counts, never filtered.
class LessonTopicSelectorRow : public QWidget
{
    Q_OBJECT
public:
    explicit LessonTopicSelectorRow(const DensityImage &iconRightArrow, QWidget *parent = nullptr);

    std::shared_ptr<LessonTopic> data() const { return m_data; }
    // A null record leaves the row as it was.
    void setData(const std::shared_ptr<LessonTopic> &value);

    QWidget *lnTop;
    VerticalStackedBarChart *bcTopicScore;
    QLabel *lblName;
    QLabel *lblQuestionCount;
    QLabel *imgItemRight;

private:
    std::shared_ptr<LessonTopic> m_data;
};
