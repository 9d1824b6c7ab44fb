// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

// What the statistics store does to its file outside SQLite: its private folder and
// file, a look at its header before SQLite touches it, and moving a bad file aside.

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <system_error>

namespace vexel::store_file
{

// SQLite keeps a database's uncommitted or unchecked changes in files beside it, which
// belong to that database: they move with it, and a fresh database must never find an
// old one's (SQLite would replay an old write-ahead log into it).
inline constexpr const char* side_suffixes[] = {"-wal", "-shm", "-journal"};

// Makes folder and any missing parents, each new one 0700: the statistics say when
// the user played, which is nobody else's business.
std::error_code folder_make(const std::filesystem::path& folder);

// A descriptor that closes itself.
class descriptor
{
  public:
    descriptor() = default;
    explicit descriptor(int fd) : fd_(fd) {}
    ~descriptor();
    descriptor(descriptor&& other) noexcept : fd_(other.release()) {}
    descriptor& operator=(descriptor&& other) noexcept;
    descriptor(const descriptor&) = delete;
    descriptor& operator=(const descriptor&) = delete;

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    int release();

  private:
    int fd_ = -1;
};

// rename(2) that never replaces an existing file (EEXIST instead).
bool rename_new(const std::filesystem::path& from, const std::filesystem::path& to);

// A new empty file beside target, private (0600 whatever the umask: SQLite gives its
// log and shared-memory files the main file's permissions, so those are private too),
// under a name of its own. It is removed again unless it was put in place.
class fresh_file
{
  public:
    fresh_file(const std::filesystem::path& target, std::error_code& error);
    ~fresh_file();
    fresh_file(const fresh_file&) = delete;
    fresh_file& operator=(const fresh_file&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Renames it to target unless another program put a file there first (then it is
    // left to be removed, and that is no failure); false with errno for any other.
    bool put_in_place(const std::filesystem::path& target);

  private:
    std::filesystem::path path_;
    descriptor fd_;
    bool placed_ = false;
};

// An exclusive lock on the folder holding path, held while it lives, which every
// program of ours takes to create, replace or move its database and log files: one
// sees the others' changes of the folder only whole. Another program's log files just
// created beside its new database could otherwise be taken for a gone one's.
class folder_lock
{
  public:
    folder_lock(const std::filesystem::path& path, std::error_code& error);

  private:
    descriptor fd_;
};

// Which file a path names, as the kernel tells files apart.
struct file_identity {
    dev_t device = 0;
    ino_t inode = 0;
    friend bool operator==(const file_identity&, const file_identity&) = default;
    friend auto operator<=>(const file_identity&, const file_identity&) = default;
};
// Nothing with errno set (ENOENT: there is no file).
std::optional<file_identity> identity_of(const std::filesystem::path& path);

// The fields of the 100-byte SQLite header the store reads before SQLite opens the
// file.
struct sqlite_header {
    std::uint32_t user_version = 0;
    std::uint32_t application_id = 0;
};

// A first look at the file's bytes, before SQLite opens it. The file is closed again
// at once: closing a descriptor drops every POSIX lock the process holds on the file,
// SQLite's own included, so it must never be done while this process has the
// database open (SQLite shares one descriptor for all its connections to a file).
struct sniffed {
    file_identity identity;
    std::optional<sqlite_header> header; // nothing when it is too short or no SQLite file
    bool empty = false;                  // no bytes: a database not yet begun
};
// Nothing with errno set (ENOENT: there is no file).
std::optional<sniffed> sniff(const std::filesystem::path& path);

// Whether the process may write into folder and into path: the system's words for why
// not (a read-only file system, a folder or file without the right), or nothing.
std::optional<std::string> write_refusal(const std::filesystem::path& path);

// "<name>.<YYYYMMDD-HHMMSS>.bad" beside path, with "-<attempt>" after the time for
// attempts from 1 on; the time is local, as the user reads it in a file manager.
std::filesystem::path aside_name(const std::filesystem::path& path, std::time_t when, int attempt);

// Renames path to the first free aside_name() for when, and its side files after it
// ("<aside>-wal", ...); never replaces a file nor deletes one. The new name, or nothing
// with the reason in error.
std::optional<std::filesystem::path> move_aside(const std::filesystem::path& path, std::time_t when,
                                                std::error_code& error);

// Side files left behind by a database that is gone (deleted by hand), which a fresh
// one in its place would read as its own: renamed to "<aside>-wal", ... under the
// first aside_name() for when of which no file exists yet. The first one's new name,
// or nothing when there were none or they could not be moved (error says why).
std::optional<std::filesystem::path> orphans_move_aside(const std::filesystem::path& path,
                                                        std::time_t when, std::error_code& error);

} // namespace vexel::store_file
