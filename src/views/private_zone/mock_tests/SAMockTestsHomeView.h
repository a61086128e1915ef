#pragma once

#include "platform/ViewNavigator.h"

#include <QString>

class HorizontalStackedBarChart;
class StudyHost;
class QLabel;
class QListWidget;
class QPushButton;

// The Mock Tests tab's first screen: mock tests passed and not passed, the ten most recent,
// and the start of a new timed mock test. Read afresh every time it becomes active.
class SAMockTestsHomeView : public View
{
    Q_OBJECT
public:
    explicit SAMockTestsHomeView(QWidget *parent = nullptr);

    static constexpr int RECENT_MOCK_TESTS = 10;
    static inline const QString NO_QUESTIONS_MESSAGE =
        QStringLiteral("There are no questions available for a mock test.");

    QPushButton *btnHelp;
    QPushButton *btnTest;
    HorizontalStackedBarChart *bcMockTests;
    HorizontalStackedBarChart *bcMockTestsPassed;
    HorizontalStackedBarChart *bcMockTestsNotPassed;
    QLabel *lblMockTestsPassed;
    QLabel *lblMockTestsPassedText;
    QLabel *lblMockTestsNotPassed;
    QLabel *lblMockTestsNotPassedText;
    QLabel *lblRecentMockTests;
    QLabel *lblMockTestsNone;
    QListWidget *lstMockTests;

    void loadData();

protected:
    void viewActivated() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A plain list that scrolls by touch and takes no selection.
    void setUpList();
    // The chart with its legend, the start button and the recent tests.
    void createContent();
    void connectControls();

    // Rows as wide as the list.
    void fitRows();
    void btnHelp_clickHandler();
    void btnTest_clickHandler();

    StudyHost *app;
};
