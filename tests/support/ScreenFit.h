#pragma once

// Whether a screen fits its window's width, as a phone shows it: nothing scrolls sideways, no
// shown control reaches past the window's left or right side, no button's text is wider than
// the room the button gives it, and no wrapped text holds a word wider than its label (a word
// too long for a line must break, as WrappingLabel breaks it).
//
//     QStringList problems = ScreenFit::problems(&app);
//     QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));

#include <QSize>
#include <QStringList>

class QWidget;

namespace ScreenFit {
// One line per fault found among the window's shown widgets; empty when the screen fits.
QStringList problems(const QWidget *window);
// The window's size in device pixels for a size in layout units at the current density class.
QSize windowSize(const QSize &layoutUnits);
} // namespace ScreenFit
