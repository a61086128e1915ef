#pragma once

#include "Popups.h"

#include <QPointer>

// The six dialog operations: at most one dialog open at a time, each new one first closing the
// open one, which then reports as dismissed once the new one is on the screen.
class Dialogs
{
public:
    explicit Dialogs(PopupHost &host);

    void alert(const QString &message, const QString &buttonText = QStringLiteral("OK"), PopupCallback callback = {});
    void confirm(const QString &message, PopupCallback callbackYes = {}, PopupCallback callbackNo = {});
    void query(const QString &message, const QString &option1Text, const QString &option2Text,
               PopupCallback callbackOption1, PopupCallback callbackOption2);
    void showBusyIndicator(const QString &message, const QString &buttonText = QString(), PopupCallback callback = {});
    void hideBusyIndicator();
    void closeAllPopups();

    AlertPopup *alertPopup() const { return m_alertPopup; }
    ConfirmPopup *confirmPopup() const { return m_confirmPopup; }
    QueryPopup *queryPopup() const { return m_queryPopup; }
    BusyIndicatorPopup *busyIndicatorPopup() const { return m_busyIndicatorPopup; }

private:
    template<typename T>
    void replace(QPointer<T> &reference, T *popup);

    PopupHost &m_host;
    QPointer<AlertPopup> m_alertPopup;
    QPointer<ConfirmPopup> m_confirmPopup;
    QPointer<QueryPopup> m_queryPopup;
    QPointer<BusyIndicatorPopup> m_busyIndicatorPopup;
};
