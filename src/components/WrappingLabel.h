#pragma once

#include <QLabel>

class QTextLayout;

// A plain-text label that wraps at word boundaries and breaks a word too long for a line
// where it must, so a long word never makes a screen wider than the phone. It draws in the
// palette's text colour for its state, so a disabled label is greyed.
class WrappingLabel : public QLabel
{
    Q_OBJECT
public:
    explicit WrappingLabel(QWidget *parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Lays the text out in `layout` in lines of `width` pixels; returns the height of the text.
    int layOutText(QTextLayout &layout, int width) const;
    int horizontalMargins() const;
    int verticalMargins() const;
};
