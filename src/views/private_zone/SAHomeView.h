#pragma once

#include "platform/ViewNavigator.h"

class PLVRMultipleChoiceQuestions;
class QLabel;

// The Progress tab's first screen: the signed-in learner's figures, reloaded when a saved test
// asks for it.
class SAHomeView : public View
{
    Q_OBJECT
public:
    explicit SAHomeView(QWidget *parent = nullptr);
    QLabel *lblSummary;
    int loadCount() const { return m_loads; }

protected:
    void viewCreated() override;
    void viewActivated() override;

private:
    void loadData();

    PLVRMultipleChoiceQuestions *app;
    int m_loads = 0;
};
