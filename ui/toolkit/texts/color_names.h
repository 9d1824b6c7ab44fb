// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// A palette colour's name (0..7) as the user reads and hears it, in the language in
// force: the windows show it and the command line's statistics print it. The engine
// knows the colours by index and by their ASCII keys only.
QString color_name(int index);
