#include "FlatCheckBoxSkin.h"

#include "ButtonIcons.h"
#include "RuntimeDPI.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionButton>

namespace {
// Layout units (160 DPI), scaled to the density class.
int pad() { return RuntimeDPI::toPixels(7); }
int gap() { return RuntimeDPI::toPixels(7); }
qreal radius() { return RuntimeDPI::toPixels(5); }
} // namespace

FlatCheckBoxSkin::FlatCheckBoxSkin(QCheckBox *host)
    : Skin(host, QStringLiteral("up")),
      buttonIcon_Cross(ButtonIcons::cross()),
      buttonIcon_Tick(ButtonIcons::tick())
{
    m_bgRect = new SolidRect(QColor(UNSELECTED_FILL), radius(), this);
    m_iconDisplay = new IconDisplay(this);
    m_labelDisplay = new LabelDisplay(this);
    m_labelDisplay->setTextColor(Qt::white);
    m_labelDisplay->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    enterState(currentState());
    attachToHost();
}

QStringList FlatCheckBoxSkin::states() const
{
    return selectableStates();
}

QCheckBox *FlatCheckBoxSkin::hostComponent() const
{
    return static_cast<QCheckBox *>(Skin::hostComponent());
}

QString FlatCheckBoxSkin::hostState() const
{
    return selectableStateOf(hostComponent());
}

void FlatCheckBoxSkin::enterState(const QString &state)
{
    const bool selected = state.endsWith(QLatin1String("AndSelected"));
    m_bgRect->setFill(QColor(selected ? SELECTED_FILL : UNSELECTED_FILL));
    m_iconSource = selected ? &buttonIcon_Tick : &buttonIcon_Cross;
    m_iconDisplay->setPixmap(m_iconSource->pixmap());
    layoutContents();
}

void FlatCheckBoxSkin::commitProperties()
{
    const QString text = hostComponent()->text();
    m_labelDisplay->setText(text);
    m_labelDisplay->setVisible(!text.isEmpty());
}

QSize FlatCheckBoxSkin::sizeHint() const
{
    const QSize icon = m_iconDisplay->sizeHint();
    int width = icon.width();
    int height = icon.height();
    if (!m_labelDisplay->isHidden()) {
        const QSize label = m_labelDisplay->sizeHint();
        width += gap() + label.width();
        height = qMax(height, label.height());
    }
    return {width + 2 * pad(), height + 2 * pad()};
}

void FlatCheckBoxSkin::layoutContents()
{
    m_bgRect->setGeometry(rect());
    const QSize icon = m_iconDisplay->sizeHint();
    const QRect area = rect().adjusted(pad(), pad(), -pad(), -pad());
    if (m_labelDisplay->isHidden()) {
        // The box alone: icon centred on the background.
        m_iconDisplay->setGeometry(QRect(QPoint(0, 0), icon).translated(rect().center() - QRect(QPoint(0, 0), icon).center()));
        return;
    }
    m_iconDisplay->setGeometry(area.left(), area.top() + (area.height() - icon.height()) / 2, icon.width(),
                               icon.height());
    const int labelX = area.left() + icon.width() + gap();
    m_labelDisplay->setGeometry(labelX, area.top(), qMax(0, area.right() + 1 - labelX), area.height());
}

QPoint FlatCheckBoxSkin::hitPoint() const
{
    const QCheckBox *host = hostComponent();
    QStyleOptionButton option;
    option.initFrom(host);
    option.text = host->text();
    option.icon = host->icon();
    option.iconSize = host->iconSize();
    return host->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, host).center();
}

bool FlatCheckBoxSkin::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                       type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
    if (watched == hostComponent() && mouse && !m_forwarding) {
        // The whole coloured box answers to the pointer, not only the spot where the
        // style would draw the indicator and its text.
        auto *original = static_cast<QMouseEvent *>(event);
        if (rect().contains(original->position().toPoint())) {
            const QPointF local(hitPoint());
            QMouseEvent moved(type, local, hostComponent()->mapToGlobal(local), original->button(),
                              original->buttons(), original->modifiers(), original->pointingDevice());
            m_forwarding = true;
            QCoreApplication::sendEvent(hostComponent(), &moved);
            m_forwarding = false;
            event->setAccepted(moved.isAccepted());
            return true;
        }
    }
    return Skin::eventFilter(watched, event);
}
