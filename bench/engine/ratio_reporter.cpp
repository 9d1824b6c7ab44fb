// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "bench/engine/ratio_reporter.h"

namespace
{

// Ranks the kinds of run a benchmark reports: a plain iteration 0, the median aggregate 1, the min
// aggregate 2, and any other aggregate -1, so those never replace a kept figure.
int rank(const benchmark::BenchmarkReporter::Run& run)
{
    if (run.run_type == benchmark::BenchmarkReporter::Run::RT_Iteration)
        return 0;
    if (run.aggregate_name == "median")
        return 1;
    if (run.aggregate_name == "min")
        return 2;
    return -1;
}

} // namespace

void ratio_reporter::ReportRuns(const std::vector<Run>& runs)
{
    for (const auto& run : runs) {
        auto& kept = figures_[run.run_name.function_name];
        // A run is kept only when it outranks the kept one, so min beats median and median beats
        // iterations, whatever order they arrive in. A new entry starts at rank -1, so a skipped
        // run still leaves an entry reading 0.
        if (run.error_occurred || rank(run) <= kept.rank)
            continue;
        kept.rank = rank(run);
        // Converts to nanoseconds, e.g. 1.5 µs gives 1.5 × 1e9 / 1e6 = 1500.
        kept.nanoseconds = run.GetAdjustedCPUTime() *
                           benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                           benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
    // Hands the runs on, so the console table still prints.
    ConsoleReporter::ReportRuns(runs);
}

double ratio_reporter::nanoseconds(const std::string& name) const
{
    const auto found = figures_.find(name);
    return found == figures_.end() ? 0.0 : found->second.nanoseconds;
}
