#pragma once

#include "InitialFadeScrollBar.h"

#include <QPointer>
#include <QScroller>
#include <QWidget>

class QAbstractScrollArea;
class QTimer;

struct InitialFadeScrollerTimings
{
    InitialFadeTimings initialFade;
    // After scrolling stops, the bars stay this long before they are hidden.
    int idleHideMs = 600;
};

// The skin of a touch-scrolled area: thin bars drawn over the content, one of each axis,
// shown while the area scrolls and hidden when it rests. Both bars are made with the
// skin, so they are shown (and then fade) from that moment, not from the area's first show.
// The area's own bars keep the scroll range and are never shown.
//
//   QScroller::grabGesture(list->viewport(), QScroller::TouchGesture);
//   setSkin<InitialFadeScrollerSkin>(list);
class InitialFadeScrollerSkin : public QWidget
{
    Q_OBJECT
public:
    explicit InitialFadeScrollerSkin(QAbstractScrollArea *host, const InitialFadeScrollerTimings &timings = {});
    ~InitialFadeScrollerSkin() override;

    QAbstractScrollArea *hostComponent() const { return m_host; }
    InitialFadeVScrollBar *verticalScrollBar() const { return m_verticalScrollBar; }
    InitialFadeHScrollBar *horizontalScrollBar() const { return m_horizontalScrollBar; }

    // Starts the hold and fade of both bars again.
    void fadeScrollBars();

    // Picture capture for a focus or error highlight: the skin is drawn as a black block
    // while it lasts. Nothing beneath the skin takes part, so both report false.
    bool beginHighlightBitmapCapture();
    bool endHighlightBitmapCapture();
    bool isCapturingHighlight() const { return m_capturingHighlight; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void connectModel(QScrollBar *model, InitialFadeScrollBar *bar);
    void syncFromModels();
    void scheduleSync();
    void layoutBars();
    void showScrollBars();
    void hideScrollBars();
    void scrollerStateChanged(QScroller::State state);
    void scrolled();

    QAbstractScrollArea *m_host;
    // Kept apart so the event filter need not ask the area, which may be half destroyed.
    QPointer<QWidget> m_viewport;
    InitialFadeVScrollBar *m_verticalScrollBar;
    InitialFadeHScrollBar *m_horizontalScrollBar;
    QTimer *m_idleTimer;
    bool m_syncPending = false;
    bool m_capturingHighlight = false;
};
