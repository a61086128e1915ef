// The upgrade chain 21 -> 39 plus the post-upgrade script on the shipped bank with five
// learners, through SchemaUpgrades and through the bare SQLite C API running the same
// transactions on the same connections (a short-lived one for each version check, one per
// script, the post-upgrade script in the last script's transaction), to show what the
// chain's own work costs. Before timing, each side upgrades a copy once and the two files,
// schema and rows, are compared; the run fails when they differ. Each time the fastest of
// five interleaved repetitions.
#include "DAL.h"
#include "SchemaUpgrades.h"
#include "FastestTimes.h"
#include "ResultCheck.h"
#include "Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

// Path of the prepared version 21 database and the folder the upgrades work in. Both are globals
// because a benchmark function receives only its state; main fills them before the benchmarks run.
QString g_template;
QString g_runFolder;

// Gives each learner a different share of the bank: learner 1 has seen the questions whose id
// divides by 5, learner 5 has seen them all. Question 21 is unseen by learner 1 (21 % 5 = 1) but
// seen by learner 2, with a wrong, assisted last answer.
void addLearners(DAL &dal, int count)
{
    for (int id = 1; id <= count; ++id) {
        const QVariantMap p{{"@id", id}};
        DALTransaction tx(dal);
        dal.addUser(id, "Learner", "learner" + QString::number(id), "secret", 22);
        // Learners further on have seen more of the bank.
        dal.executeUnnamed("UPDATE userQuestions SET hasBeenSeen = 1, lastAnswerWasCorrect = (questionId % 3 <> 0), "
                           "lastAttemptWasAssisted = (questionId % 7 = 0), isInMyQuestionsList = (questionId % 5 = 0) "
                           "WHERE userId = @id AND questionId % 5 < @id", p);
        dal.executeUnnamed("INSERT INTO userMockTests (userId, dateTaken, isPassed, wasCreatedLocally, serverId) "
                           "VALUES (@id, 1700000000, 1, 1, -1), (@id, 1700001000, 0, 1, -1)", p);
        tx.commit();
    }
}

// Puts a fresh copy of the template in place with the clock stopped, since an upgrade alters the
// file and cannot be measured twice on it.
void prepareRun(benchmark::State &state)
{
    state.PauseTiming();
    const QString working = QDir(g_runFolder).filePath("PLVR.db");
    // QFile::copy refuses to overwrite, so the previous run's file has to go first.
    QFile::remove(working);
    if (!QFile::copy(g_template, working))
        state.SkipWithError("cannot copy the fixture database");
    // The copy takes over the template's permissions; the upgrade needs to write.
    QFile::setPermissions(working, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    state.ResumeTiming();
}

bool runChain()
{
    bool done = false, ok = false;
    SchemaUpgrades upgrades;
    upgrades.startUpgrades([&] { done = ok = true; }, [&] { done = true; });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return ok;
}

void BM_SchemaUpgrades(benchmark::State &state)
{
    for (auto _ : state) {
        prepareRun(state);
        if (!runChain()) {
            state.SkipWithError("the chain failed");
            break;
        }
    }
}
BENCHMARK(BM_SchemaUpgrades)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", FastestTimes::fastest);

// Runs every statement on `db`, stepping each to its end.
bool runStatements(sqlite3 *db, const QStringList &statements)
{
    for (const QString &text : statements) {
        const QByteArray utf8 = text.toUtf8();
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &stmt, nullptr) != SQLITE_OK)
            return false;
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        }
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE)
            return false;
    }
    return true;
}

int readVersion(sqlite3 *db)
{
    sqlite3_stmt *stmt = nullptr;
    int version = -1;
    if (sqlite3_prepare_v2(db, "SELECT versionNumber FROM versionNumber", -1, &stmt, nullptr) == SQLITE_OK
        && sqlite3_step(stmt) == SQLITE_ROW)
        version = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    return version;
}

sqlite3 *openWorking()
{
    static const QByteArray working = QFile::encodeName(QDir(g_runFolder).filePath("PLVR.db"));
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(working.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

// A version check as the chain makes it: a connection of its own, closed after the read.
int checkVersion()
{
    sqlite3 *db = openWorking();
    const int version = db ? readVersion(db) : -1;
    sqlite3_close(db);
    return version;
}

QStringList scriptStatements(const QString &name)
{
    QFile file(QDir(SchemaUpgrades::upgradesFolder()).filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return SchemaUpgrades::splitScript(QString::fromUtf8(file.readAll()));
}

// The chain's transactions: a version check, then for each script a connection of its own
// with one transaction, which reads the version and, on reaching the required one, also runs
// the post-upgrade script before it commits; a version check after each script below it.
bool runBareChain()
{
    int version = checkVersion();
    while (version >= 0 && version < SchemaUpgrades::DATABASE_VERSION) {
        const QStringList statements = scriptStatements(QString::number(version + 1) + ".txt");
        const bool last = version + 1 == SchemaUpgrades::DATABASE_VERSION;
        const QStringList post = last ? scriptStatements("post-upgrade.txt") : QStringList();
        sqlite3 *db = openWorking();
        if (!db)
            return false;
        bool ok = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK && !statements.isEmpty()
            && runStatements(db, statements);
        const bool reached = ok && readVersion(db) == SchemaUpgrades::DATABASE_VERSION;
        if (reached)
            ok = !post.isEmpty() && runStatements(db, post);
        ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
        if (!ok)
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        if (!ok)
            return false;
        if (reached)
            return true;
        const int next = checkVersion();
        if (next <= version)
            return false;
        version = next;
    }
    return version == SchemaUpgrades::DATABASE_VERSION;
}

void BM_BareSqlite(benchmark::State &state)
{
    for (auto _ : state) {
        prepareRun(state);
        if (!runBareChain()) {
            state.SkipWithError("a script failed");
            break;
        }
    }
}
BENCHMARK(BM_BareSqlite)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", FastestTimes::fastest);

// The whole upgraded file, schema and every row, after one run of `run` on a fresh copy.
ResultCheck::Digest upgradedFile(bool (*run)())
{
    const QString working = QDir(g_runFolder).filePath("PLVR.db");
    QFile::remove(working);
    if (!QFile::copy(g_template, working))
        return ResultCheck::Digest().add(std::string_view("cannot copy the fixture database"));
    QFile::setPermissions(working, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!run())
        return ResultCheck::Digest().add(std::string_view("the run failed"));
    return ResultCheck::wholeFile(QFile::encodeName(working).toStdString());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir temp;
    const QString templateFolder = QDir(temp.path()).filePath("template");
    g_runFolder = QDir(temp.path()).filePath("run");
    QDir().mkpath(g_runFolder);
    {
        Paths::setStorageFolder(templateFolder);
        DAL dal; // copies the shipped bank (version 21)
        if (dal.getVersionNumber() != 21) {
            std::fprintf(stderr, "the shipped bank is not at version 21\n");
            return 1;
        }
        addLearners(dal, 5);
        dal.dispose();
        g_template = DAL::sessionDBFile();
    }
    Paths::setStorageFolder(g_runFolder);

    // Both sides must leave the same file, or their times say nothing.
    ResultCheck::Checks checks;
    checks.add("upgrades", upgradedFile(runChain), upgradedFile(runBareChain));
    if (!checks.allSame())
        return 1;

    std::vector<char *> args = FastestTimes::withRepetitions(argc, argv, 5);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    FastestTimes::Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double chain = reporter.time("BM_SchemaUpgrades");
    const double bare = reporter.time("BM_BareSqlite");
    if (chain > 0 && bare > 0)
        std::printf("SchemaUpgrades %.2f ms, bare SQLite %.2f ms, ratio %.2f, upgraded file (chain=bare) %s\n", chain,
                    bare, chain / bare, checks.text("upgrades").c_str());
    return 0;
}
