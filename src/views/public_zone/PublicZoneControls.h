#pragma once

#include "platform/LayoutMetrics.h"

#include <QString>

class QColor;
class QLabel;
class QPushButton;
class QScrollArea;
class QWidget;

// The controls the public screens share: the action bar's help and back buttons, and the
// paragraphs of the screens and their help screens. Sizes in layout units, scaled.
namespace PublicZoneControls {
// The help icon button for the right of the action bar.
QPushButton *makeHelpButton(const QString &objectName = QStringLiteral("btnHelp"));
// The back button for the left of the action bar.
QPushButton *makeBackButton(const QString &objectName = QStringLiteral("btnBack"));
// A wrapped paragraph of plain text.
QLabel *makeParagraph(const QString &text, const QString &objectName = QString());
// Layout units to device pixels.
using LayoutMetrics::pixels;
// Paints the widget's background in one colour. A palette, not a style sheet: a style sheet
// would stop the application's font from reaching the controls inside.
void setBackground(QWidget *widget, const QColor &colour);
// Fills the screen with a touch-scrolled area showing content, its bars fading after a moment.
void fillWithScroller(QWidget *screen, QScrollArea *scroller, QWidget *content);
} // namespace PublicZoneControls
