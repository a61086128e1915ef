#include "ImageCheckBox.h"

#include "AnswerIndicator.h"
#include "skins/AnswerIndicatorSkins.h"

#include <QCheckBox>
#include <QMouseEvent>

ImageCheckBox::ImageCheckBox(QWidget *parent) : AnswerChoiceRow(new AnswerIndicator<QCheckBox>, parent)
{
    // A tap on the indicator toggles it by itself; this recolours after it as after a write.
    connect(rb(), &QCheckBox::toggled, this, &ImageCheckBox::refreshUI);
    finishConstruction();
}

QCheckBox *ImageCheckBox::rb() const
{
    return static_cast<QCheckBox *>(indicator());
}

void ImageCheckBox::setSelected(bool selected)
{
    // The toggled signal runs refreshUI and the announcement; an unchanged value sends none.
    rb()->setChecked(selected);
}

void ImageCheckBox::refreshUI()
{
    setBgColor(selected() ? COLOR_CHOSEN : COLOR_NOT_CHOSEN);
}

void ImageCheckBox::applySkin(bool ticked)
{
    if (ticked)
        setSkin<ImageCheckBoxSkinTicked>(rb());
    else
        setSkin<ImageCheckBoxSkin>(rb());
}

void ImageCheckBox::answerTapped()
{
    setSelected(!selected());
}

void ImageCheckBox::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ImageCheckBox::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const bool tapped = m_pressed && event->button() == Qt::LeftButton && rect().contains(pos);
    m_pressed = false;
    event->accept();
    // The indicator toggles itself; a tap that reached us through it must not toggle again.
    QWidget *target = childAt(pos);
    if (!tapped || (target && (target == rb() || rb()->isAncestorOf(target))))
        return;
    answerTapped();
}
