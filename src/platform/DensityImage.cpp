#include "DensityImage.h"

#include "Paths.h"
#include "RuntimeDPI.h"

#include <QDir>
#include <QPixmapCache>

#include <cmath>

DensityImage::DensityImage(const QString &source160, const QString &source240,
                           const QString &source320, const QString &source480)
{
    setSource(160, source160);
    setSource(240, source240);
    setSource(320, source320);
    setSource(480, source480);
}

void DensityImage::setSource(int dpi, const QString &source)
{
    if (source.isEmpty())
        m_sources.remove(dpi);
    else
        m_sources.insert(dpi, source);
}

QString DensityImage::source(int dpi) const
{
    return m_sources.value(dpi);
}

int DensityImage::variantFor(int dpiClass) const
{
    if (m_sources.isEmpty())
        return 0;
    // Scaling a larger variant down keeps it sharp; only a class above every variant
    // scales the largest one up.
    auto it = m_sources.lowerBound(dpiClass);
    if (it != m_sources.end())
        return it.key();
    return m_sources.lastKey();
}

QString DensityImage::sourceFor(int dpiClass) const
{
    return m_sources.value(variantFor(dpiClass));
}

QString DensityImage::resolvedPath(const QString &source)
{
    if (source.startsWith(QLatin1Char(':')) || QDir::isAbsolutePath(source))
        return source;
    return QDir(Paths::installFolder()).filePath(source);
}

QPixmap DensityImage::pixmap(int dpiClass) const
{
    const int variant = variantFor(dpiClass);
    if (variant == 0)
        return {};
    const QString path = resolvedPath(m_sources.value(variant));
    QPixmap picture;
    if (!QPixmapCache::find(path, &picture)) {
        if (!picture.load(path))
            return {};
        QPixmapCache::insert(path, picture);
    }
    if (variant == dpiClass)
        return picture;
    const double ratio = double(dpiClass) / variant;
    const QSize size(int(std::lround(picture.width() * ratio)), int(std::lround(picture.height() * ratio)));
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QPixmap DensityImage::pixmap() const
{
    return pixmap(RuntimeDPI::runtimeDPI());
}
