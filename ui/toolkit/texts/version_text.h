// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// "Vexel ver.1.00": what the version window shows beside the icon, and what the
// command line's --version prints.
QString program_name_and_version();
