/*
 * Replays a test's values in order, failing the test when a roll asks for more, and centres values
 * within range slots.
 */
#include "scripted_random.h"

#include <gtest/gtest.h>

float scripted_random::next()
{
    if (taken_ >= values_.size()) {
        ADD_FAILURE() << "the roll took more than the " << values_.size() << " values listed";
        return 0.0f;
    }
    return values_[taken_++];
}

float u_for(int r, int total)
{
    return total == 0 ? 0.5f : static_cast<float>((r - 0.5) / total);
}
