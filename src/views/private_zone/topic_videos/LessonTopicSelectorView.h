#pragma once

#include "platform/DensityImage.h"
#include "platform/ViewNavigator.h"

#include <QList>

#include <memory>

class HorizontalStackedBarChart;
class LessonTopic;
class StudyHost;
class RowList;
class QLabel;
class QListWidgetItem;
class QPushButton;

// The Learn tab's first screen: how many lesson videos the learner has seen and not yet seen,
// then the lesson topics of the learner's test type (only those with a downloaded video while
// the offline filter is on). A topic leads to its videos. Reloads when the Learn tab's refresh
// flag was raised.
class LessonTopicSelectorView : public View
{
    Q_OBJECT
public:
    explicit LessonTopicSelectorView(QWidget *parent = nullptr);

    // "video" or "videos" as the count asks.
    static QString videosWord(int count);

    const DensityImage iconRightArrow;
    HorizontalStackedBarChart *bcTopicTests;
    QLabel *lblTopicsPassed;
    QLabel *lblTopicsPassedText;
    HorizontalStackedBarChart *bcTopicTestsPassed;
    QLabel *lblTopicsNotPassed;
    QLabel *lblTopicsNotPassedText;
    HorizontalStackedBarChart *bcTopicTestsNotPassed;
    QPushButton *grpTopics_FilterWarning;
    QLabel *grpTopics_None;
    RowList *lstTopics;
    QPushButton *btnSettings;
    QPushButton *btnHelp;
    // The records of lstTopics, row by row.
    QList<std::shared_ptr<LessonTopic>> topics;

    void loadProgressData();
    void loadData();
    void deselectItem();

protected:
    void viewCreated() override;
    void viewActivated() override;

private:
    // The progress panel, the notices and the list of topics.
    void createContent();
    void connectControls();

    void load();
    void lstTopics_changeHandler(QListWidgetItem *item);
    void btnSettings_clickHandler();
    void grpTopics_FilterWarning_clickHandler();
    void btnHelp_clickHandler();

    StudyHost *app;
};
