#include "TestSupport.h"

#include "DAL.h"
#include "Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <sqlite3.h>

#include <stdexcept>

TestStorage::TestStorage()
{
    if (!m_dir.isValid())
        throw std::runtime_error("cannot create a temporary folder");
    Paths::setStorageFolder(storageFolder());
    Paths::setCacheFolder(QDir(m_dir.path()).filePath(QStringLiteral("cache")));
}

TestStorage::~TestStorage()
{
    Paths::setStorageFolder(QString());
    Paths::setCacheFolder(QString());
}

QString TestStorage::storageFolder() const
{
    return QDir(m_dir.path()).filePath(QStringLiteral("storage"));
}

QString TestStorage::workingDatabase() const
{
    return QDir(storageFolder()).filePath(QStringLiteral("PLVR.db"));
}

namespace TestSupport {

QString readText(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(("cannot read " + file).toStdString());
    return QString::fromUtf8(f.readAll());
}

QString schemaSql()
{
    return readText(QStringLiteral(PLVR_CONTENT_DIR "/schema.sql"));
}

void buildDatabase(const QString &file, const QString &sql, bool withSchema)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile::remove(file);
    sqlite3 *db = nullptr;
    if (sqlite3_open(QFile::encodeName(file).constData(), &db) != SQLITE_OK)
        throw std::runtime_error("cannot create the fixture database");
    const QByteArray text = ((withSchema ? schemaSql() : QString()) + QLatin1Char('\n') + sql).toUtf8();
    char *err = nullptr;
    const int rc = sqlite3_exec(db, text.constData(), nullptr, nullptr, &err);
    const std::string message = err ? err : "";
    sqlite3_free(err);
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        throw std::runtime_error("fixture SQL failed: " + message);
}

void installShippedDatabase(const TestStorage &storage)
{
    QDir().mkpath(storage.storageFolder());
    QFile::remove(storage.workingDatabase());
    if (!QFile::copy(DAL::shippedDBFile(), storage.workingDatabase()))
        throw std::runtime_error("cannot copy the shipped database");
    QFile::setPermissions(storage.workingDatabase(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QString screenshotFolder()
{
    const QString folder = QStringLiteral(PLVR_SCREENSHOT_DIR);
    QDir().mkpath(folder);
    return folder;
}

QString screenshotPath(const QString &name)
{
    return QDir(screenshotFolder()).filePath(name);
}

void touch(const QString &file)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("x");
}

} // namespace TestSupport
