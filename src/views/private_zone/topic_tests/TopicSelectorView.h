#pragma once

#include "platform/DensityImage.h"
#include "platform/ViewNavigator.h"

#include <QList>
#include <QString>

#include <memory>

class HorizontalStackedBarChart;
class StudyHost;
class RowList;
class QLabel;
class QListWidgetItem;
class QPushButton;
class Topic;
class User;

// The Practice tab's first screen: how many topics the learner has passed, then the topics
// of the learner's test type and the two pseudo-topics "Struggling Questions" and "My
// Questions". A topic leads on to its modules (or straight to its test types); a pseudo-topic
// starts a test at once. Reloads when a saved test raised the Practice tab's refresh flag.
class TopicSelectorView : public View
{
    Q_OBJECT
public:
    explicit TopicSelectorView(QWidget *parent = nullptr);

    static inline const QString STRUGGLING_QUESTIONS_NAME = QStringLiteral("Struggling Questions");
    static inline const QString STRUGGLING_QUESTIONS_COVERS = QStringLiteral(
        "All questions which you answered incorrectly or which you had help on when you last attempted them.");
    static inline const QString STRUGGLING_QUESTIONS_EMPTY_MESSAGE = QStringLiteral(
        "You have correctly answered all of the questions you have attempted so far, so there are no more "
        "questions you appear to be struggling with.");
    static inline const QString MY_QUESTIONS_NAME = QStringLiteral("My Questions");
    static inline const QString MY_QUESTIONS_COVERS =
        QStringLiteral("All questions which you have added to your 'My Questions' list.");
    static inline const QString MY_QUESTIONS_EMPTY_MESSAGE = QStringLiteral(
        "You have not marked any questions as being 'My Questions'.\n\nPlease take a practice test and add the "
        "difficult questions to your 'My Questions' list.");

    // "topic" or "topics" as the count asks.
    static QString topicsWord(int count);

    const DensityImage iconRightArrow;
    HorizontalStackedBarChart *bcTopicTests;
    QLabel *lblTopicsPassed;
    QLabel *lblTopicsPassedText;
    HorizontalStackedBarChart *bcTopicTestsPassed;
    QLabel *lblTopicsNotPassed;
    QLabel *lblTopicsNotPassedText;
    HorizontalStackedBarChart *bcTopicTestsNotPassed;
    RowList *lstTopics;
    QPushButton *btnHelp;
    // The records of lstTopics, row by row.
    QList<std::shared_ptr<Topic>> topics;

    void loadProgressData();
    void loadData();
    void deselectItem();

protected:
    void viewCreated() override;
    void viewActivated() override;

private:
    void lstTopics_changeHandler(QListWidgetItem *item);
    void startPseudoTopicTest(const Topic &topic, const std::shared_ptr<User> &user);
    void btnHelp_clickHandler();

    StudyHost *app;
};
