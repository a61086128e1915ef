#pragma once

#include "views/shared/HelpViewBase.h"

// Help for the Practice topic list.
class TopicSelectorHelpView : public HelpViewBase
{
    Q_OBJECT
public:
    explicit TopicSelectorHelpView(QWidget *parent = nullptr);
};
