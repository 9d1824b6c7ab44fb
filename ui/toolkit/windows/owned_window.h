// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPointer>
#include <QSize>
#include <QWidget>
#include <functional>
#include <memory>
#include <utility>

// A window that the main window owns, such as the settings dialog and the version
// window: it stays in front of its owner, has the program's icon and a fixed frame
// with only a close box, and is deleted when it closes. From the moment it is
// shown until it closes the owner takes no input. It takes the keyboard as it opens: without a
// window manager to give a new window the focus, keys would go on reaching the
// disabled owner, and Enter would not press the window's default button.
// It opens inside the available area of its owner's screen, centred over the
// owner, and its size hints say its fixed size and nothing more.
class OwnedWindow : public QWidget
{
    Q_OBJECT

  public:
    void setVisible(bool visible) override;

  protected:
    // client_width and client_height are the fixed client size, in twips.
    OwnedWindow(QWidget* owner, const QString& name, const QString& title, int client_width,
                int client_height);

    // When the window closes by any way: enables the owner again.
    void owner_enable();

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // For the window being made: disables the owner, and the window stays usable.
    void owner_disable();

    QPointer<QWidget> owner_;
    bool placed_ = false;
};

// Runs build, which makes a window whose client area is client_twips (in twips) for
// owner, at the largest scale, up to the program's, at which that window fits the
// screen that owner is on, and gives the window the fonts and style of that scale.
QWidget* owned_window_build(QSize client_twips, QWidget* owner,
                            const std::function<QWidget*()>& build);

// Runs build, which makes a window laid out around its text, at the program's scale;
// when that window's least size does not fit the screen that near is on, frame
// included, builds it once more at the largest scale at which it does, with that
// scale's fonts and style.
std::unique_ptr<QWidget>
layout_window_build(const QWidget* near, const std::function<std::unique_ptr<QWidget>()>& build);

// A new Window (an OwnedWindow with a static client_size in twips) for owner, built
// by owned_window_build. arguments come before the owner in Window's constructor.
template <typename Window, typename... Arguments>
Window* owned_window_make(QWidget* owner, Arguments&&... arguments)
{
    return static_cast<Window*>(owned_window_build(Window::client_size, owner, [&]() -> QWidget* {
        return new Window(std::forward<Arguments>(arguments)..., owner);
    }));
}
