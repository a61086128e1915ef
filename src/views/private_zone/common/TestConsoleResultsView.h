#pragma once

#include "StudyHost.h"
#include "platform/ViewNavigator.h"

#include <memory>

class HorizontalStackedBarChart;
class QLabel;
class QPushButton;
class QWidget;
class TestParameters;

// The end of a test run. The first opening for a run scores it and stores everything it
// produced; every opening shows the score and offers to bring My Questions in line with the
// test, to review the wrong answers, to synchronise and to go back to the tab's first screen.
// What may happen only once per run is guarded by the run's flags: the screen is made again
// each time the review or the help screen above it is closed.
class TestConsoleResultsView : public View
{
    Q_OBJECT
public:
    explicit TestConsoleResultsView(QWidget *parent = nullptr);

    // The title of the results of a run of this mode.
    static QString titleForMode(const QString &mode);
    // The percentage shown: the score's percentCorrect rounded to a whole number, a half rounding up.
    static int roundedPercent(double percentCorrect);
    // The mock-test verdict with the test type's figures.
    static QString mockTestFeedback(bool passed, int passMark, int mockTestSize);
    static QString syncErrorMessage(const QString &message);

    static inline const QString SAVE_FAILED_MESSAGE = QStringLiteral("Sorry - your test results could not be saved.");
    static inline const QString MY_QUESTIONS_FAILED_MESSAGE =
        QStringLiteral("Sorry - could not update your 'My Questions' list.");
    static inline const QString ADDED_MESSAGE =
        QStringLiteral("The incorrect and tough questions have been added to your 'My Questions' list.");
    static inline const QString REMOVED_MESSAGE =
        QStringLiteral("The correctly answered questions have been removed from your 'My Questions' list.");
    static inline const QString SYNCED_MESSAGE = QStringLiteral("Your 'My Questions' list has been fully synchronised.");

    HorizontalStackedBarChart *bcResults;
    QLabel *lblQuestionsCorrect;
    QLabel *lblQuestionsCorrectText;
    HorizontalStackedBarChart *bcQuestionsCorrect;
    QLabel *lblQuestionsIncorrect;
    QLabel *lblQuestionsIncorrectText;
    HorizontalStackedBarChart *bcQuestionsIncorrect;
    QLabel *lblQuestionsIncomplete;
    QLabel *lblQuestionsIncompleteText;
    HorizontalStackedBarChart *bcQuestionsIncomplete;
    QLabel *lblYourScore;
    QLabel *lblScoreFeedback;
    QWidget *grpAddToMyQuestions;
    QPushButton *btnAddToMyQuestions;
    QWidget *grpRemoveFromMyQuestions;
    QPushButton *btnRemoveFromMyQuestions;
    QWidget *grpSyncMyQuestions;
    QPushButton *btnSyncMyQuestions;
    QWidget *grpShowIncorrectlyAnsweredQuestions;
    QPushButton *btnShowIncorrectlyAnsweredQuestions;
    QWidget *grpSyncWithServer;
    QPushButton *btnSyncWithServer;
    QPushButton *btnBackToModules;
    QPushButton *btnHelp;

    void syncSuccess();
    void syncError(const QString &message = QString());

protected:
    void viewCreated() override;

private:
    void skinButtons();
    // The offers, each with its line of explanation.
    void createOffers();
    // The score, the chart with its legend and the offers.
    QWidget *createContent();
    void layOutScreen(QWidget *content);
    void connectControls();

    // Scores the run and stores it in one transaction; false when nothing could be stored.
    bool finalise();
    void display();
    // Each offer by its rules and the run's flags.
    void showOffers();
    // One My Questions offer in its own transaction.
    void takeOffer(const char *where, bool remove, bool add, bool TestParameters::*flag, const QString &message);
    void reloadUser();
    // The Progress, Practice and Learn tabs read their lists again when next shown.
    void markListsStale();

    void btnAddToMyQuestions_clickHandler();
    void btnRemoveFromMyQuestions_clickHandler();
    void btnSyncMyQuestions_clickHandler();
    void btnShowIncorrectlyAnsweredQuestions_clickHandler();
    void btnSyncWithServer_clickHandler();
    void btnBackToModules_clickHandler();
    void btnHelp_clickHandler();

    StudyHost *app;
    std::shared_ptr<TestParameters> tp;
};
