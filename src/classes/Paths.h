#pragma once

#include <QString>

// Where the app's files live: the read-only install folder (next to the executable),
// the private storage folder (working database, settings) and the cache folder (empty when
// the platform gives no absolute one).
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

    // The identifier the platform reports for the installed application (its name); the
    // cache folder holds the app's files under it. Set once, by the edition or a test.
    static QString applicationIdentifier();
    static void setApplicationIdentifier(const QString &identifier);

    // Joins a folder and a stored or received file name; empty when the name is not a
    // plain file name (it would leave the folder).
    static QString fileInFolder(const QString &folder, const QString &fileName);
    static bool isPlainFileName(const QString &fileName);

    // Mobile platforms exclude the working files from backups; desktops have no such flag.
    static void setDoNotBackUp(const QString &path);
};
