#pragma once

#include "platform/ViewNavigator.h"

// The Mock Tests tab's first screen; its figures are read afresh on every activation.
class SAMockTestsHomeView : public View
{
    Q_OBJECT
public:
    explicit SAMockTestsHomeView(QWidget *parent = nullptr);
    int loadCount() const { return m_loads; }

protected:
    void viewActivated() override { ++m_loads; }

private:
    int m_loads = 0;
};
