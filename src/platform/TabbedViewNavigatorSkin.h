#pragma once

#include <QSize>
#include <QString>
#include <QWidget>

class TabBar;
class TabbedViewNavigator;

// The container of the tabs' screen stacks; it keeps each stack the size of the group.
class ContentGroup : public QWidget
{
    Q_OBJECT
public:
    explicit ContentGroup(QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void childEvent(QChildEvent *event) override;
};

// The replaceable skin of the tab navigator: it makes the navigator's parts (the content
// group and the tab bar) and lays them out for the navigator's state ("portrait",
// "landscape", "portraitAndOverlay", "landscapeAndOverlay"). Sizes are in layout units.
// This base lays the bar along the bottom edge and the content above it (under it in the
// overlay states); an app's skin overrides what it needs.
class TabbedViewNavigatorSkin
{
public:
    virtual ~TabbedViewNavigatorSkin() = default;

    TabbedViewNavigator *hostComponent() const { return m_host; }
    ContentGroup *contentGroup() const { return m_contentGroup; }
    TabBar *tabBar() const { return m_tabBar; }

    // Called by the host when the skin is attached.
    void attach(TabbedViewNavigator *host);

    QString currentState() const { return m_currentState; }
    // Whether a state runs the screens under a translucent bar: its name holds "Overlay"
    // after its first character.
    static bool isOverlay(const QString &state);
    // The host applies its state; the skin then asks for a new measurement and layout.
    virtual void setCurrentState(const QString &state);

    // Preferred size in layout units.
    virtual QSizeF measure() const;
    // Lays the parts out in a skin of unscaledWidth x unscaledHeight layout units.
    virtual void layoutContents(double unscaledWidth, double unscaledHeight);

protected:
    // Makes each part only when it is not there yet.
    virtual void createChildren();
    // Whether a part takes part in the layout (it is not hidden).
    bool includedInLayout(const QWidget *part) const;
    // Places a part, in layout units.
    static void setLayoutBounds(QWidget *part, double x, double y, double width, double height);
    static QSizeF preferredSize(const QWidget *part);
    // The bar along the bottom edge, raised by bottomPadding, and the content above it (under
    // it in the overlay states), each only while it takes part in the layout.
    void layoutBarAndContent(double width, double height, double bottomPadding);
    void invalidateHost();

    TabbedViewNavigator *m_host = nullptr;
    ContentGroup *m_contentGroup = nullptr;
    TabBar *m_tabBar = nullptr;
    QString m_currentState;
};
