#pragma once

#include "views/shared/HelpViewBase.h"

class QLabel;

// Help for the answer review: what it shows and how to move through it.
class TestConsoleAnswersHelpView : public HelpViewBase
{
    Q_OBJECT
public:
    explicit TestConsoleAnswersHelpView(QWidget *parent = nullptr);

    QLabel *lblAnswersHelp;
    QLabel *lblMovingHelp;
    QLabel *lblNarrativeHelp;
    QLabel *lblResultsHelp;
};
