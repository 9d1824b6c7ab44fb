#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# Builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target vexel
exec build/bin/vexel
