#include "InitialFadeScrollerSkin.h"

#include "RuntimeDPI.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QPainter>
#include <QTimer>

namespace {
// Layout units (160 DPI), scaled to the density class.
int thickness() { return RuntimeDPI::toPixels(6); }
int margin() { return RuntimeDPI::toPixels(2); }

QString barStyle()
{
    // Thin overlay bars: a rounded thumb, no track, no arrow buttons.
    const int t = thickness();
    return QStringLiteral(R"(
QScrollBar { background: transparent; border: none; margin: 0; }
QScrollBar:vertical { width: %1px; }
QScrollBar:horizontal { height: %1px; }
QScrollBar::handle { background: rgba(40, 40, 40, 150); border-radius: %2px; }
QScrollBar::handle:vertical { min-height: %3px; }
QScrollBar::handle:horizontal { min-width: %3px; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; background: none; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }
)")
        .arg(t)
        .arg(t / 2)
        .arg(4 * t);
}

bool hasRange(const QScrollBar *bar)
{
    return bar->maximum() > bar->minimum();
}
} // namespace

InitialFadeScrollerSkin::InitialFadeScrollerSkin(QAbstractScrollArea *host, const InitialFadeScrollerTimings &timings)
    : QWidget(host), m_host(host)
{
    for (QObject *child : host->children()) {
        if (child != this && qobject_cast<InitialFadeScrollerSkin *>(child))
            delete child;
    }
    // Only the capture draws anything; the skin lies beneath the content.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(host->rect());
    lower();
    show();

    m_verticalScrollBar = new InitialFadeVScrollBar(host, timings.initialFade);
    m_horizontalScrollBar = new InitialFadeHScrollBar(host, timings.initialFade);
    for (InitialFadeScrollBar *bar : {static_cast<InitialFadeScrollBar *>(m_verticalScrollBar),
                                      static_cast<InitialFadeScrollBar *>(m_horizontalScrollBar)}) {
        bar->setStyleSheet(barStyle());
        bar->raise();
        connect(bar, &InitialFadeScrollBar::layoutSettingsChanged, this, &InitialFadeScrollerSkin::layoutBars);
    }

    // The area's own bars stay the scroll model; ours are drawn over the content instead.
    host->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    host->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connectModel(host->verticalScrollBar(), m_verticalScrollBar);
    connectModel(host->horizontalScrollBar(), m_horizontalScrollBar);

    m_idleTimer = new QTimer(this);
    m_idleTimer->setSingleShot(true);
    m_idleTimer->setInterval(timings.idleHideMs);
    connect(m_idleTimer, &QTimer::timeout, this, &InitialFadeScrollerSkin::hideScrollBars);

    connect(QScroller::scroller(host->viewport()), &QScroller::stateChanged, this,
            &InitialFadeScrollerSkin::scrollerStateChanged);
    host->installEventFilter(this);
    m_viewport = host->viewport();
    m_viewport->installEventFilter(this);
    syncFromModels();
    layoutBars();
}

InitialFadeScrollerSkin::~InitialFadeScrollerSkin()
{
    delete m_verticalScrollBar;
    delete m_horizontalScrollBar;
}

void InitialFadeScrollerSkin::connectModel(QScrollBar *model, InitialFadeScrollBar *bar)
{
    connect(model, &QScrollBar::rangeChanged, this, [this, model, bar](int min, int max) {
        bar->setRange(min, max);
        // The area sets the page step just after the range.
        scheduleSync();
        // A bar with nothing to scroll is put away, as a plain scroller does.
        if (!hasRange(model)) {
            bar->setVisible(false);
            bar->setIncludeInLayout(false);
        }
    });
    connect(model, &QScrollBar::valueChanged, bar, &QScrollBar::setValue);
    connect(model, &QScrollBar::valueChanged, this, &InitialFadeScrollerSkin::scrolled);
    connect(bar, &QScrollBar::valueChanged, model, &QScrollBar::setValue);
}

void InitialFadeScrollerSkin::scheduleSync()
{
    if (m_syncPending)
        return;
    m_syncPending = true;
    QTimer::singleShot(0, this, [this] {
        m_syncPending = false;
        syncFromModels();
    });
}

void InitialFadeScrollerSkin::syncFromModels()
{
    const std::pair<QScrollBar *, QScrollBar *> pairs[] = {{m_host->verticalScrollBar(), m_verticalScrollBar},
                                                          {m_host->horizontalScrollBar(), m_horizontalScrollBar}};
    for (const auto &[model, bar] : pairs) {
        bar->setRange(model->minimum(), model->maximum());
        bar->setPageStep(model->pageStep());
        bar->setSingleStep(model->singleStep());
        bar->setValue(model->value());
    }
}

void InitialFadeScrollerSkin::layoutBars()
{
    // A bar out of the layout leaves its room to the other one; its scales shrink it from
    // its top-left corner (to nothing at 0).
    const QRect area = m_host->viewport()->geometry();
    auto *v = m_verticalScrollBar;
    auto *h = m_horizontalScrollBar;
    const bool vTakesRoom = v->includeInLayout() && !v->isHidden();
    const bool hTakesRoom = h->includeInLayout() && !h->isHidden();

    const int vLength = area.height() - 2 * margin() - (hTakesRoom ? thickness() + margin() : 0);
    v->setGeometry(area.right() + 1 - margin() - thickness(), area.top() + margin(), qRound(thickness() * v->scaleX()),
                   qMax(0, qRound(vLength * v->scaleY())));
    const int hLength = area.width() - 2 * margin() - (vTakesRoom ? thickness() + margin() : 0);
    h->setGeometry(area.left() + margin(), area.bottom() + 1 - margin() - thickness(),
                   qMax(0, qRound(hLength * h->scaleX())), qRound(thickness() * h->scaleY()));
    v->raise();
    h->raise();
}

void InitialFadeScrollerSkin::fadeScrollBars()
{
    m_verticalScrollBar->fadeVScrollBar();
    m_horizontalScrollBar->fadeHScrollBar();
}

void InitialFadeScrollerSkin::showScrollBars()
{
    for (InitialFadeScrollBar *bar : {static_cast<InitialFadeScrollBar *>(m_verticalScrollBar),
                                      static_cast<InitialFadeScrollBar *>(m_horizontalScrollBar)}) {
        if (!hasRange(bar))
            continue;
        bar->setVisible(true);
        bar->setIncludeInLayout(true);
        bar->setOpacity(1);
        bar->setScaleX(1);
        bar->setScaleY(1);
    }
}

void InitialFadeScrollerSkin::hideScrollBars()
{
    const bool dragging = m_verticalScrollBar->isSliderDown() || m_horizontalScrollBar->isSliderDown();
    if (dragging || QScroller::scroller(m_host->viewport())->state() != QScroller::Inactive) {
        m_idleTimer->start();
        return;
    }
    for (InitialFadeScrollBar *bar : {static_cast<InitialFadeScrollBar *>(m_verticalScrollBar),
                                      static_cast<InitialFadeScrollBar *>(m_horizontalScrollBar)}) {
        bar->setVisible(false);
        bar->setIncludeInLayout(false);
    }
}

void InitialFadeScrollerSkin::scrolled()
{
    showScrollBars();
    m_idleTimer->start();
}

void InitialFadeScrollerSkin::scrollerStateChanged(QScroller::State state)
{
    if (state == QScroller::Inactive) {
        m_idleTimer->start();
    } else {
        m_idleTimer->stop();
        showScrollBars();
    }
}

bool InitialFadeScrollerSkin::beginHighlightBitmapCapture()
{
    m_capturingHighlight = true;
    update();
    return false;
}

bool InitialFadeScrollerSkin::endHighlightBitmapCapture()
{
    m_capturingHighlight = false;
    update();
    return false;
}

void InitialFadeScrollerSkin::paintEvent(QPaintEvent *)
{
    if (!m_capturingHighlight)
        return;
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, width(), height()), QColor(QRgb(0x000000)));
}

bool InitialFadeScrollerSkin::eventFilter(QObject *watched, QEvent *event)
{
    const bool moved = event->type() == QEvent::Resize || event->type() == QEvent::Move;
    if (watched == m_host && event->type() == QEvent::Resize)
        setGeometry(m_host->rect());
    // The viewport is placed after the area's own resize, so the bars follow it.
    if (watched == m_viewport && moved) {
        layoutBars();
        scheduleSync();
    }
    return QWidget::eventFilter(watched, event);
}
