#include "ratio_reporter.h"

void ratio_reporter::ReportRuns(const std::vector<Run>& runs)
{
    // With repetitions the median, which follows the iterations, is the figure kept.
    for (const auto& run : runs)
        if (!run.error_occurred &&
            (run.run_type == Run::RT_Iteration || run.aggregate_name == "median"))
            nanoseconds_[run.run_name.function_name] =
                run.GetAdjustedCPUTime() *
                benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                benchmark::GetTimeUnitMultiplier(run.time_unit);
    ConsoleReporter::ReportRuns(runs);
}

double ratio_reporter::nanoseconds(const std::string& name) const
{
    const auto found = nanoseconds_.find(name);
    return found == nanoseconds_.end() ? 0.0 : found->second;
}
