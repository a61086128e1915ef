#pragma once

#include "TabbedViewNavigatorSkin.h"

class DrawingSurface;

// The app's skin of the tab navigator: the selected tab's screens above a tab bar along the
// bottom edge, the content running under a translucent bar in the overlay states, and on a
// notched iPhone the bar raised by a bottom padding that a black band fills.
class BottomTabBarSkin : public TabbedViewNavigatorSkin
{
public:
    BottomTabBarSkin() = default;

    DrawingSurface *bottomRect() const { return m_bottomRect; }
    bool isOverlay() const { return _isOverlay; }
    using TabbedViewNavigatorSkin::isOverlay;
    // Layout units; from the device's own screen DPI, computed afresh at every layout.
    int iPhoneNotchTabBarPaddingBottom() const;

    void setCurrentState(const QString &state) override;
    QSizeF measure() const override;
    void layoutContents(double unscaledWidth, double unscaledHeight) override;

protected:
    void createChildren() override;

private:
    void drawBand(const QRectF &band);

    DrawingSurface *m_bottomRect = nullptr;
    bool _isOverlay = false;
};
