#pragma once

#include "views/shared/HelpViewBase.h"

class QLabel;

// Help for the Learn tab's settings: what the offline filter does.
class LessonTopicSelectorSettingsHelpView : public HelpViewBase
{
    Q_OBJECT
public:
    explicit LessonTopicSelectorSettingsHelpView(QWidget *parent = nullptr);

    QLabel *lblOnlyShowOfflineVideosHelp;
};
