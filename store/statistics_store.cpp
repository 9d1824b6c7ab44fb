// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "store/statistics_store.h"

#include "store/sqlite_handle.h"
#include "store/store_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <map>
#include <mutex>
#include <span>
#include <sqlite3.h>

namespace vexel
{
namespace
{

// Another program counting into the same database holds the write lock for a few
// milliseconds a transaction; a wait this long only runs out when something is stuck.
constexpr int busy_timeout_ms = 5000;

// A step takes the database from the version before it to the next, inside the
// opening transaction. Version n's step is steps[n - 1]; a later schema adds a step
// and raises schema_version, and every older file walks up through all of them.
constexpr std::array<const char*, statistics_store::schema_version> migration_steps = {
    // 0 -> 1: a settings' row is its key; counts and stops go with it when it is reset.
    R"sql(
    CREATE TABLE settings(
        id INTEGER PRIMARY KEY,
        key TEXT UNIQUE NOT NULL,
        first_roll INTEGER,
        last_roll INTEGER
    );
    CREATE TABLE counts(
        settings_id INTEGER NOT NULL REFERENCES settings(id) ON DELETE CASCADE,
        die INTEGER NOT NULL CHECK(die BETWEEN 1 AND 3),
        digit INTEGER NOT NULL CHECK(digit BETWEEN 0 AND 9),
        colour INTEGER NOT NULL CHECK(colour BETWEEN 0 AND 7),
        count INTEGER NOT NULL CHECK(count > 0),
        PRIMARY KEY(settings_id, die, digit, colour)
    ) WITHOUT ROWID;
    CREATE TABLE stops(
        settings_id INTEGER NOT NULL REFERENCES settings(id) ON DELETE CASCADE,
        number INTEGER NOT NULL CHECK(number > 0),
        time INTEGER NOT NULL,
        dice_count INTEGER NOT NULL CHECK(dice_count BETWEEN 1 AND 3),
        digit1 INTEGER CHECK(digit1 BETWEEN 0 AND 9),
        colour1 INTEGER CHECK(colour1 BETWEEN 0 AND 7),
        digit2 INTEGER CHECK(digit2 BETWEEN 0 AND 9),
        colour2 INTEGER CHECK(colour2 BETWEEN 0 AND 7),
        digit3 INTEGER CHECK(digit3 BETWEEN 0 AND 9),
        colour3 INTEGER CHECK(colour3 BETWEEN 0 AND 7),
        PRIMARY KEY(settings_id, number)
    ) WITHOUT ROWID;
    )sql",
};

enum class file_kind { ours, newer, corrupt, foreign, unusable };

struct inspected {
    file_kind kind = file_kind::unusable;
    sqlite::connection db;
    std::string words;
};

bool damaged(int code)
{
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

// The failure on db as an inspection's result: a damaged file, or one the store
// cannot use for any other reason (no right, a full disk, ...).
// It takes the connection, which closes on return.
inspected failure(sqlite::connection db) // clazy:exclude=function-args-by-ref
{
    const int code = sqlite::error_code(db.get());
    std::string words = sqlite::error_words(db.get());
    return {damaged(code) ? file_kind::corrupt : file_kind::unusable, nullptr, std::move(words)};
}

bool user_version_known(std::int64_t version)
{
    return version >= 0 && version <= statistics_store::schema_version;
}

// What the file at path is, read through SQLite: ours (created empty too), written
// by a newer program, damaged, or another program's.
inspected inspect(const std::filesystem::path& path)
{
    auto opened = sqlite::connection_open(path, SQLITE_OPEN_READWRITE);
    if (!opened.db)
        return {damaged(opened.code) ? file_kind::corrupt : file_kind::unusable, nullptr,
                std::move(opened.words)};
    sqlite::connection db = std::move(opened.db);
    sqlite3_busy_timeout(db.get(), busy_timeout_ms);
    sqlite3_extended_result_codes(db.get(), 1);

    // One statement, so one snapshot: read one at a time, the id could still be 0 and
    // the tables already there when another program creates the file meanwhile.
    sqlite::statement identity(db.get(), R"sql(
        SELECT (SELECT application_id FROM pragma_application_id),
               (SELECT user_version FROM pragma_user_version),
               (SELECT count(*) FROM sqlite_schema WHERE name NOT LIKE 'sqlite\_%' ESCAPE '\'))sql");
    if (identity.step() != SQLITE_ROW)
        return failure(std::move(db));
    const std::int64_t id = identity.integer(0);
    const std::int64_t version = identity.integer(1);
    const std::int64_t objects = identity.integer(2);
    if (!identity.run())
        return failure(std::move(db));
    if (id == statistics_store::application_id && version > statistics_store::schema_version)
        return {file_kind::newer, nullptr, {}};
    // Only this program sets the id, and it sets it with the first tables: anything
    // else with content is some other program's database.
    const bool empty = id == 0 && version == 0 && objects == 0;
    if (!empty && !(id == statistics_store::application_id && user_version_known(version)))
        return {file_kind::foreign, nullptr, {}};

    sqlite::statement check(db.get(), "PRAGMA quick_check(1)");
    const int step = check.step();
    if (step != SQLITE_ROW)
        return failure(std::move(db));
    if (check.text(0) != "ok")
        return {file_kind::corrupt, nullptr, check.text(0)};
    return {file_kind::ours, std::move(db), {}};
}

bool journal_is_wal(sqlite3* db, const char* pragma)
{
    sqlite::statement journal(db, pragma);
    return journal.step() == SQLITE_ROW && journal.text(0) == "wal" && journal.run();
}

// WAL lets readers go on while another program writes, and with it a commit needs no
// sync of its own (synchronous=NORMAL: a power cut may lose the last commits, never
// the database). The switch, made once for a new file, needs the file to itself and
// fails at once rather than wait while another program reads it (two programs
// creating it together), so it is tried again until the busy timeout.
bool connection_set_up(sqlite3* db)
{
    constexpr int retry_ms = 10;
    bool wal = journal_is_wal(db, "PRAGMA journal_mode");
    for (int waited = 0; !wal && waited < busy_timeout_ms; waited += retry_ms) {
        wal = journal_is_wal(db, "PRAGMA journal_mode=WAL");
        if (!wal && sqlite::error_code(db) != SQLITE_BUSY)
            return false;
        if (!wal)
            sqlite3_sleep(retry_ms);
    }
    return wal && sqlite::execute(db, "PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON");
}

enum class migration { done, newer, failed };

// Walks the file up to schema_version. Two programs may open a new file at once, or
// a newer one may have raised it meanwhile: the version is read again under the write
// lock, so only the first one creates the tables and none steps back.
migration migrate(sqlite3* db)
{
    sqlite::transaction change(db);
    const auto version =
        change.began() ? sqlite::integer_query(db, "PRAGMA user_version") : std::nullopt;
    if (!version)
        return migration::failed;
    if (*version > statistics_store::schema_version)
        return migration::newer;
    bool done = true;
    for (auto step = *version; done && step < statistics_store::schema_version; ++step)
        done = sqlite::execute(db, migration_steps[static_cast<std::size_t>(step)]);
    const std::string stamp =
        "PRAGMA application_id=" + std::to_string(statistics_store::application_id) +
        "; PRAGMA user_version=" + std::to_string(statistics_store::schema_version);
    done = done && sqlite::execute(db, stamp.c_str()) && change.commit();
    return done ? migration::done : migration::failed;
}

void cannot_write(store_open_result& result, std::string words)
{
    result.state = store_state::cannot_write;
    result.detail = std::move(words);
}

std::time_t now()
{
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

// A count or a limit as SQLite's integer holds it: the largest one for any larger.
std::int64_t sqlite_integer(std::uint64_t value)
{
    constexpr auto largest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    return static_cast<std::int64_t>(value < largest ? value : largest);
}

// The settings' row, made when it has none, with the rolls' times folded in (none
// when there were no rolls): the id, or nothing when it could not be written.
constexpr const char* settings_upsert = R"sql(
        INSERT INTO settings(key, first_roll, last_roll) VALUES(?1, ?2, ?3)
        ON CONFLICT(key) DO UPDATE SET
            first_roll = min(coalesce(first_roll, excluded.first_roll),
                             coalesce(excluded.first_roll, first_roll)),
            last_roll = max(coalesce(last_roll, excluded.last_roll),
                            coalesce(excluded.last_roll, last_roll))
        RETURNING id)sql";

std::optional<std::int64_t> settings_row(sqlite::statement_cache& statements,
                                         const std::string& key, std::optional<store_time> first,
                                         std::optional<store_time> last)
{
    sqlite::statement& upsert = statements(settings_upsert);
    upsert.bind(1, key).bind(2, first).bind(3, last);
    if (upsert.step() != SQLITE_ROW)
        return std::nullopt;
    const auto id = upsert.integer(0);
    return upsert.run() ? std::optional(id) : std::nullopt;
}

constexpr const char* counts_upsert = R"sql(
        INSERT INTO counts(settings_id, die, digit, colour, count) VALUES(?1, ?2, ?3, ?4, ?5)
        ON CONFLICT(settings_id, die, digit, colour) DO UPDATE SET count = count + excluded.count)sql";

bool counts_write(sqlite::statement_cache& statements, std::int64_t settings_id,
                  const roll_counts& counts)
{
    sqlite::statement& add = statements(counts_upsert);
    for (int die = 1; die <= dice_max; ++die) {
        for (int digit = 0; digit < face_count; ++digit) {
            for (int colour = 0; colour < color_count; ++colour) {
                const std::uint64_t count = counts.pair(die, digit, colour);
                if (count == 0)
                    continue;
                add.bind(1, settings_id).bind(2, std::int64_t{die}).bind(3, std::int64_t{digit});
                add.bind(4, std::int64_t{colour}).bind(5, sqlite_integer(count));
                if (!add.run())
                    return false;
                add.reset();
            }
        }
    }
    return true;
}

// Adds counts, rolled between first and last, to settings' tally inside the caller's
// transaction: the settings' id, or nothing when it could not be written.
std::optional<std::int64_t> rolls_write(sqlite::statement_cache& statements,
                                        const dice_settings& settings, const roll_counts& counts,
                                        store_time first, store_time last)
{
    const bool rolled = counts.rolls() > 0;
    const auto id = settings_row(statements, statistics_store::settings_key(settings),
                                 rolled ? std::optional(first) : std::nullopt,
                                 rolled ? std::optional(last) : std::nullopt);
    return id && counts_write(statements, *id, counts) ? id : std::nullopt;
}

// The next number is read and taken under the write lock, so two programs never
// take the same one.
bool stop_write(sqlite3* db, std::int64_t settings_id, const roll& result, store_time at)
{
    sqlite::statement keep(db, R"sql(
        INSERT INTO stops(settings_id, number, time, dice_count,
                          digit1, colour1, digit2, colour2, digit3, colour3)
        VALUES(?1, (SELECT coalesce(max(number), 0) + 1 FROM stops WHERE settings_id = ?1),
               ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9))sql");
    keep.bind(1, settings_id).bind(2, at).bind(3, std::int64_t{result.dice_count});
    for (int die = 1; die <= dice_max; ++die) {
        const int column = 2 + 2 * die;
        if (die <= result.dice_count) {
            keep.bind(column, std::int64_t{result.die(die).digit});
            keep.bind(column + 1, std::int64_t{result.die(die).color});
        } else {
            keep.bind_null(column).bind_null(column + 1);
        }
    }
    return keep.run();
}

// One stop row as the stop queries select it; nothing for a row no roll can hold.
std::optional<kept_stop> stop_read(const sqlite::statement& row)
{
    kept_stop stop;
    stop.number = static_cast<std::uint64_t>(row.integer(0));
    stop.time = row.integer(1);
    stop.result.dice_count = static_cast<int>(row.integer(2));
    if (!dice_count_in_range(stop.result.dice_count))
        return std::nullopt;
    for (int die = 1; die <= stop.result.dice_count; ++die) {
        const auto digit = row.optional_integer(1 + 2 * die);
        const auto colour = row.optional_integer(2 + 2 * die);
        if (!digit || !colour || *digit < 0 || *digit >= face_count || *colour < 0 ||
            *colour >= color_count)
            return std::nullopt;
        stop.result.dice[die_index(die)] = {static_cast<std::uint8_t>(*digit),
                                            static_cast<std::uint8_t>(*colour)};
    }
    return stop;
}

constexpr const char* stops_select = R"sql(
    SELECT number, time, dice_count, digit1, colour1, digit2, colour2, digit3, colour3
    FROM stops JOIN settings ON settings.id = stops.settings_id
    WHERE settings.key = ?1 ORDER BY number DESC)sql";

void key_append(std::string& key, std::span<const std::int16_t> weights)
{
    key += ';';
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (i > 0)
            key += ',';
        key += std::to_string(weights[i]);
    }
}

// Makes a new database at path: built whole (WAL, tables, id) under a name of its own
// beside it and then renamed into place, so that no program ever opens one half made.
// Nothing when it is there (also when another program was first), else the words for
// why not.
std::optional<std::string> fresh_make(const std::filesystem::path& path)
{
    std::error_code error;
    store_file::fresh_file fresh(path, error);
    if (error)
        return error.message();
    {
        const auto opened = sqlite::connection_open(fresh.path(), SQLITE_OPEN_READWRITE);
        if (!opened.db)
            return opened.words;
        sqlite3_busy_timeout(opened.db.get(), busy_timeout_ms);
        if (!connection_set_up(opened.db.get()) || migrate(opened.db.get()) != migration::done)
            return sqlite::error_words(opened.db.get());
        // Closing checks the log into the file and removes it and the shared memory.
    }
    if (!fresh.put_in_place(path))
        return std::error_code(errno, std::generic_category()).message();
    return std::nullopt;
}

// Log files of a database that is gone go aside before a fresh one takes its place.
bool orphans_handle(const std::filesystem::path& path, store_open_result& result)
{
    std::error_code error;
    if (const auto moved = store_file::orphans_move_aside(path, now(), error)) {
        result.state = store_state::moved_aside;
        result.moved_to = *moved;
    }
    if (error)
        cannot_write(result, error.message());
    return !error;
}

// A database where there is none, unless another program makes one meanwhile.
bool fresh_start(const std::filesystem::path& path, store_open_result& result)
{
    std::error_code error;
    const store_file::folder_lock lock(path, error);
    if (error) {
        cannot_write(result, error.message());
        return false;
    }
    if (std::filesystem::exists(path, error) || error) {
        if (error)
            cannot_write(result, error.message());
        return !error;
    }
    if (!orphans_handle(path, result))
        return false;
    if (const auto refusal = fresh_make(path)) {
        cannot_write(result, *refusal);
        return false;
    }
    return true;
}

bool newer_header(const std::optional<store_file::sqlite_header>& header)
{
    return header &&
           header->application_id == static_cast<std::uint32_t>(statistics_store::application_id) &&
           header->user_version > static_cast<std::uint32_t>(statistics_store::schema_version);
}

// The connection to the database, or whether to look at path again.
struct round_end {
    sqlite::connection db;
    bool again = false;
};

// The end of a round for a file SQLite has looked at and found no reason to move.
round_end inspected_open(inspected found, store_open_result& result)
{
    switch (found.kind) {
    case file_kind::ours: {
        const auto migrated =
            connection_set_up(found.db.get()) ? migrate(found.db.get()) : migration::failed;
        if (migrated == migration::newer) {
            result.state = store_state::newer;
            return {};
        }
        if (migrated == migration::failed) {
            cannot_write(result, sqlite::error_words(found.db.get()));
            return {};
        }
        if (result.moved_to.empty())
            result.state = store_state::ready;
        return {std::move(found.db), false};
    }
    case file_kind::newer:
        result.state = store_state::newer;
        return {};
    case file_kind::unusable:
        cannot_write(result, found.words);
        return {};
    case file_kind::corrupt:
    case file_kind::foreign:
        break;
    }
    // Found bad while this process has it open: not moved from under the open store.
    cannot_write(result, found.words.empty() ? sqlite3_errstr(SQLITE_CORRUPT) : found.words);
    return {};
}

// The files this process has a store open on, by the connection that has each. Only
// consulted and changed while opening_mutex is held, so that no look at a file's bytes
// runs while another thread's store has it.
class open_files
{
  public:
    static open_files& instance()
    {
        static open_files files;
        return files;
    }
    bool has(const store_file::file_identity& file) const
    {
        return std::any_of(files_.begin(), files_.end(),
                           [&file](const auto& entry) { return entry.second == file; });
    }
    void add(sqlite3* db, const store_file::file_identity& file) { files_[db] = file; }
    void remove(sqlite3* db) { files_.erase(db); }

  private:
    std::map<sqlite3*, store_file::file_identity> files_;
};

std::mutex opening_mutex;

// One look at path: made when missing, then opened, or refused, or moved aside.
round_end open_round(const std::filesystem::path& path, store_open_result& result)
{
    const auto known = store_file::identity_of(path);
    if (!known && errno == ENOENT) {
        if (!fresh_start(path, result))
            return {};
    }
    // A file this process already has open is ours and sound; a look at its bytes would
    // drop the locks of the connection that has it.
    if (known && open_files::instance().has(*known))
        return inspected_open(inspect(path), result);
    const auto seen = store_file::sniff(path);
    if (!seen) {
        cannot_write(result, std::error_code(errno, std::generic_category()).message());
        return {};
    }
    const auto& header = seen->header;
    // Told from the header alone, a newer file is not even opened by SQLite, which
    // would check its log into it on closing.
    if (newer_header(header)) {
        result.state = store_state::newer;
        return {};
    }
    if (const auto refusal = store_file::write_refusal(path)) {
        cannot_write(result, *refusal);
        return {};
    }
    // Bytes that are no SQLite file at all are not shown to SQLite either, which would
    // first replay or clear any journal beside them.
    auto found =
        !header && !seen->empty ? inspected{file_kind::corrupt, nullptr, {}} : inspect(path);
    if (found.kind != file_kind::corrupt && found.kind != file_kind::foreign)
        return inspected_open(std::move(found), result);
    std::error_code error;
    const store_file::folder_lock lock(path, error);
    if (error) {
        cannot_write(result, error.message());
        return {};
    }
    // Another program may have moved it already and started afresh.
    if (store_file::identity_of(path) != seen->identity)
        return {nullptr, true};
    if (const auto moved = store_file::move_aside(path, now(), error)) {
        result.state = store_state::moved_aside;
        result.moved_to = *moved;
        return {nullptr, true};
    }
    cannot_write(result, error.message());
    return {};
}

} // namespace

std::optional<std::filesystem::path> statistics_store::default_path()
{
    std::filesystem::path data;
    const char* data_home = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (data_home != nullptr && std::filesystem::path(data_home).is_absolute())
        data = data_home;
    else if (home != nullptr && *home != '\0')
        data = std::filesystem::path(home) / ".local" / "share";
    else
        return std::nullopt;
    return data / "vexel" / "statistics.sqlite";
}

std::unique_ptr<statistics_store> statistics_store::open(const std::filesystem::path& path,
                                                         store_open_result& result)
{
    result = {};
    try {
        if (const auto error = store_file::folder_make(path.parent_path())) {
            cannot_write(result, error.message());
            return nullptr;
        }
        // A bad file takes a round to move aside and one to start afresh; more would
        // mean some other program keeps putting bad files in its place.
        constexpr int rounds = 3;
        const std::lock_guard opening(opening_mutex);
        for (int round = 0; round < rounds; ++round) {
            auto ended = open_round(path, result);
            if (ended.db) {
                if (const auto file = store_file::identity_of(path))
                    open_files::instance().add(ended.db.get(), *file);
                return std::unique_ptr<statistics_store>(new statistics_store(ended.db.release()));
            }
            if (!ended.again)
                return nullptr;
        }
        cannot_write(result, sqlite3_errstr(SQLITE_CORRUPT));
    } catch (const std::exception& e) {
        // Only running out of memory gets here; the program goes on without keeping.
        cannot_write(result, e.what());
    }
    return nullptr;
}

statistics_store::statistics_store(sqlite3* db)
    : db_(db), statements_(std::make_unique<sqlite::statement_cache>(db))
{
}

statistics_store::~statistics_store()
{
    // Finalised before the connection closes.
    statements_.reset();
    const std::lock_guard opening(opening_mutex);
    open_files::instance().remove(db_);
    sqlite3_close_v2(db_);
}

bool statistics_store::counts_add(const dice_settings& settings, const roll_counts& counts,
                                  store_time first, store_time last)
{
    sqlite::transaction change(db_);
    return change.began() && rolls_write(*statements_, settings, counts, first, last) &&
           change.commit();
}

bool statistics_store::stop_add(const dice_settings& settings, const roll_counts& counts,
                                store_time first, store_time last, const roll& result,
                                store_time at)
{
    sqlite::transaction change(db_);
    const auto id =
        change.began() ? rolls_write(*statements_, settings, counts, first, last) : std::nullopt;
    return id && stop_write(db_, *id, result, at) && change.commit();
}

bool statistics_store::reset(const dice_settings& settings)
{
    sqlite::transaction change(db_);
    if (!change.began())
        return false;
    sqlite::statement forget(db_, "DELETE FROM settings WHERE key = ?1");
    forget.bind(1, settings_key(settings));
    return forget.run() && change.commit();
}

std::optional<kept_tally> statistics_store::tally(const dice_settings& settings) const
{
    // One read transaction, so that the counts and times are of the same commit.
    sqlite::statement times(db_, "SELECT first_roll, last_roll FROM settings WHERE key = ?1");
    sqlite::statement pairs(db_, R"sql(
        SELECT die, digit, colour, count FROM counts JOIN settings ON settings.id = counts.settings_id
        WHERE settings.key = ?1)sql");
    const std::string key = settings_key(settings);
    times.bind(1, key);
    pairs.bind(1, key);
    if (!sqlite::execute(db_, "BEGIN"))
        return std::nullopt;
    kept_tally kept;
    int step = times.step();
    if (step == SQLITE_ROW) {
        kept.first_roll = times.optional_integer(0);
        kept.last_roll = times.optional_integer(1);
        step = times.step();
    }
    bool fine = step == SQLITE_DONE;
    for (step = pairs.step(); fine && step == SQLITE_ROW; step = pairs.step()) {
        const auto die = pairs.integer(0);
        const auto digit = pairs.integer(1);
        const auto colour = pairs.integer(2);
        const auto count = pairs.integer(3);
        fine = die >= 1 && die <= dice_max && digit >= 0 && digit < face_count && colour >= 0 &&
               colour < color_count && count > 0;
        if (fine)
            kept.counts.add(static_cast<int>(die), static_cast<int>(digit),
                            static_cast<int>(colour), static_cast<std::uint64_t>(count));
    }
    fine = fine && step == SQLITE_DONE;
    sqlite::execute(db_, "COMMIT");
    return fine ? std::optional(kept) : std::nullopt;
}

std::uint64_t statistics_store::stop_count(const dice_settings& settings) const
{
    sqlite::statement count(db_, R"sql(
        SELECT count(*) FROM stops JOIN settings ON settings.id = stops.settings_id
        WHERE settings.key = ?1)sql");
    count.bind(1, settings_key(settings));
    return count.step() == SQLITE_ROW ? static_cast<std::uint64_t>(count.integer(0)) : 0;
}

std::vector<kept_stop> statistics_store::stops_newest(const dice_settings& settings,
                                                      std::size_t limit) const
{
    std::vector<kept_stop> newest;
    if (limit == 0)
        return newest;
    sqlite::statement query(db_, std::string(stops_select) + " LIMIT ?2");
    query.bind(1, settings_key(settings)).bind(2, sqlite_integer(limit));
    while (query.step() == SQLITE_ROW) {
        if (const auto stop = stop_read(query))
            newest.push_back(*stop);
    }
    return newest;
}

bool statistics_store::stops_each(const dice_settings& settings,
                                  const std::function<bool(const kept_stop&)>& each) const
{
    sqlite::statement query(db_, stops_select);
    query.bind(1, settings_key(settings));
    int step = query.step();
    for (; step == SQLITE_ROW; step = query.step()) {
        const auto stop = stop_read(query);
        if (!stop)
            return false;
        if (!each(*stop))
            return true;
    }
    return step == SQLITE_DONE;
}

std::string statistics_store::settings_key(const dice_settings& settings)
{
    std::string key = std::to_string(settings.dice_count());
    for (int die = 1; die <= dice_max; ++die) {
        key_append(key, settings.face_weights(die));
        key_append(key, settings.color_weights(die));
    }
    return key;
}

} // namespace vexel
