#pragma once

#include "AnswerChoiceRow.h"

class QButtonGroup;
class QRadioButton;

// An answer row of a question that needs one answer. The screen puts its radio rows into one
// exclusive QButtonGroup, so choosing one clears the others, and calls refreshUI() on all of
// them whenever the group's selection changes: a row does not recolour itself.
// A tap on the answer text or picture chooses the row; it never clears a choice.
//
//   rbAnswer1->setGroup(rbgAnswers);
//   connect(rbgAnswers, &QButtonGroup::buttonToggled, this, [this] { for (row : rows) row->refreshUI(); });
class ImageRadioButton : public AnswerChoiceRow
{
    Q_OBJECT
public:
    explicit ImageRadioButton(QWidget *parent = nullptr);

    QRadioButton *rb() const;

    // Does not run refreshUI. False also clears a row whose exclusive group would refuse it,
    // so a question can show no answer chosen.
    void setSelected(bool selected) override;

    QString value() const { return m_value; }
    void setValue(const QString &value);

    QButtonGroup *group() const;
    void setGroup(QButtonGroup *group);

    // Chosen and without a picture: 0xCADFF4; otherwise 0xFFFFCF (the indicator alone shows
    // the choice of a picture answer).
    void refreshUI() override;

protected:
    void applySkin(bool ticked) override;
    void answerTapped() override;

private:
    QString m_value;
};
