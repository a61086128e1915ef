#pragma once

#include "PopupHost.h"
#include "platform/ModalPopup.h"

#include <QPointer>

#include <functional>

class PopupSkin;
class QPushButton;
class QLabel;
class QScrollArea;

using PopupCallback = std::function<void()>;

// What the four dialogs share: the message label, the skin with its style, dimming the
// application while open, and the placement over the screen they were opened over.
class PopupBase : public ModalPopup
{
    Q_OBJECT
public:
    // Grey scale, then darkening by 150: the application behind a dialog.
    static const QList<ColorMatrix> DIM_FILTERS;

    QString message() const { return m_message; }
    QWidget *parentView() const { return owner(); }
    QLabel *lblMessage = nullptr;
    QScrollArea *scr = nullptr;

    // Clears the dimming, whichever dialog set it, then closes.
    void closePopup(bool commit = false, const QVariant &data = QVariant());

protected:
    PopupBase(PopupHost &host, PopupSkin *skin, const QString &styleName, bool withScrollArea);
    void openWith(const QString &message, bool dims);
    void resizeElements() override;
    // Return presses the focused button of the dialog, else its default button; Escape presses
    // the button that answers as a dismissal does.
    void keyPressEvent(QKeyEvent *event) override;
    QWidget *content() const;
    // Runs the dialog's callback for a close notice with this commit flag.
    virtual void closeNotice(bool commit) = 0;
    static void run(const PopupCallback &callback);

    PopupHost &m_host;
    bool m_busyPlacement = false;
    bool m_alertPlacement = false;
    QPushButton *m_defaultButton = nullptr;
    QPushButton *m_dismissButton = nullptr;

private:
    QString m_message;
};
