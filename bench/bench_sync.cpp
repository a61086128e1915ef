// Merging a large pull reply on the shipped bank: 10,000 received attempts and 200 mock tests,
// the My Questions state of every question, the rebuild of each question's state and the totals,
// all in one transaction, JSON reading included.
#include "DAL.h"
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

namespace {
const int USER_ID = 501;
const int HISTORY_ROWS = 10000;
const int MOCK_TESTS = 200;

// Builds the reply once as compact JSON. questionIds must not be empty, because the history loop
// takes i modulo its size. The 10,000 attempts go round the list, so a bank with fewer questions
// gets several attempts for each.
QString pullReply(const QList<int> &questionIds)
{
    const qint64 start = 1700000000;
    QJsonArray questions;
    // Row 0 is wrong and assisted, row 3 wrong and unassisted, row 7 right and assisted. Times
    // rise by one second and carry a quarter second, so row 4 has 1700000004.25 and the merge must
    // cope with fractions.
    for (int i = 0; i < HISTORY_ROWS; ++i) {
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
        // Just one of the two dates is non-zero: entry 0 is in the list with dateAdded at start,
        // entry 1 is out of it with dateRemoved at start + 1.
        const bool in = i % 5 == 0;
        myQuestions.append(QJsonObject{{"questionId", questionIds.at(i)},
                                       {"isInMyQuestionsList", in},
                                       {"dateAdded", in ? start + i : 0},
                                       {"dateRemoved", in ? 0 : start + i}});
    }
    const QJsonArray caseStudies{QJsonObject{{"caseStudyId", 1}, {"dateLastSeen", start}}};
    return QString::fromUtf8(QJsonDocument(QJsonObject{{"questions", questions},
                                                       {"mockTests", mockTests},
                                                       {"myQuestions", myQuestions},
                                                       {"caseStudies", caseStudies}})
                                 .toJson(QJsonDocument::Compact));
}
} // namespace

static void BM_mergePullReply(benchmark::State &state)
{
    ObjectContext ctx;
    // The benchmark library may call this more than once on the same working database.
    UserPtr user = User::getByID(ctx, USER_ID);
    // Only the first call finds no learner; later calls reuse the stored one.
    if (!user)
        user = User::create(ctx, USER_ID, "Bench Learner", "bench", "secret", 22);
    QList<int> questionIds;
    // The ids come from the learner's own rows, so the learner has to exist before this query.
    for (const QVariantMap &row : ctx.dal->getMyQuestionsToUpload(USER_ID))
        questionIds.append(row.value("questionId").toInt());
    const QString body = pullReply(questionIds);
    const QVariantMap byUser{{"@u", USER_ID}};

    for (auto _ : state) {
        state.PauseTiming();
        // Each iteration starts without the learner's attempts and tests, and the clearing stays
        // out of the measured time. The userQuestions rows are not reset here.
        ctx.dal->executeUnnamed("DELETE FROM userQuestionsHistory WHERE userId = @u", byUser);
        ctx.dal->executeUnnamed("DELETE FROM userMockTests WHERE userId = @u", byUser);
        state.ResumeTiming();
        Synchronisation::mergePullReply(ctx, *user, body);
    }
    // Checks what the last iteration left. The third figure is a stored column rather than a
    // count, so it also shows that the merge refreshed the totals.
    const QVariantMap counts = ctx.dal->executeUnnamed(
        "SELECT (SELECT COUNT(*) FROM userQuestionsHistory WHERE userId = @u) AS history, "
        "(SELECT COUNT(*) FROM userMockTests WHERE userId = @u) AS mockTests, "
        "(SELECT numberOfMockTestsTaken FROM users WHERE id = @u) AS taken",
        byUser).data.value(0);
    if (counts.value("history").toInt() != HISTORY_ROWS || counts.value("mockTests").toInt() != MOCK_TESTS
        || counts.value("taken").toInt() != MOCK_TESTS)
        state.SkipWithError("the merge did not store what the reply held");
    state.counters["questions"] = double(questionIds.size());
    state.counters["replyKiB"] = double(body.toUtf8().size()) / 1024.0;
    ctx.dispose();
}
BENCHMARK(BM_mergePullReply)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Declared in main so that the folder outlives the benchmarks; it is removed when main
    // returns.
    QTemporaryDir storage;
    Paths::setStorageFolder(storage.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
