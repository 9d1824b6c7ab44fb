#pragma once

#include "random_source.h"

#include <cstddef>
#include <vector>

// Hands out exactly the values a test lists, in order, and counts how many were taken.
class scripted_random final : public vexel::random_source
{
  public:
    explicit scripted_random(std::vector<float> values) : values_(std::move(values)) {}
    float next() override;
    std::size_t taken() const { return taken_; }

  private:
    std::vector<float> values_;
    std::size_t taken_ = 0;
};

// A value u for which random_range(1, total) returns r: the middle of r's slot, so
// rounding to single precision cannot move it into a neighbour.
float u_for(int r, int total);
