#pragma once

#include "platform/ModalPopup.h"

#include <QColor>
#include <QPointer>

class QGraphicsOpacityEffect;
class QPropertyAnimation;

// A frame with a background in the colour its dialog's style names, hidden while the dialog is
// closed, fading between its states.
class PopupSkin : public ModalPopupSkin
{
    Q_OBJECT
public:
    explicit PopupSkin(QWidget *hostComponent);

    QWidget *contentGroup() const override { return m_contentGroup; }
    QWidget *chrome() const { return m_chrome; }
    QWidget *background() const { return m_background; }
    QColor bgFill() const { return m_bgFill; }

    void setSkinState(const QString &state) override;
    QString skinState() const override { return m_state; }

    // The style the host dialog names ("popupBackground", ...).
    void setStyleName(const QString &styleName);
    QString styleName() const { return m_styleName; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyStyle();
    void fadeTo(double opacity, const QString &state);

    QWidget *m_hostComponent;
    QWidget *m_chrome;
    QWidget *m_background;
    QWidget *m_contentGroup;
    QGraphicsOpacityEffect *m_fade;
    QPointer<QPropertyAnimation> m_animation;
    QColor m_bgFill;
    QString m_state = QStringLiteral("closed");
    QString m_styleName;
};

class AlertPopupSkin : public PopupSkin
{
    Q_OBJECT
public:
    using PopupSkin::PopupSkin;
};

class ConfirmPopupSkin : public PopupSkin
{
    Q_OBJECT
public:
    using PopupSkin::PopupSkin;
};

class QueryPopupSkin : public PopupSkin
{
    Q_OBJECT
public:
    using PopupSkin::PopupSkin;
};

class BusyIndicatorPopupSkin : public PopupSkin
{
    Q_OBJECT
public:
    using PopupSkin::PopupSkin;
};
