#include "BottomTabBarSkin.h"

#include "DeviceInfo.h"
#include "DrawingSurface.h"
#include "TabBar.h"
#include "TabbedViewNavigator.h"
#include "dpi/NotchedIPhone.h"

void BottomTabBarSkin::createChildren()
{
    // Bottom up: the band, the screens, the bar.
    if (!m_bottomRect) {
        m_bottomRect = new DrawingSurface(m_host);
        m_bottomRect->setObjectName(QStringLiteral("bottomRect"));
        m_bottomRect->hide();
    }
    TabbedViewNavigatorSkin::createChildren();
    m_bottomRect->lower();
}

int BottomTabBarSkin::iPhoneNotchTabBarPaddingBottom() const
{
    const DeviceInfo &device = DeviceInfo::current();
    return NotchedIPhone::iPhoneNotchTabBarPaddingBottom(device.os, device.screenDPI);
}

void BottomTabBarSkin::setCurrentState(const QString &state)
{
    _isOverlay = isOverlay(state);
    TabbedViewNavigatorSkin::setCurrentState(state);
}

QSizeF BottomTabBarSkin::measure() const
{
    // Both parts count whether shown or not; the bottom padding does not.
    const QSizeF bar = preferredSize(m_tabBar);
    const QSizeF content = preferredSize(m_contentGroup);
    return QSizeF(qMax(bar.width(), content.width()),
                  _isOverlay ? qMax(bar.height(), content.height()) : bar.height() + content.height());
}

void BottomTabBarSkin::layoutContents(double w, double h)
{
    const int p = iPhoneNotchTabBarPaddingBottom();
    layoutBarAndContent(w, h, p);
    // The band keeps its last drawing while the bar is out of the layout.
    if (!includedInLayout(m_tabBar))
        return;
    m_bottomRect->setVisible(p > 0);
    if (p > 0) {
        setLayoutBounds(m_bottomRect, 0, 0, w, h);
        drawBand(QRectF(0, h - p, w, p));
    }
}

void BottomTabBarSkin::drawBand(const QRectF &band)
{
    // Every layout passes here; the band is redrawn only when it moved.
    const QColor black(QRgb(0x000000));
    const QList<DrawingSurface::Fill> fills = m_bottomRect->fills();
    if (fills.size() == 1 && fills.at(0).rect == band && fills.at(0).colour == black)
        return;
    m_bottomRect->clear();
    m_bottomRect->fillRect(band, black);
}
