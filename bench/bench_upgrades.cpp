// The upgrade chain 21 -> 39 plus the post-upgrade script on the shipped bank with five
// learners, through SchemaUpgrades and through the bare SQLite C API (one transaction per
// script, the same statements), to show what the chain's own work costs; each time the fastest
// of five interleaved repetitions.
#include "DAL.h"
#include "SchemaUpgrades.h"
#include "FastestTimes.h"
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

// Gives 22.txt to 39.txt and then the post-upgrade script, 19 names in the order they must run. It
// starts at 22 because main insists on a version 21 template.
QStringList chainScripts()
{
    QStringList names;
    for (int v = 22; v <= 39; ++v)
        names << QString::number(v) + ".txt";
    names << "post-upgrade.txt";
    return names;
}

void BM_SchemaUpgrades(benchmark::State &state)
{
    for (auto _ : state) {
        prepareRun(state);
        // Both callbacks set done, only success sets ok. They hold these flags by reference, which
        // is sound because the iteration does not end before done is set.
        bool done = false, ok = false;
        SchemaUpgrades upgrades;
        upgrades.startUpgrades([&] { done = ok = true; }, [&] { done = true; });
        // Sleeps between events instead of spinning. If a callback has already run inside
        // startUpgrades, the loop is skipped.
        while (!done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (!ok) {
            state.SkipWithError("the chain failed");
            break;
        }
    }
}
BENCHMARK(BM_SchemaUpgrades)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", FastestTimes::fastest);

// Runs one script in one transaction: a statement that fails to compile or run rolls all of it
// back.
bool runBare(sqlite3 *db, const QStringList &statements)
{
    if (sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    for (const QString &text : statements) {
        const QByteArray utf8 = text.toUtf8();
        sqlite3_stmt *stmt = nullptr;
        // Each entry must hold exactly one statement. With no tail pointer, anything after the
        // first would go unnoticed, and an entry with only a comment gives a null statement, which
        // sqlite3_step rejects.
        if (sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &stmt, nullptr) != SQLITE_OK) {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            return false;
        }
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        }
        // Finalized before rc is examined, so the statement is released on success and failure
        // alike.
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE) {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            return false;
        }
    }
    return sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Reading and splitting the files is inside the measured time, as are opening and closing the
// connection.
void BM_BareSqlite(benchmark::State &state)
{
    const QDir folder(SchemaUpgrades::upgradesFolder());
    const QByteArray working = QFile::encodeName(QDir(g_runFolder).filePath("PLVR.db"));
    for (auto _ : state) {
        prepareRun(state);
        sqlite3 *db = nullptr;
        sqlite3_open_v2(working.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        bool ok = true;
        for (const QString &name : chainScripts()) {
            QFile file(folder.filePath(name));
            ok = file.open(QIODevice::ReadOnly)
                && runBare(db, SchemaUpgrades::splitScript(QString::fromUtf8(file.readAll())));
            if (!ok)
                break;
        }
        // Closed on both outcomes, before prepareRun replaces the file for the next iteration.
        sqlite3_close(db);
        if (!ok) {
            state.SkipWithError("a script failed");
            break;
        }
    }
}
BENCHMARK(BM_BareSqlite)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", FastestTimes::fastest);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir temp;
    const QString templateFolder = QDir(temp.path()).filePath("template");
    g_runFolder = QDir(temp.path()).filePath("run");
    // QFile::copy creates no folders, so this one must exist before the first run.
    QDir().mkpath(g_runFolder);
    {
        // The inner block ends the DAL's life before the storage folder moves on and the template
        // is copied.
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

    std::vector<char *> args = FastestTimes::withRepetitions(argc, argv, 5);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    FastestTimes::Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double chain = reporter.time("BM_SchemaUpgrades");
    const double bare = reporter.time("BM_BareSqlite");
    // Prints nothing unless both times are above zero, which also guards the division. 30 ms
    // against 20 ms gives a ratio of 1.50.
    if (chain > 0 && bare > 0)
        std::printf("SchemaUpgrades %.2f ms, bare SQLite %.2f ms, ratio %.2f\n", chain, bare, chain / bare);
    return 0;
}
