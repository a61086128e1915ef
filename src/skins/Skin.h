#pragma once

#include <QStringList>
#include <QWidget>

#include <utility>

class QAbstractButton;

// A skin draws its host control in place of the host's own painting. It is a child
// widget covering the host, blind to the mouse (the host keeps all input), and it holds
// nothing of the application: it reads the host's state, label and icon and shows them.
// A host has at most one skin; making a new one replaces the old.
class Skin : public QWidget
{
    Q_OBJECT
public:
    ~Skin() override;

    QWidget *hostComponent() const { return m_host; }
    // The skin's states, in their declared order, and the one shown now.
    virtual QStringList states() const = 0;
    QString currentState() const { return m_currentState; }

    static Skin *skinOf(const QWidget *host);

    // The eight states of a skin whose host can be selected (a check box, a radio button),
    // and the one such a host is in now.
    static QStringList selectableStates();
    static QString selectableStateOf(const QAbstractButton *host);

    // The room the content needs; the host is kept at least this large.
    QSize sizeHint() const override = 0;

protected:
    Skin(QWidget *host, const QString &initialState);

    // The state the host is in now, one of states().
    virtual QString hostState() const = 0;
    virtual void enterState(const QString &state) = 0;
    // Copies the host's label, icon and the like into the parts and lays them out.
    virtual void commitProperties() = 0;

    // Moves to the host's current state, when it differs.
    void syncState();
    // Full update: state, properties, layout and the host's minimum size.
    void syncAll();
    // Called once at the end of the most derived constructor, when the parts exist.
    void attachToHost();

    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    virtual void layoutContents() = 0;

private:
    void setCurrentState(const QString &state);
    // Whether someone other than this skin set the host's minimum size since it last did.
    bool screenChangedMinimum() const;

    QWidget *m_host;
    QString m_currentState;
    QSize m_hostMinimumSize;
    QSize m_appliedMinimumSize;
    bool m_syncing = false;
};

// Gives `host` a new skin of type S, replacing the one it had. The host keeps its label,
// icon, enabled state and click handling.
template<class S, class Host, class... Args>
S *setSkin(Host *host, Args &&...args)
{
    return new S(host, std::forward<Args>(args)...);
}
