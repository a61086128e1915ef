#include "TabbedViewNavigator.h"

#include "Guard.h"
#include "RuntimeDPI.h"
#include "TabBar.h"
#include "TabbedViewNavigatorSkin.h"

#include <QResizeEvent>

TabbedViewNavigator::TabbedViewNavigator(QWidget *parent)
    : QWidget(parent)
{
    setSkin(std::make_unique<TabbedViewNavigatorSkin>());
}

TabbedViewNavigator::~TabbedViewNavigator()
{
    for (ViewNavigator *nav : std::as_const(m_navigators))
        nav->clear();
}

void TabbedViewNavigator::setSkin(std::unique_ptr<TabbedViewNavigatorSkin> skin)
{
    if (!skin)
        return;
    TabBar *oldBar = m_skin ? m_skin->tabBar() : nullptr;
    QWidget *oldContent = m_skin ? m_skin->contentGroup() : nullptr;
    m_skin = std::move(skin);
    m_skin->attach(this);
    // Carry existing tabs over to the new parts.
    if (oldBar && oldBar != tabBar()) {
        for (int i = 0; i < oldBar->count(); ++i)
            tabBar()->addTab(oldBar->label(i), oldBar->icon(i));
        tabBar()->setSelectedIndex(m_selectedIndex);
        delete oldBar;
    }
    if (oldContent && oldContent != contentGroup()) {
        for (ViewNavigator *nav : std::as_const(m_navigators))
            nav->setParent(contentGroup());
        delete oldContent;
        if (ViewNavigator *nav = selectedNavigator())
            nav->show();
    }
    disconnect(tabBar(), &TabBar::tabClicked, this, nullptr);
    connect(tabBar(), &TabBar::tabClicked, this,
            guarded("tab tap", [this](int index) { setSelectedIndex(index); }));
    m_state.clear();
    applyState();
    updateTabBarVisibility();
    invalidateLayout();
}

TabBar *TabbedViewNavigator::tabBar() const
{
    return m_skin->tabBar();
}

QWidget *TabbedViewNavigator::contentGroup() const
{
    return m_skin->contentGroup();
}

ViewNavigator *TabbedViewNavigator::navigatorAt(int index) const
{
    return index >= 0 && index < m_navigators.size() ? m_navigators.at(index) : nullptr;
}

View *TabbedViewNavigator::activeView() const
{
    ViewNavigator *nav = selectedNavigator();
    return nav ? nav->activeView() : nullptr;
}

ViewNavigator *TabbedViewNavigator::addTab(const QString &label, ViewFactory firstView, const DensityImage &icon)
{
    auto *nav = new ViewNavigator(label, std::move(firstView), contentGroup());
    nav->setGeometry(contentGroup()->rect());
    m_navigators.append(nav);
    tabBar()->addTab(label, icon);
    connect(nav, &ViewNavigator::tabBarVisibleChanged, this, [this, nav] {
        if (nav == selectedNavigator())
            updateTabBarVisibility();
    });
    if (m_selectedIndex < 0) {
        m_selectedIndex = 0;
        tabBar()->setSelectedIndex(0);
        nav->show();
        nav->activate();
        updateTabBarVisibility();
    } else {
        nav->hide();
    }
    invalidateLayout();
    return nav;
}

void TabbedViewNavigator::clear()
{
    if (ViewNavigator *nav = selectedNavigator())
        nav->deactivate();
    for (ViewNavigator *nav : std::as_const(m_navigators)) {
        nav->clear();
        nav->hide();
        nav->deleteLater();
    }
    m_navigators.clear();
    m_selectedIndex = -1;
    tabBar()->clear();
    updateTabBarVisibility();
    invalidateLayout();
}

void TabbedViewNavigator::setTabIcon(int index, const DensityImage &icon)
{
    tabBar()->setIcon(index, icon);
}

void TabbedViewNavigator::setSelectedIndex(int index)
{
    ViewNavigator *next = navigatorAt(index);
    if (!next || index == m_selectedIndex)
        return;
    const int oldIndex = m_selectedIndex;
    if (ViewNavigator *old = selectedNavigator()) {
        old->deactivate();
        old->hide();
    }
    m_selectedIndex = index;
    tabBar()->setSelectedIndex(index);
    next->setGeometry(contentGroup()->rect());
    next->show();
    next->raise();
    next->activate();
    updateTabBarVisibility();
    invalidateLayout();
    emit selectedIndexChanged(oldIndex, index);
}

void TabbedViewNavigator::updateTabBarVisibility()
{
    ViewNavigator *nav = selectedNavigator();
    const bool visible = !nav || nav->tabBarVisible();
    if (visible == tabBar()->isVisibleTo(this))
        return;
    tabBar()->setVisible(visible);
    m_skin->setCurrentState(m_state);
}

void TabbedViewNavigator::setOverlayControls(bool overlay)
{
    if (overlay == m_overlayControls)
        return;
    m_overlayControls = overlay;
    applyState();
}

void TabbedViewNavigator::applyState()
{
    const QString aspect = width() > height() ? QStringLiteral("landscape") : QStringLiteral("portrait");
    const QString state = m_overlayControls ? aspect + QStringLiteral("AndOverlay") : aspect;
    if (state == m_state)
        return;
    m_state = state;
    m_skin->setCurrentState(state);
}

void TabbedViewNavigator::invalidateLayout()
{
    if (!m_skin)
        return;
    applyState();
    const double s = RuntimeDPI::scaleFactor();
    m_skin->layoutContents(width() / s, height() / s);
}

QSize TabbedViewNavigator::sizeHint() const
{
    const QSizeF units = m_skin->measure();
    return QSize(RuntimeDPI::toPixels(units.width()), RuntimeDPI::toPixels(units.height()));
}

void TabbedViewNavigator::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    invalidateLayout();
}

void TabbedViewNavigator::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    invalidateLayout();
}
