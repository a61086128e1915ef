#pragma once

#include "views/shared/HelpViewBase.h"

class QLabel;

// Help for the results screen: the score, the My Questions offers, the review and the
// synchronisation (its paragraph only while synchronisation is enabled).
class TestConsoleResultsHelpView : public HelpViewBase
{
    Q_OBJECT
public:
    explicit TestConsoleResultsHelpView(QWidget *parent = nullptr);

    QLabel *lblScoreHelp;
    QLabel *lblMyQuestionsHelp;
    QLabel *lblReviewHelp;
    QLabel *lblSyncHelp;
    QLabel *lblDoneHelp;
};
