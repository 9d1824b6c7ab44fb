// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

// The statistics kept across runs, in one SQLite database: for each dice setting (the
// dice count and the 54 weights; the interval is no part of it) the counts of every
// die's digit and colour and the time of its first and last roll, and every result the
// dice stopped on. Several programs may count into one database at once: every write
// adds to what is there, in a transaction, and waits its turn (busy timeout) rather
// than fail. Standard C++ and sqlite3 only; no display text: whoever shows a problem
// words it.

#include "engine/dice_roll.h"
#include "engine/dice_settings.h"
#include "engine/statistics.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace vexel
{

namespace sqlite
{
class statement_cache;
}

// Milliseconds since the Unix epoch, UTC.
using store_time = std::int64_t;

// What opening the database came to.
enum class store_state {
    ready,        // opened (created if there was none) and written to as asked
    moved_aside,  // the file was corrupt or another program's: it was renamed, never deleted,
                  // and a fresh database started in its place (moved_to names it)
    newer,        // written by a newer version of the program: left untouched, nothing kept
                  // (no store is returned)
    cannot_write, // the folder or the file cannot be written (read-only, full, no right):
                  // nothing kept, the program goes on (no store is returned)
};

struct store_open_result {
    store_state state = store_state::ready;
    std::filesystem::path moved_to;
    // The system's or SQLite's words for a failure, for a detail line.
    std::string detail;
};

// A settings' tally as kept: its counts and the times of its first and last roll.
struct kept_tally {
    roll_counts counts;
    std::optional<store_time> first_roll;
    std::optional<store_time> last_roll;
};

// A result the dice stopped on.
struct kept_stop {
    std::uint64_t number = 0; // 1, 2, ... for the settings, in order
    store_time time = 0;
    roll result;
};

class statistics_store
{
  public:
    // The schema this build writes; PRAGMA user_version holds it.
    static constexpr int schema_version = 1;
    // PRAGMA application_id of this program's databases ("VXL1"), which tells a
    // foreign SQLite file from ours.
    static constexpr std::int32_t application_id = 0x56584C31;

    // $XDG_DATA_HOME/vexel/statistics.sqlite, $XDG_DATA_HOME defaulting to
    // ~/.local/share (HOME from the environment); nothing without either.
    static std::optional<std::filesystem::path> default_path();

    // Opens or creates the database at path, creating its folder (0700) and the file
    // (0600, WAL). A corrupt or foreign file is renamed to
    // "<name>.<YYYYMMDD-HHMMSS>.bad" beside it (local time; "-1", "-2", ... after the
    // time if that is taken), its -wal, -shm and -journal files after it
    // ("<aside>-wal", ...), and a fresh one created; a store is returned (moved_aside).
    // A newer one is left alone, and nothing returned (newer); so it is when the
    // folder or file cannot be written (cannot_write, with the reason in detail).
    // Never throws. Several stores of one process may have the same file open.
    static std::unique_ptr<statistics_store> open(const std::filesystem::path& path,
                                                  store_open_result& result);
    ~statistics_store();
    statistics_store(const statistics_store&) = delete;
    statistics_store& operator=(const statistics_store&) = delete;

    // Each call is one transaction; false when it could not be written (the disk
    // turned read-only or full meanwhile), and then nothing of it was kept.
    //
    // Adds counts (the rolls since the last add) to settings' tally; first and last
    // are the times of the first and last of those rolls.
    bool counts_add(const dice_settings& settings, const roll_counts& counts, store_time first,
                    store_time last);
    // Adds counts and keeps a stop, in one transaction: what STOP writes.
    bool stop_add(const dice_settings& settings, const roll_counts& counts, store_time first,
                  store_time last, const roll& result, store_time at);
    // Forgets settings' counts and stops; other settings keep theirs.
    bool reset(const dice_settings& settings);

    // settings' tally as kept now (all zero, no times, for settings never rolled).
    std::optional<kept_tally> tally(const dice_settings& settings) const;
    // How many stops settings has, and the newest of them, newest first.
    std::uint64_t stop_count(const dice_settings& settings) const;
    std::vector<kept_stop> stops_newest(const dice_settings& settings, std::size_t limit) const;
    // Every stop of settings, newest first, handed over one at a time, so that any
    // number of them costs the same memory; each returns false to stop early, and must
    // not write to the store. False when the database could not be read.
    bool stops_each(const dice_settings& settings,
                    const std::function<bool(const kept_stop&)>& each) const;

    // The key the settings are kept under: "<dice count>;<10 digit weights of die
    // 1>;<8 colour weights of die 1>;..." for all three dice, comma-separated numbers.
    static std::string settings_key(const dice_settings& settings);

  private:
    explicit statistics_store(sqlite3* db);
    sqlite3* db_;
    // The statements each write runs, prepared once.
    std::unique_ptr<sqlite::statement_cache> statements_;
};

} // namespace vexel
