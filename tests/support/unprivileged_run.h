// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <filesystem>
#include <functional>
#include <sys/types.h>

// The ordinary user a test run as root hands its files to and becomes: "nobody".
inline constexpr uid_t unprivileged_uid = 65534;
inline constexpr gid_t unprivileged_gid = 65534;

// True when the test runs as root, as CI does: every permission check passes then,
// so what a permission refuses can only be seen from an unprivileged_run.
bool privileged();

// Runs body in a forked child whose working folder is folder, as an ordinary user:
// a privileged test drops to nobody (no supplementary groups), any other keeps its
// own user. The child enters folder through a descriptor opened before it drops, so
// the folders above it need not be open to nobody; body should use paths relative to
// folder. Returns what body returned (0..125), or -1 when the child could not become
// the ordinary user or did not end normally. body must not use the test framework's
// assertions: the parent checks what the child left behind.
int unprivileged_run(const std::filesystem::path& folder, const std::function<int()>& body);
