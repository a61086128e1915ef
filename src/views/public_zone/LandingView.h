#pragma once

#include "platform/ViewNavigator.h"

class PLVRMultipleChoiceQuestions;
class QLabel;
class QPushButton;

// A full-screen welcome picture with one button, chosen by platform and screen size.
class LandingView : public View
{
    Q_OBJECT
public:
    explicit LandingView(QWidget *parent = nullptr);

    QLabel *imgHome;
    QPushButton *btnGetStarted;
    // The picture chosen at the last update, empty for none.
    QString imageSource() const { return m_source; }
    void updateContent();

protected:
    void viewActivated() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void btnGetStarted_clickHandler();

    PLVRMultipleChoiceQuestions *app;
    QString m_source;
};
