#include "TabbedViewNavigatorSkin.h"

#include "RuntimeDPI.h"
#include "TabBar.h"
#include "TabbedViewNavigator.h"

#include <QChildEvent>
#include <QResizeEvent>

#include <cmath>

ContentGroup::ContentGroup(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("contentGroup"));
}

QSize ContentGroup::sizeHint() const
{
    QSize size(0, 0);
    for (QObject *child : children())
        if (auto *w = qobject_cast<QWidget *>(child); w && !w->isHidden())
            size = size.expandedTo(w->sizeHint());
    return size;
}

void ContentGroup::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    for (QObject *child : children())
        if (auto *w = qobject_cast<QWidget *>(child))
            w->setGeometry(rect());
}

void ContentGroup::childEvent(QChildEvent *event)
{
    QWidget::childEvent(event);
    if (event->added())
        if (auto *w = qobject_cast<QWidget *>(event->child()))
            w->setGeometry(rect());
}

void TabbedViewNavigatorSkin::attach(TabbedViewNavigator *host)
{
    m_host = host;
    createChildren();
}

void TabbedViewNavigatorSkin::createChildren()
{
    if (!m_contentGroup)
        m_contentGroup = new ContentGroup(m_host);
    if (!m_tabBar)
        m_tabBar = new TabBar(m_host);
    m_contentGroup->raise();
    m_tabBar->raise();
}

void TabbedViewNavigatorSkin::setCurrentState(const QString &state)
{
    m_currentState = state;
    invalidateHost();
}

void TabbedViewNavigatorSkin::invalidateHost()
{
    if (m_host) {
        m_host->updateGeometry();
        m_host->invalidateLayout();
    }
}

bool TabbedViewNavigatorSkin::includedInLayout(const QWidget *part) const
{
    return part && m_host && part->isVisibleTo(m_host);
}

QSizeF TabbedViewNavigatorSkin::preferredSize(const QWidget *part)
{
    const double s = RuntimeDPI::scaleFactor();
    const QSize hint = part ? part->sizeHint().expandedTo(QSize(0, 0)) : QSize(0, 0);
    return QSizeF(hint.width() / s, hint.height() / s);
}

void TabbedViewNavigatorSkin::setLayoutBounds(QWidget *part, double x, double y, double width, double height)
{
    const double s = RuntimeDPI::scaleFactor();
    part->setGeometry(int(std::lround(x * s)), int(std::lround(y * s)), int(std::lround(width * s)),
                      int(std::lround(height * s)));
}

QSizeF TabbedViewNavigatorSkin::measure() const
{
    const QSizeF bar = includedInLayout(m_tabBar) ? preferredSize(m_tabBar) : QSizeF(0, 0);
    const QSizeF content = includedInLayout(m_contentGroup) ? preferredSize(m_contentGroup) : QSizeF(0, 0);
    return QSizeF(qMax(bar.width(), content.width()), bar.height() + content.height());
}

bool TabbedViewNavigatorSkin::isOverlay(const QString &state)
{
    return state.indexOf(QLatin1String("Overlay")) > 0;
}

void TabbedViewNavigatorSkin::layoutContents(double w, double h)
{
    layoutBarAndContent(w, h, 0);
}

void TabbedViewNavigatorSkin::layoutBarAndContent(double w, double h, double p)
{
    const bool overlay = isOverlay(m_currentState);
    double b = 0;
    if (includedInLayout(m_tabBar)) {
        b = qMin(preferredSize(m_tabBar).height(), h);
        setLayoutBounds(m_tabBar, 0, h - b - p, w, b);
        // The content ends where the bar really starts, after rounding to pixels.
        b = m_tabBar->height() / RuntimeDPI::scaleFactor();
        m_tabBar->setBackgroundAlpha(overlay ? 0.75 : 1.0);
    }
    if (includedInLayout(m_contentGroup))
        setLayoutBounds(m_contentGroup, 0, 0, w, overlay ? h : qMax(h - b - p, 0.0));
}
