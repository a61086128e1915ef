#pragma once

#include "DensityImage.h"
#include "ViewNavigator.h"

#include <QList>
#include <QWidget>

#include <memory>

class TabBar;
class TabbedViewNavigatorSkin;

// The tabbed screen area: one ViewNavigator per tab, a tab bar to choose between them,
// laid out by a replaceable skin. Leaving a tab deactivates its active screen and keeps it;
// clear() destroys every tab with all its screens. The selected index changes by a tap on
// the bar or by setSelectedIndex, and each change is announced with the old and new index
// (clearing and adding the first tab of a new set are not announced).
class TabbedViewNavigator : public QWidget
{
    Q_OBJECT
public:
    explicit TabbedViewNavigator(QWidget *parent = nullptr);
    ~TabbedViewNavigator() override;

    // Set before adding tabs; the skin makes the content group and the tab bar.
    void setSkin(std::unique_ptr<TabbedViewNavigatorSkin> skin);
    TabbedViewNavigatorSkin *skin() const { return m_skin.get(); }
    TabBar *tabBar() const;
    QWidget *contentGroup() const;

    // Adds a tab whose stack starts with the screen the factory makes (with no data).
    // The first tab of an empty navigator is selected at once.
    ViewNavigator *addTab(const QString &label, ViewFactory firstView, const DensityImage &icon = DensityImage());
    void clear();
    int length() const { return int(m_navigators.size()); }
    ViewNavigator *navigatorAt(int index) const;
    void setTabIcon(int index, const DensityImage &icon);

    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    ViewNavigator *selectedNavigator() const { return navigatorAt(m_selectedIndex); }
    // The active screen of the selected tab.
    View *activeView() const;

    // Lets the screens run under a translucent tab bar ("...AndOverlay" states).
    bool overlayControls() const { return m_overlayControls; }
    void setOverlayControls(bool overlay);
    // "portrait" or "landscape" by the navigator's aspect, with "AndOverlay" when overlaid.
    QString currentState() const { return m_state; }

    // Runs the skin's layout for the current size.
    void invalidateLayout();

    QSize sizeHint() const override;

signals:
    void selectedIndexChanged(int oldIndex, int newIndex);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void applyState();
    void updateTabBarVisibility();

    std::unique_ptr<TabbedViewNavigatorSkin> m_skin;
    QList<ViewNavigator *> m_navigators;
    int m_selectedIndex = -1;
    bool m_overlayControls = false;
    QString m_state;
};
