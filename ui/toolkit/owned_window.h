// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "display_scale.h"

#include <QPointer>
#include <QWidget>
#include <utility>

// A window that the main window owns, such as the settings dialog and the version
// window: it stays in front of its owner, has the program's icon and a fixed frame
// with only a close box, and is deleted when it closes. From its load until it
// closes the owner takes no input. It takes the keyboard as it opens: without a
// window manager to give a new window the focus, keys would go on reaching the
// disabled owner, and Enter would not press the window's default button.
// It opens inside the available area of its owner's screen, centred over the
// owner, and its size hints say its fixed size and nothing more.
class OwnedWindow : public QWidget
{
    Q_OBJECT

  protected:
    // client_width and client_height are the fixed client size, in twips.
    OwnedWindow(QWidget* owner, const QString& name, const QString& title, int client_width,
                int client_height);

    // For the window's load: disables the owner, and the window stays usable.
    void owner_disable();
    // The window's unload, when it closes by any way: enables the owner again.
    void owner_enable();

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QPointer<QWidget> owner_;
    bool placed_ = false;
};

// A new Window (an OwnedWindow with a static client_size in twips) for owner,
// built at the largest scale, up to the program's, at which it fits the screen
// that owner is on. arguments come before the owner in Window's constructor.
template <typename Window, typename... Arguments>
Window* owned_window_make(QWidget* owner, Arguments&&... arguments)
{
    const qreal scale = display_scale_fitting(Window::client_size, owner);
    Window* window = nullptr;
    {
        const TwipsScaleScope at(scale);
        window = new Window(std::forward<Arguments>(arguments)..., owner);
    }
    display_scale_window_adopt(*window, scale);
    return window;
}
