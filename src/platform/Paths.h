#pragma once

#include <QString>

// Where the app's files live: the read-only install folder (next to the executable),
// the private storage folder (working database, settings) and the cache folder.
// Tests point the roots at a temporary folder.
class Paths
{
public:
    static QString installFolder();
    static QString storageFolder();
    static QString cacheFolder();

    static void setInstallFolder(const QString &folder);
    static void setStorageFolder(const QString &folder);
    static void setCacheFolder(const QString &folder);

    // Joins a folder and a stored or received file name; empty when the name is not a
    // plain file name (it would leave the folder).
    static QString fileInFolder(const QString &folder, const QString &fileName);
    static bool isPlainFileName(const QString &fileName);

    // Mobile platforms exclude the working files from backups; desktops have no such flag.
    static void setDoNotBackUp(const QString &path);
};
