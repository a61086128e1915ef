#pragma once

#include "views/shared/HelpViewBase.h"

class QLabel;

// Help for the Mock Tests tab.
class SAMockTestsHomeHelpView : public HelpViewBase
{
    Q_OBJECT
public:
    explicit SAMockTestsHomeHelpView(QWidget *parent = nullptr);

    QLabel *lblMockTestsHelp;
    QLabel *lblCaseStudyHelp;
    QLabel *lblHistoryHelp;
};
