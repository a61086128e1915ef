/*
 * Declares a help screen whose constructor fills both public label pointers, one for each setting
 * explained.
 */
#pragma once

#include "views/shared/HelpViewBase.h"

class QLabel;

// Help for the quick-test settings.
class SAQuickTestSettingsHelpView : public HelpViewBase
{
    Q_OBJECT
public:
    explicit SAQuickTestSettingsHelpView(QWidget *parent = nullptr);

    QLabel *lblNumberOfQuestionsHelp;
    QLabel *lblIncludeMyQuestionsHelp;
};
