#pragma once

#include "views/shared/HelpViewBase.h"

// Help for the test-type list.
class ModuleTestTypeSelectorHelpView : public HelpViewBase
{
    Q_OBJECT
public:
    explicit ModuleTestTypeSelectorHelpView(QWidget *parent = nullptr);
};
