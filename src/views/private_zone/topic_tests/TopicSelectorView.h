#pragma once

#include "platform/ViewNavigator.h"

class PLVRMultipleChoiceQuestions;

// The Practice tab's first screen.
class TopicSelectorView : public View
{
    Q_OBJECT
public:
    explicit TopicSelectorView(QWidget *parent = nullptr);
    int loadCount() const { return m_loads; }

protected:
    void viewCreated() override;
    void viewActivated() override;

private:
    void loadData() { ++m_loads; }

    PLVRMultipleChoiceQuestions *app;
    int m_loads = 0;
};
