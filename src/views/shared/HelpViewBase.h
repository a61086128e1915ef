#pragma once

#include "platform/ViewNavigator.h"

class StudyHost;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// What the public screens' help screens share: title "Help", the tab bar hidden while they are
// shown, a back button at the left of the action bar that returns to the screen below, and
// their paragraphs in a touch-scrolled column.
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
