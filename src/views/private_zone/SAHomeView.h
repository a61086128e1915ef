#pragma once

#include "platform/ViewNavigator.h"

class PLVRMultipleChoiceQuestions;
class QLabel;
class QPushButton;

// The Progress tab's first screen: the signed-in learner's figures, reloaded when a saved test
// asks for it.
class SAHomeView : public View
{
    Q_OBJECT
public:
    explicit SAHomeView(QWidget *parent = nullptr);
    QLabel *lblSummary;
    QPushButton *btnLogout;
    int loadCount() const { return m_loads; }

protected:
    void viewCreated() override;
    void viewActivated() override;

private:
    void loadData();
    void btnLogout_clickHandler();

    PLVRMultipleChoiceQuestions *app;
    int m_loads = 0;
};
