// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

// The settings dialog and the version window are plain widgets with the dialog
// window flag rather than QDialogs, which would bring keyboard behaviour they must
// not have. Qt gives such a widget the role of a nameless client area, so a screen
// reader announces a "filler" where a dialog opens. Once registered, every top-level
// widget flagged Qt::Dialog is read as a dialog. Safe to call more than once.
void dialog_role_register();
