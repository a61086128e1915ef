#include "InitialFadeScrollBar.h"

#include <QGraphicsOpacityEffect>
#include <QTimer>
#include <QVariantAnimation>

InitialFadeScrollBar::InitialFadeScrollBar(Qt::Orientation orientation, qreal fadeEndOpacity,
                                           const InitialFadeTimings &timings, QWidget *parent)
    : QScrollBar(orientation, parent), m_timings(timings), m_fadeEndOpacity(fadeEndOpacity),
      m_effect(new QGraphicsOpacityEffect(this))
{
    m_effect->setOpacity(m_opacity);
    setGraphicsEffect(m_effect);
    // A new bar is shown; a child widget is not until asked.
    QScrollBar::setVisible(true);
}

InitialFadeScrollBar::~InitialFadeScrollBar() = default;

void InitialFadeScrollBar::setOpacity(qreal opacity)
{
    if (m_keepScrollBars || opacity == m_opacity)
        return;
    m_opacity = opacity;
    m_effect->setOpacity(opacity);
}

void InitialFadeScrollBar::setIncludeInLayout(bool include)
{
    if (m_keepScrollBars || include == m_includeInLayout)
        return;
    m_includeInLayout = include;
    emit layoutSettingsChanged();
}

void InitialFadeScrollBar::setScaleX(qreal scale)
{
    if (m_keepScrollBars || scale == m_scaleX)
        return;
    m_scaleX = scale;
    emit layoutSettingsChanged();
}

void InitialFadeScrollBar::setScaleY(qreal scale)
{
    if (m_keepScrollBars || scale == m_scaleY)
        return;
    m_scaleY = scale;
    emit layoutSettingsChanged();
}

void InitialFadeScrollBar::setVisible(bool visible)
{
    if (m_keepScrollBars)
        return;
    const bool changed = visible == isHidden();
    QScrollBar::setVisible(visible);
    if (changed)
        emit layoutSettingsChanged();
}

void InitialFadeScrollBar::dropFade()
{
    if (m_initialFadeTimer) {
        m_initialFadeTimer->stop();
        m_initialFadeTimer->deleteLater();
        m_initialFadeTimer = nullptr;
    }
    // A fade under way stops where it is; its end would fall within the new hold anyway.
    if (m_initialFadeAnimation) {
        m_initialFadeAnimation->disconnect(this);
        m_initialFadeAnimation->stop();
        m_initialFadeAnimation->deleteLater();
        m_initialFadeAnimation = nullptr;
    }
}

void InitialFadeScrollBar::startHoldAndFade()
{
    dropFade();
    m_keepScrollBars = true;
    m_initialFadeTimer = new QTimer(this);
    m_initialFadeTimer->setTimerType(Qt::PreciseTimer);
    connect(m_initialFadeTimer, &QTimer::timeout, this, &InitialFadeScrollBar::endHold);
    m_initialFadeTimer->start(m_timings.holdMs);
}

void InitialFadeScrollBar::endHold()
{
    m_initialFadeTimer->stop();
    m_initialFadeTimer->deleteLater();
    m_initialFadeTimer = nullptr;
    m_keepScrollBars = false;

    m_initialFadeAnimation = new QVariantAnimation(this);
    connect(m_initialFadeAnimation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { setOpacity(value.toReal()); });
    connect(m_initialFadeAnimation, &QVariantAnimation::finished, this, &InitialFadeScrollBar::endFade);
    m_initialFadeAnimation->setStartValue(1.0);
    m_initialFadeAnimation->setEndValue(m_fadeEndOpacity);
    m_initialFadeAnimation->setDuration(m_timings.fadeMs);
    // From 1 even when a restart froze the bar lower; the animation does not announce a
    // start value it already holds.
    setOpacity(1);
    m_initialFadeAnimation->start();
}

void InitialFadeScrollBar::endFade()
{
    m_initialFadeAnimation->deleteLater();
    m_initialFadeAnimation = nullptr;
    setOpacity(0);
    setVisible(false);
    setIncludeInLayout(false);
    setScaleX(0);
    setScaleY(0);
}

InitialFadeVScrollBar::InitialFadeVScrollBar(QWidget *parent, const InitialFadeTimings &timings)
    : InitialFadeScrollBar(Qt::Vertical, 0.1, timings, parent)
{
    fadeVScrollBar();
}

void InitialFadeVScrollBar::fadeVScrollBar()
{
    startHoldAndFade();
}

InitialFadeHScrollBar::InitialFadeHScrollBar(QWidget *parent, const InitialFadeTimings &timings)
    : InitialFadeScrollBar(Qt::Horizontal, 0, timings, parent)
{
    fadeHScrollBar();
}

void InitialFadeHScrollBar::fadeHScrollBar()
{
    startHoldAndFade();
}
