#include "AnswerChoiceRow.h"

#include "BankPicture.h"
#include "LayoutMetrics.h"
#include "WrappingLabel.h"
#include "skins/SkinParts.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

namespace {
using LayoutMetrics::pixels;
const int kPictureBox = 100;
} // namespace

AnswerChoiceRow::AnswerChoiceRow(QAbstractButton *indicator, QWidget *parent)
    : QWidget(parent), m_indicator(indicator)
{
    m_indicator->setParent(this);
    // A phone has no keyboard focus; without it a revealed answer cannot be changed by keys.
    m_indicator->setFocusPolicy(Qt::NoFocus);

    m_bgRect = new SolidRect(QColor(COLOR_NOT_CHOSEN), pixels(5), this);
    // The text and the picture sit on the background and take taps themselves; a tap on the
    // background around them still reaches the row, which the background ignores.
    m_bgRect->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    m_img = new QLabel(m_bgRect);
    m_img->setAlignment(Qt::AlignCenter);
    m_img->hide();
    m_lbl = new WrappingLabel(m_bgRect);
    m_lbl->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_lbl->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    LayoutMetrics::setTextSize(m_lbl, LayoutMetrics::TEXT_BODY);
    QPalette palette = m_lbl->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    // An answer taken away (by the fifty-fifty, or as wrong in a review) is greyed with its indicator.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(DISABLED_TEXT));
    m_lbl->setPalette(palette);
    m_lbl->hide();
    m_img->installEventFilter(this);
    m_lbl->installEventFilter(this);

    using namespace LayoutMetrics;
    auto *area = new QHBoxLayout(m_bgRect);
    area->setContentsMargins(pixels(GAP), pixels(GAP), pixels(GAP), pixels(GAP));
    area->setSpacing(pixels(GAP));
    area->addWidget(m_img, 0, Qt::AlignLeft | Qt::AlignVCenter);
    area->addWidget(m_lbl, 1);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(pixels(GAP));
    row->addWidget(m_indicator, 0, Qt::AlignVCenter);
    row->addWidget(m_bgRect, 1, Qt::AlignVCenter);

    connect(m_indicator, &QAbstractButton::toggled, this,
            [this](bool checked) { emit propertyChange(QStringLiteral("selected"), !checked, checked); });
}

void AnswerChoiceRow::finishConstruction()
{
    applySkin(false);
}

QString AnswerChoiceRow::label() const
{
    return m_lbl->text();
}

void AnswerChoiceRow::setLabel(const QString &label)
{
    const QString old = m_lbl->text();
    if (label == old)
        return;
    m_lbl->setText(label);
    m_lbl->setVisible(!label.isEmpty());
    emit propertyChange(QStringLiteral("label"), old, label);
}

bool AnswerChoiceRow::selected() const
{
    return m_indicator->isChecked();
}

void AnswerChoiceRow::setImageSource(const QString &source)
{
    // The aids show the question again: the same picture needs no second read and scale.
    if (source == m_imageSource && (source.isEmpty() || !m_img->isHidden()))
        return;
    m_imageSource = source;
    QPixmap picture;
    if (!source.isEmpty()) {
        const QString file = BankPicture::filePath(source);
        if (!file.isEmpty())
            picture.load(file);
    }
    if (picture.isNull()) {
        m_img->clear();
        m_img->hide();
        return;
    }
    const int box = pixels(kPictureBox);
    m_img->setPixmap(picture.scaled(box, box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_img->show();
}

void AnswerChoiceRow::setShowTick(bool showTick)
{
    if (showTick == m_showTick)
        return;
    m_showTick = showTick;
    applySkin(showTick);
}

void AnswerChoiceRow::setFontWeight(const QString &weight)
{
    if (weight == m_fontWeight)
        return;
    const QString old = m_fontWeight;
    m_fontWeight = weight;
    QFont font = m_lbl->font();
    font.setWeight(weight == QLatin1String("bold") ? QFont::Bold : QFont::Normal);
    m_lbl->setFont(font);
    emit propertyChange(QStringLiteral("fontWeight"), old, weight);
}

QColor AnswerChoiceRow::bgColor() const
{
    return m_bgRect->fill();
}

bool AnswerChoiceRow::pictureShown() const
{
    return !m_img->isHidden();
}

void AnswerChoiceRow::setBgColor(QRgb color)
{
    if (m_bgRect->fill().rgb() == QColor(color).rgb())
        return;
    m_bgRect->setFill(QColor(color));
}

bool AnswerChoiceRow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_img && watched != m_lbl)
        return QWidget::eventFilter(watched, event);
    // Filters see input even for a disabled widget, which Qt drops only afterwards.
    if (!static_cast<QWidget *>(watched)->isEnabled())
        return QWidget::eventFilter(watched, event);
    // A tap (press and release on the same part) on the text or the picture ends here, so
    // the row's own handler does not see it a second time.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            m_pressTarget = watched;
        return true;
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const bool tapped = mouse->button() == Qt::LeftButton && m_pressTarget == watched &&
                            static_cast<QWidget *>(watched)->rect().contains(mouse->position().toPoint());
        m_pressTarget = nullptr;
        if (tapped)
            answerTapped();
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}
