#include "counting_random.h"

float counting_random::next()
{
    // Seven steps, so each die's draw differs from its previous one on every tick.
    constexpr int steps = 7;
    const int step = (*draws_)++ % steps;
    return (static_cast<float>(step) + 0.5f) / steps;
}
