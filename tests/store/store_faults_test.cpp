// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

// Files the store cannot simply use: damaged or another program's (moved aside, kept
// byte for byte, and a fresh database started), written by a newer version (left
// alone), or not writable (nothing kept, nothing thrown); and the privacy of what it
// creates.

#include "store/statistics_store.h"
#include "store/store_file.h"
#include "tests/engine/named_case.h"
#include "tests/store/store_testing.h"
#include "tests/support/unprivileged_run.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <regex>
#include <sys/stat.h>

using namespace vexel;

namespace
{

// Makes the same bytes for the same seed, so every run sees identical garbage. Only the low eight
// bits of each 32-bit draw are kept, and size may be zero.
std::string garbage(std::size_t size, std::uint32_t seed)
{
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (auto& byte : bytes)
        byte = static_cast<char>(random() & 0xff);
    return bytes;
}

// A store of ours with a few pages, closed, and then every page after the first
// overwritten: the header still says it is ours, the tables are gone.
void damaged_store_write(const std::filesystem::path& path)
{
    {
        const auto store = store_ready(path);
        if (store == nullptr)
            return;
        // Fifty stops spread over digits 0 to 9 give the file pages past the first. Those later
        // pages are the ones replaced below.
        for (int i = 0; i < 50; ++i)
            store->stop_add(loaded(3, i % 10, 1), counts_of({{1, i % 10, 1, 1}}), i, i,
                            roll_of(3, i % 10, 1), i);
    }
    // Read only after the block above has ended and the store has been let go, so the bytes are
    // the closed file's.
    const std::string bytes = file_bytes(path);
    constexpr std::size_t page = 4096;
    // The first 4096 bytes are SQLite's default page size, and they hold the header with the
    // application id. Everything after them becomes garbage of the same length from seed 7, so the
    // file keeps its size.
    file_write(path, bytes.substr(0, page) + garbage(bytes.size() - page, 7));
}

// One bad-file case: a name for the test, and a function that writes the bad file at the database
// path before the store opens it.
struct bad_file : named_case<bad_file> {
    void (*write)(const std::filesystem::path&);
};
using StoreBadFile = case_table<bad_file>;

// Matches aside names such as the database name with eight date digits, a dash and six time
// digits, then ".bad". A "-n" counter is inserted before ".bad" when earlier names are taken.
const std::regex aside_pattern(R"(statistics\.sqlite\.[0-9]{8}-[0-9]{6}(-[0-9]+)?\.bad)");

} // namespace

TEST_P(StoreBadFile, is_moved_aside_under_a_dated_name_and_a_fresh_store_started)
{
    const store_folder folder;
    GetParam().write(folder.database());
    // Read before opening so the moved file can be compared byte for byte with what was there.
    const std::string old_bytes = file_bytes(folder.database());
    ASSERT_FALSE(old_bytes.empty());

    store_open_result result;
    const auto store = statistics_store::open(folder.database(), result);
    ASSERT_EQ(result.state, store_state::moved_aside) << result.detail;
    ASSERT_NE(store, nullptr);
    // The bad file is kept in the same folder as the database, not elsewhere.
    EXPECT_EQ(result.moved_to.parent_path(), folder.path());
    EXPECT_TRUE(std::regex_match(result.moved_to.filename().string(), aside_pattern))
        << result.moved_to;
    EXPECT_TRUE(holds_bytes(result.moved_to, old_bytes));

    // Adding a stop and reading its tally back shows that the fresh store is usable, not just
    // opened.
    const auto settings = loaded(2, 5, 3);
    const auto counts = counts_of({{1, 5, 3, 2}, {2, 5, 3, 2}});
    ASSERT_TRUE(store->stop_add(settings, counts, 1, 2, roll_of(2, 5, 3), 3));
    const auto tally = store->tally(settings);
    ASSERT_TRUE(tally.has_value());
    EXPECT_EQ(pairs_of(tally->counts), pairs_of(counts));
    // The file at the database path now carries the store's own application id, so it is a new
    // database and not the old one kept in place.
    EXPECT_EQ(sqlite_pragma(folder.database(), "application_id"), statistics_store::application_id);
}

INSTANTIATE_TEST_SUITE_P(
    StoreFiles, StoreBadFile,
    testing::Values(
        bad_file{"garbage",
                 [](const std::filesystem::path& p) { file_write(p, garbage(8192, 1)); }},
        bad_file{"a_few_bytes", [](const std::filesystem::path& p) { file_write(p, "vexel\n"); }},
        bad_file{"damaged_store_of_ours", damaged_store_write},
        bad_file{"another_programs_tables_without_an_id",
                 [](const std::filesystem::path& p) {
                     // A sound SQLite file whose tables are not the store's and which has no
                     // application id.
                     sqlite_write(p, "CREATE TABLE notes(text TEXT);"
                                     "INSERT INTO notes VALUES('keep me');");
                 }},
        bad_file{"another_programs_id",
                 [](const std::filesystem::path& p) {
                     // A sound SQLite file whose application id, 1234, is not the store's. Its
                     // table has column names like the store's counts.
                     sqlite_write(p,
                                  "PRAGMA application_id=1234;"
                                  "CREATE TABLE counts(settings_id, die, digit, colour, count);");
                 }},
        bad_file{
            "another_programs_id_on_an_empty_database",
            [](const std::filesystem::path& p) { sqlite_write(p, "PRAGMA application_id=1234"); }}),
    StoreBadFile::case_name);

// A bad database's -wal and -journal files go with it, renamed to the aside name plus the same
// suffix.
TEST(StoreBadFile, takes_its_log_files_along_so_the_fresh_store_never_reads_them)
{
    const store_folder folder;
    file_write(folder.database(), garbage(4096, 2));
    const std::string log = garbage(5000, 3);
    const std::string journal = garbage(600, 4);
    file_write(folder / "statistics.sqlite-wal", log);
    file_write(folder / "statistics.sqlite-journal", journal);

    store_open_result result;
    const auto store = statistics_store::open(folder.database(), result);
    ASSERT_EQ(result.state, store_state::moved_aside) << result.detail;
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(holds_bytes(result.moved_to.string() + "-wal", log));
    EXPECT_TRUE(holds_bytes(result.moved_to.string() + "-journal", journal));
    // A write makes the fresh store create its own log, so the checks below see the store's own
    // files, not leftovers.
    EXPECT_TRUE(store->counts_add(loaded(1, 1, 1), counts_of({{1, 1, 1, 1}}), 1, 1));
    // A -wal may exist again here because the fresh store made one. The check is only that it no
    // longer holds the old log's bytes.
    EXPECT_FALSE(holds_bytes(folder / "statistics.sqlite-wal", log));
    EXPECT_FALSE(std::filesystem::exists(folder / "statistics.sqlite-journal"));
}

// Only a -wal exists and there is no database. The log itself is moved aside, and moved_to names
// it with ".bad-wal" at the end.
TEST(StoreBadFile, logs_left_without_their_database_are_moved_aside_before_a_fresh_one)
{
    const store_folder folder;
    const std::string log = garbage(3000, 5);
    file_write(folder / "statistics.sqlite-wal", log);

    store_open_result result;
    const auto store = statistics_store::open(folder.database(), result);
    ASSERT_EQ(result.state, store_state::moved_aside) << result.detail;
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(std::regex_match(result.moved_to.filename().string(),
                                 std::regex(R"(statistics\.sqlite\.[0-9]{8}-[0-9]{6}\.bad-wal)")))
        << result.moved_to;
    EXPECT_TRUE(holds_bytes(result.moved_to, log));
    const auto settings = loaded(1, 1, 1);
    ASSERT_TRUE(store->counts_add(settings, counts_of({{1, 1, 1, 4}}), 1, 1));
    // The single pair was added with a count of 4, so the tally holds four rolls.
    EXPECT_EQ(store->tally(settings)->counts.rolls(), 4U);
}

TEST(StoreBadFile, aside_names_already_taken_are_skipped_and_kept)
{
    const store_folder folder;
    // tm_year counts from 1900 and tm_mon from 0. The expected names below spell these fields as
    // year, month and day, a dash, then hour, minute and second.
    std::tm local{};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 2;
    local.tm_mday = 4;
    local.tm_hour = 5;
    local.tm_min = 6;
    local.tm_sec = 7;
    // -1 lets mktime decide whether daylight saving applies, so the local fields keep the values
    // set here.
    local.tm_isdst = -1;
    const std::time_t when = std::mktime(&local);
    const auto first = folder / "statistics.sqlite.20260304-050607.bad";
    const auto second = folder / "statistics.sqlite.20260304-050607-1.bad";
    // Index 0 gives the bare name, and index n adds "-n" before ".bad".
    ASSERT_EQ(store_file::aside_name(folder.database(), when, 0), first);
    ASSERT_EQ(store_file::aside_name(folder.database(), when, 1), second);
    file_write(first, "first");
    file_write(second, "second");
    file_write(folder.database(), "third");

    std::error_code error;
    // Indexes 0 and 1 are taken, so move_aside must land on index 2 without touching either file.
    const auto moved = store_file::move_aside(folder.database(), when, error);
    ASSERT_TRUE(moved.has_value()) << error.message();
    EXPECT_EQ(*moved, folder / "statistics.sqlite.20260304-050607-2.bad");
    EXPECT_EQ(file_bytes(*moved), "third");
    EXPECT_EQ(file_bytes(first), "first");
    EXPECT_EQ(file_bytes(second), "second");
    // After the move nothing is left at the database path.
    EXPECT_FALSE(std::filesystem::exists(folder.database()));
}

// A user_version of 99 with the store's own application id marks a schema this build does not
// know. The store must give no store, move nothing and write nothing.
TEST(StoreNewer, a_database_of_a_newer_version_is_left_byte_for_byte_alone)
{
    const store_folder folder;
    sqlite_write(folder.database(),
                 "PRAGMA application_id=" + std::to_string(statistics_store::application_id) +
                     "; PRAGMA user_version=99; CREATE TABLE tallies(key TEXT, data BLOB);"
                     "INSERT INTO tallies VALUES('3;...', x'0102');");
    const std::string old_bytes = file_bytes(folder.database());
    // Taken so the test can see that no -wal, -shm or other file appears beside the database.
    const auto entries = folder.entries();

    store_open_result result;
    const auto store = statistics_store::open(folder.database(), result);
    EXPECT_EQ(result.state, store_state::newer);
    EXPECT_EQ(store, nullptr);
    EXPECT_TRUE(result.moved_to.empty());
    EXPECT_TRUE(holds_bytes(folder.database(), old_bytes));
    EXPECT_EQ(folder.entries(), entries);
}

// Each store_ready result here is a temporary, released at the end of its statement. So the write
// and the read back are each done by a separate open of the same file.
TEST(StoreNewer, a_database_of_this_version_opens_ready_with_its_counts)
{
    const store_folder folder;
    const auto settings = loaded(1, 1, 1);
    ASSERT_NE(store_ready(folder.database()), nullptr);
    ASSERT_TRUE(
        store_ready(folder.database())->counts_add(settings, counts_of({{1, 1, 1, 9}}), 1, 2));
    // A database this build created carries its schema_version as SQLite's user_version.
    EXPECT_EQ(sqlite_pragma(folder.database(), "user_version"), statistics_store::schema_version);
    const auto tally = store_ready(folder.database())->tally(settings);
    ASSERT_TRUE(tally.has_value());
    EXPECT_EQ(tally->counts.pair(1, 1, 1), 9U);
}

namespace
{

// Makes a store's file in folder, as the user had it before it became unwritable.
void store_make(const std::filesystem::path& folder)
{
    // The folder is made first because store_ready is given a file inside it. If no store is
    // given, the folder is left empty.
    std::filesystem::create_directory(folder);
    const auto store = store_ready(folder / "statistics.sqlite");
    if (store != nullptr)
        store->counts_add(loaded(1, 1, 1), counts_of({{1, 1, 1, 1}}), 1, 1);
}

struct unwritable_case : named_case<unwritable_case> {
    // Prepares the folder "place" in the test's folder; the ordinary user then opens
    // the store at database.
    void (*prepare)(const std::filesystem::path& place);
    // A path starting with "place", handed unchanged to open as the ordinary user.
    const char* database;
};
using StoreCannotWrite = case_table<unwritable_case>;

// Every file and folder under folder with its size and a hash of its bytes.
std::map<std::string, std::string> folder_snapshot(const std::filesystem::path& folder)
{
    // Keyed by full path, so an added, removed or renamed entry changes the map.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // Folders and other non-regular entries count as empty, so for them only their presence is
        // compared. Modes are not part of the snapshot.
        const std::string bytes = entry.is_regular_file() ? file_bytes(entry.path()) : "";
        files[entry.path().string()] = std::to_string(bytes.size()) + " bytes, hash " +
                                       std::to_string(std::hash<std::string>{}(bytes));
    }
    return files;
}

// What the ordinary user's child saw, as its exit status.
enum child_saw { cannot_write_said = 0, store_given, other_state, no_detail, thrown };

} // namespace

TEST_P(StoreCannotWrite, says_so_with_the_reason_and_keeps_nothing)
{
    const unwritable_case& c = GetParam();
    const store_folder folder;
    // Prepared before the snapshot, so the snapshot includes whatever prepare made.
    c.prepare(folder / "place");
    const auto before = folder_snapshot(folder.path());

    // Copied into a std::string so the child's lambda captures a string of its own.
    const std::string database = c.database;
    // The lambda's int is its outcome, and each child_saw value tells a different way of failing,
    // so a wrong result says which.
    const int saw = unprivileged_run(folder.path(), [&database] {
        try {
            store_open_result result;
            const auto store = statistics_store::open(database, result);
            if (store != nullptr)
                return int{store_given};
            if (result.state != store_state::cannot_write)
                return int{other_state};
            // A cannot_write state must also carry a reason in detail. An empty one counts as its
            // own failure.
            return result.detail.empty() ? int{no_detail} : int{cannot_write_said};
        } catch (...) {
            return int{thrown};
        }
    });
    EXPECT_EQ(saw, cannot_write_said);

    // Nothing under the folder may be created, removed or changed in size or bytes by the failed
    // open.
    EXPECT_EQ(folder_snapshot(folder.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    StorePlaces, StoreCannotWrite,
    testing::Values(unwritable_case{"folder_read_only",
                                    [](const std::filesystem::path& place) {
                                        // 0555 leaves nobody but the owner or root able to write
                                        // into place, so the database cannot be created there.
                                        std::filesystem::create_directory(place);
                                        ::chmod(place.c_str(), 0555);
                                    },
                                    "place/statistics.sqlite"},
                    unwritable_case{"missing_folder_under_a_read_only_one",
                                    [](const std::filesystem::path& place) {
                                        // The database lies under a vexel folder that does not
                                        // exist and cannot be made inside the read-only place.
                                        std::filesystem::create_directory(place);
                                        ::chmod(place.c_str(), 0555);
                                    },
                                    "place/vexel/statistics.sqlite"},
                    unwritable_case{"file_read_only",
                                    [](const std::filesystem::path& place) {
                                        store_make(place);
                                        hand_over(place);
                                        hand_over(place / "statistics.sqlite");
                                        ::chmod((place / "statistics.sqlite").c_str(), 0400);
                                    },
                                    "place/statistics.sqlite"},
                    unwritable_case{"own_file_in_a_read_only_folder",
                                    [](const std::filesystem::path& place) {
                                        // The file exists, but with the folder at 0500 nothing new
                                        // can be created beside it.
                                        store_make(place);
                                        hand_over(place);
                                        hand_over(place / "statistics.sqlite");
                                        ::chmod(place.c_str(), 0500);
                                    },
                                    "place/statistics.sqlite"},
                    unwritable_case{"another_users_file",
                                    [](const std::filesystem::path& place) {
                                        store_make(place);
                                        // Someone else's: only root when the test runs as root.
                                        ::chmod(place.c_str(), 0777);
                                        if (!privileged())
                                            ::chmod((place / "statistics.sqlite").c_str(), 0400);
                                    },
                                    "place/statistics.sqlite"},
                    unwritable_case{"a_file_where_the_folder_should_be",
                                    [](const std::filesystem::path& place) {
                                        // place is a regular file, so place/statistics.sqlite has
                                        // no folder to live in.
                                        file_write(place, "not a folder");
                                    },
                                    "place/statistics.sqlite"}),
    StoreCannotWrite::case_name);

// With the umask at 0, any private modes found afterwards must come from the store itself rather
// than from the mask.
TEST(StoreFileModes, the_folders_and_files_it_creates_are_private_whatever_the_umask)
{
    const store_folder folder;
    const auto database = folder / "data" / "vexel" / "statistics.sqlite";
    // Restored right after open, so only the store's own creation runs with the empty mask.
    const mode_t old_mask = ::umask(0);
    store_open_result result;
    const auto store = statistics_store::open(database, result);
    ::umask(old_mask);
    ASSERT_EQ(result.state, store_state::ready) << result.detail;
    ASSERT_NE(store, nullptr);
    // A committed write makes SQLite create the -wal and -shm files whose modes are checked below.
    ASSERT_TRUE(store->counts_add(loaded(1, 1, 1), counts_of({{1, 1, 1, 1}}), 1, 1));

    // Both folders the store had to create get 0700, and the database file gets 0600.
    EXPECT_EQ(mode_of(folder / "data"), 0700U);
    EXPECT_EQ(mode_of(folder / "data" / "vexel"), 0700U);
    EXPECT_EQ(mode_of(database), 0600U);
    for (const char* side : {"-wal", "-shm"}) {
        const auto path = database.string() + side;
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        EXPECT_EQ(mode_of(path), 0600U) << path;
    }
    EXPECT_EQ(sqlite_pragma(database, "application_id"), statistics_store::application_id);
}

TEST(StoreFileModes, an_existing_folder_keeps_its_own_mode)
{
    const store_folder folder;
    ::chmod(folder.path().c_str(), 0755);
    // The existing folder keeps the 0755 set above, while the database file the store creates is
    // still 0600.
    ASSERT_NE(store_ready(folder.database()), nullptr);
    EXPECT_EQ(mode_of(folder.path()), 0755U);
    EXPECT_EQ(mode_of(folder.database()), 0600U);
}
