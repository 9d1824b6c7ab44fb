// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/toolkit/windows/owned_window.h"

class QPushButton;

// The version window: icon, name, version, author and date. Owned by the main
// window, which it disables while it is open; deletes itself when closed, so
// every opening builds it afresh.
class VersionWindow : public OwnedWindow
{
    Q_OBJECT

  public:
    explicit VersionWindow(QWidget* owner);

    // The client area, in twips.
    static constexpr QSize client_size{2985, 840};

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void controls_create();

    QPushButton* ok_button_ = nullptr;
};
