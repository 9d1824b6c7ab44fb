// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPointer>
#include <QWidget>

// A window that the main window owns, such as the settings dialog and the version
// window: it stays in front of its owner, has the program's icon and a fixed frame
// with only a close box, and is deleted when it closes. From its load until it
// closes the owner takes no input. It takes the keyboard as it opens: without a
// window manager to give a new window the focus, keys would go on reaching the
// disabled owner, and Enter would not press the window's default button.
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
};
