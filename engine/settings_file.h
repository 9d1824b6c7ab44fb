// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "engine/dice_settings.h"
#include "engine/file_error.h"

#include <filesystem>
#include <optional>
#include <string>

namespace vexel
{

// A settings file: 19 CRLF lines of comma-separated decimal integers, 56 numbers
// in all (dice count, interval, 30 face weights, 24 colour weights).
inline constexpr int settings_file_value_count = 56;

// Writes the file for settings through file_replace (file_replace.h): an existing
// file is replaced whole or left exactly as it was.
std::optional<file_error> settings_file_save(const std::filesystem::path& path,
                                             const dice_settings& settings);

// All or nothing: on success settings becomes what the file holds; on any error it is
// left untouched. The caller re-lays the dice after a success.
//
// Accepted: n 1..3, an interval of 50..1000, weights 0..100 and no table whose weights
// are all 0 (reported at that table's last entry, its face 9 or colour 7). Reading
// stops after the 56th number and its terminator; whatever follows is never read.
std::optional<file_error> settings_file_load(const std::filesystem::path& path,
                                             dice_settings& settings);

} // namespace vexel
