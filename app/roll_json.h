// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "engine/statistics.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The statistics of a run of rolls as one JSON object, for scripts:
//   {"rolls": N, "seed": S, "against": "weights" | "standard" | FILE,
//    "tables": [{"die": 1, "kind": "digit" | "colour", "counts": [...],
//                "evidence": E, "verdict": KEY}, ...]}
// E is the evidence divided by the number of tables tested (20 is some evidence, 100
// does not match), null where the table is not weighed (nothing to test, or an
// impossible draw); KEY is verdict_key()'s. The same in every language, one line, LF.
// seed: null where the rolls were not one seeded run (the statistics kept).
std::string roll_json(const vexel::statistics_report& report, std::optional<std::uint64_t> seed,
                      std::string_view against);

// A JSON string literal of UTF-8 text, quotes included.
std::string json_string(std::string_view text);
