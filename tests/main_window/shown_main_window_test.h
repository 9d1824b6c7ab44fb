// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/main_window/main_window.h"

#include <QObject>
#include <memory>

// A QtTest class whose every test function finds a new main window, shown and exposed,
// and leaves none behind: the window and whatever it deleted later are gone before the
// next function, so no dialog, size or font of one function reaches the next. A test
// class derives from it and reads the window through main_window(); QtTest finds the
// init() and cleanup() here as it finds its own.
class ShownMainWindowTest : public QObject
{
    Q_OBJECT

  protected:
    MainWindow& main_window() const { return *main_; }

  private slots:
    void init();
    void cleanup();

  private:
    std::unique_ptr<MainWindow> main_;
};
