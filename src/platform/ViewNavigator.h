#pragma once

#include "View.h"

#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <vector>

class ActionBar;
class QVariantAnimation;

using ViewFactory = std::function<View *()>;

// How one screen gives way to the next. Default slides the new screen in from the right
// on push and replace, and from the left on pop.
enum class ViewTransition { Default, SlideLeft, SlideRight, None };

// One tab's stack of screens under its action bar. Only the screen on top exists, plus the
// first screen, which is kept while other screens cover it and while the tab is left; a
// covered or replaced screen is deactivated and destroyed, and made again from its factory
// and data when the stack comes back to it.
class ViewNavigator : public QWidget
{
    Q_OBJECT
public:
    ViewNavigator(const QString &label, ViewFactory firstView, QWidget *parent = nullptr);
    ~ViewNavigator() override;

    template <class T>
    static ViewFactory factory()
    {
        return [] { return new T; };
    }

    QString label() const { return m_label; }
    ActionBar *actionBar() const { return m_actionBar; }

    void pushView(ViewFactory factory, const QVariant &data = QVariant(), ViewTransition transition = ViewTransition::Default);
    void replaceView(ViewFactory factory, const QVariant &data = QVariant(), ViewTransition transition = ViewTransition::Default);
    void popView(ViewTransition transition = ViewTransition::Default);
    void popToFirstView(ViewTransition transition = ViewTransition::Default);

    // The screen on top of the stack (null until the tab is first shown).
    View *activeView() const;
    View *firstView() const;
    int length() const { return int(m_stack.size()); }

    // The tab navigator activates the stack of the selected tab; its first screen is made
    // on the first activation.
    bool isActive() const { return m_active; }
    void activate();
    void deactivate();
    // Destroys every screen, the first included.
    void clear();

    // Whether the screen on top wants the tab bar.
    bool tabBarVisible() const;

    bool isTransitioning() const;
    void finishTransition();
    static void setTransitionsEnabled(bool enabled);
    static bool transitionsEnabled();
    static void setTransitionDuration(int ms);
    static int transitionDuration();

    QSize sizeHint() const override;

signals:
    void activeViewChanged(View *view);
    void tabBarVisibleChanged(bool visible);

protected:
    void resizeEvent(QResizeEvent *event) override;
    // While a slide runs, taps and keys meant for anything in the stack's window (either screen,
    // the action bar, the tab bar) are dropped, and so is the lift of a press refused then.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry
    {
        ViewFactory factory;
        QVariant data;
        QPointer<View> view;
    };

    View *ensureView(Entry &entry);
    void saveData(Entry &entry);
    void deactivateTop();
    void reactivateTop();
    void leaveFor(View *leaving, bool destroyLeaving, ViewTransition transition, bool forward);
    void complete();
    void refuseInput(bool refuse);
    void destroyView(View *view);
    void watch(View *view);
    void updateBar();
    void layoutChildren();
    QRect contentRect() const;

    QString m_label;
    std::vector<Entry> m_stack;
    ActionBar *m_actionBar;
    QWidget *m_content;
    QVariantAnimation *m_animation;
    QPointer<View> m_leaving;
    bool m_destroyLeaving = false;
    QPointer<View> m_watched;
    bool m_active = false;
    bool m_lastTabBarVisible = true;
    bool m_refusingInput = false;
    // A press was refused during the slide and has not been lifted yet.
    bool m_pressRefused = false;
};
