#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

// A file-system failure of the lesson-video files (a folder that cannot be made or emptied,
// no usable cache folder). It reaches the caller.
class FileSystemError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Where lesson videos are kept: the download folder, and inside it the temporary folder of
// partial downloads, both under the cache folder and the application's identifier. A video's
// file takes its stored file name, and only a plain one that is not the temporary folder's;
// otherwise it has no file.
class LessonVideoFiles
{
public:
    // "<cache>/<identifier>/assets/videos/lessons/", not created.
    static QString downloadFolder();
    // The download folder followed by "temp/", not created.
    static QString tempFolder();

    // The downloaded file of that file name, the download folder made first when missing;
    // empty for a name that cannot be used.
    static QString downloadedVideoFilePath(const QString &videoUrl);
    // The partial download of that file name, the temporary folder made first when missing;
    // empty for a name that cannot be used.
    static QString tempDownloadedVideoFilePath(const QString &videoUrl);
    // Whether the downloaded file exists (the download folder is made when missing).
    static bool isDownloadedFilePresent(const QString &videoUrl);

    // Every file and folder under the download folder, each folder's contents before the
    // folder itself; empty when the download folder does not exist. Links are listed, not followed.
    static QStringList allDownloadedFiles();
    // Empties an existing temporary folder; makes none that is missing.
    static void clearTempFolder();
};
