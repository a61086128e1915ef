#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

// The time that stands for a benchmark in a ratio table: the fastest of its repetitions.
// The machine is shared, and other work only ever adds time, so the fastest run is the one
// least disturbed; the repetitions run interleaved, so neither side of a ratio gets a quiet
// spell the other missed.
namespace FastestTimes {

inline double fastest(const std::vector<double> &times)
{
    return times.empty() ? 0 : *std::min_element(times.begin(), times.end());
}

// Adds the "min" aggregate to a benchmark; use it on every benchmark a ratio is taken of.
inline benchmark::internal::Benchmark *withFastest(benchmark::internal::Benchmark *b)
{
    return b->ComputeStatistics("min", fastest);
}

// The command line with repetitions, interleaving and a table of aggregates put first, unless the
// caller chose the repetitions; the caller's own flags come after, so they win. The strings live
// as long as the program.
inline std::vector<char *> withRepetitions(int argc, char **argv, int repetitions)
{
    static std::vector<std::string> added;
    std::vector<char *> args(argv, argv + argc);
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--benchmark_repetitions", 23) == 0)
            return args;
    }
    added = {"--benchmark_repetitions=" + std::to_string(repetitions), "--benchmark_enable_random_interleaving=true",
             "--benchmark_display_aggregates_only=true"};
    args.resize(1);
    for (std::string &arg : added)
        args.push_back(arg.data());
    args.insert(args.end(), argv + 1, argv + argc);
    return args;
}

// Prints as usual and keeps each benchmark's time: its "min" aggregate, or the fastest of the
// runs it was given when there is none.
class Reporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred)
                continue;
            const std::string name = run.run_name.function_name;
            const double time = run.GetAdjustedRealTime();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min") {
                minimums[name] = time;
            } else if (run.run_type == Run::RT_Iteration) {
                const auto found = singles.find(name);
                if (found == singles.end() || time < found->second)
                    singles[name] = time;
            }
        }
    }
    // Negative when the benchmark did not run.
    double time(const std::string &name) const
    {
        const auto minimum = minimums.find(name);
        if (minimum != minimums.end())
            return minimum->second;
        const auto single = singles.find(name);
        return single == singles.end() ? -1 : single->second;
    }

private:
    std::map<std::string, double> minimums;
    std::map<std::string, double> singles;
};

} // namespace FastestTimes
