// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/toolkit/accessibility/unseen_window_quiet.h"

#include <QAccessible>
#include <QWidget>
#include <QWindow>

namespace
{

int depth = 0;
// The handler that was installed before ours: none, which means the platform's
// accessibility bridge, or another filter of the program's.
QAccessible::UpdateHandler next_handler = nullptr;

bool about_unseen_window(const QObject* object)
{
    const auto* const widget = qobject_cast<const QWidget*>(object);
    if (!widget)
        return false;
    const QWindow* const handle = widget->window()->windowHandle();
    return !handle || !handle->isVisible();
}

void unseen_events_filter(QAccessibleEvent* event)
{
    // Another filter may have put ours back after the last quiet ended.
    if (depth > 0 && about_unseen_window(event->object()))
        return;
    // Qt passes an event on only through updateAccessibility, which calls the
    // installed handler: step aside for the one event.
    QAccessible::installUpdateHandler(next_handler);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(unseen_events_filter);
}

} // namespace

UnseenWindowQuiet::UnseenWindowQuiet()
{
    if (depth++ == 0)
        next_handler = QAccessible::installUpdateHandler(unseen_events_filter);
}

UnseenWindowQuiet::~UnseenWindowQuiet()
{
    if (--depth == 0)
        QAccessible::installUpdateHandler(next_handler);
}
