#include "Skin.h"

#include <QAbstractButton>
#include <QEvent>

Skin::Skin(QWidget *host, const QString &initialState)
    : QWidget(host), m_host(host), m_currentState(initialState)
{
    // The host's own minimum size outlives a swap of skins; each skin widens it for its content.
    m_hostMinimumSize = host->minimumSize();
    for (QObject *child : host->children()) {
        if (auto *old = qobject_cast<Skin *>(child); old && old != this) {
            if (!old->screenChangedMinimum())
                m_hostMinimumSize = old->m_hostMinimumSize;
            delete old;
        }
    }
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

// The host is left as it is: this may run from the host's own destructor.
Skin::~Skin() = default;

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

bool Skin::screenChangedMinimum() const
{
    return m_appliedMinimumSize.isValid() && m_host->minimumSize() != m_appliedMinimumSize;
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
    if (screenChangedMinimum())
        m_hostMinimumSize = m_host->minimumSize();
    const QSize wanted = m_hostMinimumSize.expandedTo(sizeHint());
    if (m_host->minimumSize() != wanted)
        m_host->setMinimumSize(wanted);
    m_appliedMinimumSize = wanted;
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

QStringList Skin::selectableStates()
{
    return {QStringLiteral("up"),
            QStringLiteral("over"),
            QStringLiteral("down"),
            QStringLiteral("disabled"),
            QStringLiteral("upAndSelected"),
            QStringLiteral("overAndSelected"),
            QStringLiteral("downAndSelected"),
            QStringLiteral("disabledAndSelected")};
}

QString Skin::selectableStateOf(const QAbstractButton *host)
{
    QString state;
    if (!host->isEnabled())
        state = QStringLiteral("disabled");
    else if (host->isDown())
        state = QStringLiteral("down");
    else if (host->underMouse())
        state = QStringLiteral("over");
    else
        state = QStringLiteral("up");
    if (host->isChecked())
        state += QStringLiteral("AndSelected");
    return state;
}
