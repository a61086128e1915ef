#include "Skin.h"

#include <QAbstractButton>
#include <QEvent>

Skin::Skin(QWidget *host, const QString &initialState)
    : QWidget(host), m_host(host), m_currentState(initialState)
{
    for (QObject *child : host->children()) {
        if (child != this && qobject_cast<Skin *>(child))
            delete child;
    }
    m_hostMinimumSize = host->minimumSize();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // setDown() and keyboard presses reach us only through these (or a repaint).
    if (auto *button = qobject_cast<QAbstractButton *>(host)) {
        connect(button, &QAbstractButton::pressed, this, &Skin::syncState);
        connect(button, &QAbstractButton::released, this, &Skin::syncState);
        connect(button, &QAbstractButton::toggled, this, &Skin::syncState);
    }
}

void Skin::attachToHost()
{
    setGeometry(m_host->rect());
    m_host->installEventFilter(this);
    show();
    syncAll();
}

Skin::~Skin()
{
    if (m_host)
        m_host->setMinimumSize(m_hostMinimumSize);
}

Skin *Skin::skinOf(const QWidget *host)
{
    return host ? host->findChild<Skin *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void Skin::setCurrentState(const QString &state)
{
    if (state == m_currentState)
        return;
    m_currentState = state;
    enterState(state);
    update();
}

void Skin::syncState()
{
    setCurrentState(hostState());
}

void Skin::syncAll()
{
    if (m_syncing)
        return;
    m_syncing = true;
    syncState();
    commitProperties();
    const QSize wanted = m_hostMinimumSize.expandedTo(sizeHint());
    if (m_host->minimumSize() != wanted)
        m_host->setMinimumSize(wanted);
    layoutContents();
    m_syncing = false;
}

bool Skin::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_host)
        return false;
    switch (event->type()) {
    case QEvent::Paint:
        // Label and icon changes announce themselves only by a repaint of the host, so
        // this is where the parts catch up. The host's own drawing is dropped.
        syncAll();
        return true;
    case QEvent::Resize:
        setGeometry(m_host->rect());
        break;
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::EnabledChange:
        syncState();
        break;
    case QEvent::Show:
    case QEvent::FontChange:
    case QEvent::StyleChange:
        syncAll();
        break;
    default:
        break;
    }
    return false;
}

void Skin::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutContents();
}
