// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "engine/dice_settings.h"
#include "ui/main_window/main_window.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;

// The object of type T with the object name name, anywhere below root; a missing
// one ends the test program, since every check after it would read nothing.
template <typename T> T& named(const QObject& root, const QString& name)
{
    T* const found = root.findChild<T*>(name);
    if (!found)
        qFatal("no %s named %s", T::staticMetaObject.className(), qPrintable(name));
    return *found;
}

// The main window's controls, by their object names.
QMenu& menu(const MainWindow& window, const char* name);
QAction& action(const MainWindow& window, const char* name);
QPushButton& start_stop_button(const MainWindow& window);
QTimer& roll_timer(const MainWindow& window);
// Die d, 1 to 3.
QLabel& die(const MainWindow& window, int d);

// Presses START, waits until the roll timer has fired at least ticks times and
// presses STOP; the number of ticks it really fired.
qsizetype roll_for(MainWindow& window, int ticks);

// Hands the window a copy of its settings changed by edit, as the settings dialog's
// apply button does.
template <typename Edit> void settings_edit(MainWindow& window, Edit edit)
{
    vexel::dice_settings settings = window.settings();
    edit(settings);
    window.settings_apply(settings);
}

// Sets the dice count through settings_apply(), which lays the dice out. A count the
// settings refuse ends the test program, since every check after it would read the
// count that was there before.
void dice_count_set(MainWindow& window, int count);

// The folder the test program runs from, which the main window keeps current
// whatever folder a file dialog left, and the folder that is current now.
QString program_folder();
QString current_folder();

// The 19-line settings file of the start-up weights under the given first line
// (dice count, interval), with line replaced_line (1..19) replaced when it is not
// 0, cut after its first line_count lines.
QByteArray settings_file_text(const QByteArray& first_line, int replaced_line = 0,
                              const QByteArray& replacement = {}, int line_count = 19);

bool file_write(const QString& path, const QByteArray& bytes);
