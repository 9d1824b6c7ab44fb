#pragma once

#include <benchmark/benchmark.h>
#include <map>
#include <string>

// The usual console table, plus the CPU time per iteration of every benchmark, kept
// so that main can print one against another.
class ratio_reporter final : public benchmark::ConsoleReporter
{
  public:
    void ReportRuns(const std::vector<Run>& runs) override;
    // CPU nanoseconds per iteration; 0 for a benchmark that did not run.
    double nanoseconds(const std::string& name) const;

  private:
    std::map<std::string, double> nanoseconds_;
};
