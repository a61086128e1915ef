#include "ModalPopup.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

namespace {
int g_fadeDuration = 200;
// Open popups in the order they opened.
QList<QPointer<ModalPopup>> g_openPopups;

bool isKeyEvent(QEvent::Type type)
{
    return type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride;
}

bool takesTabFocus(const QWidget *widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) && widget->isVisible() && widget->isEnabled();
}
} // namespace

ModalPopup::ModalPopup(QWidget *window)
    : QWidget(window)
    , m_window(window)
{
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::StrongFocus);
    hide();
}

ModalPopup::~ModalPopup()
{
    g_openPopups.removeAll(this);
    g_openPopups.removeAll(nullptr);
}

bool ModalPopup::isTopmost() const
{
    for (qsizetype i = g_openPopups.size() - 1; i >= 0; --i) {
        const ModalPopup *popup = g_openPopups.at(i);
        if (popup && popup->m_window == m_window)
            return popup == this;
    }
    return false;
}

void ModalPopup::setFadeDuration(int milliseconds)
{
    g_fadeDuration = qMax(0, milliseconds);
}

int ModalPopup::fadeDuration()
{
    return g_fadeDuration;
}

void ModalPopup::setSkin(ModalPopupSkin *skin)
{
    m_skin = skin;
    skin->setParent(this);
    skin->setSkinState(QStringLiteral("closed"));
    connect(skin, &ModalPopupSkin::stateChangeFinished, this, &ModalPopup::skin_stateChangeFinishedHandler);
}

void ModalPopup::open(QWidget *owner)
{
    if (m_state != State::New || !m_window)
        return;
    m_owner = owner;
    m_state = State::Open;
    setGeometry(m_window->rect());
    m_window->installEventFilter(this);
    // Keys go to the focus widget directly, so only the application sees them all first.
    g_openPopups.append(this);
    qApp->installEventFilter(this);
    raise();
    show();
    if (m_skin) {
        m_skin->show();
        resizeElements();
        m_skin->setSkinState(QStringLiteral("normal"));
    }
    setFocus();
}

void ModalPopup::close(bool commit, const QVariant &data)
{
    if (m_state != State::Open)
        return;
    m_state = State::Closing;
    m_commit = commit;
    m_data = data;
    if (m_window)
        m_window->removeEventFilter(this);
    qApp->removeEventFilter(this);
    g_openPopups.removeAll(this);
    g_openPopups.removeAll(nullptr);
    if (m_skin)
        m_skin->setSkinState(QStringLiteral("closed"));
    else
        skin_stateChangeFinishedHandler(QStringLiteral("closed"));
}

void ModalPopup::skin_stateChangeFinishedHandler(const QString &state)
{
    if (m_state != State::Closing || state != QLatin1String("closed"))
        return;
    m_state = State::Closed;
    hide();
    // The notice is a step of its own, never inside the call that closed the popup.
    QTimer::singleShot(0, this, [this] { emit closed(m_commit, m_data); });
}

bool ModalPopup::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Resize && m_state == State::Open) {
        setGeometry(m_window->rect());
        // The window lays its screens out only after this filter has run: placed now, the popup
        // would follow the old screen and could end up below the turned window.
        if (!m_placementPending) {
            m_placementPending = true;
            QMetaObject::invokeMethod(this, [this] {
                m_placementPending = false;
                if (m_state == State::Open)
                    resizeElements();
            }, Qt::QueuedConnection);
        }
    }
    // A key meant for a widget behind the popup (focus can get there other than by Tab) is
    // swallowed, and the keyboard comes back into the popup.
    if (isKeyEvent(event->type()) && m_state == State::Open && watched->isWidgetType() && isTopmost()) {
        auto *target = static_cast<QWidget *>(watched);
        if (m_window && target != this && !isAncestorOf(target) && target->window() == m_window->window()) {
            if (event->type() == QEvent::KeyPress)
                setFocus(Qt::OtherFocusReason);
            event->accept();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Tab and Backtab go round the popup's own controls, never to what is behind it.
bool ModalPopup::focusNextPrevChild(bool next)
{
    QWidget *current = QApplication::focusWidget();
    if (!current || (current != this && !isAncestorOf(current)))
        current = this;
    for (QWidget *w = next ? current->nextInFocusChain() : current->previousInFocusChain(); w && w != current;
         w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if ((w == this || isAncestorOf(w)) && takesTabFocus(w)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

// Nothing behind an open popup takes input.
void ModalPopup::mousePressEvent(QMouseEvent *event) { event->accept(); }
void ModalPopup::mouseReleaseEvent(QMouseEvent *event) { event->accept(); }
void ModalPopup::wheelEvent(QWheelEvent *event) { event->accept(); }
