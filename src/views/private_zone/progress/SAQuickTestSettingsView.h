#pragma once

#include "platform/ViewNavigator.h"

class StudyHost;
class QCheckBox;
class QLabel;
class QPushButton;

// The quick test's settings: how many questions it asks (in steps of ten, within the bank)
// and whether some come from My Questions. Every change is saved at once.
class SAQuickTestSettingsView : public View
{
    Q_OBJECT
public:
    explicit SAQuickTestSettingsView(QWidget *parent = nullptr);

    QPushButton *btnBack;
    QPushButton *btnHelp;
    QLabel *txtQuickTestNumberOfQuestions;
    QPushButton *btnQuickTestFewerQuestions1;
    QPushButton *btnQuickTestMoreQuestions1;
    QCheckBox *chkQuickTestIncludeMyQuestions;

    void refreshQuickTestUI();
    void adjustQuickTestQuestions(int step);

private:
    // The stepper's and the check box's sizes, names and skins.
    void setUpControls();
    // The number of questions with its stepper, then the My Questions choice.
    void createContent();
    void connectControls();

    // The number of questions of the learner's test type; the largest size.
    int bankSize() const;
    void btnBack_clickHandler();
    void btnHelp_clickHandler();
    void btnQuickTestFewerQuestions1_clickHandler();
    void btnQuickTestMoreQuestions1_clickHandler();
    void chkQuickTestIncludeMyQuestions_clickHandler();

    StudyHost *app;
};
