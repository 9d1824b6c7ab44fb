// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// Standard output for a run of rolls: bytes gathered in one large buffer and handed
// to the system a buffer at a time, so a billion short lines cost a few thousand
// writes. It tells apart the two ways output can end early: the reader has gone
// (a closed pipe, as `| head` does once it has its lines), which ends the run
// quietly, and a failed write (a full disk, /dev/full), which the user must hear of.
// Needs SIGPIPE ignored, or the first case kills the process before it can tell.
class RollOutput
{
  public:
    enum class state { writing, reader_gone, failed };

    explicit RollOutput(int descriptor, std::size_t capacity = std::size_t{1} << 20);

    // Room for at least bytes more without a write; false once output has ended.
    bool reserve(std::size_t bytes)
    {
        if (buffer_.size() - used_ >= bytes)
            return state_ == state::writing;
        return flush();
    }
    // Where the next bytes go; reserve() them first.
    char* cursor() { return buffer_.data() + used_; }
    void advance(std::size_t bytes) { used_ += bytes; }
    void append(std::string_view text);

    // Writes out what the buffer holds; false once output has ended either way.
    bool flush();
    state status() const { return state_; }
    // errno of the failed write.
    int error() const { return error_; }

  private:
    int descriptor_;
    std::vector<char> buffer_;
    std::size_t used_ = 0;
    state state_ = state::writing;
    int error_ = 0;
};
