// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/toolkit/windows/window_place.h"

#include "ui/toolkit/look/twips.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

QMargins window_frame_estimate(const QWidget* near)
{
    if (near) {
        const QWindow* const handle = near->window()->windowHandle();
        if (handle && handle->isVisible()) {
            const QMargins frame = handle->frameMargins();
            if (frame.top() > 0)
                return frame;
        }
    }
    return {8, 40, 8, 8};
}

qreal window_scale_fitting(QSize client_twips, const QWidget* near, qreal scale)
{
    return window_scale_fitting(client_twips,
                                near ? near->screen() : QGuiApplication::primaryScreen(),
                                window_frame_estimate(near), scale);
}

qreal window_scale_fitting(QSize client_twips, const QScreen* screen, QMargins frame, qreal scale)
{
    if (!screen || client_twips.isEmpty())
        return scale;
    const QRect area = screen->availableGeometry();
    const qreal room_width = area.width() - frame.left() - frame.right() - 0.5;
    const qreal room_height = area.height() - frame.top() - frame.bottom() - 0.5;
    const qreal fitting = std::min(room_width * twips_per_pixel / client_twips.width(),
                                   room_height * twips_per_pixel / client_twips.height());
    if (fitting >= scale)
        return scale;
    // Below a tenth nothing could be read; such a screen gets that tenth.
    return std::max(std::floor(fitting * 100) / 100, 0.1);
}

QScreen* window_start_screen()
{
    // Asking the X server where the pointer is costs the start-up a round trip.
    if (QGuiApplication::screens().size() < 2)
        return QGuiApplication::primaryScreen();
    QScreen* const pointed = QGuiApplication::screenAt(QCursor::pos());
    return pointed ? pointed : QGuiApplication::primaryScreen();
}

void window_start_place(QWidget& window, QScreen* screen)
{
    if (!screen)
        return;
    window.setScreen(screen);
    // With one screen the window manager knows best where a new window goes; with
    // several, many put it on the first whatever the user is looking at.
    if (QGuiApplication::screens().size() < 2)
        return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = window_frame_estimate(nullptr);
    const QSize outer = window.size().grownBy(frame);
    const QPoint corner = area.center() - QPoint(outer.width() / 2, outer.height() / 2);
    // A window's place is that of its frame.
    window.move(std::max(corner.x(), area.left()), std::max(corner.y(), area.top()));
}

void window_inside_place(QWidget& window, const QWidget* over)
{
    const QScreen* const screen = over ? over->screen() : window.screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = window_frame_estimate(over ? over : &window);
    const QSize room = area.size().shrunkBy(frame);
    if (window.minimumSize() != window.maximumSize() &&
        (window.width() > room.width() || window.height() > room.height()))
        window.resize(window.size().boundedTo(room).expandedTo(window.minimumSize()));
    const QSize outer = window.size().grownBy(frame);
    QPoint place = window.frameGeometry().topLeft();
    if (over) {
        const QRect owner = over->window()->frameGeometry();
        place = owner.center() - QPoint(outer.width() / 2, outer.height() / 2);
    }
    place.setX(std::clamp(place.x(), area.left(),
                          std::max(area.left(), area.right() + 1 - outer.width())));
    place.setY(std::clamp(place.y(), area.top(),
                          std::max(area.top(), area.bottom() + 1 - outer.height())));
    window.move(place);
}

void window_beside_place(QWidget& window, const QWidget& near)
{
    const QScreen* const screen = near.screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = window_frame_estimate(&near);
    const QSize room = area.size().shrunkBy(frame);
    if (window.width() > room.width() || window.height() > room.height())
        window.resize(window.size().boundedTo(room).expandedTo(window.minimumSize()));
    const QSize outer = window.size().grownBy(frame);
    const QRect owner = near.window()->frameGeometry();
    const int right_most = std::max(area.left(), area.right() + 1 - outer.width());
    const int bottom_most = std::max(area.top(), area.bottom() + 1 - outer.height());
    int x = owner.right() + 1;
    if (x + outer.width() > area.right() + 1)
        x = owner.left() - outer.width();
    if (x < area.left()) {
        // No side has room: the window manager knows the free places on the screen.
        // A window it placed before and that comes back is kept inside the area, and
        // so is one as wide or as high as the area, which has one place only there.
        const bool fills_area = outer.width() >= area.width() || outer.height() >= area.height();
        if (window.testAttribute(Qt::WA_Moved) || fills_area)
            window.move(std::clamp(window.x(), area.left(), right_most),
                        std::clamp(window.y(), area.top(), bottom_most));
        return;
    }
    window.move(x, std::clamp(owner.top(), area.top(), bottom_most));
}
