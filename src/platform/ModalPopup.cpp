#include "ModalPopup.h"

#include <QEvent>
#include <QMouseEvent>
#include <QTimer>

namespace {
int g_fadeDuration = 200;
}

ModalPopup::ModalPopup(QWidget *window)
    : QWidget(window)
    , m_window(window)
{
    setAttribute(Qt::WA_NoMousePropagation);
    hide();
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
        resizeElements();
    }
    return QWidget::eventFilter(watched, event);
}

// Nothing behind an open popup takes input.
void ModalPopup::mousePressEvent(QMouseEvent *event) { event->accept(); }
void ModalPopup::mouseReleaseEvent(QMouseEvent *event) { event->accept(); }
void ModalPopup::wheelEvent(QWheelEvent *event) { event->accept(); }
