#!/usr/bin/env bash
# Builds everything and runs every test twice: once as built for release, once
# under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer. In between,
# the parameter-file reader is fuzzed for a minute (FUZZ_SECONDS to change that, 0 to
# skip); its full log stays in build-fuzz/fuzz.log.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build -j "$jobs" --output-on-failure

fuzz_seconds=${FUZZ_SECONDS:-60}
if [ "$fuzz_seconds" -gt 0 ]; then
  mkdir -p build-fuzz
  if scripts/fuzz.sh "$fuzz_seconds" >build-fuzz/fuzz.log 2>&1; then
    echo "fuzzing: ${fuzz_seconds} s, $(grep -o 'stat::number_of_executed_units: *[0-9]*' build-fuzz/fuzz.log | grep -o '[0-9]*$') inputs, nothing found"
  else
    tail -n 40 build-fuzz/fuzz.log
    echo "fuzzing found a failing input: see build-fuzz/artifacts/" >&2
    exit 1
  fi
fi

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVEXEL_SANITIZE=ON \
  -DVEXEL_BENCH=OFF >/dev/null
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-sanitize -j "$jobs" --output-on-failure
