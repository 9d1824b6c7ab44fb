// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "tests/main_window/fake_file_chooser.h"

#include <QDir>

std::optional<QString> FakeFileChooser::open(QWidget*)
{
    // Counted whether or not answer holds a path, so a cancelled dialog still shows as asked for.
    ++opens;
    return pick();
}

std::optional<QString> FakeFileChooser::save(QWidget*)
{
    ++saves;
    return pick();
}

std::optional<QString> FakeFileChooser::pick() const
{
    // An empty browsed_to leaves the current folder as it was.
    if (!browsed_to.isEmpty())
        QDir::setCurrent(browsed_to);
    return answer;
}
