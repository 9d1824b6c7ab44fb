#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# Fuzzes the settings-file reader for a bounded time: scripts/fuzz.sh [seconds]
# (60 by default). Builds the fuzzer with clang (libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer) in build-fuzz/, starts from the seed files in
# tests/fuzz/corpus/ and keeps what it learns in build-fuzz/corpus/, so the committed
# seeds stay as they are. An input that breaks the reader is written to
# build-fuzz/artifacts/ and the script fails. When the fuzzer cannot even start
# (a package that does not install, say while another apt holds its lock, or a
# build that fails), the script says which step failed, on a line of its own that
# begins "fuzz.sh: ", and exits with status 2.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

step() { # step WHAT COMMAND...: runs COMMAND; when it fails, names WHAT and exits 2
  local what=$1
  shift
  "$@" || {
    echo "fuzz.sh: $what failed" >&2
    exit 2
  }
}

build=build-fuzz
step "installing the packages (scripts/deps.sh)" scripts/deps.sh
step "configuring the fuzzer" cmake -S tests/fuzz -B "$build" -G Ninja \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
step "building the fuzzer" cmake --build "$build" -j "$(nproc)"
mkdir -p "$build/corpus" "$build/artifacts"

"$build/settings_load_fuzzer" \
  -max_total_time="$seconds" -max_len=4096 -timeout=10 -print_final_stats=1 \
  -dict=tests/fuzz/settings_file.dict -artifact_prefix="$build/artifacts/" \
  "$build/corpus" tests/fuzz/corpus
