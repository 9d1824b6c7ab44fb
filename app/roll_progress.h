// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QCoreApplication>
#include <chrono>
#include <cstdint>

// How far a long run of rolls has got, on one line of standard error that is
// overwritten in place: rolls done, the rate and the time left. Only a person at a
// terminal wants it, and only for a run long enough to wonder about: nothing is
// shown when standard error is a pipe or a file, nor in the first second, and the
// line is cleared when the run ends so that it leaves no trace on the screen.
class RollProgress
{
    Q_DECLARE_TR_FUNCTIONS(RollProgress)

  public:
    explicit RollProgress(std::uint64_t total);
    ~RollProgress();
    RollProgress(const RollProgress&) = delete;
    RollProgress& operator=(const RollProgress&) = delete;

    // Rolls between two looks at the clock: a few milliseconds' worth.
    static constexpr std::uint64_t check_every = 1U << 16;

    // done rolls so far; cheap enough to call every check_every rolls.
    void update(std::uint64_t done);

  private:
    using clock = std::chrono::steady_clock;
    bool shown_ = false;
    bool terminal_;
    std::uint64_t total_;
    clock::time_point start_ = clock::now();
    clock::time_point last_ = start_;
};
