// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "random_source.h"

#include <vector>

// The random source that every test rolls with: hands out the values the test lists,
// in order, and counts how many were taken. Once the list is used up it starts over,
// so a window may go on rolling for as long as a test lets it; a test that must see
// exactly its list checks taken().
class scripted_random final : public vexel::random_source
{
  public:
    explicit scripted_random(std::vector<float> values);
    float next() override;
    int taken() const { return taken_; }

  private:
    std::vector<float> values_;
    int taken_ = 0;
};

// A value u for which random_range(1, total) returns r: the middle of r's slot, so
// rounding to single precision cannot move it into a neighbour.
float u_for(int r, int total);

// STEPS values spread evenly over [0, 1), each in the middle of its step.
std::vector<float> spread_values(int steps);
