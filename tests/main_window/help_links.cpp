// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "tests/main_window/help_links.h"

#include <QTextBlock>
#include <QTextDocument>

help_links help_links_of(const QString& html)
{
    QTextDocument document;
    // The HTML is parsed into a QTextDocument, the model a QTextBrowser shows, so anchors and
    // links are found as the viewer sees them rather than by searching the markup.
    document.setHtml(html);
    help_links found;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // One fragment may carry several anchor names; the set keeps each name once, while
            // links keeps every occurrence in document order.
            for (const QString& name : format.anchorNames())
                found.anchors.insert(name);
            if (!format.anchorHref().isEmpty())
                found.links << format.anchorHref();
        }
    }
    return found;
}
