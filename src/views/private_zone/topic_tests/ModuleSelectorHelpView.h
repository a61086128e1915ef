#pragma once

#include "views/shared/HelpViewBase.h"

// Help for the module list.
class ModuleSelectorHelpView : public HelpViewBase
{
    Q_OBJECT
public:
    explicit ModuleSelectorHelpView(QWidget *parent = nullptr);
};
