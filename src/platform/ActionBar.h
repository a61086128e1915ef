#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class QHBoxLayout;
class QLabel;

// The bar above a tab's screens: the active screen's title in the middle, its controls in
// the left and right slots. The top padding is one global value for every bar (it clears
// a notch); sizes are in layout units. A title too wide for the middle shrinks to the body
// size, then takes the room between the slots, then ends in an ellipsis.
class ActionBar : public QWidget
{
    Q_OBJECT
public:
    explicit ActionBar(QWidget *parent = nullptr);
    ~ActionBar() override;

    static constexpr int BAR_HEIGHT = 48;

    QString title() const;
    void setTitle(const QString &title);
    QLabel *titleLabel() const { return m_title; }

    // Shows these controls in the slots. Controls shown before are hidden and handed back
    // to the parent they had.
    void setLeftContent(const QList<QWidget *> &widgets);
    void setRightContent(const QList<QWidget *> &widgets);
    QList<QWidget *> leftContent() const;
    QList<QWidget *> rightContent() const;

    static int globalPaddingTop();
    static void setGlobalPaddingTop(int units);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void heightChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeTitle();
    struct Slot
    {
        QPointer<QWidget> widget;
        QPointer<QWidget> home;
    };
    void fill(QList<Slot> &slot, QHBoxLayout *layout, const QList<QWidget *> &widgets);
    void applyPadding();

    QHBoxLayout *m_layout;
    QHBoxLayout *m_left;
    QHBoxLayout *m_right;
    QLabel *m_title;
    QString m_titleText;
    QList<Slot> m_leftSlot;
    QList<Slot> m_rightSlot;
};
