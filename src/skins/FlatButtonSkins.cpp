#include "FlatButtonSkins.h"

#include "LayoutMetrics.h"
#include "RuntimeDPI.h"

#include <QPushButton>

namespace {
// Layout units (160 DPI), scaled to the density class.
int padH() { return RuntimeDPI::toPixels(12); }
int padV() { return RuntimeDPI::toPixels(7); }
int gap() { return RuntimeDPI::toPixels(6); }
int linkPad() { return RuntimeDPI::toPixels(2); }
qreal radius() { return RuntimeDPI::toPixels(5); }
// The height of a 160-DPI button icon: members with and without an icon, swapped on one
// button, keep the same height.
int contentHeight() { return RuntimeDPI::toPixels(20); }

int backgroundIndex(const QString &state)
{
    if (state == QLatin1String("down"))
        return 1;
    if (state == QLatin1String("disabled"))
        return 2;
    return 0; // "up" and "over" share one
}
} // namespace

FlatButtonSkinBase::FlatButtonSkinBase(QPushButton *host, Arrangement arrangement, Shape shape,
                                       const FlatPalette &palette)
    : Skin(host, QStringLiteral("disabled")), m_arrangement(arrangement), m_shape(shape), m_palette(palette)
{
    if (m_arrangement != Arrangement::LabelOnly)
        m_iconDisplay = new IconDisplay(this);
    m_labelDisplay = new LabelDisplay(this);
    m_labelDisplay->setAlignment(Qt::AlignCenter);
    m_labelDisplay->setTextColor(m_shape == Shape::Link ? FlatPalette::linkText() : m_palette.label);
    // The initial state's background, before the host's state is known.
    enterState(currentState());
    attachToHost();
}

FlatButtonSkinBase::~FlatButtonSkinBase() = default;

QStringList FlatButtonSkinBase::states() const
{
    return {QStringLiteral("disabled"), QStringLiteral("down"), QStringLiteral("over"), QStringLiteral("up")};
}

QPushButton *FlatButtonSkinBase::hostComponent() const
{
    return static_cast<QPushButton *>(Skin::hostComponent());
}

QString FlatButtonSkinBase::hostState() const
{
    const QPushButton *host = hostComponent();
    if (!host->isEnabled())
        return QStringLiteral("disabled");
    if (host->isDown())
        return QStringLiteral("down");
    if (host->underMouse())
        return QStringLiteral("over");
    return QStringLiteral("up");
}

void FlatButtonSkinBase::enterState(const QString &state)
{
    if (m_shape == Shape::Link)
        return; // the link looks the same in every state
    const int index = backgroundIndex(state);
    if (index == m_present)
        return;
    removeBackground();
    insertBackground(index);
}

QColor FlatButtonSkinBase::fillFor(int index) const
{
    switch (index) {
    case 1:
        return m_palette.down;
    case 2:
        return m_palette.disabled;
    default:
        return m_palette.up;
    }
}

void FlatButtonSkinBase::insertBackground(int index)
{
    Background &bg = m_bg[index];
    if (!bg.rect) {
        bg.rect = std::make_unique<SolidRect>(fillFor(index), radius());
        if (m_shape != Shape::Round)
            bg.square = std::make_unique<SolidRect>(fillFor(index), 0);
    }
    for (SolidRect *rect : {bg.square.get(), bg.rect.get()}) {
        if (!rect)
            continue;
        rect->setParent(this);
        rect->lower();
        rect->show();
    }
    m_present = index;
    layoutContents();
}

void FlatButtonSkinBase::removeBackground()
{
    if (m_present < 0)
        return;
    Background &bg = m_bg[m_present];
    for (SolidRect *rect : {bg.rect.get(), bg.square.get()}) {
        if (rect)
            rect->setParent(nullptr);
    }
    m_present = -1;
}

bool FlatButtonSkinBase::showsIcon() const
{
    return m_iconDisplay && !m_iconDisplay->pixmap().isNull();
}

void FlatButtonSkinBase::commitProperties()
{
    const QPushButton *host = hostComponent();
    m_labelDisplay->setText(host->text());
    if (m_shape == Shape::Link) {
        QFont font = LayoutMetrics::font(host->font(), LayoutMetrics::TEXT_SMALL, host->font().bold());
        font.setUnderline(true);
        if (font != m_labelDisplay->font())
            m_labelDisplay->setFont(font);
    }
    if (m_iconDisplay) {
        // This runs on every repaint of the host: the picture is made again only when the
        // icon, its size or the pixel ratio changed.
        const QIcon icon = host->icon();
        const IconKey key{icon.cacheKey(), host->iconSize(), devicePixelRatioF()};
        if (key != m_iconKey) {
            m_iconKey = key;
            // Always the normal mode: the disabled mode would grey the icon.
            m_iconDisplay->setPixmap(icon.isNull() ? QPixmap()
                                                   : icon.pixmap(host->iconSize(), devicePixelRatioF(),
                                                                 QIcon::Normal, QIcon::Off));
        }
        m_iconDisplay->setVisible(showsIcon());
    }
}

QSize FlatButtonSkinBase::sizeHint() const
{
    const QSize label = m_labelDisplay->text().isEmpty() ? QSize(0, m_labelDisplay->sizeHint().height())
                                                         : m_labelDisplay->sizeHint();
    if (m_shape == Shape::Link)
        return label + QSize(2 * linkPad(), 2 * linkPad());
    int width = label.width();
    int height = qMax(label.height(), contentHeight());
    if (showsIcon()) {
        const QSize icon = m_iconDisplay->sizeHint();
        width += icon.width() + (label.width() > 0 ? gap() : 0);
        height = qMax(height, icon.height());
    }
    return {width + 2 * padH(), height + 2 * padV()};
}

QRect FlatButtonSkinBase::squareHalf() const
{
    const int half = width() / 2;
    return m_shape == Shape::SquareLeftRoundRight ? QRect(0, 0, half, height())
                                                  : QRect(width() - half, 0, half, height());
}

void FlatButtonSkinBase::layoutContents()
{
    if (m_present >= 0) {
        m_bg[m_present].rect->setGeometry(rect());
        if (m_bg[m_present].square)
            m_bg[m_present].square->setGeometry(squareHalf());
    }
    if (!m_labelDisplay)
        return;

    const QRect area = m_shape == Shape::Link ? rect().adjusted(linkPad(), linkPad(), -linkPad(), -linkPad())
                                              : rect().adjusted(padH(), padV(), -padH(), -padV());
    if (!showsIcon()) {
        m_labelDisplay->setGeometry(area);
        return;
    }
    const QSize icon = m_iconDisplay->sizeHint();
    const int labelWidth = m_labelDisplay->text().isEmpty() ? 0 : m_labelDisplay->sizeHint().width();
    const int spacing = labelWidth > 0 ? gap() : 0;
    const int iconY = area.top() + (area.height() - icon.height()) / 2;
    int iconX = area.left();
    int labelX = area.left();

    switch (m_arrangement) {
    case Arrangement::IconThenLabel:
        // Label centred on the whole button unless that would run into the icon.
        labelX = qMax(rect().left() + (width() - labelWidth) / 2, area.left() + icon.width() + spacing);
        break;
    case Arrangement::IconLeftRow: {
        const int start = qMax(area.left(), area.left() + (area.width() - icon.width() - spacing - labelWidth) / 2);
        iconX = start;
        labelX = start + icon.width() + spacing;
        break;
    }
    case Arrangement::IconRightRow: {
        const int start = qMax(area.left(), area.left() + (area.width() - icon.width() - spacing - labelWidth) / 2);
        labelX = start;
        iconX = start + labelWidth + spacing;
        break;
    }
    case Arrangement::LabelOnly:
        break;
    }
    m_iconDisplay->setGeometry(iconX, iconY, icon.width(), icon.height());
    m_labelDisplay->setGeometry(labelX, area.top(), qMax(0, qMin(labelWidth, area.right() + 1 - labelX)),
                                area.height());
}

FlatButtonSkin::FlatButtonSkin(QPushButton *host)
    : FlatButtonSkinBase(host, Arrangement::IconThenLabel, Shape::Round, FlatPalette::standard())
{
}

FlatButtonWithLeftIconSkin::FlatButtonWithLeftIconSkin(QPushButton *host)
    : FlatButtonSkinBase(host, Arrangement::IconLeftRow, Shape::Round, FlatPalette::standard())
{
}

FlatButtonWithRightIconSkin::FlatButtonWithRightIconSkin(QPushButton *host)
    : FlatButtonSkinBase(host, Arrangement::IconRightRow, Shape::Round, FlatPalette::standard())
{
}

FlatButtonWithRightIconSkinGreen::FlatButtonWithRightIconSkinGreen(QPushButton *host)
    : FlatButtonSkinBase(host, Arrangement::IconRightRow, Shape::Round, FlatPalette::green())
{
}

FlatButtonNoIconSkin::FlatButtonNoIconSkin(QPushButton *host)
    : FlatButtonSkinBase(host, Arrangement::LabelOnly, Shape::Round, FlatPalette::standard())
{
}

FlatButtonSkinGreen::FlatButtonSkinGreen(QPushButton *host)
    : FlatButtonSkinBase(host, Arrangement::LabelOnly, Shape::Round, FlatPalette::green())
{
}

FlatButtonSkinBlue::FlatButtonSkinBlue(QPushButton *host)
    : FlatButtonSkinBase(host, Arrangement::LabelOnly, Shape::Round, FlatPalette::blue())
{
}

FlatButtonSkinRed::FlatButtonSkinRed(QPushButton *host)
    : FlatButtonSkinBase(host, Arrangement::LabelOnly, Shape::Round, FlatPalette::red())
{
}

FlatButtonSquareLeftRoundRightSkin::FlatButtonSquareLeftRoundRightSkin(QPushButton *host)
    : FlatButtonSkinBase(host, Arrangement::IconThenLabel, Shape::SquareLeftRoundRight, FlatPalette::standard())
{
}

FlatButtonRoundLeftSquareRightSkin::FlatButtonRoundLeftSquareRightSkin(QPushButton *host)
    : FlatButtonSkinBase(host, Arrangement::IconThenLabel, Shape::RoundLeftSquareRight, FlatPalette::standard())
{
}

FlatButtonSkinSmallLink::FlatButtonSkinSmallLink(QPushButton *host)
    : FlatButtonSkinBase(host, Arrangement::LabelOnly, Shape::Link, FlatPalette::standard())
{
}
