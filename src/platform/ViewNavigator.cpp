#include "ViewNavigator.h"

#include "ActionBar.h"
#include "Guard.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QVariantAnimation>

namespace {
bool g_transitions = true;
int g_duration = 250;
} // namespace

ViewNavigator::ViewNavigator(const QString &label, ViewFactory firstView, QWidget *parent)
    : QWidget(parent)
    , m_label(label)
    , m_actionBar(new ActionBar(this))
    , m_content(new QWidget(this))
    , m_animation(new QVariantAnimation(this))
{
    m_stack.push_back({std::move(firstView), QVariant(), nullptr});
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_animation, &QVariantAnimation::finished, this, &ViewNavigator::complete);
    // The bar's height follows the global top padding.
    connect(m_actionBar, &ActionBar::heightChanged, this, &ViewNavigator::layoutChildren);
}

ViewNavigator::~ViewNavigator()
{
    refuseInput(false);
    m_animation->stop();
    // The bar goes first among the children; hand the screen's controls back before it does.
    m_actionBar->setLeftContent({});
    m_actionBar->setRightContent({});
}

View *ViewNavigator::activeView() const
{
    return m_stack.empty() ? nullptr : m_stack.back().view.data();
}

View *ViewNavigator::firstView() const
{
    return m_stack.empty() ? nullptr : m_stack.front().view.data();
}

bool ViewNavigator::tabBarVisible() const
{
    const View *top = activeView();
    return !top || top->tabBarVisible();
}

View *ViewNavigator::ensureView(Entry &entry)
{
    if (entry.view || !entry.factory)
        return entry.view;
    View *view = nullptr;
    guard("making a screen", [&] { view = entry.factory(); });
    if (!view)
        return nullptr;
    entry.view = view;
    view->setParent(m_content);
    view->setNavigator(this);
    view->setData(entry.data);
    view->setGeometry(QRect(QPoint(0, 0), contentRect().size()));
    view->notifyCreated();
    return view;
}

void ViewNavigator::saveData(Entry &entry)
{
    if (entry.view)
        entry.data = entry.view->data();
}

void ViewNavigator::deactivateTop()
{
    if (View *top = activeView()) {
        saveData(m_stack.back());
        top->notifyDeactivated();
    }
}

void ViewNavigator::reactivateTop()
{
    if (View *top = activeView(); top && m_active)
        top->notifyActivated();
}

void ViewNavigator::pushView(ViewFactory factory, const QVariant &data, ViewTransition transition)
{
    finishTransition();
    View *leaving = activeView();
    deactivateTop();
    // The screen underneath is kept only when it is the first one.
    const bool destroyLeaving = m_stack.size() > 1;
    m_stack.push_back({std::move(factory), data, nullptr});
    if (!ensureView(m_stack.back())) {
        // The new screen could not be made: the learner stays where they were.
        m_stack.pop_back();
        reactivateTop();
        return;
    }
    leaveFor(leaving, destroyLeaving, transition, true);
}

void ViewNavigator::replaceView(ViewFactory factory, const QVariant &data, ViewTransition transition)
{
    finishTransition();
    View *leaving = activeView();
    deactivateTop();
    Entry replaced = std::move(m_stack.back());
    m_stack.back() = {std::move(factory), data, nullptr};
    if (!ensureView(m_stack.back())) {
        m_stack.back() = std::move(replaced);
        reactivateTop();
        return;
    }
    leaveFor(leaving, true, transition, true);
}

void ViewNavigator::popView(ViewTransition transition)
{
    finishTransition();
    if (m_stack.size() <= 1)
        return;
    View *leaving = activeView();
    deactivateTop();
    Entry popped = std::move(m_stack.back());
    m_stack.pop_back();
    if (!ensureView(m_stack.back())) {
        // The screen below could not be made again: the top one stays.
        m_stack.push_back(std::move(popped));
        reactivateTop();
        return;
    }
    leaveFor(leaving, true, transition, false);
}

void ViewNavigator::popToFirstView(ViewTransition transition)
{
    finishTransition();
    if (m_stack.size() <= 1)
        return;
    View *leaving = activeView();
    deactivateTop();
    while (m_stack.size() > 1) {
        if (m_stack.back().view && m_stack.back().view != leaving)
            destroyView(m_stack.back().view);
        m_stack.pop_back();
    }
    ensureView(m_stack.front());
    leaveFor(leaving, true, transition, false);
}

void ViewNavigator::leaveFor(View *leaving, bool destroyLeaving, ViewTransition transition, bool forward)
{
    View *arriving = activeView();
    m_leaving = leaving;
    m_destroyLeaving = destroyLeaving;
    updateBar();
    layoutChildren();
    if (arriving) {
        arriving->show();
        arriving->raise();
    }
    if (transition == ViewTransition::Default)
        transition = forward ? ViewTransition::SlideLeft : ViewTransition::SlideRight;
    const bool animate = g_transitions && g_duration > 0 && transition != ViewTransition::None && leaving && arriving
        && leaving != arriving && isVisible();
    if (!animate) {
        complete();
        return;
    }
    const int width = m_content->width();
    const int sign = transition == ViewTransition::SlideLeft ? 1 : -1;
    arriving->move(sign * width, 0);
    m_animation->setDuration(g_duration);
    disconnect(m_animation, &QVariantAnimation::valueChanged, this, nullptr);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this, sign, width](const QVariant &value) {
        const double t = value.toDouble();
        if (View *a = activeView())
            a->move(int(sign * width * (1 - t)), 0);
        if (m_leaving)
            m_leaving->move(int(-sign * width * t), 0);
    });
    refuseInput(true);
    // A press from before the slide ends with it too.
    m_pressRefused = QGuiApplication::mouseButtons() != Qt::NoButton;
    m_animation->start();
}

void ViewNavigator::complete()
{
    // A finger that came down during the slide may lift on the screen now in place: no tap either.
    refuseInput(m_pressRefused);
    if (View *leaving = m_leaving.data()) {
        m_leaving = nullptr;
        if (leaving != activeView()) {
            if (m_destroyLeaving && leaving != firstView())
                destroyView(leaving);
            else
                leaving->hide();
        }
    }
    layoutChildren();
    if (m_active)
        if (View *top = activeView())
            top->notifyActivated();
    emit activeViewChanged(activeView());
}

void ViewNavigator::refuseInput(bool refuse)
{
    if (!refuse)
        m_pressRefused = false;
    if (refuse == m_refusingInput)
        return;
    m_refusingInput = refuse;
    // On the application: a tap goes to the control under it, deep inside a screen.
    if (refuse)
        QCoreApplication::instance()->installEventFilter(this);
    else
        QCoreApplication::instance()->removeEventFilter(this);
}

bool ViewNavigator::eventFilter(QObject *watched, QEvent *event)
{
    const bool sliding = isTransitioning();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
        if (sliding)
            break;
        return false;
    default:
        return false;
    }
    const bool lifted = event->type() == QEvent::TouchEnd
        || (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->buttons() == Qt::NoButton);
    if (lifted) {
        m_pressRefused = false;
        // After the slide only the lift of a press refused during it is held back, whichever
        // control it reaches (if any); the screens take input again once it has been delivered.
        if (!sliding)
            QMetaObject::invokeMethod(
                this, [this] {
                    if (!isTransitioning())
                        refuseInput(false);
                },
                Qt::QueuedConnection);
    }
    // The whole window, not only the stack: the tab bar a popped screen brings back lies under
    // the finger that tapped its last button.
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != window())
        return false;
    // A press from before the slide keeps no button held down.
    if (auto *button = qobject_cast<QAbstractButton *>(widget); button && event->type() == QEvent::MouseButtonRelease)
        button->setDown(false);
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin)
        m_pressRefused = true;
    return true;
}

bool ViewNavigator::isTransitioning() const
{
    return m_animation->state() == QAbstractAnimation::Running;
}

void ViewNavigator::finishTransition()
{
    if (isTransitioning()) {
        m_animation->stop();
        complete();
    }
}

void ViewNavigator::destroyView(View *view)
{
    if (!view)
        return;
    for (Entry &e : m_stack)
        if (e.view == view)
            e.view = nullptr;
    view->notifyDeactivated();
    view->hide();
    view->setNavigator(nullptr);
    // Deferred: the screen may be running the very handler that asked for it to go.
    view->deleteLater();
}

void ViewNavigator::activate()
{
    if (m_active)
        return;
    m_active = true;
    finishTransition();
    View *top = ensureView(m_stack.back());
    updateBar();
    layoutChildren();
    if (top) {
        top->show();
        top->notifyActivated();
    }
}

void ViewNavigator::deactivate()
{
    if (!m_active)
        return;
    // Lowered first: a slide finished here must not activate the screen it was bringing in.
    m_active = false;
    finishTransition();
    deactivateTop();
}

void ViewNavigator::clear()
{
    m_active = false;
    finishTransition();
    deactivateTop();
    m_actionBar->setLeftContent({});
    m_actionBar->setRightContent({});
    for (Entry &e : m_stack)
        destroyView(e.view);
    m_stack.clear();
    watch(nullptr);
}

void ViewNavigator::watch(View *view)
{
    if (m_watched == view)
        return;
    if (m_watched)
        disconnect(m_watched, nullptr, this, nullptr);
    m_watched = view;
    if (!view)
        return;
    connect(view, &View::titleChanged, this, &ViewNavigator::updateBar);
    connect(view, &View::actionContentChanged, this, &ViewNavigator::updateBar);
    connect(view, &View::actionBarVisibleChanged, this, [this] {
        updateBar();
        layoutChildren();
    });
    connect(view, &View::tabBarVisibleChanged, this, &ViewNavigator::updateBar);
}

void ViewNavigator::updateBar()
{
    View *top = activeView();
    watch(top);
    m_actionBar->setTitle(top ? top->title() : QString());
    m_actionBar->setLeftContent(top ? top->leftContent() : QList<QWidget *>());
    m_actionBar->setRightContent(top ? top->rightContent() : QList<QWidget *>());
    m_actionBar->setVisible(!top || top->actionBarVisible());
    const bool tabBar = tabBarVisible();
    if (tabBar != m_lastTabBarVisible) {
        m_lastTabBarVisible = tabBar;
        emit tabBarVisibleChanged(tabBar);
    }
}

QRect ViewNavigator::contentRect() const
{
    const int bar = m_actionBar->isHidden() ? 0 : m_actionBar->sizeHint().height();
    return QRect(0, bar, width(), qMax(0, height() - bar));
}

void ViewNavigator::layoutChildren()
{
    const QRect content = contentRect();
    m_actionBar->setGeometry(0, 0, width(), content.top());
    m_content->setGeometry(content);
    const bool moving = isTransitioning();
    for (Entry &e : m_stack) {
        if (!e.view)
            continue;
        if (moving)
            e.view->resize(content.size());
        else
            e.view->setGeometry(QRect(QPoint(0, 0), content.size()));
    }
    if (m_leaving)
        m_leaving->resize(content.size());
}

void ViewNavigator::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutChildren();
}

QSize ViewNavigator::sizeHint() const
{
    QSize view = activeView() ? activeView()->sizeHint() : QSize(0, 0);
    const int bar = m_actionBar->isHidden() ? 0 : m_actionBar->sizeHint().height();
    return QSize(qMax(view.width(), m_actionBar->sizeHint().width()), view.height() + bar);
}

void ViewNavigator::setTransitionsEnabled(bool enabled)
{
    g_transitions = enabled;
}

bool ViewNavigator::transitionsEnabled()
{
    return g_transitions;
}

void ViewNavigator::setTransitionDuration(int ms)
{
    g_duration = ms;
}

int ViewNavigator::transitionDuration()
{
    return g_duration;
}
