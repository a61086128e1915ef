#include "Dialogs.h"

Dialogs::Dialogs(PopupHost &host)
    : m_host(host)
{
}

template<typename T>
void Dialogs::replace(QPointer<T> &reference, T *popup)
{
    // The replaced instance still has its close notice to give; it goes once that is done.
    if (T *old = reference.data()) {
        if (old->state() == ModalPopup::State::Closed)
            old->deleteLater();
        else
            QObject::connect(old, &ModalPopup::closed, old, &QObject::deleteLater, Qt::QueuedConnection);
    }
    reference = popup;
}

void Dialogs::alert(const QString &message, const QString &buttonText, PopupCallback callback)
{
    closeAllPopups();
    auto *popup = new AlertPopup(m_host);
    replace(m_alertPopup, popup);
    popup->show(message, buttonText, std::move(callback));
}

void Dialogs::confirm(const QString &message, PopupCallback callbackYes, PopupCallback callbackNo)
{
    closeAllPopups();
    auto *popup = new ConfirmPopup(m_host);
    replace(m_confirmPopup, popup);
    popup->show(message, std::move(callbackYes), std::move(callbackNo));
}

void Dialogs::query(const QString &message, const QString &option1Text, const QString &option2Text,
                    PopupCallback callbackOption1, PopupCallback callbackOption2)
{
    closeAllPopups();
    auto *popup = new QueryPopup(m_host);
    replace(m_queryPopup, popup);
    popup->show(message, option1Text, option2Text, std::move(callbackOption1), std::move(callbackOption2));
}

void Dialogs::showBusyIndicator(const QString &message, const QString &buttonText, PopupCallback callback)
{
    closeAllPopups();
    auto *popup = new BusyIndicatorPopup(m_host);
    replace(m_busyIndicatorPopup, popup);
    popup->show(message, buttonText, std::move(callback));
}

void Dialogs::hideBusyIndicator()
{
    if (BusyIndicatorPopup *busy = m_busyIndicatorPopup.data()) {
        busy->closePopup(false);
        replace(m_busyIndicatorPopup, static_cast<BusyIndicatorPopup *>(nullptr));
    }
}

void Dialogs::closeAllPopups()
{
    if (m_alertPopup)
        m_alertPopup->closePopup(false);
    if (m_confirmPopup)
        m_confirmPopup->closePopup(false);
    if (m_queryPopup)
        m_queryPopup->closePopup(false);
    if (m_busyIndicatorPopup)
        m_busyIndicatorPopup->closePopup(false);
}
