// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QString>

// The windows are laid out in "ＭＳ Ｐゴシック". Debian has no font of that name and
// fontconfig would answer it with a face that has no Japanese glyphs, so the name is
// mapped to proportional Japanese Gothic faces that Debian does ship.
QString japanese_font_family();

// Registers the substitutes for japanese_font_family(); safe to call more than once.
void japanese_font_substitutes_register();

// The family the Japanese layout fonts ask for: japanese_font_family() where it is
// installed, else its first installed substitute. Asked for a family it does not
// have, Qt first has fontconfig sort every installed font as a fallback, and only
// then tries the substitutes: some milliseconds at start-up for each font.
QString japanese_font_installed();

// The layout font at the given point size, regular weight, enlarged with the
// windows (twips_scale()). In English the family is the desktop's own, the
// application's font; in Japanese it is japanese_font_installed().
QFont layout_font(qreal point_size);

// The font of every caption that names no font of its own (buttons, options,
// frames, column headers, the menus): "Sans Serif" at 9 points, the one Qt gives
// when no desktop sets one, enlarged with the windows. Every property of it counts
// as set, so a desktop's font, for all widgets or for one class of them, changes
// nothing in a window that carries it.
QFont dialog_font();
