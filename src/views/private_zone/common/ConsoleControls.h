#pragma once

#include "platform/Guard.h"

#include <QPushButton>
#include <QString>

class DensityImage;
class QHBoxLayout;
class QScrollArea;
class QWidget;

// What the question console and the answer review share: the way through the questions, the
// screen's frame, and the guarded click handlers of the test screens.
namespace ConsoleControls {
// Prev wears its chevron on the left, Next on the right.
void setUpPrevNext(QPushButton *btnPrev, QPushButton *btnNext, const DensityImage &leftChevron,
                   const DensityImage &rightChevron);
// The question scrolls in vgMain above a footer that stays at the foot of the screen. Returns
// the footer's row, for the screen's own margins and buttons.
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
