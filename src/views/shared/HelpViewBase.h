#pragma once

#include "platform/ViewNavigator.h"

class StudyHost;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// What every help screen shares: title "Help", the tab bar hidden while it is shown, a back
// button at the left of the action bar that returns to the screen below, and its paragraphs in
// a touch-scrolled column.
class HelpViewBase : public View
{
    Q_OBJECT
public:
    QPushButton *btnBack;

protected:
    explicit HelpViewBase(QWidget *parent = nullptr);
    QLabel *addParagraph(const QString &text, const QString &objectName = QString());
    void btnBack_clickHandler();

    StudyHost *app;
    QScrollArea *scroller1;
    QVBoxLayout *layout1;
};
