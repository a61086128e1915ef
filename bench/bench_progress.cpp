// The learner's progress through the data layer, each beside the same SQL through the bare
// SQLite C API in the same run: user creation, one totals refresh, storing a 100-question mock
// test, and the rebuild after merging 10,000 received history rows; on the shipped bank and
// on one scaled to 5,000 questions. User creation is timed from a credential hashed
// beforehand (the hash is a row of its own), so that its row shows the data layer's cost.
// Before any timing each side runs once on a copy of its own and the rows it stored are
// compared; the run fails when they differ. What a run adds (the new user, the saved test's
// history and mock test) is removed, untimed, before the next, so that every run of either
// side writes into tables of the same size. Both sides run with synchronous = OFF, so the
// figures are the work of the code and the engine, not of the disk. Each time is the fastest
// of five interleaved repetitions unless --benchmark_repetitions is given.
#include "Answer.h"
#include "DAL.h"
#include "DateUtils.h"
#include "ObjectContext.h"
#include "OfflineCredential.h"
#include "Question.h"
#include "TestMode.h"
#include "TestParameters.h"
#include "TestRunStore.h"
#include "TestType.h"
#include "User.h"
#include "FastestTimes.h"
#include "ResultCheck.h"
#include "BareSqlite.h"
#include "Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Measures data-layer operations in pairs, a DAL function and a bare one that does the same work
// through the Bare class. main builds two source banks in a temporary folder and registers each
// pair on both, under names it later uses to look up the times and print the ratios. A benchmark
// function first calls freshWorkingCopy, which also moves the storage folder, then sets up its
// learner, and only then enters the timed loop. The bare functions take their SQL from DAL, so a
// changed statement reaches both sides, but their parameters and order of steps are written out
// here and must be kept in line by hand.
QTemporaryDir *g_root = nullptr;
// Numbers the working folders run1, run2 and so on. Google Benchmark may call one function several
// times while it settles the iteration count, and each call needs a database without the rows of
// the last.
int g_runs = 0;

// ---- banks ----

struct BankFiles
{
    QString shipped;
    QString scaled;
};
// Paths of the two source files, set at the start of main. Benchmarks work on copies of them, so
// each starts from the same content.
BankFiles g_banks;

// Copies a bank and tops it up to questionCount questions. The source is left as it was.
void buildScaledBank(const QString &from, const QString &to, int questionCount)
{
    // QFile::copy does not overwrite, so a file already at the target would make it fail.
    QFile::remove(to);
    if (!QFile::copy(from, to))
        die("cannot copy the shipped bank");
    // A copy takes over the permissions of its source, which may be read-only, while Bare opens
    // for writing.
    QFile::setPermissions(to, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    Bare bare(to);
    bare.exec("BEGIN");
    // SQLite works out how many questions are missing: a bank of 1,200 gives 5000 - 1200, so n
    // runs from 1 to 3800. The remainder n.i % m.c picks the module, so with 10 modules row 23
    // goes to k = 3, the fourth by id. n starts with one row before the limit is tested, so at
    // least one question is added.
    const std::string more = std::to_string(questionCount) + " - (SELECT COUNT(*) FROM questions)";
    // Spread the extra questions over the bank's modules, four answers each, then recount.
    bare.exec(("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + more + "), "
               "m AS (SELECT id, ROW_NUMBER() OVER (ORDER BY id) - 1 AS k, (SELECT COUNT(*) FROM modules) AS c FROM modules) "
               "INSERT INTO questions (id, moduleId, text) "
               "SELECT 1000000 + n.i, m.id, 'Scaled question ' || n.i FROM n JOIN m ON m.k = n.i % m.c")
                  .c_str());
    // Added questions have ids from 1000001 up, and this filter relies on the bank's own ids being
    // lower. The join has no condition, so each question gets four rows, and k.k = 1 makes the
    // first one correct.
    bare.exec("INSERT INTO answers (questionId, text, isCorrect) SELECT q.id, 'Answer ' || k.k, k.k = 1 "
              "FROM questions q, (SELECT 1 AS k UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4) k "
              "WHERE q.id >= 1000000");
    // The three recounts go from the bottom up, because topics add up the module counts and test
    // types add up the topic counts. COALESCE turns the NULL sum of a topic without modules into
    // 0.
    bare.exec("UPDATE modules SET questionCount = (SELECT COUNT(*) FROM questions q WHERE q.moduleId = modules.id)");
    bare.exec("UPDATE topics SET questionCount = (SELECT COALESCE(SUM(m.questionCount), 0) FROM modules m WHERE m.topicId = topics.id)");
    bare.exec("UPDATE testTypes SET questionCount = (SELECT COALESCE(SUM(t.questionCount), 0) FROM topics t WHERE t.testTypeId = testTypes.id)");
    bare.exec("COMMIT");
}

// A fresh working database from the bank, in a storage folder of its own.
QString freshWorkingCopy(const QString &bank)
{
    const QString folder = QDir(g_root->path()).filePath(QStringLiteral("run%1").arg(++g_runs));
    QDir().mkpath(folder);
    // Must come before an ObjectContext is built. Callers on the DAL side ignore the returned path
    // and rely on this call alone; callers on the bare side open the path.
    Paths::setStorageFolder(folder);
    const QString working = QDir(folder).filePath(QStringLiteral("PLVR.db"));
    if (!QFile::copy(bank, working))
        die("cannot copy the bank");
    QFile::setPermissions(working, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return working;
}

// Opens the records on the folder last given to Paths, so freshWorkingCopy has to be called first.
std::unique_ptr<ObjectContext> openContext()
{
    auto ctx = std::make_unique<ObjectContext>();
    ctx->dal->executeUnnamed(QStringLiteral("PRAGMA synchronous = OFF"));
    return ctx;
}

// A learner with a test's worth of answers behind them: every third question seen, some right.
void giveProgress(ObjectContext &ctx, int userId)
{
    DALTransaction transaction(*ctx.dal);
    // Question 21 becomes seen, right (21 % 2 = 1) and listed (21 % 7 = 0); question 6 becomes
    // seen, wrong and not listed; question 10 is not touched.
    ctx.dal->executeUnnamed(QStringLiteral("UPDATE userQuestions SET hasBeenSeen = 1, lastAnswerWasCorrect = (questionId % 2), "
                                           "isInMyQuestionsList = (questionId % 7 = 0) WHERE userId = @u AND questionId % 3 = 0"),
                            {{QStringLiteral("@u"), userId}});
    // Brings the totals up to date with the rows just changed, in the same transaction, before any
    // timing starts.
    ctx.dal->refreshUserScoreAggregates(userId);
    transaction.commit();
}

// ---- the two sides of each row ----
//
// Each side is an object made on a fresh working copy of the bank; run() is the work timed.
// Run once on a copy of its own, each side's stored rows are compared before any timing.

const int USER = 7;
// One credential for every user made: the hash is timed on a row of its own.
const QString &storedCredential()
{
    static const QString credential = OfflineCredential::hash(QStringLiteral("Secret-1"));
    return credential;
}

// The learner whose progress is written; one credential on both sides keeps their rows alike.
UserPtr makeLearner(ObjectContext &ctx)
{
    return User::createWithCredential(ctx, USER, QStringLiteral("Amy"), QStringLiteral("amy"), storedCredential(), 22);
}

// A fresh working copy with the learner, set up through the data layer and closed again, for
// a bare side to open.
QString withLearner(const QString &bank, const std::function<void(ObjectContext &)> &setUp)
{
    const QString working = freshWorkingCopy(bank);
    auto ctx = openContext();
    makeLearner(*ctx);
    setUp(*ctx);
    return working;
}

void runInTransaction(ObjectContext &ctx, const std::vector<std::string> &statements)
{
    DALTransaction transaction(*ctx.dal);
    for (const std::string &sql : statements)
        ctx.dal->executeUnnamed(QString::fromStdString(sql));
    transaction.commit();
}

void runInTransaction(Bare &bare, const std::vector<std::string> &statements)
{
    bare.exec("BEGIN");
    for (const std::string &sql : statements)
        bare.exec(sql.c_str());
    bare.exec("COMMIT");
}

// The user each run creates; its rows go again between runs, so that every run inserts into
// tables of the same size (else the side that runs more often would fill them more).
const int CREATED = 1001;
const std::vector<std::string> &forgetCreatedUser()
{
    static const std::vector<std::string> statements = [] {
        std::vector<std::string> texts;
        for (const char *table : {"userQuestions", "userTopics", "userModules", "userCaseStudies"})
            texts.push_back(std::string("DELETE FROM ") + table + " WHERE userId = " + std::to_string(CREATED));
        texts.push_back("DELETE FROM users WHERE id = " + std::to_string(CREATED));
        return texts;
    }();
    return statements;
}

class CreateUserDAL
{
public:
    explicit CreateUserDAL(const QString &bank)
        : file(freshWorkingCopy(bank))
        , ctx(openContext())
    {
    }
    void run()
    {
        benchmark::DoNotOptimize(User::createWithCredential(*ctx, CREATED, QStringLiteral("Amy"), QStringLiteral("amy"),
                                                            storedCredential(), 22));
    }
    void reset()
    {
        runInTransaction(*ctx, forgetCreatedUser());
    }
    QString file;

private:
    std::unique_ptr<ObjectContext> ctx;
};

class CreateUserBare
{
public:
    explicit CreateUserBare(const QString &bank)
        : file(freshWorkingCopy(bank))
        , bare(file)
    {
    }
    void run()
    {
        const int id = CREATED;
        bare.exec("BEGIN");
        const QStringList &statements = DAL::addUserStatements();
        for (qsizetype i = 0; i < statements.size(); ++i) {
            sqlite3_stmt *stmt = bare.prepare(statements.at(i).toUtf8().constData());
            Bare::bind(stmt, "@id", id);
            if (i == 0) {
                Bare::bind(stmt, "@displayName", QStringLiteral("Amy"));
                Bare::bind(stmt, "@username", QStringLiteral("amy"));
                Bare::bind(stmt, "@password", storedCredential());
                Bare::bind(stmt, "@testTypeId", 22);
            }
            bare.run(stmt);
            sqlite3_finalize(stmt);
        }
        bare.exec("COMMIT");
        sqlite3_stmt *read = bare.named("getUser");
        Bare::bind(read, "@id", id);
        qint64 seen = 0;
        bare.run(read, [&](sqlite3_stmt *s) {
            for (int c = 0; c < sqlite3_column_count(s); ++c)
                seen += sqlite3_column_int64(s, c);
        });
        benchmark::DoNotOptimize(seen);
    }
    void reset()
    {
        runInTransaction(bare, forgetCreatedUser());
    }
    QString file;

private:
    Bare bare;
};

// ---- one totals refresh, in its transaction ----

class RefreshDAL
{
public:
    explicit RefreshDAL(const QString &bank)
        : file(freshWorkingCopy(bank))
        , ctx(openContext())
        , user(makeLearner(*ctx))
    {
        giveProgress(*ctx, USER);
    }
    void run()
    {
        TestRunStore::refreshTotals(*ctx, *user);
    }
    QString file;

private:
    std::unique_ptr<ObjectContext> ctx;
    UserPtr user;
};

class RefreshBare
{
public:
    explicit RefreshBare(const QString &bank)
        : file(withLearner(bank, [](ObjectContext &ctx) { giveProgress(ctx, USER); }))
        , bare(file)
    {
    }
    void run()
    {
        bare.exec("BEGIN");
        bareRefresh(bare, USER);
        bare.exec("COMMIT");
    }
    QString file;

private:
    Bare bare;
};

// ---- storing a finished 100-question mock test ----

// The first 100 questions of the learner, answered: two in three right, every tenth toggled.
QList<std::shared_ptr<Question>> answeredMockTest(ObjectContext &ctx, int userId)
{
    QList<std::shared_ptr<Question>> questions;
    // The join leaves out questions without a userQuestions row for this learner, and the order by
    // id makes every call on the same bank pick the same hundred.
    const auto rows = ctx.dal->executeUnnamed(
        QStringLiteral("SELECT q.id AS id, q.moduleId AS moduleId, uq.hasBeenSeen AS hasBeenSeen, "
                       "uq.isInMyQuestionsList AS isInMyQuestionsList FROM questions q "
                       "JOIN userQuestions uq ON uq.questionId = q.id AND uq.userId = @u ORDER BY q.id LIMIT 100"),
        {{QStringLiteral("@u"), userId}});
    int i = 0;
    for (const DataRow &row : rows.data) {
        auto q = Question::readFromDataRow(row);
        q->setAnswers(Answer::getByQuestionID(ctx, q->id()));
        // Positions 2, 5, 8 up to 98 are answered wrongly, which makes 33 wrong and 67 right.
        const bool right = i % 3 != 2;
        // A wrong answer selects exactly the incorrect options and leaves the correct ones
        // unselected.
        for (const auto &a : q->answers())
            a->setIsSelected(right ? a->isCorrect() : !a->isCorrect());
        // Positions 0, 10, 20 up to 90 are toggled, ten in all. The flag is set by hand because
        // the save loops test it to decide whether to write the list entry.
        if (i % 10 == 0) {
            q->setIsInMyQuestionsList(!q->isInMyQuestionsList());
            q->hasInMyQuestionsListBeenToggled = true;
        }
        // Has to follow the selections, and to come before tally() and the save loops read
        // isAnsweredCorrectly and isComplete.
        q->checkAnswers();
        questions << q;
        ++i;
    }
    // The save functions store 100 as the size of the test and subtract from it, so a shorter list
    // would give wrong counts.
    if (questions.size() != 100)
        die("the bank holds fewer than 100 questions");
    return questions;
}

// complete counts right and wrong answers together, so callers get the wrong ones as complete -
// correct and the unanswered ones as 100 - complete. With 67 correct and 100 complete that is 33
// wrong, 0 unanswered, and not passed, as 67 is below 85.
struct Tally
{
    int correct = 0;
    int complete = 0;
};

Tally tally(const QList<std::shared_ptr<Question>> &questions)
{
    Tally t;
    for (const auto &q : questions) {
        t.correct += q->isAnsweredCorrectly ? 1 : 0;
        t.complete += q->isComplete ? 1 : 0;
    }
    return t;
}

// The history and mock-test rows a save adds go again between runs, so that every save
// writes into tables of the same size and its totals count the same rows.
const std::vector<std::string> &forgetSavedTests()
{
    static const std::vector<std::string> statements{
        "DELETE FROM userQuestionsHistory WHERE userId = " + std::to_string(USER),
        "DELETE FROM userMockTests WHERE userId = " + std::to_string(USER)};
    return statements;
}

class SaveMockTestDAL
{
public:
    explicit SaveMockTestDAL(const QString &bank)
        : file(freshWorkingCopy(bank))
        , ctx(openContext())
    {
        // The learner first: the answered questions are read from the learner's rows.
        const UserPtr user = makeLearner(*ctx);
        run_ = TestParameters::starting(user, TestType::getByID(*ctx, 22), TestMode::MOCK_TEST,
                                        answeredMockTest(*ctx, USER));
    }
    // Scored and stored as the results screen does it.
    void run()
    {
        run_->calculateScores();
        TestRunStore::storeFinishedRun(*ctx, *run_);
    }
    void reset()
    {
        runInTransaction(*ctx, forgetSavedTests());
    }
    QString file;

private:
    std::unique_ptr<ObjectContext> ctx;
    std::shared_ptr<TestParameters> run_;
};

class SaveMockTestBare
{
public:
    explicit SaveMockTestBare(const QString &bank)
        : file(withLearner(bank, [this](ObjectContext &ctx) { questions = answeredMockTest(ctx, USER); }))
        , bare(file)
    {
    }
    void run()
    {
        const Tally t = tally(questions);
        bare.exec("BEGIN");
        for (const auto &q : questions) {
            const qint64 now = DateUtils::nowTime();
            if (q->isComplete) {
                sqlite3_stmt *update = bare.named(q->isAnsweredCorrectly ? "updateQuestion_lastAnswerWasCorrect"
                                                                          : "updateQuestion_lastAnswerWasNotCorrect");
                Bare::bind(update, "@userId", USER);
                Bare::bind(update, "@questionId", q->id());
                Bare::bind(update, "@hasBeenSeen", q->hasBeenSeen() ? 1 : 0);
                Bare::bind(update, "@lastAnswerWasCorrect", q->isAnsweredCorrectly ? 1 : 0);
                Bare::bind(update, "@lastAttemptWasAssisted", q->usedAssistance ? 1 : 0);
                Bare::bind(update, "@whenLastAttempted", now);
                bare.run(update);
                sqlite3_stmt *history = bare.named("addQuestionsHistory");
                Bare::bind(history, "@userId", USER);
                Bare::bind(history, "@questionId", q->id());
                bare.run(history);
            }
            if (q->hasInMyQuestionsListBeenToggled) {
                sqlite3_stmt *flag = bare.named(q->isInMyQuestionsList() ? "updateQuestionIsInMyQuestionsList_isInMyQuestionsList"
                                                                         : "updateQuestionIsInMyQuestionsList_isNotInMyQuestionsList");
                Bare::bind(flag, "@userId", USER);
                Bare::bind(flag, "@questionId", q->id());
                Bare::bind(flag, "@when", now);
                bare.run(flag);
            }
        }
        sqlite3_stmt *mock = bare.named("addMockTest");
        Bare::bind(mock, "@userId", USER);
        Bare::bind(mock, "@dateTaken", DateUtils::nowTime());
        Bare::bind(mock, "@numberOfQuestionsInMockTest", 100);
        Bare::bind(mock, "@numberOfQuestionsCorrectlyAnswered", t.correct);
        Bare::bind(mock, "@numberOfQuestionsIncorrectlyAnswered", t.complete - t.correct);
        Bare::bind(mock, "@numberOfQuestionsNotAnswered", 100 - t.complete);
        Bare::bind(mock, "@isPassed", t.correct >= 85 ? 1 : 0);
        bare.run(mock);
        bareRefresh(bare, USER);
        bare.exec("COMMIT");
    }
    void reset()
    {
        runInTransaction(bare, forgetSavedTests());
    }
    QList<std::shared_ptr<Question>> questions;
    QString file;

private:
    Bare bare;
};

// ---- the rebuild after merging 10,000 received history rows ----

void mergeReceivedHistory(ObjectContext &ctx, int userId, int rows)
{
    // The fixed seed gives the DAL run and the bare run the same history to rebuild from.
    QRandomGenerator random(42);
    // The ids to draw from come from the learner's own rows. The list must not be empty, as the
    // loop below picks an element of it for each row.
    QList<int> questionIds;
    for (const QVariantMap &row : ctx.dal->getMyQuestionsToUpload(userId))
        questionIds << row.value(QStringLiteral("questionId")).toInt();
    DALTransaction transaction(*ctx.dal);
    // One flag is true for about half the rows and the other for about a fifth. The last two
    // values rise with i, from 1600000000 and 10000, so no two rows share them.
    for (int i = 0; i < rows; ++i)
        ctx.dal->addQuestionsHistoryAsDownloadFromServer(userId, questionIds.at(int(random.bounded(quint32(questionIds.size())))),
                                                         random.bounded(2u) == 1, random.bounded(5u) == 0,
                                                         1600000000 + i, 10000 + i);
    transaction.commit();
}

class RebuildDAL
{
public:
    explicit RebuildDAL(const QString &bank)
        : file(freshWorkingCopy(bank))
        , ctx(openContext())
    {
        makeLearner(*ctx);
        mergeReceivedHistory(*ctx, USER, 10000);
    }
    void run()
    {
        DALTransaction transaction(*ctx->dal);
        ctx->dal->refreshQuestionsAfterDownloadFromServer(USER);
        transaction.commit();
    }
    QString file;

private:
    std::unique_ptr<ObjectContext> ctx;
};

class RebuildBare
{
public:
    explicit RebuildBare(const QString &bank)
        : file(withLearner(bank, [](ObjectContext &ctx) { mergeReceivedHistory(ctx, USER, 10000); }))
        , bare(file)
    {
    }
    void run()
    {
        bare.exec("BEGIN");
        bareRebuild(bare, USER);
        bare.exec("COMMIT");
    }
    QString file;

private:
    Bare bare;
};

template<class Side>
void timed(benchmark::State &state, const QString &bank)
{
    Side side(bank);
    for (auto _ : state) {
        if constexpr (requires { side.reset(); }) {
            state.PauseTiming();
            side.reset();
            state.ResumeTiming();
        }
        side.run();
    }
}

// The progress tables as one side left them after a single run on a copy of its own.
template<class Side>
ResultCheck::Digest storedAfterOneRun(const QString &bank)
{
    QString file;
    {
        Side side(bank);
        side.run();
        file = side.file;
    }
    return ResultCheck::storedRows(QFile::encodeName(file).toStdString(),
                                   {"users", "userQuestions", "userTopics", "userModules", "userCaseStudies",
                                    "userQuestionsHistory", "userMockTests"});
}

// ---- the credential alone ----

void BM_credentialHash(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(OfflineCredential::hash(QStringLiteral("Secret-1")));
}

void BM_credentialCheck(benchmark::State &state)
{
    const QString stored = storedCredential();
    for (auto _ : state)
        benchmark::DoNotOptimize(OfflineCredential::matches(stored, QStringLiteral("Secret-1")));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir root;
    g_root = &root;
    g_banks.shipped = QDir(root.path()).filePath(QStringLiteral("shipped.db"));
    g_banks.scaled = QDir(root.path()).filePath(QStringLiteral("scaled.db"));
    if (!QFile::copy(DAL::shippedDBFile(), g_banks.shipped))
        die("cannot find the shipped bank at " + DAL::shippedDBFile().toStdString());
    QFile::setPermissions(g_banks.shipped, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    buildScaledBank(g_banks.shipped, g_banks.scaled, 5000);

    using Fn = void (*)(benchmark::State &, const QString &);
    using CheckFn = ResultCheck::Digest (*)(const QString &);
    struct Operation
    {
        std::string name;
        Fn dal, bare;
        CheckFn checkDal, checkBare;
    };
    const std::vector<Operation> operations{
        {"createUserStore", timed<CreateUserDAL>, timed<CreateUserBare>, storedAfterOneRun<CreateUserDAL>,
         storedAfterOneRun<CreateUserBare>},
        {"refresh", timed<RefreshDAL>, timed<RefreshBare>, storedAfterOneRun<RefreshDAL>, storedAfterOneRun<RefreshBare>},
        {"saveMockTest100", timed<SaveMockTestDAL>, timed<SaveMockTestBare>, storedAfterOneRun<SaveMockTestDAL>,
         storedAfterOneRun<SaveMockTestBare>},
        {"rebuildAfter10000History", timed<RebuildDAL>, timed<RebuildBare>, storedAfterOneRun<RebuildDAL>,
         storedAfterOneRun<RebuildBare>},
    };
    const std::vector<std::pair<std::string, QString>> banks{{"shipped", g_banks.shipped}, {"scaled5000", g_banks.scaled}};

    storedCredential(); // hashed once, before any side runs
    // Both sides must leave the same rows, or their times say nothing.
    ResultCheck::Checks checks;
    for (const Operation &op : operations)
        for (const auto &bank : banks)
            checks.add(op.name + "/" + bank.first, op.checkDal(bank.second), op.checkBare(bank.second));
    if (!checks.allSame())
        return 1;

    for (const Operation &op : operations)
        for (const auto &bank : banks)
            for (const bool dal : {true, false}) {
                const std::string name = op.name + "/" + bank.first + "/" + (dal ? "DAL" : "bare");
                const Fn fn = dal ? op.dal : op.bare;
                const QString file = bank.second;
                FastestTimes::withFastest(benchmark::RegisterBenchmark(
                                              name.c_str(), [fn, file](benchmark::State &state) { fn(state, file); }))
                    ->Unit(benchmark::kMillisecond);
            }
    FastestTimes::withFastest(benchmark::RegisterBenchmark("credentialHash", BM_credentialHash))->Unit(benchmark::kMillisecond);
    FastestTimes::withFastest(benchmark::RegisterBenchmark("credentialCheck", BM_credentialCheck))->Unit(benchmark::kMillisecond);

    std::vector<char *> args = FastestTimes::withRepetitions(argc, argv, 5);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    FastestTimes::Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n%-28s %-11s %12s %12s %8s  %s\n", "operation", "bank", "DAL ms", "bare ms", "ratio",
                "stored rows (DAL=bare)");
    for (const Operation &op : operations)
        for (const auto &bank : banks) {
            const std::string prefix = op.name + "/" + bank.first + "/";
            const double dal = reporter.time(prefix + "DAL");
            const double bare = reporter.time(prefix + "bare");
            if (dal < 0 || bare <= 0)
                continue;
            std::printf("%-28s %-11s %12.3f %12.3f %8.2f  %s\n", op.name.c_str(), bank.first.c_str(), dal, bare, dal / bare,
                        checks.text(op.name + "/" + bank.first).c_str());
        }
    const double hash = reporter.time("credentialHash");
    const double check = reporter.time("credentialCheck");
    if (hash >= 0 || check >= 0)
        std::printf("\ncredential (%d PBKDF2-HMAC-SHA256 iterations, not in createUserStore): hash %.1f ms, check %.1f ms\n",
                    OfflineCredential::ITERATIONS, hash, check);
    Paths::setStorageFolder(QString());
    return 0;
}
