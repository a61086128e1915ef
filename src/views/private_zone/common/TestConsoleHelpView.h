#pragma once

#include "views/shared/HelpViewBase.h"

class QLabel;

// Help for the question console: what its buttons do.
class TestConsoleHelpView : public HelpViewBase
{
    Q_OBJECT
public:
    explicit TestConsoleHelpView(QWidget *parent = nullptr);

    QLabel *lblAnswering;
    QLabel *lblMoving;
    QLabel *lblFlags;
    QLabel *lblMyQuestions;
    QLabel *lblAssistance;
    QLabel *lblQuit;
};
