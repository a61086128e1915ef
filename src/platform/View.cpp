#include "View.h"

#include "Guard.h"
#include "ViewNavigator.h"

View::View(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
}

View::~View()
{
    // Action-bar content may sit in the bar while the screen goes; it dies with the screen.
    const QList<QWidget *> content = m_leftContent + m_rightContent;
    for (QWidget *w : content)
        if (w && w->parent() != this)
            delete w;
}

void View::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    emit titleChanged(title);
}

void View::adoptContent(const QList<QWidget *> &widgets)
{
    for (QWidget *w : widgets) {
        if (w && !w->parent()) {
            w->setParent(this);
            w->hide();
        }
    }
}

void View::setLeftContent(const QList<QWidget *> &widgets)
{
    adoptContent(widgets);
    m_leftContent = widgets;
    emit actionContentChanged();
}

void View::setRightContent(const QList<QWidget *> &widgets)
{
    adoptContent(widgets);
    m_rightContent = widgets;
    emit actionContentChanged();
}

void View::setTabBarVisible(bool visible)
{
    if (visible == m_tabBarVisible)
        return;
    m_tabBarVisible = visible;
    emit tabBarVisibleChanged(visible);
}

void View::setActionBarVisible(bool visible)
{
    if (visible == m_actionBarVisible)
        return;
    m_actionBarVisible = visible;
    emit actionBarVisibleChanged(visible);
}

void View::notifyCreated()
{
    if (m_created)
        return;
    m_created = true;
    guard("screen created", [this] {
        viewCreated();
        emit created();
    });
}

void View::notifyActivated()
{
    if (m_active)
        return;
    m_active = true;
    guard("screen activated", [this] {
        viewActivated();
        emit activated();
    });
}

void View::notifyDeactivated()
{
    if (!m_active)
        return;
    m_active = false;
    guard("screen deactivated", [this] {
        viewDeactivated();
        emit deactivated();
    });
}
