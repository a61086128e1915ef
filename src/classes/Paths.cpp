#include "Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {
QString g_install;
QString g_storage;
QString g_cache;

QString ensured(const QString &folder)
{
    QDir().mkpath(folder);
    return folder;
}
} // namespace

QString Paths::installFolder()
{
    if (!g_install.isEmpty())
        return g_install;
    return QCoreApplication::applicationDirPath();
}

QString Paths::storageFolder()
{
    if (!g_storage.isEmpty())
        return ensured(g_storage);
    return ensured(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString Paths::cacheFolder()
{
    // The shared cache root: the app's files go under its identifier there. Only an absolute
    // folder is used; a relative one would land under the working directory.
    const QString folder =
        g_cache.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) : g_cache;
    if (folder.isEmpty() || QDir::isRelativePath(folder))
        return {};
    return ensured(folder);
}

void Paths::setInstallFolder(const QString &folder) { g_install = folder; }
void Paths::setStorageFolder(const QString &folder) { g_storage = folder; }
void Paths::setCacheFolder(const QString &folder) { g_cache = folder; }

QString Paths::applicationIdentifier()
{
    return QCoreApplication::applicationName();
}

void Paths::setApplicationIdentifier(const QString &identifier)
{
    QCoreApplication::setApplicationName(identifier);
}

bool Paths::isPlainFileName(const QString &fileName)
{
    if (fileName.isEmpty() || fileName == QLatin1String(".") || fileName == QLatin1String(".."))
        return false;
    for (const QChar c : fileName) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20)
            return false;
    }
    return true;
}

QString Paths::fileInFolder(const QString &folder, const QString &fileName)
{
    if (!isPlainFileName(fileName))
        return {};
    return QDir(folder).filePath(fileName);
}

void Paths::setDoNotBackUp(const QString &path)
{
    Q_UNUSED(path);
}
