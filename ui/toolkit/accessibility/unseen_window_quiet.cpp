// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/toolkit/accessibility/unseen_window_quiet.h"

#include <QAccessible>
#include <QWidget>
#include <QWindow>

namespace
{

// True for a widget's event while its top-level window is unseen; events about objects that are
// not widgets give false.
bool about_unseen_window(const QAccessibleEvent& event)
{
    const auto* const widget = qobject_cast<const QWidget*>(event.object());
    if (!widget)
        return false;
    // Null before the native window is created, which counts as unseen.
    const QWindow* const handle = widget->window()->windowHandle();
    return !handle || !handle->isVisible();
}

} // namespace

UnseenWindowQuiet::UnseenWindowQuiet() : filter_(about_unseen_window) {}
