#include "LessonTopicVideoModeSelectorRow.h"

#include "platform/LayoutMetrics.h"
#include "skins/FlatPalette.h"

#include <QFontMetrics>
#include <QPainter>

using LayoutMetrics::pixels;

namespace {
constexpr int TEXT_FLAGS = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
} // namespace

LessonTopicVideoModeSelectorRow::LessonTopicVideoModeSelectorRow(const DensityImage &iconRightArrow, QWidget *parent)
    : QWidget(parent)
    , m_iconRightArrow(iconRightArrow.pixmap())
    , m_titleFont(LayoutMetrics::font(font(), LayoutMetrics::TEXT_BODY, true))
    , m_descriptionFont(LayoutMetrics::font(font(), LayoutMetrics::TEXT_SMALL))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The list takes the taps.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void LessonTopicVideoModeSelectorRow::setData(const std::shared_ptr<LessonVideoMode> &value)
{
    if (!value)
        return;
    m_data = value;
    m_picture = QPixmap();
    updateGeometry();
    update();
}

LessonTopicVideoModeSelectorRow::Areas LessonTopicVideoModeSelectorRow::areasFor(int width) const
{
    // The margins of the other list rows.
    const int margin = pixels(LayoutMetrics::SPACING), vertical = pixels(LayoutMetrics::GAP),
              spacing = pixels(LayoutMetrics::SPACING);
    const int textWidth = qMax(1, width - 2 * margin - spacing - m_iconRightArrow.width());
    const QString title = m_data ? m_data->title : QString();
    const QString description = m_data ? m_data->description : QString();
    Areas areas;
    const QRect titleBox = QFontMetrics(m_titleFont).boundingRect(QRect(0, 0, textWidth, 100000), TEXT_FLAGS, title);
    areas.title = QRect(margin, vertical, textWidth, titleBox.height());
    const QRect descriptionBox =
        QFontMetrics(m_descriptionFont).boundingRect(QRect(0, 0, textWidth, 100000), TEXT_FLAGS, description);
    areas.description = QRect(margin, areas.title.bottom() + 1 + pixels(2), textWidth, descriptionBox.height());
    const int separator = qMax(1, pixels(1));
    areas.height = qMax(areas.description.bottom() + 1, vertical + m_iconRightArrow.height()) + vertical + separator;
    return areas;
}

int LessonTopicVideoModeSelectorRow::heightForWidth(int width) const
{
    return areasFor(width).height;
}

QSize LessonTopicVideoModeSelectorRow::sizeHint() const
{
    const int width = qMax(pixels(200), this->width());
    return QSize(width, heightForWidth(width));
}

void LessonTopicVideoModeSelectorRow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_picture.deviceIndependentSize().toSize() != size())
        m_picture = QPixmap();
}

void LessonTopicVideoModeSelectorRow::draw()
{
    const qreal ratio = devicePixelRatioF();
    m_picture = QPixmap(size() * ratio);
    m_picture.setDevicePixelRatio(ratio);
    m_picture.fill(Qt::white);
    QPainter painter(&m_picture);
    const Areas areas = areasFor(width());
    if (m_data) {
        painter.setPen(FlatPalette::bodyText());
        painter.setFont(m_titleFont);
        painter.drawText(areas.title, TEXT_FLAGS, m_data->title);
        painter.setPen(FlatPalette::secondaryText());
        painter.setFont(m_descriptionFont);
        painter.drawText(areas.description, TEXT_FLAGS, m_data->description);
    }
    const int separator = qMax(1, pixels(1));
    const QRect content(0, 0, width(), height() - separator);
    const QPoint arrow(width() - pixels(LayoutMetrics::SPACING) - m_iconRightArrow.width(),
                       content.center().y() - m_iconRightArrow.height() / 2);
    painter.drawPixmap(arrow, m_iconRightArrow);
    painter.fillRect(QRect(0, height() - separator, width(), separator), FlatPalette::rule());
}

void LessonTopicVideoModeSelectorRow::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        draw();
    QPainter(this).drawPixmap(0, 0, m_picture);
}
