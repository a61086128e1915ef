/*
 * Makes the buttons, labels and scrolling frame that screens are put together from. The controls
 * come back without a parent, so the caller places them in a layout that takes them over. Labels
 * share makeLabel, icon buttons share makeIconOnlyButton, and icons pass through setIcon, so a
 * change in one of these reaches whatever is built on it.
 */
#include "views/shared/ScreenControls.h"

#include "ButtonIcons.h"
#include "platform/DensityImage.h"
#include "platform/LayoutMetrics.h"
#include "skins/FlatButtonSkins.h"
#include "skins/InitialFadeScrollerSkin.h"
#include "skins/FlatPalette.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScroller>
#include <QVBoxLayout>

namespace ScreenControls {

namespace {
// A flat button showing only the icon; the accessible name says what it does.
QPushButton *makeIconOnlyButton(const DensityImage &icon, const QString &accessibleName, const QString &objectName)
{
    auto *button = new QPushButton;
    button->setObjectName(objectName);
    button->setAccessibleName(accessibleName);
    setIcon(button, icon);
    button->setCursor(Qt::PointingHandCursor);
    setSkin<FlatButtonSkin>(button);
    return button;
}
} // namespace

QPushButton *makeHelpButton(const QString &objectName)
{
    return makeIconOnlyButton(ButtonIcons::help(), QStringLiteral("Help"), objectName);
}

QPushButton *makeBackButton(const QString &objectName)
{
    const DensityImage buttonIcon_LeftChevron = ButtonIcons::leftChevron();
    auto *button = new QPushButton(QStringLiteral("Back"));
    button->setObjectName(objectName);
    setIcon(button, buttonIcon_LeftChevron);
    button->setCursor(Qt::PointingHandCursor);
    setSkin<FlatButtonWithLeftIconSkin>(button);
    return button;
}

QPushButton *makeIconBackButton()
{
    // Starts from the labelled button and so keeps its default object name, icon and skin. With
    // the text emptied, the accessible name is what still tells a screen reader what the button
    // does.
    QPushButton *button = makeBackButton();
    button->setText(QString());
    button->setAccessibleName(QStringLiteral("Back"));
    return button;
}

QLabel *makeParagraph(const QString &text, const QString &objectName)
{
    QLabel *label = makeLabel(objectName);
    label->setText(text);
    // Keeps the text at the top when a layout makes the label taller than its lines.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

void setBackground(QWidget *widget, const QColor &colour)
{
    // Works on a copy of the widget's palette, so the other colour roles stay as they were.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // A child widget does not paint its Window colour by itself; without this the new colour would
    // not show.
    widget->setAutoFillBackground(true);
}

void fillWithScroller(QWidget *screen, QScrollArea *scroller, QWidget *content)
{
    scroller->setObjectName(QStringLiteral("scroller1"));
    // The scroll area takes ownership of the content here.
    scroller->setWidget(content);
    // Lets the content follow the width of the viewport, so wrapped texts reflow, but not below
    // its minimum size; past that point the area scrolls.
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    // Sideways too, for a window narrower than the widest control.
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QScroller::grabGesture(scroller->viewport(), QScroller::LeftMouseButtonGesture);
    new InitialFadeScrollerSkin(scroller);
    // The screen must not have a layout yet, since Qt does not replace an existing one.
    auto *layout = new QVBoxLayout(screen);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroller);
}

QString plural(int count)
{
    // 0 gives "s", 1 gives nothing and 2 gives "s", as in "0 questions", "1 question", "2
    // questions".
    return count == 1 ? QString() : QStringLiteral("s");
}

QLabel *makeLabel(const QString &objectName, double size, bool bold)
{
    auto *label = new QLabel;
    label->setObjectName(objectName);
    // Markup in the text is shown as typed instead of being interpreted, whatever text is set
    // later.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    LayoutMetrics::setTextSize(label, size, bold);
    FlatPalette::setTextColor(label, FlatPalette::bodyText());
    return label;
}

QPushButton *makeButton(const QString &objectName, const QString &text, const QString &accessibleName)
{
    auto *button = new QPushButton(text);
    button->setObjectName(objectName);
    // Left unset, the accessible name falls back to the button's own text.
    if (!accessibleName.isEmpty())
        button->setAccessibleName(accessibleName);
    button->setCursor(Qt::PointingHandCursor);
    // A click leaves the keyboard focus where it was, and Tab passes the button by.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void setIcon(QPushButton *button, const DensityImage &image)
{
    const QPixmap icon = image.pixmap();
    button->setIcon(QIcon(icon));
    // The pixmap's size is in device pixels, the icon size in logical ones: 40 pixels at a ratio
    // of 2 give an icon size of 20.
    button->setIconSize(icon.size() / icon.devicePixelRatio());
}

QPushButton *makeIconButton(const DensityImage &icon, const QString &accessibleName, const QString &objectName)
{
    QPushButton *button = makeIconOnlyButton(icon, accessibleName, objectName);
    // Shows sighted users the same words a screen reader gets, as the button has no text.
    button->setToolTip(accessibleName);
    return button;
}

} // namespace ScreenControls
