// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "engine/dice_roll.h"
#include "engine/dice_settings.h"
#include "engine/statistics.h"
#include "store/statistics_store.h"

#include <QDateTime>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>

// One result the dice stopped on, numbered per settings from the first roll kept.
struct stop_record {
    std::uint64_t number = 0;
    QDateTime time;
    vexel::roll result;
};

// What the dice have drawn with the settings in force: every tick's draws as counts,
// and the results the dice stopped on. The main window owns it from start-up, so the
// statistics window shows the counts so far whenever it is opened; counting a tick is
// an increment per die.
//
// The counts only mean something against the weights they were drawn from, so each
// settings (dice count and weights; the interval is no part of them) has a tally of
// its own. Where the tally is kept (keep_open()), it goes on across runs: a change of
// the settings goes on with that settings' kept tally, and coming back to earlier
// weights continues theirs. Rolls are written in batches, at most one transaction a
// second while the dice roll, one at each stop and one when the tally ends, so a
// program that is killed loses at most the last second. Another program counting into
// the same store shows up at the next stop, which reads the tally back.
class RollTally
{
  public:
    // The newest stops held for showing; all of them stay in the store.
    static constexpr std::size_t history_max = 1000;

    // Whether rolls are kept across runs.
    enum class keeping {
        off,     // never asked to: only this run's rolls are counted
        on,      // kept in the store
        stopped, // the store could not be opened or written: this run's rolls only
        newer,   // the store was written by a newer version and is left alone
    };

    explicit RollTally(const vexel::dice_settings& settings);
    // Writes what is not written yet.
    ~RollTally();
    RollTally(const RollTally&) = delete;
    RollTally& operator=(const RollTally&) = delete;

    // Opens the store at path and goes on with the kept tally of the settings in force,
    // adding this run's rolls so far; what opening came to, for the caller to tell.
    vexel::store_open_result keep_open(const std::filesystem::path& path);
    keeping keeping_state() const { return keeping_; }
    // The system's words for why keeping stopped, when it did.
    const std::string& keeping_detail() const { return keeping_detail_; }

    void roll_add(const vexel::roll& rolled);
    void stop_add(const vexel::roll& result, const QDateTime& at);
    // Writes the rolls not written yet, now.
    void flush();

    // Takes the settings in force; true when they roll other dice than before, and
    // the tally shown is now theirs (an interval alone changes nothing).
    bool settings_change(const vexel::dice_settings& settings);
    // Clears the settings' counts and stops, kept ones too.
    void reset();

    const vexel::dice_settings& settings() const { return settings_; }
    const vexel::roll_counts& counts() const { return counts_; }
    // The time of the settings' first roll counted, kept ones included.
    const std::optional<QDateTime>& first_roll() const { return first_roll_; }
    // Newest first.
    const std::deque<stop_record>& history() const { return history_; }
    // Stops of the settings that the history does not hold.
    std::uint64_t history_dropped() const { return stops_ - history_.size(); }
    std::uint64_t stop_total() const { return stops_; }
    // Whether the tally shown was taken up by a change of the dice rather than by a
    // Reset or the program's start.
    bool restarted_by_change() const { return restarted_by_change_; }

    // Every stop of the settings, newest first, as the store streams them (or the
    // history held, where nothing is kept); each returns false to stop early.
    bool stops_each(const std::function<bool(const stop_record&)>& each) const;

  private:
    // Forgets the counts, stops and first roll shown, not what the store keeps.
    void shown_clear();
    void pending_clear();
    void kept_take();
    bool written(bool ok);

    vexel::dice_settings settings_;
    vexel::roll_counts counts_;
    std::deque<stop_record> history_;
    std::uint64_t stops_ = 0;
    std::optional<QDateTime> first_roll_;
    bool restarted_by_change_ = false;

    std::unique_ptr<vexel::statistics_store> store_;
    keeping keeping_ = keeping::off;
    std::string keeping_detail_;
    // Rolls counted and not written yet, and the times of the first and last of them.
    vexel::roll_counts pending_;
    vexel::store_time pending_first_ = 0;
    vexel::store_time pending_last_ = 0;
    vexel::store_time last_write_ = 0;
};
