// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "roll_tally.h"

RollTally::RollTally(const vexel::dice_settings& settings) : settings_(settings) {}

void RollTally::stop_add(const vexel::roll& result, QTime at)
{
    // stops_ also counts stops that have fallen out of the history, so history_dropped() is stops_
    // minus the kept ones: the 1001st stop pushes out stop 1 and leaves one dropped.
    ++stops_;
    history_.push_front({stops_, at, result});
    if (history_.size() > history_max)
        history_.pop_back();
}

bool RollTally::settings_change(const vexel::dice_settings& settings)
{
    // Compared before settings_ is overwritten; an interval-only change keeps the counts and the
    // flag.
    const bool other_dice = !settings_.same_dice(settings);
    settings_ = settings;
    if (other_dice) {
        counts_.reset();
        restarted_by_change_ = true;
    }
    return other_dice;
}

void RollTally::reset()
{
    counts_.reset();
    history_.clear();
    stops_ = 0;
    // A Reset is not a change of the dice, so the flag goes back to false.
    restarted_by_change_ = false;
}
