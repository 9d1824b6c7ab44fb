// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// The dialog's control named name, found anywhere below root; a missing one ends
// the test program, since every check after it would read nothing.
template <typename T> T* find(const QObject& root, const QString& name)
{
    T* const found = root.findChild<T*>(name);
    if (!found)
        qFatal("no control named %s", qPrintable(name));
    return found;
}

// The object name of a row's control: "die_1_colors_slider" and 3 give
// "die_1_colors_slider(3)".
QString element(const QString& name, int index);

// Rows of the weight table named stem: 8 for a colour table ("die_1_colors"), 10
// for a face table ("die_1_faces").
int rows_of(const QString& stem);

QStringList texts_of(const QList<int>& numbers);
