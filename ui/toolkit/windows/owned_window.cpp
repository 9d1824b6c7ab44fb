// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/toolkit/windows/owned_window.h"

#include "ui/toolkit/accessibility/dialog_role.h"
#include "ui/toolkit/accessibility/unseen_window_quiet.h"
#include "ui/toolkit/look/display_scale.h"
#include "ui/toolkit/look/twips.h"
#include "ui/toolkit/windows/app_icon.h"
#include "ui/toolkit/windows/window_place.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QShowEvent>
#include <QTimer>
#include <QtMath>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace
{

// Under Qt's high-DPI scaling its X11 plugin gives every window a resize step of
// the scale factor and a base size of the factor times QWindow's unset (-1, -1), or
// (0, 0) once set: a fixed window then reads "base size -2 x -2, resize step 2", on
// which some window managers make it full-screen. Rewrites the window's
// WM_NORMAL_HINTS without the step and the base size; Qt writes them again as it
// maps the window, so this comes after.
void fixed_size_hints_clean(QWidget& window)
{
    const auto* const x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    // The offscreen platform answers for X11 too, without a connection.
    if (!x11 || !x11->connection() || QGuiApplication::platformName() != QLatin1String("xcb") ||
        !window.windowHandle())
        return;
    xcb_connection_t* const connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window.winId());
    constexpr std::uint32_t fields = 18; // ICCCM 4.1.2.3
    constexpr std::uint32_t resize_step = 64;
    constexpr std::uint32_t base_size = 256;
    // The reply is malloc'd by xcb, for the caller to free.
    const std::unique_ptr<xcb_get_property_reply_t, void (*)(void*)> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, id, XCB_ATOM_WM_NORMAL_HINTS,
                                                XCB_ATOM_WM_SIZE_HINTS, 0, fields),
                               nullptr),
        std::free);
    if (!reply)
        return;
    std::array<std::uint32_t, fields> hints{};
    const bool whole = reply->format == 32 &&
                       xcb_get_property_value_length(reply.get()) >= static_cast<int>(sizeof hints);
    if (whole)
        std::memcpy(hints.data(), xcb_get_property_value(reply.get()), sizeof hints);
    if (!whole || !(hints[0] & (resize_step | base_size)))
        return;
    hints[0] &= ~(resize_step | base_size);
    hints[9] = hints[10] = 0;  // width_inc, height_inc
    hints[15] = hints[16] = 0; // base_width, base_height
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, fields, hints.data());
    xcb_flush(connection);
}

} // namespace

QWidget* owned_window_build(QSize client_twips, QWidget* owner,
                            const std::function<QWidget*()>& build)
{
    const qreal scale = window_scale_fitting(client_twips, owner, twips_scale());
    QWidget* window = nullptr;
    {
        const TwipsScaleScope at(scale);
        const UnseenWindowQuiet quiet;
        window = build();
    }
    display_scale_window_adopt(*window, scale);
    return window;
}

std::unique_ptr<QWidget> layout_window_build(const QWidget* near,
                                             const std::function<std::unique_ptr<QWidget>()>& build)
{
    std::unique_ptr<QWidget> window = build();
    const qreal scale = twips_scale();
    // The least size grows about as the scale does; a twentieth more leaves room for
    // what does not (rounded font sizes, lines of a pixel).
    const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
    const QSize least_twips(qCeil(least.width() * twips_per_pixel * 1.05 / scale),
                            qCeil(least.height() * twips_per_pixel * 1.05 / scale));
    const qreal fitting = window_scale_fitting(least_twips, near, scale);
    if (fitting >= scale)
        return window;
    window.reset();
    {
        const TwipsScaleScope at(fitting);
        window = build();
    }
    display_scale_window_adopt(*window, fitting);
    return window;
}

OwnedWindow::OwnedWindow(QWidget* owner, const QString& name, const QString& title,
                         int client_width, int client_height)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      owner_(owner)
{
    dialog_role_register();
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(name);
    setWindowTitle(title);
    setWindowIcon(app_icon());
    setFixedSize(twips(client_width), twips(client_height));
    // Scaled, Qt's unset (-1, -1) would become a negative base size.
    setBaseSize(0, 0);
    // Now, while the window has no controls yet: disabling the owner disables its
    // child windows too and enabling this one again enables every control in it, and
    // a screen reader hears both of each control, some 1,200 events for the settings
    // dialog, which it reads through before it says a word of the window.
    owner_disable();
}

void OwnedWindow::owner_disable()
{
    if (owner_)
        owner_->setEnabled(false);
    // Disabling the owner disables its child windows too, this one included; a
    // window may be enabled again on its own.
    setEnabled(true);
}

void OwnedWindow::owner_enable()
{
    if (owner_)
        owner_->setEnabled(true);
}

void OwnedWindow::setVisible(bool visible)
{
    // Showing shows every control before the window is on screen.
    const UnseenWindowQuiet quiet;
    QWidget::setVisible(visible);
}

void OwnedWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!placed_) {
        placed_ = true;
        window_inside_place(*this, owner_);
    }
    QTimer::singleShot(0, this, [this] { fixed_size_hints_clean(*this); });
    raise();
    activateWindow();
}

void OwnedWindow::closeEvent(QCloseEvent* event)
{
    owner_enable();
    event->accept();
}
