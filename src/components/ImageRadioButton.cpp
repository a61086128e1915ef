/*
 * Drives a radio row: the constructor hands a QRadioButton indicator to the base row, and the
 * selection lives in that button alone, not in a field here. A tap arrives at answerTapped, which
 * can only choose. Recolouring is left to the caller of refreshUI.
 */
#include "ImageRadioButton.h"

#include "AnswerIndicator.h"
#include "skins/AnswerIndicatorSkins.h"

#include <QButtonGroup>
#include <QRadioButton>

ImageRadioButton::ImageRadioButton(QWidget *parent)
    : AnswerChoiceRow(new AnswerIndicator<QRadioButton>, parent)
{
    finishConstruction();
}

QRadioButton *ImageRadioButton::rb() const
{
    return static_cast<QRadioButton *>(indicator());
}

// Only clearing needs care; choosing lets the button's group uncheck the previous row by itself.
void ImageRadioButton::setSelected(bool selected)
{
    QRadioButton *button = rb();
    if (selected == button->isChecked())
        return;
    if (selected) {
        button->setChecked(true);
        return;
    }
    // Qt refuses to uncheck the checked button of an exclusive group (or of auto-exclusive
    // siblings), so exclusivity is lifted for this one write.
    QButtonGroup *buttonGroup = button->group();
    const bool groupExclusive = buttonGroup && buttonGroup->exclusive();
    const bool autoExclusive = button->autoExclusive();
    if (groupExclusive)
        buttonGroup->setExclusive(false);
    button->setAutoExclusive(false);
    button->setChecked(false);
    // The saved flags go back afterwards, so the next choice is exclusive again while this row
    // stays cleared.
    button->setAutoExclusive(autoExclusive);
    if (groupExclusive)
        buttonGroup->setExclusive(true);
}

void ImageRadioButton::setValue(const QString &value)
{
    if (value == m_value)
        return;
    // The field is written before the signal, so a slot calling value() already reads the new one.
    const QString old = m_value;
    m_value = value;
    emit propertyChange(QStringLiteral("value"), old, value);
}

QButtonGroup *ImageRadioButton::group() const
{
    return rb()->group();
}

// A null group takes the row out of its group and puts it in none.
void ImageRadioButton::setGroup(QButtonGroup *group)
{
    QButtonGroup *old = rb()->group();
    if (group == old)
        return;
    if (old)
        old->removeButton(rb());
    if (group)
        group->addButton(rb());
}

void ImageRadioButton::refreshUI()
{
    QRgb color = COLOR_NOT_CHOSEN;
    if (!pictureShown())
        color = selected() ? COLOR_CHOSEN : COLOR_NOT_CHOSEN;
    setBgColor(color);
}

void ImageRadioButton::applySkin(bool ticked)
{
    if (ticked)
        setSkin<ImageRadioButtonSkinTicked>(rb());
    else
        setSkin<ImageRadioButtonSkin>(rb());
}

void ImageRadioButton::answerTapped()
{
    setSelected(true);
}
