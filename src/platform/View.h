#pragma once

#include <QList>
#include <QPointer>
#include <QVariant>
#include <QWidget>

class ViewNavigator;

// One screen of a tab's stack. Its navigator gives it the data it was pushed with, shows
// its title and action-bar content, and calls its lifecycle hooks: viewCreated once, then
// viewActivated / viewDeactivated each time it becomes or stops being the active screen.
// Window focus never calls them.
class View : public QWidget
{
    Q_OBJECT
public:
    explicit View(QWidget *parent = nullptr);
    ~View() override;

    QString title() const { return m_title; }
    void setTitle(const QString &title);

    // The data object the screen was pushed with; the navigator keeps it with the screen's
    // place in the stack, so a screen made again on the way back gets it again.
    QVariant data() const { return m_data; }
    void setData(const QVariant &data) { m_data = data; }

    // Controls shown at the left and at the right of the action bar while the screen is
    // active. The screen keeps owning them.
    QList<QWidget *> leftContent() const { return m_leftContent; }
    QList<QWidget *> rightContent() const { return m_rightContent; }
    void setLeftContent(const QList<QWidget *> &widgets);
    void setRightContent(const QList<QWidget *> &widgets);

    bool tabBarVisible() const { return m_tabBarVisible; }
    void setTabBarVisible(bool visible);
    bool actionBarVisible() const { return m_actionBarVisible; }
    void setActionBarVisible(bool visible);

    ViewNavigator *navigator() const { return m_navigator; }
    bool isActive() const { return m_active; }

signals:
    void titleChanged(const QString &title);
    void actionContentChanged();
    void tabBarVisibleChanged(bool visible);
    void actionBarVisibleChanged(bool visible);
    void created();
    void activated();
    void deactivated();

protected:
    virtual void viewCreated() {}
    virtual void viewActivated() {}
    virtual void viewDeactivated() {}

private:
    friend class ViewNavigator;
    void setNavigator(ViewNavigator *navigator) { m_navigator = navigator; }
    void notifyCreated();
    void notifyActivated();
    void notifyDeactivated();
    void adoptContent(const QList<QWidget *> &widgets);

    QString m_title;
    QVariant m_data;
    QList<QWidget *> m_leftContent;
    QList<QWidget *> m_rightContent;
    bool m_tabBarVisible = true;
    bool m_actionBarVisible = true;
    bool m_active = false;
    bool m_created = false;
    QPointer<ViewNavigator> m_navigator;
};
