// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "dice_roll.h"
#include "dice_settings.h"
#include "statistics.h"

#include <QTime>
#include <cstdint>
#include <deque>

// One result the dice stopped on, numbered from the last Reset.
struct stop_record {
    std::uint64_t number = 0;
    QTime time;
    vexel::roll result;
};

// What the dice have drawn since the program started, or since the last Reset or the
// last change of the dice: every tick's draws as counts, and the results the dice
// stopped on. The main window owns it from start-up, so the statistics window shows
// the counts so far whenever it is opened; counting a tick is an increment per die.
//
// The counts only mean something against the weights they were drawn from, so the
// tally keeps those settings and starts counting again when the dice count or a
// weight changes. The history of stops is kept across such a change: it is a record
// of what was shown, whatever the weights were.
class RollTally
{
  public:
    // The newest stops kept; older ones are only counted.
    static constexpr std::size_t history_max = 1000;

    explicit RollTally(const vexel::dice_settings& settings);

    void roll_add(const vexel::roll& rolled) { counts_.add(rolled); }
    void stop_add(const vexel::roll& result, QTime at);

    // Takes the settings in force; true when they roll other dice than before, and
    // the count has started again (an interval alone changes nothing).
    bool settings_change(const vexel::dice_settings& settings);
    // Clears the counts and the history.
    void reset();

    const vexel::dice_settings& settings() const { return settings_; }
    const vexel::roll_counts& counts() const { return counts_; }
    // Newest first.
    const std::deque<stop_record>& history() const { return history_; }
    // Stops since the last Reset that no longer fit the history.
    std::uint64_t history_dropped() const { return stops_ - history_.size(); }
    // Whether the count running now was started by a change of the dice rather than
    // by a Reset or the program's start.
    bool restarted_by_change() const { return restarted_by_change_; }

  private:
    vexel::dice_settings settings_;
    vexel::roll_counts counts_;
    std::deque<stop_record> history_;
    std::uint64_t stops_ = 0;
    bool restarted_by_change_ = false;
};
