#pragma once

#include "AnswerChoiceRow.h"

#include <QPoint>

class QCheckBox;

// An answer row of a question that needs several answers: each row toggles on its own. A
// tap anywhere in the row toggles it, and every change of the selection recolours it.
class ImageCheckBox : public AnswerChoiceRow
{
    Q_OBJECT
public:
    explicit ImageCheckBox(QWidget *parent = nullptr);

    QCheckBox *rb() const;

    // Runs refreshUI when the selection changes; writing the current value does nothing.
    void setSelected(bool selected) override;

    // Chosen: 0xCADFF4, otherwise 0xFFFFCF, with or without a picture.
    void refreshUI() override;

protected:
    void applySkin(bool ticked) override;
    void answerTapped() override;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};
