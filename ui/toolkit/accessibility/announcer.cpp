// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/toolkit/accessibility/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>

namespace
{

QAccessibleInterface* notification_interface(const QString& class_name, QObject* object)
{
    // Qt's accessibility cache owns the interface and deletes it with the widget.
    if (class_name == QLatin1String(Announcer::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<Announcer*>(object), QAccessible::Notification);
    if (class_name == QLatin1String(AnnouncerStatusLine::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<AnnouncerStatusLine*>(object),
                                     QAccessible::StatusBar);
    return nullptr;
}

// Nothing to see and nothing to reach: the text exists for the screen reader alone,
// and the user's focus stays where it was.
void out_of_sight(QWidget& widget)
{
    widget.setGeometry(0, 0, 0, 0);
    widget.setFocusPolicy(Qt::NoFocus);
}

void notification_role_register()
{
    static const bool registered = [] {
        QAccessible::installFactory(notification_interface);
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

Announcer::Announcer(QWidget* parent, Voice voice)
    : QWidget(voice == Voice::status_line ? new AnnouncerStatusLine(parent) : parent),
      pending_(new QTimer(this))
{
    notification_role_register();
    setObjectName(QStringLiteral("announcer"));
    out_of_sight(*this);
    hide();

    pending_->setSingleShot(true);
    pending_->setInterval(0);
    connect(pending_, &QTimer::timeout, this, &Announcer::present);
}

void Announcer::announce(const QString& text)
{
    // Orca speaks a notification when it appears, not when its text changes: hiding it
    // first makes the same text twice in a row two announcements.
    hide();
    setAccessibleName(text);
    // Shown once control is back in the event loop, so that what one event's handler
    // announces reaches the reader as one notification: its last text.
    pending_->start();
}

void Announcer::present()
{
    show();
    emit announced(accessibleName());
}

AnnouncerStatusLine::AnnouncerStatusLine(QWidget* parent) : QWidget(parent)
{
    notification_role_register();
    setObjectName(QStringLiteral("announcer_status_line"));
    // Shown with its parent, so that the announcer in it can appear; a status bar of
    // no size.
    out_of_sight(*this);
    show();
}
