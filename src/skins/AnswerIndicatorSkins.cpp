#include "AnswerIndicatorSkins.h"

#include "RuntimeDPI.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QGraphicsOpacityEffect>
#include <QPixmapCache>
#include <QRadioButton>

#include "Paths.h"

namespace {
// Layout units (160 DPI), scaled to the density class.
int pictureSize() { return RuntimeDPI::toPixels(20); }
int gap() { return RuntimeDPI::toPixels(5); }

const QString kDisabled = QStringLiteral("disabled");
const QString kSelectedSuffix = QStringLiteral("AndSelected");

bool isSelectedState(const QString &state) { return state.endsWith(kSelectedSuffix); }
bool isDisabledState(const QString &state) { return state.startsWith(kDisabled); }

// The plain skins' table: pressed shows the chosen picture; disabled and chosen shows the
// correct one.
QString plainPicture(const QString &state, const QString &unselected, const QString &selected,
                     const QString &correct)
{
    if (isSelectedState(state))
        return isDisabledState(state) ? correct : selected;
    return state == QLatin1String("down") ? selected : unselected;
}

QString installFile(const QString &relative)
{
    return QDir(Paths::installFolder()).filePath(relative);
}

// Scaled once per picture and size; a stable cache key also spares IconDisplay a repaint.
QPixmap loadPicture(const QString &source)
{
    const int size = pictureSize();
    const QString key = source + QLatin1Char('@') + QString::number(size);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    QPixmap original;
    if (!original.load(source))
        return {};
    picture = original.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmapCache::insert(key, picture);
    return picture;
}
} // namespace

AnswerIndicatorSkin::AnswerIndicatorSkin(QAbstractButton *host) : Skin(host, QStringLiteral("up"))
{
    m_img = new IconDisplay(this);
    m_labelDisplay = new LabelDisplay(this);
    m_labelDisplay->setTextColor(Qt::black);
    m_labelDisplay->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_labelDisplay->hide();
    m_opacity = new QGraphicsOpacityEffect(this);
    m_opacity->setOpacity(1.0);
    m_opacity->setEnabled(false);
    setGraphicsEffect(m_opacity);
}

void AnswerIndicatorSkin::finishConstruction()
{
    enterState(currentState());
    attachToHost();
}

QStringList AnswerIndicatorSkin::states() const
{
    return selectableStates();
}

QAbstractButton *AnswerIndicatorSkin::hostComponent() const
{
    return static_cast<QAbstractButton *>(Skin::hostComponent());
}

qreal AnswerIndicatorSkin::alpha() const
{
    return m_opacity->isEnabled() ? m_opacity->opacity() : 1.0;
}

QString AnswerIndicatorSkin::hostState() const
{
    return selectableStateOf(hostComponent());
}

void AnswerIndicatorSkin::enterState(const QString &state)
{
    m_pictureSource = pictureFor(state);
    m_img->setPixmap(loadPicture(m_pictureSource));
    // The effect renders offscreen; only the disabled states need it.
    const bool dimmed = isDisabledState(state);
    m_opacity->setOpacity(dimmed ? 0.5 : 1.0);
    m_opacity->setEnabled(dimmed);
    layoutContents();
}

void AnswerIndicatorSkin::commitProperties()
{
    const QString text = hostComponent()->text();
    m_labelDisplay->setText(text);
    m_labelDisplay->setVisible(!text.isEmpty());
}

QSize AnswerIndicatorSkin::sizeHint() const
{
    // The picture's room is kept even when a file is missing, so rows line up.
    int width = pictureSize();
    int height = pictureSize();
    if (!m_labelDisplay->isHidden()) {
        const QSize label = m_labelDisplay->sizeHint();
        width += gap() + label.width();
        height = qMax(height, label.height());
    }
    return {width, height};
}

void AnswerIndicatorSkin::layoutContents()
{
    const int size = pictureSize();
    m_img->setGeometry(0, (height() - size) / 2, size, size);
    if (!m_labelDisplay->isHidden()) {
        const int x = size + gap();
        m_labelDisplay->setGeometry(x, 0, qMax(0, width() - x), height());
    }
}

ImageRadioButtonSkin::ImageRadioButtonSkin(QRadioButton *host) : AnswerIndicatorSkin(host)
{
    finishConstruction();
}

QString ImageRadioButtonSkin::pictureFor(const QString &state) const
{
    return plainPicture(state, UNSELECTED_EMBEDDED, SELECTED_EMBEDDED, CORRECT_EMBEDDED);
}

ImageRadioButtonSkinTicked::ImageRadioButtonSkinTicked(QRadioButton *host) : AnswerIndicatorSkin(host)
{
    finishConstruction();
}

QString ImageRadioButtonSkinTicked::pictureFor(const QString &) const
{
    return CORRECT_EMBEDDED;
}

ImageCheckBoxSkin::ImageCheckBoxSkin(QCheckBox *host) : AnswerIndicatorSkin(host)
{
    finishConstruction();
}

QString ImageCheckBoxSkin::pictureFor(const QString &state) const
{
    return plainPicture(state, installFile(UNSELECTED_FILE), installFile(SELECTED_FILE), installFile(CORRECT_FILE));
}

ImageCheckBoxSkinTicked::ImageCheckBoxSkinTicked(QCheckBox *host) : AnswerIndicatorSkin(host)
{
    finishConstruction();
}

QString ImageCheckBoxSkinTicked::pictureFor(const QString &) const
{
    return installFile(CORRECT_FILE);
}
