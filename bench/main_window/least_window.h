// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QMainWindow>
#include <array>

class QLabel;
class QPushButton;
class QTimer;

// The least Qt program of the main window's shape, to measure the main window
// against: the same two menus, three 24-point digit labels, one button and a 50 ms
// timer that shows random digits on random colours. No engine, no toolkit layer,
// no translation, no icon.
class LeastWindow : public QMainWindow
{
    Q_OBJECT

  public:
    LeastWindow();

    QTimer* timer = nullptr;
    QPushButton* button = nullptr;

  private:
    void toggle();
    void roll();

    std::array<QLabel*, 3> dice_{};
};
