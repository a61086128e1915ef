#pragma once

#include "platform/LayoutMetrics.h"

#include <QString>

class DensityImage;
class QColor;
class QLabel;
class QPushButton;
class QScrollArea;
class QWidget;

// The controls every screen builds from: the action bar's help and back buttons, labels,
// paragraphs, text and icon buttons, backgrounds and the touch-scrolled frame. Sizes in
// layout units, scaled.
namespace ScreenControls {
// The help icon button for the right of the action bar.
QPushButton *makeHelpButton(const QString &objectName = QStringLiteral("btnHelp"));
// The back button for the left of the action bar.
QPushButton *makeBackButton(const QString &objectName = QStringLiteral("btnBack"));
// The back button as a chevron alone, for screens whose long titles need the room a "Back"
// label would take.
QPushButton *makeIconBackButton();
// A wrapped paragraph of plain text.
QLabel *makeParagraph(const QString &text, const QString &objectName = QString());
// A wrapped label of plain text in the body colour.
QLabel *makeLabel(const QString &objectName, double size = LayoutMetrics::TEXT_BODY, bool bold = false);
// A text button; the accessible name, when given, says what it does.
QPushButton *makeButton(const QString &objectName, const QString &text, const QString &accessibleName = QString());
// The image as the button's icon, at its size in layout units.
void setIcon(QPushButton *button, const DensityImage &image);
// A button showing only an icon; the accessible name says what it does.
QPushButton *makeIconButton(const DensityImage &icon, const QString &accessibleName, const QString &objectName);
// The "s" of a count's text: there whenever the count is not 1.
QString plural(int count);
// Paints the widget's background in one colour. A palette, not a style sheet: a style sheet
// would stop the application's font from reaching the controls inside.
void setBackground(QWidget *widget, const QColor &colour);
// Fills the screen with a touch-scrolled area showing content, its bars fading after a moment.
void fillWithScroller(QWidget *screen, QScrollArea *scroller, QWidget *content);
} // namespace ScreenControls
