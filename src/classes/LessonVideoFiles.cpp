#include "LessonVideoFiles.h"

#include "Paths.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QString LESSONS = QStringLiteral("/assets/videos/lessons/");
const QString TEMP = QStringLiteral("temp");

// A video named as the temporary folder would put its file where that folder lies. Case is
// ignored, as some file systems ignore it.
QString videoFileIn(const QString &folder, const QString &videoUrl)
{
    if (videoUrl.compare(TEMP, Qt::CaseInsensitive) == 0)
        return {};
    return Paths::fileInFolder(folder, videoUrl);
}

// Paths gives no cache root rather than a relative one (which would put, and empty, folders
// under whatever the working directory happens to be).
QString cacheRoot()
{
    const QString cache = Paths::cacheFolder();
    if (cache.isEmpty())
        throw FileSystemError("There is no usable cache folder for the lesson videos");
    return QDir::cleanPath(cache);
}

QString identifier()
{
    const QString id = Paths::applicationIdentifier();
    if (!Paths::isPlainFileName(id))
        throw FileSystemError("The application has no usable identifier for its cache folder");
    return id;
}

void makeFolder(const QString &folder)
{
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder))
        throw FileSystemError("Could not create the folder " + folder.toStdString());
}

void listDepthFirst(const QString &folder, QStringList &out)
{
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir() && !entry.isSymLink())
            listDepthFirst(entry.filePath(), out);
        out.append(entry.filePath());
    }
}
} // namespace

QString LessonVideoFiles::downloadFolder()
{
    return cacheRoot() + QLatin1Char('/') + identifier() + LESSONS;
}

QString LessonVideoFiles::tempFolder()
{
    return downloadFolder() + TEMP + QLatin1Char('/');
}

QString LessonVideoFiles::downloadedVideoFilePath(const QString &videoUrl)
{
    const QString folder = downloadFolder();
    makeFolder(folder);
    return videoFileIn(folder, videoUrl);
}

QString LessonVideoFiles::tempDownloadedVideoFilePath(const QString &videoUrl)
{
    const QString folder = tempFolder();
    makeFolder(folder);
    return videoFileIn(folder, videoUrl);
}

bool LessonVideoFiles::isDownloadedFilePresent(const QString &videoUrl)
{
    const QString path = downloadedVideoFilePath(videoUrl);
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QStringList LessonVideoFiles::allDownloadedFiles()
{
    QStringList files;
    const QString folder = downloadFolder();
    if (QFileInfo(folder).isDir())
        listDepthFirst(folder, files);
    return files;
}

void LessonVideoFiles::clearTempFolder()
{
    const QString folder = tempFolder();
    if (!QFileInfo(folder).isDir())
        return;
    if (!QDir(folder).removeRecursively())
        throw FileSystemError("Could not empty the folder " + folder.toStdString());
    makeFolder(folder);
}
