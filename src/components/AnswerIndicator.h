#pragma once

#include "skins/Skin.h"

#include <QPoint>
#include <QSize>

// The indicator button of an answer row: the whole area its skin draws answers to the
// pointer (Qt's own buttons answer only on the spot their style draws), and it is as
// large as its skin wants.
template<class Button>
class AnswerIndicator : public Button
{
public:
    explicit AnswerIndicator(QWidget *parent = nullptr) : Button(parent) {}

    QSize sizeHint() const override
    {
        const Skin *skin = Skin::skinOf(this);
        return skin ? skin->sizeHint() : Button::sizeHint();
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool hitButton(const QPoint &pos) const override { return this->rect().contains(pos); }
};
