// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "store/sqlite_handle.h"

namespace vexel::sqlite
{

// On failure the handle SQLite still gave back supplies the message; without one, the words come
// from the result code alone.
opened connection_open(const std::filesystem::path& path, int flags)
{
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    opened result{connection(raw), code, {}};
    if (code != SQLITE_OK) {
        // Even a failed open hands back a handle (for its message) that must be closed.
        result.words = raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(code);
        // Resetting closes that handle through connection_close, so a failed open returns an empty
        // db holding only code and words.
        result.db.reset();
    }
    return result;
}

std::string error_words(sqlite3* db)
{
    return sqlite3_errmsg(db);
}

int error_code(sqlite3* db)
{
    // Masking drops the extended bits, e.g. SQLITE_BUSY_SNAPSHOT (517) & 0xff gives 5,
    // SQLITE_BUSY.
    return sqlite3_errcode(db) & 0xff;
}

bool execute(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

statement::statement(sqlite3* db, std::string_view sql)
{
    sqlite3_stmt* raw = nullptr;
    failed_ = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &raw, nullptr) !=
              SQLITE_OK;
    stmt_.reset(raw);
    // A prepare can succeed yet yield no statement, as for text holding only whitespace or
    // comments, so that counts as a failure too.
    failed_ = failed_ || raw == nullptr;
    // Kept apart from failed_ so reuse() can restore the prepare's outcome after bind failures.
    prepare_failed_ = failed_;
}

statement& statement::bind(int index, std::int64_t value)
{
    // Once failed_ is set, the short-circuit skips every later bind.
    failed_ = failed_ || sqlite3_bind_int64(stmt_.get(), index, value) != SQLITE_OK;
    return *this;
}

statement& statement::bind(int index, std::string_view text)
{
    failed_ =
        failed_ || sqlite3_bind_text(stmt_.get(), index, text.data(), static_cast<int>(text.size()),
                                     SQLITE_TRANSIENT) != SQLITE_OK;
    return *this;
}

statement& statement::bind(int index, const std::optional<std::int64_t>& value)
{
    return value ? bind(index, *value) : bind_null(index);
}

statement& statement::bind_null(int index)
{
    failed_ = failed_ || sqlite3_bind_null(stmt_.get(), index) != SQLITE_OK;
    return *this;
}

int statement::step()
{
    // A failed statement never reaches sqlite3_step, which also covers a null handle.
    return failed_ ? SQLITE_ERROR : sqlite3_step(stmt_.get());
}

bool statement::run()
{
    int code = step();
    while (code == SQLITE_ROW)
        code = step();
    return code == SQLITE_DONE;
}

void statement::reset()
{
    // sqlite3_reset keeps the old values bound; clearing sets every parameter back to NULL.
    sqlite3_reset(stmt_.get());
    sqlite3_clear_bindings(stmt_.get());
}

void statement::reuse()
{
    reset();
    failed_ = prepare_failed_;
}

statement& statement_cache::operator()(const char* sql)
{
    for (auto& [text, prepared] : statements_) {
        // Compares addresses, not text: equal SQL at two addresses gets two prepared statements.
        if (text == sql) {
            prepared->reuse();
            return *prepared;
        }
    }
    // Each statement sits behind a unique_ptr, so references handed out stay valid as the vector
    // grows.
    statements_.emplace_back(sql, std::make_unique<statement>(db_, sql));
    return *statements_.back().second;
}

std::int64_t statement::integer(int column) const
{
    return sqlite3_column_int64(stmt_.get(), column);
}

std::optional<std::int64_t> statement::optional_integer(int column) const
{
    if (sqlite3_column_type(stmt_.get(), column) == SQLITE_NULL)
        return std::nullopt;
    return integer(column);
}

std::string statement::text(int column) const
{
    const auto* bytes = sqlite3_column_text(stmt_.get(), column);
    // SQLite hands text out as unsigned bytes.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): UTF-8 as char
    return bytes != nullptr ? std::string(reinterpret_cast<const char*>(bytes)) : std::string();
}

std::optional<std::int64_t> integer_query(sqlite3* db, std::string_view sql)
{
    statement query(db, sql);
    if (query.step() != SQLITE_ROW)
        return std::nullopt;
    return query.integer(0);
}

transaction::transaction(sqlite3* db) : db_(db), began_(execute(db, "BEGIN IMMEDIATE")) {}

transaction::~transaction()
{
    if (began_ && !done_)
        execute(db_, "ROLLBACK");
}

bool transaction::commit()
{
    // A failed COMMIT leaves done_ false, so the destructor still rolls back.
    done_ = began_ && execute(db_, "COMMIT");
    return done_;
}

} // namespace vexel::sqlite
