#pragma once

#include "platform/ViewNavigator.h"

class StudyHost;
class QCheckBox;
class QPushButton;

// The Learn tab's one setting, the offline filter. A change is saved at once and the Learn
// tab reloads when the learner goes back to it.
class LessonTopicSelectorSettingsView : public View
{
    Q_OBJECT
public:
    explicit LessonTopicSelectorSettingsView(QWidget *parent = nullptr);

    QPushButton *btnBack;
    QPushButton *btnHelp;
    QCheckBox *chkOnlyShowOfflineVideos;

private:
    void btnBack_clickHandler();
    void btnHelp_clickHandler();
    void chkOnlyShowOfflineVideos_clickHandler();

    StudyHost *app;
};
