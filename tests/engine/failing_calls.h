// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "engine/file_calls.h"

// The real system calls, except that one chosen call fails with a chosen errno.
// A failing write first lets a few bytes through, as a full disk does.
class failing_calls final : public vexel::file_calls
{
  public:
    enum class call { create, fchown, fchmod, ftruncate, write, fsync, close, rename };
    failing_calls(call failing, int error) : failing_(failing), error_(error) {}

    int create(int folder, const char* name) override;
    int fchown(int fd, uid_t owner, gid_t group) override;
    int fchmod(int fd, mode_t mode) override;
    int ftruncate(int fd, off_t length) override;
    ssize_t write(int fd, const void* data, std::size_t size) override;
    int fsync(int fd) override;
    int close(int fd) override;
    int rename(int folder, const char* from, const char* to) override;

    static constexpr std::size_t bytes_before_failure = 20;

  private:
    int fail();

    call failing_;
    int error_;
    std::size_t written_ = 0;
};
