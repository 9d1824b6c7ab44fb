// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <thread>

// The first font anyone asks for makes fontconfig read its configuration, some
// hundred XML files, and its font caches: a third of what the program runs before
// its window shows. Nothing QApplication does as it starts needs a font, and much of
// its time goes waiting on the display server, so the configuration is read on a
// thread of its own meanwhile. Qt then finds it loaded.
//
// Start one before QApplication and wait() before the first font is used: were Qt
// to ask while the thread still reads, fontconfig would read everything a second
// time rather than wait for it. Destruction waits too. The thread touches nothing
// of the program's and ends before the first window: every handler still runs on
// the GUI thread alone. Where no thread can be started, nothing is read ahead.
class FontConfigPreload
{
  public:
    FontConfigPreload();

    void wait();

  private:
    std::jthread loading_;
};
