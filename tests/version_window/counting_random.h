#pragma once

#include "random_source.h"

// Spreads its values evenly over [0, 1) and counts them, so a test sees every roll
// the main window makes.
class counting_random final : public vexel::random_source
{
  public:
    explicit counting_random(int* draws) : draws_(draws) {}
    float next() override;

  private:
    int* draws_;
};
