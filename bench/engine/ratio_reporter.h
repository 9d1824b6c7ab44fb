// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <benchmark/benchmark.h>
#include <map>
#include <string>

// The usual console table, plus one CPU time per iteration for every benchmark, kept
// so that main can print one against another. With repetitions the "min" statistic
// is kept when a benchmark computes it (the run least disturbed by whatever else the
// machine was doing), else the median.
class ratio_reporter final : public benchmark::ConsoleReporter
{
  public:
    void ReportRuns(const std::vector<Run>& runs) override;
    // CPU nanoseconds per iteration; 0 for a benchmark that did not run.
    double nanoseconds(const std::string& name) const;

  private:
    struct figure {
        int rank = -1;
        double nanoseconds = 0;
    };
    std::map<std::string, figure> figures_;
};
