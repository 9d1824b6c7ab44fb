// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

// What the store's tests share: a folder of their own inside the build folder, dice
// settings that differ in one thing at a time, counts, and SQLite files written
// without the store.

#include "engine/dice_roll.h"
#include "engine/dice_settings.h"
#include "engine/statistics.h"
#include "store/statistics_store.h"
#include "tests/engine/temp_folder.h"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// A fresh folder under the build folder, removed when the test ends.
class store_folder : public temp_folder
{
  public:
    store_folder();
    std::filesystem::path database() const { return *this / "statistics.sqlite"; }
};

// dice_count dice, each of which always shows digit on colour; interval_ms as given.
vexel::dice_settings loaded(int dice_count, int digit, int colour, int interval_ms = 50);

// One roll of settings that always show the same: each die in use once on its only
// digit and colour.
vexel::roll roll_of(int dice_count, int digit, int colour);

// Counts of die, digit and colour, times each.
struct pair_count {
    int die;
    int digit;
    int colour;
    std::uint64_t times;
};
vexel::roll_counts counts_of(const std::vector<pair_count>& pairs);
// Every pair's count, die by die, for comparing two tallies in one assertion.
std::vector<std::uint64_t> pairs_of(const vexel::roll_counts& counts);

// Opens the store at path, which must come up ready.
std::unique_ptr<vexel::statistics_store> store_ready(const std::filesystem::path& path);
// The same without the test framework's assertions, for forked children: nothing
// unless it came up ready.
std::unique_ptr<vexel::statistics_store> store_ready_quietly(const std::filesystem::path& path);

// Runs sql on a database at path made by SQLite alone (created when missing).
void sqlite_write(const std::filesystem::path& path, const std::string& sql);
// The first line PRAGMA integrity_check gives: "ok" for a sound file.
std::string integrity(const std::filesystem::path& path);
// What PRAGMA application_id and user_version say.
std::int64_t sqlite_pragma(const std::filesystem::path& path, const std::string& name);

// Whether the file at path holds exactly bytes; says only the sizes otherwise, where
// comparing the strings would print kilobytes of binary.
testing::AssertionResult holds_bytes(const std::filesystem::path& path, const std::string& bytes);

// The modes of path's permission bits (0600, ...).
unsigned mode_of(const std::filesystem::path& path);
// Hands path to the ordinary user a privileged test becomes (nothing when not root).
void hand_over(const std::filesystem::path& path);
