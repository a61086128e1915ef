#include "BottomTabBarSkin.h"

#include "DeviceInfo.h"
#include "DrawingSurface.h"
#include "RuntimeDPI.h"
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
    _isOverlay = state.indexOf(QLatin1String("Overlay")) > 0;
    TabbedViewNavigatorSkin::setCurrentState(state);
}

QSizeF BottomTabBarSkin::measure() const
{
    const QSizeF bar = preferredSize(m_tabBar);
    const QSizeF content = preferredSize(m_contentGroup);
    const bool overlay = m_currentState == QLatin1String("portraitAndOverlay")
        || m_currentState == QLatin1String("landscapeAndOverlay");
    return QSizeF(qMax(bar.width(), content.width()),
                  overlay ? qMax(bar.height(), content.height()) : bar.height() + content.height());
}

void BottomTabBarSkin::layoutContents(double w, double h)
{
    double b = 0;
    const int p = iPhoneNotchTabBarPaddingBottom();
    if (includedInLayout(m_tabBar)) {
        b = qMin(preferredSize(m_tabBar).height(), h);
        setLayoutBounds(m_tabBar, 0, h - b - p, w, b);
        b = m_tabBar->height() / RuntimeDPI::scaleFactor();
        m_tabBar->setBackgroundAlpha(_isOverlay ? 0.75 : 1.0);
        m_bottomRect->setVisible(p > 0);
        if (p > 0) {
            setLayoutBounds(m_bottomRect, 0, 0, w, h);
            drawBand(QRectF(0, h - p, w, p));
        }
    }
    if (includedInLayout(m_contentGroup))
        setLayoutBounds(m_contentGroup, 0, 0, w, _isOverlay ? h : qMax(h - b - p, 0.0));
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
