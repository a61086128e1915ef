#include "PopupSkin.h"

#include "PopupStyle.h"
#include "platform/LayoutMetrics.h"
#include "platform/RuntimeDPI.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QPropertyAnimation>
#include <QVBoxLayout>

namespace {
// Paints the solid fill the skin gives it.
class BackgroundRect : public QWidget
{
public:
    using QWidget::QWidget;
    QColor fill;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(rect(), RuntimeDPI::toPixels(8), RuntimeDPI::toPixels(8));
    }
};

bool isClosedState(const QString &state)
{
    return state == QLatin1String("closed") || state == QLatin1String("disabledAndClosed");
}
} // namespace

PopupSkin::PopupSkin(QWidget *hostComponent)
    : m_hostComponent(hostComponent)
    , m_chrome(new QWidget(this))
    , m_background(new BackgroundRect(m_chrome))
    , m_contentGroup(new QWidget(m_chrome))
    , m_fade(new QGraphicsOpacityEffect(this))
{
    m_chrome->setObjectName(QStringLiteral("chrome"));
    m_background->setObjectName(QStringLiteral("background"));
    m_contentGroup->setObjectName(QStringLiteral("contentGroup"));
    auto *column = new QVBoxLayout(m_contentGroup);
    const int margin = LayoutMetrics::pixels(LayoutMetrics::MARGIN);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(LayoutMetrics::pixels(LayoutMetrics::SPACING));
    m_chrome->setGraphicsEffect(m_fade);
    m_fade->setOpacity(0.0);
    m_chrome->hide();
}

void PopupSkin::setStyleName(const QString &styleName)
{
    m_styleName = styleName;
    applyStyle();
}

void PopupSkin::applyStyle()
{
    // Runs before each pass that draws the skin, so it only touches what has changed: a
    // repaint asked for from here would start the next pass, and the next.
    const PopupStyle style = PopupStyle::forName(m_styleName);
    auto *bg = static_cast<BackgroundRect *>(m_background);
    if (!style.backgroundColor) {
        if (!m_background->isHidden())
            m_background->hide();
        return;
    }
    QColor fill = *style.backgroundColor;
    fill.setAlphaF(float(style.backgroundAlpha));
    if (m_background->isHidden())
        m_background->show();
    if (fill != m_bgFill) {
        m_bgFill = fill;
        bg->fill = fill;
        m_background->update();
    }
}

void PopupSkin::paintEvent(QPaintEvent *event)
{
    applyStyle();
    ModalPopupSkin::paintEvent(event);
}

void PopupSkin::resizeEvent(QResizeEvent *event)
{
    m_chrome->setGeometry(rect());
    m_background->setGeometry(m_chrome->rect());
    m_contentGroup->setGeometry(m_chrome->rect());
    ModalPopupSkin::resizeEvent(event);
}

void PopupSkin::setSkinState(const QString &state)
{
    const QString previous = m_state;
    m_state = state;
    if (isClosedState(state)) {
        if (isClosedState(previous)) {
            m_chrome->hide();
            emit stateChangeFinished(state);
            return;
        }
        fadeTo(0.0, state);
    } else {
        applyStyle();
        m_chrome->show();
        fadeTo(state == QLatin1String("disabled") ? 0.5 : 1.0, state);
    }
}

void PopupSkin::fadeTo(double opacity, const QString &state)
{
    if (m_animation)
        m_animation->stop();
    auto finish = [this, state, opacity] {
        m_fade->setOpacity(opacity);
        if (isClosedState(state))
            m_chrome->hide();
        emit stateChangeFinished(state);
    };
    const int duration = ModalPopup::fadeDuration();
    if (duration == 0) {
        finish();
        return;
    }
    if (!isClosedState(state) && m_fade->opacity() >= opacity)
        m_fade->setOpacity(0.0);
    m_animation = new QPropertyAnimation(m_fade, "opacity", this);
    m_animation->setDuration(duration);
    m_animation->setEndValue(opacity);
    connect(m_animation, &QPropertyAnimation::finished, this, finish);
    m_animation->start(QAbstractAnimation::DeleteWhenStopped);
}
