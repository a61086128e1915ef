#include "TabBar.h"

#include "LayoutMetrics.h"
#include "RuntimeDPI.h"

#include <QPainter>

namespace {
const QColor BAR_COLOUR(0x1F, 0x2A, 0x36);
const QColor LABEL_COLOUR(0x9A, 0xA5, 0xB1);
const QColor SELECTED_COLOUR(0xF5, 0xB7, 0x00);
} // namespace

TabBarButton::TabBarButton(const QString &label, QWidget *parent)
    : QAbstractButton(parent)
{
    setText(label);
    setCheckable(true);
    setAutoExclusive(false);
    setFocusPolicy(Qt::NoFocus);
}

void TabBarButton::setDensityIcon(const DensityImage &icon)
{
    m_icon = icon;
    update();
}

QSize TabBarButton::sizeHint() const
{
    return QSize(RuntimeDPI::toPixels(64), RuntimeDPI::toPixels(TabBar::BAR_HEIGHT));
}

void TabBarButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPixmap picture = m_icon.pixmap();
    const int gap = RuntimeDPI::toPixels(3);
    const QFont font = LayoutMetrics::font(this->font(), LayoutMetrics::TEXT_CAPTION);
    const int textHeight = QFontMetrics(font).height();
    const int total = (picture.isNull() ? 0 : picture.height() + gap) + textHeight;
    int y = qMax(0, (height() - total) / 2);
    if (!picture.isNull()) {
        p.drawPixmap((width() - picture.width()) / 2, y, picture);
        y += picture.height() + gap;
    }
    p.setFont(font);
    p.setPen(isChecked() ? SELECTED_COLOUR : LABEL_COLOUR);
    p.drawText(QRect(0, y, width(), textHeight), Qt::AlignHCenter | Qt::AlignTop, text());
}

TabBar::TabBar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("tabBar"));
}

int TabBar::addTab(const QString &label, const DensityImage &icon)
{
    auto *button = new TabBarButton(label, this);
    button->setDensityIcon(icon);
    const int index = int(m_buttons.size());
    m_buttons.append(button);
    connect(button, &QAbstractButton::clicked, this, [this, button] {
        // The bar never shows an empty selection; the navigator decides what is selected.
        const int i = int(m_buttons.indexOf(button));
        button->setChecked(i == m_selected);
        emit tabClicked(i);
    });
    button->show();
    layoutButtons();
    updateGeometry();
    return index;
}

void TabBar::clear()
{
    // Deferred: a tab's own click may be what replaces the tab set.
    for (TabBarButton *button : std::as_const(m_buttons)) {
        button->disconnect(this);
        button->hide();
        button->deleteLater();
    }
    m_buttons.clear();
    m_selected = -1;
    updateGeometry();
}

QString TabBar::label(int index) const
{
    return button(index) ? button(index)->text() : QString();
}

DensityImage TabBar::icon(int index) const
{
    return button(index) ? button(index)->densityIcon() : DensityImage();
}

void TabBar::setIcon(int index, const DensityImage &icon)
{
    if (TabBarButton *b = button(index))
        b->setDensityIcon(icon);
}

TabBarButton *TabBar::button(int index) const
{
    return index >= 0 && index < m_buttons.size() ? m_buttons.at(index) : nullptr;
}

void TabBar::setSelectedIndex(int index)
{
    m_selected = button(index) ? index : -1;
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons.at(i)->setChecked(i == m_selected);
}

void TabBar::setBackgroundAlpha(double alpha)
{
    alpha = qBound(0.0, alpha, 1.0);
    if (qFuzzyCompare(alpha, m_backgroundAlpha))
        return;
    m_backgroundAlpha = alpha;
    update();
}

QSize TabBar::sizeHint() const
{
    return QSize(RuntimeDPI::toPixels(64) * qMax(1, count()), RuntimeDPI::toPixels(BAR_HEIGHT));
}

void TabBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QColor colour = BAR_COLOUR;
    colour.setAlphaF(float(m_backgroundAlpha));
    p.fillRect(rect(), colour);
}

void TabBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutButtons();
}

void TabBar::layoutButtons()
{
    const int n = int(m_buttons.size());
    for (int i = 0; i < n; ++i) {
        const int left = width() * i / n;
        const int right = width() * (i + 1) / n;
        m_buttons.at(i)->setGeometry(left, 0, right - left, height());
    }
}
