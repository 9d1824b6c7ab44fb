// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// The anchors a help file defines and the links it makes, as the help viewer reads
// its HTML.
struct help_links {
    QSet<QString> anchors;
    QStringList links;
};

help_links help_links_of(const QString& html);
