#pragma once

#include <QMap>
#include <QPixmap>
#include <QString>

// A picture with variants for several density classes (160, 240, 320, 480 DPI). Each
// variant is the 160-DPI design drawn larger; the one for the density class is shown, and a
// class without its own variant gets the nearest larger one (or else the largest), scaled to
// the size the design has at that class.
// Sources are resource paths (":/..."), absolute paths, or paths relative to the install folder.
class DensityImage
{
public:
    DensityImage() = default;
    DensityImage(const QString &source160, const QString &source240, const QString &source320,
                 const QString &source480 = QString());

    void setSource(int dpi, const QString &source);
    QString source(int dpi) const;
    QList<int> densities() const { return m_sources.keys(); }
    bool isNull() const { return m_sources.isEmpty(); }

    // The variant shown at a density class; 0 when there is none.
    int variantFor(int dpiClass) const;
    QString sourceFor(int dpiClass) const;
    // The picture at the size the design has at the class (null when nothing loads).
    QPixmap pixmap(int dpiClass) const;
    // At the application's density class.
    QPixmap pixmap() const;

    bool operator==(const DensityImage &other) const { return m_sources == other.m_sources; }
    bool operator!=(const DensityImage &other) const { return !(*this == other); }

    static QString resolvedPath(const QString &source);

private:
    QMap<int, QString> m_sources;
};
