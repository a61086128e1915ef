#pragma once

#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

// A rectangle with one solid fill: the background of a skin state. `radius` rounds all
// four corners; 0 leaves them square.
class SolidRect : public QWidget
{
    Q_OBJECT
public:
    SolidRect(const QColor &fill, qreal radius, QWidget *parent = nullptr);
    QColor fill() const { return m_fill; }
    void setFill(const QColor &fill);
    qreal radius() const { return m_radius; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill;
    qreal m_radius;
};

// The label part of a skin. It draws its text in its one colour whether enabled or not,
// where QLabel would grey or etch it under a disabled host.
class LabelDisplay : public QLabel
{
    Q_OBJECT
public:
    explicit LabelDisplay(QWidget *parent = nullptr);
    void setTextColor(const QColor &color);
    QColor textColor() const { return m_color; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
};

// The icon part of a skin: draws its picture as given, never in the greyed disabled
// form that QLabel would use.
class IconDisplay : public QWidget
{
    Q_OBJECT
public:
    explicit IconDisplay(QWidget *parent = nullptr);
    QPixmap pixmap() const { return m_pixmap; }
    void setPixmap(const QPixmap &pixmap);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_pixmap;
};
