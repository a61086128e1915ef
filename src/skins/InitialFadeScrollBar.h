#pragma once

#include <QScrollBar>

class QGraphicsOpacityEffect;
class QTimer;
class QVariantAnimation;

// How long a new bar stays shown and how long it then takes to fade. Tests pass short ones.
struct InitialFadeTimings
{
    int holdMs = 1000;
    int fadeMs = 800;
};

// A scroll bar that stays fully shown for a while after it is made, whatever its scroller
// asks, then fades out and is gone; from then on it behaves as a plain bar.
// During the hold, settings of its opacity, visibility, layout inclusion and scales are
// dropped (not applied later); its size and thumb still follow the scroller.
class InitialFadeScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    ~InitialFadeScrollBar() override;

    bool keepScrollBars() const { return m_keepScrollBars; }
    QTimer *initialFadeTimer() const { return m_initialFadeTimer; }
    QVariantAnimation *initialFadeAnimation() const { return m_initialFadeAnimation; }
    // Where the fade ends, before the bar is hidden.
    qreal fadeEndOpacity() const { return m_fadeEndOpacity; }

    // The guarded settings.
    qreal opacity() const { return m_opacity; }
    void setOpacity(qreal opacity);
    bool includeInLayout() const { return m_includeInLayout; }
    void setIncludeInLayout(bool include);
    qreal scaleX() const { return m_scaleX; }
    void setScaleX(qreal scale);
    qreal scaleY() const { return m_scaleY; }
    void setScaleY(qreal scale);
    void setVisible(bool visible) override;

signals:
    // Visibility, layout inclusion or a scale changed: the scroller lays its bars out again.
    void layoutSettingsChanged();

protected:
    InitialFadeScrollBar(Qt::Orientation orientation, qreal fadeEndOpacity, const InitialFadeTimings &timings,
                         QWidget *parent);
    // Starts a hold followed by a fade; a hold or fade under way is dropped without a fade.
    void startHoldAndFade();

private:
    void endHold();
    void endFade();
    void dropFade();

    InitialFadeTimings m_timings;
    qreal m_fadeEndOpacity;
    bool m_keepScrollBars = false;
    QTimer *m_initialFadeTimer = nullptr;
    QVariantAnimation *m_initialFadeAnimation = nullptr;
    QGraphicsOpacityEffect *m_effect;
    qreal m_opacity = 1;
    bool m_includeInLayout = true;
    qreal m_scaleX = 1;
    qreal m_scaleY = 1;
};

// Fades from 1 to 0.1, then is gone.
class InitialFadeVScrollBar : public InitialFadeScrollBar
{
    Q_OBJECT
public:
    explicit InitialFadeVScrollBar(QWidget *parent = nullptr, const InitialFadeTimings &timings = {});
    void fadeVScrollBar();
};

// Fades from 1 to 0, then is gone.
class InitialFadeHScrollBar : public InitialFadeScrollBar
{
    Q_OBJECT
public:
    explicit InitialFadeHScrollBar(QWidget *parent = nullptr, const InitialFadeTimings &timings = {});
    void fadeHScrollBar();
};
