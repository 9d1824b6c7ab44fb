// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

// Small owners of SQLite's handles: a connection closes, a statement finalises and an
// unfinished transaction rolls back when it goes out of scope, so that no early return
// can leave a lock held or a half-written change behind.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vexel::sqlite
{

struct connection_close {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using connection = std::unique_ptr<sqlite3, connection_close>;

// The connection, or nothing with SQLite's result code and words in code and words.
struct opened {
    connection db;
    int code = SQLITE_OK;
    std::string words;
};
// flags as sqlite3_open_v2 takes them; never SQLITE_OPEN_CREATE here, since the store
// makes the file itself to choose its permissions.
opened connection_open(const std::filesystem::path& path, int flags);

// SQLite's words for the last failure on db.
std::string error_words(sqlite3* db);
// The primary result code of the last failure on db (SQLITE_BUSY for SQLITE_BUSY_SNAPSHOT).
int error_code(sqlite3* db);

// Runs sql, which may hold several statements and returns no rows that matter.
bool execute(sqlite3* db, const char* sql);

// One prepared statement. A failed prepare or bind is remembered, and step() then
// reports SQLITE_ERROR, so a caller binds everything and checks once.
class statement
{
  public:
    statement(sqlite3* db, std::string_view sql);

    statement& bind(int index, std::int64_t value);
    statement& bind(int index, std::string_view text);
    statement& bind(int index, const std::optional<std::int64_t>& value);
    statement& bind_null(int index);

    // SQLITE_ROW, SQLITE_DONE or the failure.
    int step();
    // Steps to the end: true when the statement ran to SQLITE_DONE.
    bool run();
    // Ready to run again with new values.
    void reset();
    // Ready to run again as if just prepared: values unbound, a failed bind forgotten.
    void reuse();

    std::int64_t integer(int column) const;
    std::optional<std::int64_t> optional_integer(int column) const;
    std::string text(int column) const;

  private:
    struct finalize {
        void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
    };
    std::unique_ptr<sqlite3_stmt, finalize> stmt_;
    bool prepare_failed_ = false;
    bool failed_ = false;
};

// Statements prepared once and run again and again, as each second's write runs the
// same few: parsing them anew each time cost more than the write itself. Keyed by the
// address of their text, which must outlive the cache (a string literal).
class statement_cache
{
  public:
    explicit statement_cache(sqlite3* db) : db_(db) {}
    // sql's statement, ready to bind and run.
    statement& operator()(const char* sql);

  private:
    sqlite3* db_;
    std::vector<std::pair<const char*, std::unique_ptr<statement>>> statements_;
};

// One integer read by a statement that returns one row (PRAGMA user_version, count(*)):
// nothing when it failed, and then error_code(db) tells why.
std::optional<std::int64_t> integer_query(sqlite3* db, std::string_view sql);

// BEGIN IMMEDIATE: takes the write lock at once (waiting through the busy timeout),
// so that what the transaction reads, such as the next stop number, no other writer
// can change before it commits. Rolled back unless committed.
class transaction
{
  public:
    explicit transaction(sqlite3* db);
    ~transaction();
    transaction(const transaction&) = delete;
    transaction& operator=(const transaction&) = delete;

    bool began() const { return began_; }
    bool commit();

  private:
    sqlite3* db_;
    bool began_ = false;
    bool done_ = false;
};

} // namespace vexel::sqlite
