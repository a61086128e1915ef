#pragma once

#include "platform/ViewNavigator.h"

#include <QString>

class HorizontalStackedBarChart;
class StudyHost;
class QLabel;
class QPushButton;
class QWidget;

// The Progress tab's first screen: the learner's standing over the whole bank, the date of
// the last synchronisation, and the way to synchronise, log out and start a quick test.
// Kept while the study tabs stand; reloaded when a saved test or a synchronisation asks.
class SAHomeView : public View
{
    Q_OBJECT
public:
    explicit SAHomeView(QWidget *parent = nullptr);

    static inline const QString QUICK_TEST_NONE_LEFT_MESSAGE =
        QStringLiteral("You have successfully answered all the questions in this app - well done!");

    QPushButton *btnLogout;
    QPushButton *btnHelp;
    HorizontalStackedBarChart *bcQuestions;
    HorizontalStackedBarChart *bcQuestionsCorrect;
    HorizontalStackedBarChart *bcQuestionsIncorrect;
    HorizontalStackedBarChart *bcQuestionsNotYetSeen;
    QLabel *lblQuestionsCorrect;
    QLabel *lblQuestionsIncorrect;
    QLabel *lblQuestionsNotYetSeen;
    QLabel *lblQuestionsCorrectText;
    QLabel *lblQuestionsIncorrectText;
    QLabel *lblQuestionsNotYetSeenText;
    QLabel *lblDateLastSynced;
    QWidget *grpGoToTopicTests;
    QLabel *lblTopicTests;
    QPushButton *btnGoToTopicTests;
    QLabel *lblQuickTests;
    QPushButton *btnQuickTest;
    QPushButton *btnQuickTestSettings;
    QWidget *grpSync;
    QPushButton *btnSyncWithServer;

    void loadData();
    void syncStart();
    void syncSuccess();
    void syncError(const QString &message = QString());

protected:
    void viewCreated() override;
    void viewActivated() override;

private:
    void createActionBar();
    // Names, skins and the fixed texts of the offers.
    void setUpControls();
    // The chart with its legend and the offers, to scroll.
    void createContent();
    void connectControls();

    void btnLogout_clickHandler();
    void btnHelp_clickHandler();
    void btnQuickTest_clickHandler();
    void btnQuickTestSettings_clickHandler();
    void btnGoToTopicTests_clickHandler();
    void btnSyncWithServer_clickHandler();

    StudyHost *app;
};
