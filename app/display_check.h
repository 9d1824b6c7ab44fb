// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>

// Whether a desktop display can be reached at all: an X server (DISPLAY) or a
// Wayland compositor (WAYLAND_DISPLAY), unless Qt is told to use a platform
// that needs neither (QT_QPA_PLATFORM=offscreen, vnc, ...).
bool display_available(const QByteArray& platform, const QByteArray& x11_display,
                       const QByteArray& wayland_display);

// Checks the process's environment before any GUI starts. Where no display can be
// reached, says so and how to run the program anyway on standard error, in the
// user's language, and gives the exit status 1; Qt would otherwise abort with a
// message about its plugins. Must come while no application object exists.
bool display_check();
