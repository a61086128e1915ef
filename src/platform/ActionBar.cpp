/*
 * Lays out borrowed controls at both ends of a bar and places the title between them by hand. The
 * title label is in no layout, so whatever moves a slot, the text, the size or the padding must
 * end in placeTitle. Every living bar is listed in one set, through which a change of the shared
 * top padding reaches them all.
 */
#include "ActionBar.h"

#include "LayoutMetrics.h"
#include "RuntimeDPI.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSet>

namespace {
int g_paddingTop = 0;
// The set does not own the bars; each destructor must take its bar out, or setGlobalPaddingTop
// would call a deleted one.
QSet<ActionBar *> &liveBars()
{
    static QSet<ActionBar *> bars;
    return bars;
}
} // namespace

ActionBar::ActionBar(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QHBoxLayout(this))
    , m_left(new QHBoxLayout)
    , m_right(new QHBoxLayout)
    , m_title(new QLabel(this))
{
    setObjectName(QStringLiteral("actionBar"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_title->setTextFormat(Qt::PlainText);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setObjectName(QStringLiteral("titleDisplay"));
    LayoutMetrics::setTextSize(m_title, LayoutMetrics::TEXT_TITLE, true);
    QPalette pal = m_title->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    m_title->setPalette(pal);
    m_left->setSpacing(RuntimeDPI::toPixels(4));
    m_right->setSpacing(RuntimeDPI::toPixels(4));
    // The title is centred on the whole bar, not on the room between the slots.
    m_layout->addLayout(m_left);
    m_layout->addStretch(1);
    m_layout->addLayout(m_right);
    liveBars().insert(this);
    // Gives a bar created after the padding was set its current value.
    applyPadding();
}

ActionBar::~ActionBar()
{
    liveBars().remove(this);
}

QString ActionBar::title() const
{
    return m_titleText;
}

void ActionBar::setTitle(const QString &title)
{
    // The full text is kept here because the label may hold a shortened one.
    m_titleText = title;
    placeTitle();
}

void ActionBar::fill(QList<Slot> &slot, QHBoxLayout *layout, const QList<QWidget *> &widgets)
{
    for (const Slot &s : slot) {
        // Controls that stay in the slot are not hidden or handed back; those deleted meanwhile
        // read as null.
        if (!s.widget || widgets.contains(s.widget.data()))
            continue;
        layout->removeWidget(s.widget);
        s.widget->hide();
        s.widget->setParent(s.home);
    }
    QList<Slot> next;
    for (QWidget *w : widgets) {
        if (!w)
            continue;
        // The parent must be read before addWidget makes the bar the parent. A control already in
        // the slot has the bar as its parent, so its first home is carried over from the old
        // entry.
        QPointer<QWidget> home = w->parentWidget();
        for (const Slot &s : slot)
            if (s.widget == w)
                home = s.home;
        layout->addWidget(w);
        w->show();
        next.append({w, home});
    }
    slot = next;
}

void ActionBar::setLeftContent(const QList<QWidget *> &widgets)
{
    fill(m_leftSlot, m_left, widgets);
    // Applies the new slot geometry at once; placeTitle reads it on the next line.
    m_layout->activate();
    placeTitle();
}

void ActionBar::setRightContent(const QList<QWidget *> &widgets)
{
    fill(m_rightSlot, m_right, widgets);
    m_layout->activate();
    placeTitle();
}

QList<QWidget *> ActionBar::leftContent() const
{
    QList<QWidget *> out;
    for (const Slot &s : m_leftSlot)
        if (s.widget)
            out.append(s.widget);
    return out;
}

QList<QWidget *> ActionBar::rightContent() const
{
    QList<QWidget *> out;
    for (const Slot &s : m_rightSlot)
        if (s.widget)
            out.append(s.widget);
    return out;
}

int ActionBar::globalPaddingTop()
{
    return g_paddingTop;
}

void ActionBar::setGlobalPaddingTop(int units)
{
    g_paddingTop = units;
    for (ActionBar *bar : liveBars())
        bar->applyPadding();
}

void ActionBar::applyPadding()
{
    const int side = RuntimeDPI::toPixels(6);
    m_layout->setContentsMargins(side, RuntimeDPI::toPixels(g_paddingTop), side, 0);
    updateGeometry();
    placeTitle();
    emit heightChanged();
}

QSize ActionBar::sizeHint() const
{
    return QSize(QWidget::sizeHint().width(), RuntimeDPI::toPixels(BAR_HEIGHT + g_paddingTop));
}

void ActionBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeTitle();
}

void ActionBar::placeTitle()
{
    const int top = RuntimeDPI::toPixels(g_paddingTop);
    const int gap = RuntimeDPI::toPixels(6);
    const int left = m_left->geometry().right();
    const int right = width() - m_right->geometry().left();
    // The wider slot sets the margin on both sides, which keeps the title centred: in a bar 360
    // wide with slots of 80 and 40 and a gap of 6, side is 86 and the title gets 188.
    const int side = qMax(qMax(left, right) + gap, gap);
    const int height = qMax(0, this->height() - top);
    QRect room(side, top, qMax(0, width() - 2 * side), height);
    // Centred text wider than its label would lose its first letters, so the title is made to fit:
    // centred at the title size or the body size, then beside the left slot at ever smaller sizes
    // (a mock test's "Question 100 of 100" beside its time), and only then cut short.
    QFont font = LayoutMetrics::font(m_title->font(), LayoutMetrics::TEXT_TITLE, true);
    const auto fits = [this](const QFont &f, const QRect &r) {
        return QFontMetrics(f).horizontalAdvance(m_titleText) <= r.width();
    };
    if (!fits(font, room)) {
        font = LayoutMetrics::font(font, LayoutMetrics::TEXT_BODY, true);
        if (!fits(font, room)) {
            // Giving up the centring wins room: with the same numbers the title runs from 86 for
            // 228.
            const int from = qMax(left + gap, gap);
            room = QRect(from, top, qMax(0, width() - qMax(right, 0) - gap - from), height);
            // The body size is tried first in the wider room. Nothing is tested after the caption
            // size, as eliding handles what still does not fit.
            for (const double size : {LayoutMetrics::TEXT_SMALL, LayoutMetrics::TEXT_CAPTION}) {
                if (fits(font, room))
                    break;
                font = LayoutMetrics::font(font, size, true);
            }
        }
    }
    m_title->setFont(font);
    m_title->setGeometry(room);
    m_title->setText(QFontMetrics(font).elidedText(m_titleText, Qt::ElideRight, room.width()));
    // Keeps slot controls on top wherever the title overlaps them.
    m_title->lower();
}

void ActionBar::paintEvent(QPaintEvent *)
{
    // rect() includes the top padding, so the colour fills that strip too.
    QPainter p(this);
    p.fillRect(rect(), QColor(0x12, 0x3A, 0x6B));
}
