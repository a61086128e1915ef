#pragma once

#include <QString>
#include <QTemporaryDir>

// A private storage and cache folder of the test's own; the install folder stays the build's
// bin/ folder, which holds the shipped assets.
class TestStorage
{
public:
    TestStorage();
    ~TestStorage();
    QString path() const { return m_dir.path(); }
    QString storageFolder() const;
    QString workingDatabase() const;

private:
    QTemporaryDir m_dir;
};

namespace TestSupport {
QString readText(const QString &file);
QString schemaSql();
// Writes a working database at `file` from the schema followed by `sql`.
void buildDatabase(const QString &file, const QString &sql, bool withSchema = true);
// Installs the shipped bank as the storage's working database (what a first run does).
void installShippedDatabase(const TestStorage &storage);
// build/screenshots, the one folder tests write pictures to (made when missing), and a file in it.
QString screenshotFolder();
QString screenshotPath(const QString &name);
// A one-byte file at `file`, its folders made as needed; a test failure when it cannot be written.
void touch(const QString &file);
} // namespace TestSupport
