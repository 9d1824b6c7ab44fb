// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "engine/file_error.h"

#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace vexel
{

// A descriptor that closes itself.
class descriptor
{
  public:
    explicit descriptor(int fd = -1) : fd_(fd) {}
    ~descriptor() { reset(); }
    descriptor(descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    descriptor& operator=(descriptor&& other) noexcept
    {
        if (this != &other) {
            reset();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    descriptor(const descriptor&) = delete;
    descriptor& operator=(const descriptor&) = delete;

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }

  private:
    void reset()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

    int fd_;
};

// Where a save's bytes go: the folder that holds the file, open from the moment it
// was found, and the file's name in it. Every later step works relative to that
// folder, so a link or a folder swapped in anywhere on the path meanwhile cannot
// redirect the write.
struct save_target {
    descriptor folder; // opened with O_PATH: for looking names up, and nothing else
    std::string name;
    std::optional<struct stat> existing; // what stands under name, when something does
};

// The file the user means, walked to one name at a time from the working folder or
// the root, each folder opened relative to the one before. A link is followed, so
// that saving through it writes the file it names and the link stays a link, also
// when that file does not exist yet; every link on the way, to a folder or to the
// file, is checked with entry_trusted before it is followed (shared_folder_refused
// otherwise). What stands at the end, if anything, is left for the save to judge.
std::optional<file_error> save_target_find(const std::filesystem::path& path, save_target& found);

// Whether entry, a link or a file in folder, may be followed or written: in a shared
// folder (sticky and world-writable, such as /tmp, where anyone may add a name but
// only its owner or the folder's may take it away again) only when it belongs to the
// user (the effective user) or to the folder's owner. These are the rules of Linux's
// fs.protected_symlinks and fs.protected_regular, applied whatever those settings
// say, because links are followed by hand, past the kernel's own path walk, and those
// settings may be off.
bool entry_trusted(int folder, const struct stat& entry);

// What a save that entry_trusted refused reports.
file_error shared_folder_refusal();

} // namespace vexel
