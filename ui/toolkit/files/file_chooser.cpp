// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/toolkit/files/file_chooser.h"

// Defined here so the interface's vtable lives in one object file.
FileChooser::~FileChooser() = default;
