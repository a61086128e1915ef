// Cost of a cached named statement against one prepared afresh on the shipped bank.
#include "DAL.h"
#include "Paths.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// Compares two ways of running one counting query through DAL: prepared under the name "bench",
// and handed over as plain SQL text on each iteration. Both functions build their DAL before the
// timed loop, so opening it is not measured.
static void BM_cachedStatement(benchmark::State &state)
{
    DAL dal;
    for (auto _ : state) {
        auto st = dal.prepareSqlStatement("SELECT COUNT(*) AS n FROM questions WHERE moduleId = @m", "bench");
        st->parameters["@m"] = 1;
        benchmark::DoNotOptimize(dal.executeSqlStatement(*st));
    }
}
BENCHMARK(BM_cachedStatement);

static void BM_freshStatement(benchmark::State &state)
{
    DAL dal;
    for (auto _ : state)
        benchmark::DoNotOptimize(dal.executeUnnamed("SELECT COUNT(*) AS n FROM questions WHERE moduleId = @m", {{"@m", 1}}));
}
BENCHMARK(BM_freshStatement);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir storage;
    // Set before the benchmarks run, because each builds its DAL inside its own function.
    Paths::setStorageFolder(storage.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
