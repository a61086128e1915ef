/*
 * Opens one SQLite file and runs statements on it, ending the process at the first open, prepare
 * or step error. A statement is fetched by name or prepared from text, bound by parameter name,
 * then passed to run, which steps it to the end and leaves it ready to be bound again. The two
 * free functions chain such statements into a totals refresh and a per-question rebuild. Neither
 * begins nor commits a transaction.
 */
#pragma once

// The bare side of the data-layer benchmarks: the data layer's own statement texts, run
// through the SQLite C API with nothing in between, prepared once and cached by name.
#include "DAL.h"

#include <QFile>
#include <QString>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

// Aborts without unwinding, so no destructor runs and an open transaction is never committed.
[[noreturn]] inline void die(const std::string &what)
{
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

class Bare
{
public:
    explicit Bare(const QString &file)
    {
        // Without SQLITE_OPEN_CREATE a missing file is an error here, not a new empty database.
        if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            die("cannot open " + file.toStdString());
        exec("PRAGMA synchronous = OFF");
    }
    ~Bare()
    {
        // Statements go before the connection: sqlite3_close refuses with SQLITE_BUSY while any
        // prepared statement is left.
        for (auto &entry : cache)
            sqlite3_finalize(entry.second);
        sqlite3_close(db);
    }
    void exec(const char *sql)
    {
        char *err = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK)
            die(std::string(sql) + ": " + (err ? err : ""));
    }
    // The cache owns the returned statement, so callers must not finalize it. A second call with
    // the same name returns the same pointer, so one name cannot serve two overlapping runs.
    sqlite3_stmt *named(const char *name)
    {
        auto found = cache.find(name);
        if (found != cache.end())
            return found->second;
        std::string text;
        try {
            text = DAL::namedStatementText(QString::fromLatin1(name)).toStdString();
        } catch (const DatabaseError &) {
            die(std::string("no statement ") + name);
        }
        sqlite3_stmt *stmt = prepare(text);
        cache.emplace(name, stmt);
        return stmt;
    }
    // The caller owns the result and finalizes it, unless it is put in the cache as named does.
    // Only the first statement in the text is compiled, as no tail pointer is taken.
    sqlite3_stmt *prepare(const std::string &sql)
    {
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), int(sql.size()), &stmt, nullptr) != SQLITE_OK)
            die(sqlite3_errmsg(db));
        return stmt;
    }
    static void bind(sqlite3_stmt *stmt, const char *name, qint64 value)
    {
        sqlite3_bind_int64(stmt, sqlite3_bind_parameter_index(stmt, name), value);
    }
    static void bind(sqlite3_stmt *stmt, const char *name, const QString &value)
    {
        const QByteArray utf8 = value.toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because utf8 is destroyed
        // on return.
        sqlite3_bind_text(stmt, sqlite3_bind_parameter_index(stmt, name), utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    // Runs to the end; the rows are left to `row`.
    template <typename F>
    void run(sqlite3_stmt *stmt, F &&row)
    {
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
            row(stmt);
        if (rc != SQLITE_DONE)
            die(sqlite3_errmsg(db));
        // A stepped statement must be reset before it can be bound again. Reset keeps the old
        // bindings, so they are cleared separately and every run has to bind all its values anew.
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
    void run(sqlite3_stmt *stmt)
    {
        run(stmt, [](sqlite3_stmt *) {});
    }

    sqlite3 *db = nullptr;

private:
    std::map<std::string, sqlite3_stmt *> cache;
};

inline void bareRefresh(Bare &bare, int userId)
{
    for (const QString &name : DAL::refreshUserScoreAggregatesStatements()) {
        sqlite3_stmt *stmt = bare.named(name.toStdString().c_str());
        Bare::bind(stmt, "@userId", userId);
        bare.run(stmt);
    }
}

// The rebuild of each question's state from its latest history row, then its counts, as
// after merging received history; the caller holds the transaction.
inline void bareRebuild(Bare &bare, int userId)
{
    std::vector<qint64> questionIds;
    sqlite3_stmt *select = bare.named("refreshQuestionsAfterDownloadFromServer_questionId");
    Bare::bind(select, "@userId", userId);
    // Collecting the ids first lets the select finish and be reset before the updates below begin.
    bare.run(select, [&](sqlite3_stmt *s) { questionIds.push_back(sqlite3_column_int64(s, 0)); });
    for (qint64 questionId : questionIds) {
        sqlite3_stmt *latest = bare.named("getLatestQuestionsHistory");
        Bare::bind(latest, "@userId", userId);
        Bare::bind(latest, "@questionId", questionId);
        bool found = false;
        qint64 isCorrect = 0, wasAssisted = 0, when = 0;
        bare.run(latest, [&](sqlite3_stmt *s) {
            found = true;
            isCorrect = sqlite3_column_int64(s, 0);
            wasAssisted = sqlite3_column_int64(s, 1);
            when = sqlite3_column_int64(s, 2);
        });
        // A question without a history row keeps its stored state.
        if (!found)
            continue;
        sqlite3_stmt *update = bare.named("refreshQuestionsAfterDownloadFromServer_main.userQuestions_hasBeenSeen");
        Bare::bind(update, "@userId", userId);
        Bare::bind(update, "@questionId", questionId);
        Bare::bind(update, "@isCorrect", isCorrect);
        Bare::bind(update, "@wasAssisted", wasAssisted);
        Bare::bind(update, "@whenLastAttempted", when);
        bare.run(update);
    }
    // These bind only the user, so they run once after the loop, not once per question.
    for (const char *name : {"refreshQuestionsAfterDownloadFromServer_main.userQuestions_numTimesAnsweredCorrectly",
                             "refreshQuestionsAfterDownloadFromServer_main.userQuestions_numTimesAnsweredIncorrectly"}) {
        sqlite3_stmt *stmt = bare.named(name);
        Bare::bind(stmt, "@userId", userId);
        bare.run(stmt);
    }
}
