// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "engine/random_source.h"

#include <cstdint>
#include <vector>

// The random source that every test rolls with: hands out the values the test lists,
// in order, and counts how many were taken. Once the list is used up it starts over,
// so a window may go on rolling for as long as a test lets it; a test that must see
// exactly its list checks taken().
class scripted_random final : public vexel::random_source
{
  public:
    explicit scripted_random(std::vector<std::uint64_t> values);
    std::uint64_t next() override;
    int taken() const { return taken_; }

  private:
    std::vector<std::uint64_t> values_;
    int taken_ = 0;
};

// The value that makes a draw over a table of this total land on its r-th unit
// (1..total), so on the entry whose running total first reaches r: the middle of r's
// slot, taken at once.
std::uint64_t value_for(int r, int total);

// STEPS values spread evenly over the 64-bit range, each in the middle of its step.
std::vector<std::uint64_t> spread_values(int steps);
