#pragma once

#include "views/shared/HelpViewBase.h"

// Help for the test summary (never reached in a mock test, whose summary has no help button).
class TestConsoleSummaryHelpView : public HelpViewBase
{
    Q_OBJECT
public:
    explicit TestConsoleSummaryHelpView(QWidget *parent = nullptr);

    QLabel *lblCounts;
    QLabel *lblReviews;
    QLabel *lblEndTest;
};
