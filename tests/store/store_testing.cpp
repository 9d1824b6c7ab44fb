// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "tests/store/store_testing.h"

#include "tests/support/unprivileged_run.h"
#include "tests/support/weight_tables.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

using namespace vexel;

// Every store test folder is made by temp_folder under the folder that VEXEL_STORE_TEST_FOLDER
// names, and database() puts the SQLite file directly inside it.
store_folder::store_folder() : temp_folder(VEXEL_STORE_TEST_FOLDER) {}

// All dice_max slots get the same one-weight tables, not just the first dice_count. A refusal from
// dice_settings::make becomes std::invalid_argument, so a test with out-of-range values fails
// loudly instead of dereferencing an empty result.
dice_settings loaded(int dice_count, int digit, int colour, int interval_ms)
{
    std::array<face_table, dice_max> faces{};
    std::array<color_table, dice_max> colours{};
    faces.fill(face_only(digit));
    colours.fill(color_only(colour));
    const auto settings = dice_settings::make(dice_count, interval_ms, faces, colours);
    if (!settings)
        throw std::invalid_argument("settings out of range");
    return *settings;
}

roll roll_of(int dice_count, int digit, int colour)
{
    roll result;
    result.dice_count = dice_count;
    // Dice are numbered from 1 and die_index maps a die number to its slot; slots past dice_count
    // keep their default. For example, roll_of(3, 4, 0) sets dice 1 to 3 to digit 4 on colour 0.
    for (int die = 1; die <= dice_count; ++die)
        result.dice[die_index(die)] = {static_cast<std::uint8_t>(digit),
                                       static_cast<std::uint8_t>(colour)};
    return result;
}

roll_counts counts_of(const std::vector<pair_count>& pairs)
{
    roll_counts counts;
    // Entries go to add in list order, and an empty list gives a default roll_counts.
    for (const auto& p : pairs)
        counts.add(p.die, p.digit, p.colour, p.times);
    return counts;
}

std::vector<std::uint64_t> pairs_of(const roll_counts& counts)
{
    std::vector<std::uint64_t> all;
    // Die is the outer loop, then digit, then colour, over every die up to dice_max whether in use
    // or not. The vector therefore always has dice_max * face_count * color_count entries, and two
    // tallies compare position by position.
    for (int die = 1; die <= dice_max; ++die)
        for (int digit = 0; digit < face_count; ++digit)
            for (int colour = 0; colour < color_count; ++colour)
                all.push_back(counts.pair(die, digit, colour));
    return all;
}

std::unique_ptr<statistics_store> store_ready(const std::filesystem::path& path)
{
    store_open_result result;
    auto store = statistics_store::open(path, result);
    // These are EXPECT checks, not ASSERT: a failed open is recorded with result.detail but the
    // test goes on, and the caller gets whatever open returned, possibly null.
    EXPECT_EQ(result.state, store_state::ready) << result.detail;
    EXPECT_NE(store, nullptr);
    return store;
}

std::unique_ptr<statistics_store> store_ready_quietly(const std::filesystem::path& path)
{
    store_open_result result;
    auto store = statistics_store::open(path, result);
    // Any state other than ready discards the store even when open returned one, so a forked child
    // only has to test for null.
    return result.state == store_state::ready ? std::move(store) : nullptr;
}

namespace
{

// The deleter closes a handle on every path, including the throw in database_open.
struct database_close {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using database = std::unique_ptr<sqlite3, database_close>;

database database_open(const std::filesystem::path& path)
{
    sqlite3* raw = nullptr;
    const int code = sqlite3_open(path.c_str(), &raw);
    // sqlite3_open can hand back a handle even when it fails, so raw is wrapped before the code is
    // checked, and that handle is closed too.
    database db(raw);
    if (code != SQLITE_OK)
        throw std::runtime_error("cannot open " + path.string());
    return db;
}

std::string first_text(sqlite3* db, const std::string& sql)
{
    sqlite3_stmt* raw = nullptr;
    // If preparing fails, SQLite's error message comes back as the text. Before stepping, text is
    // preset to the current message, so a statement that yields no row returns that message; only
    // column 0 of the first row is read.
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr) != SQLITE_OK)
        return sqlite3_errmsg(db);
    std::string text = sqlite3_errmsg(db);
    if (sqlite3_step(raw) == SQLITE_ROW)
        text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    sqlite3_finalize(raw);
    return text;
}

} // namespace

void sqlite_write(const std::filesystem::path& path, const std::string& sql)
{
    const auto db = database_open(path);
    char* words = nullptr;
    // sqlite3_open creates the file when it is missing, and sqlite3_exec runs each statement of
    // sql in turn. On failure the message SQLite allocated in words is copied, then freed with
    // sqlite3_free before the throw.
    if (sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, &words) != SQLITE_OK) {
        const std::string what = words != nullptr ? words : "failed";
        sqlite3_free(words);
        throw std::runtime_error(what);
    }
}

std::string integrity(const std::filesystem::path& path)
{
    // The connection lives only for this one query: the temporary closes at the end of the full
    // expression, after first_text has copied its text.
    return first_text(database_open(path).get(), "PRAGMA integrity_check");
}

std::int64_t sqlite_pragma(const std::filesystem::path& path, const std::string& name)
{
    return std::stoll(first_text(database_open(path).get(), "PRAGMA " + name));
}

testing::AssertionResult holds_bytes(const std::filesystem::path& path, const std::string& bytes)
{
    const std::string held = file_bytes(path);
    if (held == bytes)
        return testing::AssertionSuccess();
    // Only the sizes are reported, so equal-sized but different contents print the same number
    // twice.
    return testing::AssertionFailure() << path << " holds " << held.size()
                                       << " other bytes than the " << bytes.size() << " expected";
}

unsigned mode_of(const std::filesystem::path& path)
{
    struct stat status {
    };
    // If stat fails, the function returns 0, which no expected mode such as 0600 matches.
    if (::stat(path.c_str(), &status) != 0)
        return 0;
    // The 07777 mask keeps the permission, setuid, setgid and sticky bits and drops the file-type
    // bits, so a regular file with mode 0100600 gives 0600.
    return status.st_mode & 07777;
}

void hand_over(const std::filesystem::path& path)
{
    // Only root can give a file to another user, and an unprivileged run already owns what it
    // made. A failed chown throws, so the test stops before a child tries a file it cannot reach.
    if (privileged() && ::chown(path.c_str(), unprivileged_uid, unprivileged_gid) != 0)
        throw std::runtime_error("cannot hand over " + path.string());
}
