#include "DAL.h"
#include "ObjectContext.h"
#include "TestSupport.h"
#include "Paths.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <sqlite3.h>

#include <chrono>
#include <thread>

class TestDAL : public QObject
{
    Q_OBJECT
private slots:
    void firstRunCopiesTheShippedFileOnce();
    void missingShippedAndWorkingFileRaises();
    void existingWorkingFileIsUsedUnchanged();
    void versionNumber_data();
    void versionNumber();
    void lockedFileIsWaitedForNotMisread_data();
    void lockedFileIsWaitedForNotMisread();
    void leftoverPartialCopyIsReplaced();
    void failedCopyLeavesNoWorkingFile();
    void namedStatementsAreCachedByNameAlone();
    void failedStatementInTransactionRollsBack();
    void disposeRollsBackAnOpenTransaction();
    void valuesKeepTheirTypes();
    void misuseIsReported();
    void cachedStatementFollowsASchemaChange();
    void readingStopsAfterTheFirstRows();
    void rowsOfOneResultChangeApart();
};

static qint64 count(DAL &dal, const QString &table)
{
    return dal.executeUnnamed("SELECT COUNT(*) AS n FROM " + table).data.first().value("n").toLongLong();
}

void TestDAL::firstRunCopiesTheShippedFileOnce()
{
    TestStorage storage;
    QVERIFY(!QFileInfo::exists(storage.workingDatabase()));
    {
        DAL dal;
        QVERIFY(QFileInfo::exists(storage.workingDatabase()));
        QCOMPARE(dal.getVersionNumber(), 21);
        dal.executeUnnamed("INSERT INTO users (id, username) VALUES (@id, @name)", {{"@id", 7}, {"@name", "amy"}});
    }
    DAL second;
    QCOMPARE(count(second, "users"), 1);
}

void TestDAL::missingShippedAndWorkingFileRaises()
{
    TestStorage storage;
    QTemporaryDir emptyInstall;
    Paths::setInstallFolder(emptyInstall.path());
    auto restore = qScopeGuard([] { Paths::setInstallFolder(QString()); });
    try {
        DAL dal;
        QFAIL("expected a failure");
    } catch (const DatabaseError &e) {
        QCOMPARE(e.message(), QString("Cannot find the database in this app"));
    }
    QVERIFY(!QFileInfo::exists(storage.workingDatabase()));
    QVERIFY_THROWS_EXCEPTION(DatabaseError, ObjectContext());
}

void TestDAL::existingWorkingFileIsUsedUnchanged()
{
    TestStorage storage;
    TestSupport::buildDatabase(storage.workingDatabase(), "INSERT INTO versionNumber VALUES (5);");
    DAL dal;
    QCOMPARE(dal.getVersionNumber(), 5);
    QCOMPARE(count(dal, "questions"), 0);
}

void TestDAL::versionNumber_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("expected");
    QTest::newRow("no table") << "CREATE TABLE other (x INTEGER);" << 1;
    QTest::newRow("empty table") << "CREATE TABLE versionNumber (versionNumber INTEGER);" << 1;
    QTest::newRow("stored") << "CREATE TABLE versionNumber (versionNumber INTEGER); INSERT INTO versionNumber VALUES (39);" << 39;
}

void TestDAL::versionNumber()
{
    QFETCH(QString, sql);
    QFETCH(int, expected);
    TestStorage storage;
    TestSupport::buildDatabase(storage.workingDatabase(), sql, false);
    DAL dal;
    QCOMPARE(dal.getVersionNumber(), expected);
}

void TestDAL::lockedFileIsWaitedForNotMisread_data()
{
    QTest::addColumn<int>("releaseAfterMs");
    QTest::newRow("released within the wait") << 800;
    QTest::newRow("held past the wait") << -1;
}

void TestDAL::lockedFileIsWaitedForNotMisread()
{
    QFETCH(int, releaseAfterMs);
    TestStorage storage;
    TestSupport::buildDatabase(storage.workingDatabase(), "INSERT INTO versionNumber VALUES (39);");
    DAL dal;

    // Another instance writing: an exclusive lock on the file.
    sqlite3 *other = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(storage.workingDatabase()).constData(), &other), SQLITE_OK);
    auto close = qScopeGuard([other] { sqlite3_close(other); });
    QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::thread releaser;
    if (releaseAfterMs >= 0) {
        releaser = std::thread([other, releaseAfterMs] {
            std::this_thread::sleep_for(std::chrono::milliseconds(releaseAfterMs));
            sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        });
    }

    int version = 0;
    bool raised = false;
    try {
        version = dal.getVersionNumber();
    } catch (const DatabaseError &) {
        raised = true;
    }
    if (releaser.joinable())
        releaser.join();
    else
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);

    if (releaseAfterMs >= 0) {
        QVERIFY(!raised);
        QCOMPARE(version, 39);
    } else {
        // Never version 1, which would start the upgrade chain at script 2.
        QVERIFY(raised);
        QCOMPARE(dal.getVersionNumber(), 39);
    }
}

void TestDAL::leftoverPartialCopyIsReplaced()
{
    TestStorage storage;
    QDir().mkpath(storage.storageFolder());
    QFile partial(storage.workingDatabase() + ".partial");
    QVERIFY(partial.open(QIODevice::WriteOnly));
    partial.write(QByteArray(3 * 1024 * 1024, 'x')); // what an interrupted copy left
    partial.close();

    {
        DAL dal;
        QCOMPARE(dal.getVersionNumber(), 21);
    }
    QVERIFY(!QFileInfo::exists(partial.fileName()));
    QFile working(storage.workingDatabase());
    QFile shipped(DAL::shippedDBFile());
    QVERIFY(working.open(QIODevice::ReadOnly));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QVERIFY(working.readAll() == shipped.readAll());
}

void TestDAL::failedCopyLeavesNoWorkingFile()
{
    TestStorage storage;
    // A shipped "file" that cannot be read: the copy fails part-way.
    QTemporaryDir install;
    QVERIFY(QDir().mkpath(install.filePath(DAL::FOLDER_ASSETS + "/PLVR.db")));
    Paths::setInstallFolder(install.path());
    auto restore = qScopeGuard([] { Paths::setInstallFolder(QString()); });

    QVERIFY_THROWS_EXCEPTION(DatabaseError, DAL());
    QVERIFY(!QFileInfo::exists(storage.workingDatabase()));
    QVERIFY(!QFileInfo::exists(storage.workingDatabase() + ".partial"));
    // Once the file can be read, the next start copies it.
    Paths::setInstallFolder(QString());
    DAL dal;
    QCOMPARE(dal.getVersionNumber(), 21);
}

void TestDAL::namedStatementsAreCachedByNameAlone()
{
    TestStorage storage;
    DAL dal;
    auto first = dal.prepareSqlStatement("SELECT 1 AS v", "probe");
    auto second = dal.prepareSqlStatement("SELECT 2 AS v", "probe");
    QCOMPARE(first.get(), second.get());
    QCOMPARE(dal.executeSqlStatement(*second).data.first().value("v").toInt(), 1);

    auto a = dal.prepareSqlStatement("SELECT 1");
    auto b = dal.prepareSqlStatement("SELECT 1");
    QVERIFY(a.get() != b.get());

    // Parameters stay set from one run to the next.
    auto p = dal.prepareSqlStatement("SELECT @x AS v", "param");
    p->parameters["@x"] = 4;
    dal.executeSqlStatement(*p);
    QCOMPARE(dal.executeSqlStatement(*p).data.first().value("v").toInt(), 4);
}

void TestDAL::failedStatementInTransactionRollsBack()
{
    TestStorage storage;
    DAL dal;
    dal.beginTransaction();
    dal.executeUnnamed("INSERT INTO users (id) VALUES (1)");
    try {
        dal.executeUnnamed("INSERT INTO users (id) VALUES (1)");
        QFAIL("expected a constraint failure");
    } catch (const DatabaseError &e) {
        QVERIFY2(e.message().contains("UNIQUE"), qPrintable(e.message()));
    }
    dal.rollbackTransaction();
    QVERIFY(!dal.inTransaction());
    QCOMPARE(count(dal, "users"), 0);

    // The scope guard rolls back when the work throws before commit.
    try {
        DALTransaction tx(dal);
        dal.executeUnnamed("INSERT INTO users (id) VALUES (2)");
        dal.executeUnnamed("INSERT INTO missingTable VALUES (1)");
        tx.commit();
    } catch (const DatabaseError &) {
    }
    QCOMPARE(count(dal, "users"), 0);
}

void TestDAL::disposeRollsBackAnOpenTransaction()
{
    TestStorage storage;
    {
        DAL dal;
        dal.beginTransaction();
        dal.executeUnnamed("INSERT INTO users (id) VALUES (3)");
        dal.dispose();
        QVERIFY(!dal.isOpen());
        QVERIFY_THROWS_EXCEPTION(DatabaseError, dal.executeUnnamed("SELECT 1"));
    }
    DAL again;
    QCOMPARE(count(again, "users"), 0);
}

void TestDAL::valuesKeepTheirTypes()
{
    TestStorage storage;
    DAL dal;
    dal.executeUnnamed("INSERT INTO userModules (userId, moduleId, numberOfQuestionsCorrectlyAnsweredPercentage, "
                       "numberOfQuestionsInModule) VALUES (@u, @m, @p, @flag)",
                       {{"@u", 1}, {"@m", 2}, {"@p", 0.9}, {"@flag", true}});
    dal.executeUnnamed("INSERT INTO users (id, displayName) VALUES (1, @name)", {{"@name", QString("Zoë 'x'")}});
    const QVariantMap row = dal.executeUnnamed("SELECT * FROM userModules").data.first();
    QCOMPARE(row.value("userId").typeId(), int(QMetaType::LongLong));
    QCOMPARE(row.value("numberOfQuestionsCorrectlyAnsweredPercentage").typeId(), int(QMetaType::Double));
    QCOMPARE(row.value("numberOfQuestionsCorrectlyAnsweredPercentage").toDouble(), 0.9);
    QCOMPARE(row.value("numberOfQuestionsInModule").toInt(), 1);
    const QVariantMap user = dal.executeUnnamed("SELECT displayName AS name FROM users").data.first();
    QCOMPARE(user.value("name").toString(), QString("Zoë 'x'"));
}

void TestDAL::misuseIsReported()
{
    TestStorage storage;
    DAL dal;
    QVERIFY_THROWS_EXCEPTION(DatabaseError, dal.executeUnnamed("SELECT @a", {{"@b", 1}}));
    QVERIFY_THROWS_EXCEPTION(DatabaseError, dal.executeUnnamed("SELECT @a, @b", {{"@a", 1}}));
    QVERIFY_THROWS_EXCEPTION(DatabaseError, dal.executeUnnamed("SELECT 1; SELECT 2"));
    QVERIFY_THROWS_EXCEPTION(DatabaseError, dal.executeUnnamed("SELEC 1"));
    QVERIFY_THROWS_EXCEPTION(DatabaseError, dal.executeNamed("noSuchStatement"));
    dal.beginTransaction();
    QVERIFY_THROWS_EXCEPTION(DatabaseError, dal.beginTransaction());
    dal.commitTransaction();
    QVERIFY_THROWS_EXCEPTION(DatabaseError, dal.commitTransaction());
    dal.rollbackTransaction(); // nothing open: a no-op
}

void TestDAL::cachedStatementFollowsASchemaChange()
{
    TestStorage storage;
    TestSupport::buildDatabase(storage.workingDatabase(), "CREATE TABLE t (a INTEGER, b TEXT); INSERT INTO t VALUES (1, 'x');", false);
    DAL shared;
    auto st = shared.prepareSqlStatement("SELECT * FROM t", "probe");
    QCOMPARE(shared.executeSqlStatement(*st).data.first().value("a").toInt(), 1);
    {
        // Another connection rebuilds the table with its columns the other way round.
        DAL other;
        other.executeUnnamed("DROP TABLE t");
        other.executeUnnamed("CREATE TABLE t (b TEXT, a INTEGER)");
        other.executeUnnamed("INSERT INTO t VALUES ('y', 2)");
    }
    const QVariantMap row = shared.executeSqlStatement(*st).data.first();
    QCOMPARE(row.value("a").toInt(), 2);
    QCOMPARE(row.value("b").toString(), QString("y"));
}

void TestDAL::readingStopsAfterTheFirstRows()
{
    TestStorage storage;
    TestSupport::buildDatabase(storage.workingDatabase(),
                               "CREATE TABLE t (a INTEGER, b TEXT); INSERT INTO t VALUES (3, 'x'), (1, 'y'), (2, 'z');", false);
    DAL dal;
    // A repeated name keeps the last column of that name, as every row did before.
    auto st = dal.prepareSqlStatement("SELECT a, b, a * 10 AS a FROM t WHERE a >= @min", "probe");
    st->parameters["@min"] = 0;
    const QList<DataRow> all = dal.executeSqlStatement(*st).data;
    QCOMPARE(all.size(), 3);
    QCOMPARE(all.first(), QVariantMap({{"a", qint64(30)}, {"b", "x"}}));
    for (const qsizetype maxRows : {0, 1, 2, 3, 5}) {
        QCOMPARE(dal.executeSqlStatement(*st, maxRows).data, all.mid(0, maxRows));
        // The statement is let go of: the next run starts from the first row again.
        QCOMPARE(dal.executeSqlStatement(*st).data, all);
    }
}

// Rows share their column names, yet each reads and changes as a map of its own.
void TestDAL::rowsOfOneResultChangeApart()
{
    TestStorage storage;
    DAL dal;
    QList<DataRow> rows = dal.executeUnnamed("SELECT 1 AS b, 'x' AS a, NULL AS c UNION ALL SELECT 2, 'y', 3").data;
    QCOMPARE(rows.size(), 2);
    const QList<DataRow> copies = rows;
    rows[0].insert("a", "changed");
    rows[0].insert("added", true);
    QCOMPARE(rows[1].remove("b"), 1);
    QCOMPARE(rows[0].toMap(), QVariantMap({{"a", "changed"}, {"added", true}, {"b", 1}, {"c", QVariant()}}));
    QCOMPARE(rows[1].toMap(), QVariantMap({{"a", "y"}, {"c", 3}}));
    QCOMPARE(copies[0].toMap(), QVariantMap({{"a", "x"}, {"b", 1}, {"c", QVariant()}}));
    QCOMPARE(copies[1].keys(), QStringList({"a", "b", "c"}));
    QVERIFY(copies[0].contains("c"));
    QVERIFY(!copies[0].contains("added"));
    QCOMPARE(copies[0].value("missing", 5), QVariant(5));
}

QTEST_GUILESS_MAIN(TestDAL)
#include "tst_dal.moc"
