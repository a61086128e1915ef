#pragma once

#include "platform/Guard.h"

#include <QPushButton>
#include <QString>

class DensityImage;
class QHBoxLayout;
class QScrollArea;
class QVBoxLayout;
class QWidget;

// What the question console and the answer review share: the way through the questions, the
// screen's frame, and the guarded click handlers of the test screens.
namespace ConsoleControls {
// Prev wears its chevron on the left, Next on the right.
void setUpPrevNext(QPushButton *btnPrev, QPushButton *btnNext, const DensityImage &leftChevron,
                   const DensityImage &rightChevron);
// The white column the question is shown in, with the screen's margins.
QVBoxLayout *makeContentColumn(QWidget *content, const QString &objectName);
// The grey bar at the foot of a test screen. Returns its row, with the bar's margins and
// spacing, for the screen's buttons.
QHBoxLayout *makeFooter(QWidget *footer, const QString &objectName);
// The question scrolls in vgMain above a footer that stays at the foot of the screen. Returns
// the footer's row, for the screen's buttons.
QHBoxLayout *layOutScreen(QWidget *screen, QScrollArea *vgMain, QWidget *content, const QString &footerName);

// Connects a button's clicks to one of the screen's handlers, each run through the guard.
template<class Screen>
auto clickConnector(Screen *screen)
{
    return [screen](QPushButton *button, const char *where, void (Screen::*handler)()) {
        QObject::connect(button, &QPushButton::clicked, screen,
                         guarded(where, [screen, handler] { (screen->*handler)(); }));
    };
}
} // namespace ConsoleControls
