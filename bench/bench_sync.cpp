// Merging a large pull reply on the shipped bank: 10,000 received attempts and 200 mock tests,
// the My Questions state of every question, the rebuild of each question's state and the totals,
// all in one transaction, JSON reading included; beside it the same reading and the same
// statements through the bare SQLite C API, also in one transaction. Before timing each side
// merges once on a working copy of its own and the rows they stored are compared; the run
// fails when they differ. Each time the fastest of five interleaved repetitions.
#include "BareSqlite.h"
#include "DAL.h"
#include "DateUtils.h"
#include "FastestTimes.h"
#include "OfflineCredential.h"
#include "ResultCheck.h"
#include "ObjectContext.h"
#include "Synchronisation.h"
#include "User.h"
#include "Paths.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {
// pullReply, both merges, clear and the row counts in storedAfterOneMerge must all mean the same
// learner, so the id is kept in one place.
const int USER_ID = 501;
const int HISTORY_ROWS = 10000;
const int MOCK_TESTS = 200;

// Builds the JSON text that both sides merge. The history cycles through questionIds, so with
// fewer than 10,000 ids a question receives several attempts. The list must not be empty, because
// its size is the divisor.
QString pullReply(const QList<int> &questionIds)
{
    const qint64 start = 1700000000;
    QJsonArray questions;
    for (int i = 0; i < HISTORY_ROWS; ++i) {
        // For i = 7 this gives id 8, isCorrect true, wasAssisted 1 and the time 1700000007.25. The
        // flags come once as a JSON bool and once as a number, and the time carries a fraction, so
        // a reader has to cope with all three forms.
        questions.append(QJsonObject{{"id", i + 1},
                                     {"questionId", questionIds.at(i % questionIds.size())},
                                     {"isCorrect", i % 3 != 0},
                                     {"wasAssisted", i % 7 == 0 ? 1 : 0},
                                     {"whenLastAttempted", double(start + i) + 0.25}});
    }
    QJsonArray mockTests;
    for (int i = 0; i < MOCK_TESTS; ++i)
        mockTests.append(QJsonObject{{"id", i + 1}, {"dateTaken", start + 60 * i}, {"isPassed", i % 2}});
    QJsonArray myQuestions;
    for (int i = 0; i < questionIds.size(); ++i) {
        // Every fifth question is in the list. Index 5 gets dateAdded 1700000005 and dateRemoved
        // 0, index 6 gets dateAdded 0 and dateRemoved 1700000006.
        const bool in = i % 5 == 0;
        myQuestions.append(QJsonObject{{"questionId", questionIds.at(i)},
                                       {"isInMyQuestionsList", in},
                                       {"dateAdded", in ? start + i : 0},
                                       {"dateRemoved", in ? 0 : start + i}});
    }
    // Exactly one entry, since readReply takes a case study only from an array of size one.
    const QJsonArray caseStudies{QJsonObject{{"caseStudyId", 1}, {"dateLastSeen", start}}};
    return QString::fromUtf8(QJsonDocument(QJsonObject{{"questions", questions},
                                                       {"mockTests", mockTests},
                                                       {"myQuestions", myQuestions},
                                                       {"caseStudies", caseStudies}})
                                 .toJson(QJsonDocument::Compact));
}

// ---- the bare side: the same reading of the reply and the same statements, in one transaction ----

struct BareReply
{
    // readReply fills these structs by position in braces, so the order of the members is part of
    // the contract. Swapping two qint64 members such as id and questionId would still compile and
    // would store the values in the wrong columns.
    struct History
    {
        qint64 id, questionId;
        bool isCorrect, wasAssisted;
        qint64 whenLastAttempted;
    };
    struct MockTest
    {
        qint64 id, dateTaken;
        bool isPassed;
    };
    struct MyQuestion
    {
        qint64 questionId;
        bool isIn;
        qint64 dateAdded, dateRemoved;
    };
    std::vector<History> questions;
    std::vector<MockTest> mockTests;
    std::vector<MyQuestion> myQuestions;
    bool hasCaseStudy = false;
    qint64 caseStudyId = 0, caseStudyDateLastSeen = 0;
};

// JSON numbers arrive as double and are cut towards zero, so 1700000000.25 becomes 1700000000. A
// missing key or a value that is not a number yields 0.
qint64 whole(const QJsonObject &o, const char *key)
{
    return qint64(std::trunc(o.value(QLatin1String(key)).toDouble()));
}

// Accepts true and false as well as numbers, where anything but 0 counts as true. A missing key
// reads as 0 and so as false.
bool flag(const QJsonObject &o, const char *key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isBool() ? v.toBool() : v.toDouble() != 0.0;
}

// Copies the whole reply into plain structs before any statement runs. Text that is not valid JSON
// gives an empty root object and therefore an empty reply, not an error.
BareReply readReply(const QString &body)
{
    const QJsonObject root = QJsonDocument::fromJson(body.toUtf8()).object();
    BareReply reply;
    const QJsonArray questions = root.value(QLatin1String("questions")).toArray();
    reply.questions.reserve(size_t(questions.size()));
    for (const QJsonValue &v : questions) {
        const QJsonObject o = v.toObject();
        reply.questions.push_back({whole(o, "id"), whole(o, "questionId"), flag(o, "isCorrect"), flag(o, "wasAssisted"),
                                   whole(o, "whenLastAttempted")});
    }
    for (const QJsonValue &v : root.value(QLatin1String("mockTests")).toArray()) {
        const QJsonObject o = v.toObject();
        reply.mockTests.push_back({whole(o, "id"), whole(o, "dateTaken"), flag(o, "isPassed")});
    }
    for (const QJsonValue &v : root.value(QLatin1String("myQuestions")).toArray()) {
        const QJsonObject o = v.toObject();
        reply.myQuestions.push_back({whole(o, "questionId"), flag(o, "isInMyQuestionsList"), whole(o, "dateAdded"),
                                     whole(o, "dateRemoved")});
    }
    const QJsonArray caseStudies = root.value(QLatin1String("caseStudies")).toArray();
    // An empty array or one with several entries leaves hasCaseStudy false, and bareMerge then
    // skips both case study statements.
    if (caseStudies.size() == 1) {
        const QJsonObject o = caseStudies.at(0).toObject();
        reply.hasCaseStudy = true;
        reply.caseStudyId = whole(o, "caseStudyId");
        reply.caseStudyDateLastSeen = whole(o, "dateLastSeen");
    }
    return reply;
}

// Takes the raw text rather than a parsed reply, so that the JSON reading falls inside the timed
// call, as it does for the other side. Parsing is finished before BEGIN.
void bareMerge(Bare &bare, int userId, const QString &body)
{
    const BareReply reply = readReply(body);
    bare.exec("BEGIN");
    // Stands for "no row seen". The generated ids start at 1, so any received row replaces it, and
    // after the full history it holds 10000.
    qint64 highest = -1;
    sqlite3_stmt *history = bare.named("addQuestionsHistoryAsDownloadFromServer");
    for (const BareReply::History &row : reply.questions) {
        Bare::bind(history, "@userId", userId);
        Bare::bind(history, "@questionId", row.questionId);
        Bare::bind(history, "@isCorrect", row.isCorrect ? 1 : 0);
        Bare::bind(history, "@wasAssisted", row.wasAssisted ? 1 : 0);
        Bare::bind(history, "@whenLastAttempted", row.whenLastAttempted);
        Bare::bind(history, "@serverId", row.id);
        Bare::bind(history, "@dateCreated", DateUtils::nowTime());
        bare.run(history);
        highest = std::max(highest, row.id);
    }
    // Both statements that record a highest id use the same two parameter names, so one helper
    // serves them.
    auto mark = [&](const char *name, qint64 id) {
        sqlite3_stmt *stmt = bare.named(name);
        Bare::bind(stmt, "@userId", userId);
        Bare::bind(stmt, "@id", id);
        bare.run(stmt);
    };
    // Without this test a reply with no history would pass -1 to the statement as the highest id.
    if (highest != -1)
        mark("updateUserHighestSeenServerQuestionHistoryID", highest);
    // Has to be reset: the mock test ids only reach 200, so the 10000 left from the history would
    // win every comparison below and be recorded for the mock tests.
    highest = -1;
    sqlite3_stmt *mock = bare.named("addMockTestAsDownloadFromServer");
    for (const BareReply::MockTest &row : reply.mockTests) {
        Bare::bind(mock, "@userId", userId);
        Bare::bind(mock, "@dateTaken", row.dateTaken);
        // The reply holds no counts for a mock test, so zeros are bound. A parameter left unbound
        // would reach SQLite as NULL.
        for (const char *count : {"@numberOfQuestionsInMockTest", "@numberOfQuestionsCorrectlyAnswered",
                                  "@numberOfQuestionsIncorrectlyAnswered", "@numberOfQuestionsNotAnswered"})
            Bare::bind(mock, count, 0);
        Bare::bind(mock, "@isPassed", row.isPassed ? 1 : 0);
        Bare::bind(mock, "@serverId", row.id);
        bare.run(mock);
        highest = std::max(highest, row.id);
    }
    if (highest != -1)
        mark("updateUserHighestSeenServerMockTestID", highest);
    for (const BareReply::MyQuestion &row : reply.myQuestions) {
        // The statement depends on the row, and each of the two is given only its own date, so the
        // date of the other kind in the reply is not used.
        sqlite3_stmt *stmt = bare.named(row.isIn ? "updateMyQuestions_isInMyQuestionsList" : "updateMyQuestions_isNotInMyQuestionsList");
        Bare::bind(stmt, "@userId", userId);
        Bare::bind(stmt, "@questionId", row.questionId);
        if (row.isIn)
            Bare::bind(stmt, "@dateAdded", row.dateAdded);
        else
            Bare::bind(stmt, "@dateRemoved", row.dateRemoved);
        bare.run(stmt);
    }
    if (reply.hasCaseStudy) {
        // The statement bound to the user alone runs before the one for a single case study. In
        // the reverse order the wider update would come after the date just received and could
        // overwrite it.
        sqlite3_stmt *all = bare.named("updateCaseStudiesAfterDownloadFromServer_main.userCaseStudies_dateLastSeen");
        Bare::bind(all, "@userId", userId);
        bare.run(all);
        sqlite3_stmt *one = bare.named("updateCaseStudiesAfterDownloadFromServer_main.userCaseStudies_dateLastSeen_caseStudyId");
        Bare::bind(one, "@userId", userId);
        Bare::bind(one, "@caseStudyId", reply.caseStudyId);
        Bare::bind(one, "@dateLastSeen", reply.caseStudyDateLastSeen);
        bare.run(one);
    }
    // These two run after all received rows are written and on the same connection, so what they
    // read already includes this reply, although nothing is committed yet.
    bareRebuild(bare, userId);
    bareRefresh(bare, userId);
    sqlite3_stmt *synced = bare.named("updateUserDateLastSynced");
    Bare::bind(synced, "@userId", userId);
    Bare::bind(synced, "@date", DateUtils::nowTime());
    bare.run(synced);
    bare.exec("COMMIT");
}

// ---- the two sides, each on a working copy of its own ----

QTemporaryDir *g_root = nullptr;
// Numbers the storage folders 1, 2, 3 and so on. Each side that is built takes a new number,
// including each time the benchmark library calls timed again, so no run starts from a database
// another has changed.
int g_copies = 0;

// A fresh working copy of the shipped bank with the learner, in a storage folder of its own.
QString freshLearner()
{
    // Must come before the context is created, because the working copy is placed in the current
    // storage folder. The path returned at the end depends on the same setting.
    Paths::setStorageFolder(QDir(g_root->path()).filePath(QString::number(++g_copies)));
    // One credential for both sides, so that their users rows are alike.
    static const QString credential = OfflineCredential::hash("secret");
    ObjectContext ctx;
    User::createWithCredential(ctx, USER_ID, "Bench Learner", "bench", credential, 22);
    ctx.dispose();
    return DAL::sessionDBFile();
}

// The question ids are read from the learner's own database, so both sides get the same reply as
// long as their fresh copies list the same questions in the same order.
QString replyFor(ObjectContext &ctx)
{
    QList<int> questionIds;
    for (const QVariantMap &row : ctx.dal->getMyQuestionsToUpload(USER_ID))
        questionIds.append(row.value("questionId").toInt());
    return pullReply(questionIds);
}

const QVariantMap &byUser()
{
    static const QVariantMap parameters{{"@u", USER_ID}};
    return parameters;
}

class MergeDAL
{
public:
    MergeDAL()
        : file(freshLearner())
        , user(User::getByID(ctx, USER_ID))
        , body(replyFor(ctx))
    {
    }
    ~MergeDAL() { ctx.dispose(); }
    // The learner's received rows go, so that each merge receives them anew.
    void clear()
    {
        // Only these two tables are emptied. The users row and the question states keep what the
        // previous merge left, and MergeBare clears exactly the same tables, so both sides start
        // each repetition alike.
        ctx.dal->executeUnnamed("DELETE FROM userQuestionsHistory WHERE userId = @u", byUser());
        ctx.dal->executeUnnamed("DELETE FROM userMockTests WHERE userId = @u", byUser());
    }
    void run() { Synchronisation::mergePullReply(ctx, *user, body); }
    // Members are initialised in the order they are declared, so file has to stay ahead of ctx:
    // freshLearner sets the storage folder that ctx then uses. user and body follow because they
    // need ctx.
    QString file;

private:
    ObjectContext ctx;
    UserPtr user;

public:
    // Built once with the object, so generating the reply is never timed, while parsing it is.
    const QString body;
};

class MergeBare
{
public:
    // The order matters here too: freshLearner selects the folder, readBody opens and disposes a
    // context of its own there, and only then does bare open the file.
    MergeBare()
        : file(freshLearner())
        , body(readBody())
        , bare(file)
    {
    }
    void clear()
    {
        bare.exec(("DELETE FROM userQuestionsHistory WHERE userId = " + std::to_string(USER_ID)).c_str());
        bare.exec(("DELETE FROM userMockTests WHERE userId = " + std::to_string(USER_ID)).c_str());
    }
    void run() { bareMerge(bare, USER_ID, body); }
    QString file;
    const QString body;

private:
    static QString readBody()
    {
        ObjectContext ctx;
        const QString text = replyFor(ctx);
        ctx.dispose();
        return text;
    }
    Bare bare;
};

template<class Side>
void timed(benchmark::State &state)
{
    // Created outside the loop, so copying the bank and adding the learner stay out of the
    // measured time. Within the loop the clock is stopped for clear and covers run alone.
    Side side;
    for (auto _ : state) {
        state.PauseTiming();
        side.clear();
        state.ResumeTiming();
        side.run();
    }
    // The text is held as UTF-16, so it is converted to give the size of the reply as UTF-8.
    state.counters["replyKiB"] = double(side.body.toUtf8().size()) / 1024.0;
}

// Returns the first column of the first row, or -1. If preparing fails, st stays null, stepping it
// does not return a row, and finalizing null does nothing, so an error ends as -1, which no
// expected count equals.
qint64 scalar(sqlite3 *db, const std::string &sql)
{
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
    const qint64 value = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : -1;
    sqlite3_finalize(st);
    return value;
}

// The progress rows one side stored after one merge on a copy of its own; a merge that
// stored less than the reply held ends the run.
template<class Side>
ResultCheck::Digest storedAfterOneMerge()
{
    QString file;
    {
        // The inner block destroys the side before the file is opened again below, so the counts
        // and the digest come from the stored file and not from a connection still in use. Only
        // the path is carried out.
        Side side;
        side.run();
        file = side.file;
    }
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const std::string u = std::to_string(USER_ID);
    // The first two counts show that each received row was inserted, with neither losses nor
    // duplicates. The third reads a total in the users row, so it also fails when the totals were
    // not brought up to date.
    const bool whole = scalar(db, "SELECT COUNT(*) FROM userQuestionsHistory WHERE userId = " + u) == HISTORY_ROWS
        && scalar(db, "SELECT COUNT(*) FROM userMockTests WHERE userId = " + u) == MOCK_TESTS
        && scalar(db, "SELECT numberOfMockTestsTaken FROM users WHERE id = " + u) == MOCK_TESTS;
    sqlite3_close(db);
    if (!whole)
        die("the merge did not store what the reply held");
    return ResultCheck::storedRows(QFile::encodeName(file).toStdString(),
                                   {"users", "userQuestions", "userTopics", "userModules", "userCaseStudies",
                                    "userQuestionsHistory", "userMockTests"});
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir storage;
    // Has to be set before the first side is built, since freshLearner dereferences it. storage
    // lives until main returns and so outlasts every side.
    g_root = &storage;

    // Both sides must leave the same rows, or their times say nothing.
    ResultCheck::Checks checks;
    checks.add("merge", storedAfterOneMerge<MergeDAL>(), storedAfterOneMerge<MergeBare>());
    if (!checks.allSame())
        return 1;

    // The two names are looked up again in the reporter after the run, so a change here has to be
    // made there as well.
    for (const bool dal : {true, false})
        FastestTimes::withFastest(benchmark::RegisterBenchmark(dal ? "mergePullReply/DAL" : "mergePullReply/bare",
                                                               dal ? timed<MergeDAL> : timed<MergeBare>))
            ->Unit(benchmark::kMillisecond);
    std::vector<char *> args = FastestTimes::withRepetitions(argc, argv, 5);
    // Initialize removes the flags it recognises and lowers the count, so it gets a variable of
    // its own instead of the vector's size.
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    FastestTimes::Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double dal = reporter.time("mergePullReply/DAL");
    const double bare = reporter.time("mergePullReply/bare");
    // The summary needs both times, and the test also keeps the ratio from dividing by zero. A
    // ratio of 1.50 means the DAL took half as long again as the bare statements.
    if (dal > 0 && bare > 0)
        std::printf("\nmerge of %d history rows and %d mock tests: DAL %.2f ms, bare SQLite %.2f ms, ratio %.2f, "
                    "stored rows (DAL=bare) %s\n",
                    HISTORY_ROWS, MOCK_TESTS, dal, bare, dal / bare, checks.text("merge").c_str());
    // The current storage folder lies inside storage, which deletes its directory when main
    // returns, so the setting is changed before that happens.
    Paths::setStorageFolder(QString());
    return 0;
}
