#pragma once

#include <QPointer>
#include <QVariant>
#include <QWidget>

// The drawn part of a modal popup. It is told its state ("normal", "disabled", "closed",
// "disabledAndClosed") and reports when the change into a state, transition included, has ended.
class ModalPopupSkin : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    virtual QWidget *contentGroup() const = 0;
    virtual void setSkinState(const QString &state) = 0;
    virtual QString skinState() const = 0;

signals:
    void stateChangeFinished(const QString &state);
};

// A modal container shown above everything the window holds: while it is open nothing behind it
// takes input. It is shown once: open, then closing, then closed with one close notice.
class ModalPopup : public QWidget
{
    Q_OBJECT
public:
    enum class State { New, Open, Closing, Closed };

    explicit ModalPopup(QWidget *window);
    ~ModalPopup() override;

    // Fade length of the skins' transitions, for every popup (0 in tests).
    static void setFadeDuration(int milliseconds);
    static int fadeDuration();

    void setSkin(ModalPopupSkin *skin);
    ModalPopupSkin *skin() const { return m_skin; }

    void open(QWidget *owner);
    // Starts closing an open popup; the close notice follows once the skin has closed, as an
    // event of its own. A popup that is not open does nothing.
    void close(bool commit = false, const QVariant &data = QVariant());

    State state() const { return m_state; }
    bool isOpen() const { return m_state == State::Open; }
    QWidget *owner() const { return m_owner; }

    // Places the skin over its owner; runs once the window has been laid out anew after a change
    // of its size or orientation.
    virtual void resizeElements() {}

signals:
    void closed(bool commit, const QVariant &data);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void skin_stateChangeFinishedHandler(const QString &state);
    // The open popup of this popup's window opened last: the one that takes the keyboard.
    bool isTopmost() const;

    QPointer<QWidget> m_window;
    QPointer<QWidget> m_owner;
    ModalPopupSkin *m_skin = nullptr;
    State m_state = State::New;
    bool m_commit = false;
    bool m_placementPending = false;
    QVariant m_data;
};
