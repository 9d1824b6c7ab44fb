// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "app/roll_output.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

RollOutput::RollOutput(int descriptor, std::size_t capacity)
    : descriptor_(descriptor), buffer_(capacity)
{
    // A pipe holds 64 KiB by default, so each buffer would wake the reader a dozen
    // times; one that holds a whole buffer passes it in one go. Best effort: the
    // system may cap the size, and a pipe of any size works.
    struct stat status = {};
    if (::fstat(descriptor_, &status) == 0 && S_ISFIFO(status.st_mode))
        ::fcntl(descriptor_, F_SETPIPE_SZ,
                static_cast<int>(std::min<std::size_t>(capacity, 1 << 20)));
}

void RollOutput::append(std::string_view text)
{
    while (!text.empty() && state_ == state::writing) {
        if (used_ == buffer_.size() && !flush())
            return;
        const std::size_t part = std::min(text.size(), buffer_.size() - used_);
        std::memcpy(cursor(), text.data(), part);
        advance(part);
        text.remove_prefix(part);
    }
}

bool RollOutput::flush()
{
    std::size_t done = 0;
    while (state_ == state::writing && done < used_) {
        const ssize_t written = ::write(descriptor_, buffer_.data() + done, used_ - done);
        if (written >= 0) {
            done += static_cast<std::size_t>(written);
        } else if (errno != EINTR) {
            error_ = errno;
            state_ = errno == EPIPE ? state::reader_gone : state::failed;
        }
    }
    used_ = 0;
    return state_ == state::writing;
}
