// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

// Loads Qt's own Japanese translation into the running application, so that the
// standard dialogs (file dialogs, message boxes) speak the same language as the
// windows. Returns false when the translation is not installed; the program then
// runs with Qt's English texts.
bool japanese_translation_install();
