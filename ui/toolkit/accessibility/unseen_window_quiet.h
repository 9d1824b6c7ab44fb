// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/toolkit/accessibility/event_filter.h"

// While one lives, Qt does not pass on to the screen reader the accessibility events
// about the widgets of a window that is not on screen yet (not yet built, or mapped
// only once its children are shown). Qt tells of every name, description, value and
// "showing" set while a window is built and shown, although no screen reader can
// reach a window before it is on screen; Orca reads every such event, asking the
// program about each object, before it says a word of the new window: some 1,200 for
// the settings dialog, seconds of silence. Once the window is on screen it is read
// as it is, and events about it pass as usual. Live around building and showing a
// window; nesting is allowed. (No table of a window already on screen changes while a
// window is built and shown.)
class UnseenWindowQuiet
{
  public:
    UnseenWindowQuiet();

  private:
    AccessibilityEventFilter filter_;
};
