// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/toolkit/files/file_failure_box.h"

#include "ui/toolkit/language/layout_font.h"
#include "ui/toolkit/texts/file_error_text.h"

#include <QMessageBox>

void file_failure_show(QWidget* owner, const QString& title, const QString& headline,
                       const QString& path, const vexel::file_error& error)
{
    // Only an OK button, so the result of exec() needs no reading.
    QMessageBox box(QMessageBox::Warning, title, file_error_message(headline, path, error),
                    QMessageBox::Ok, owner);
    box.setObjectName(QStringLiteral("file_failure"));
    // Every property of dialog_font() counts as set, so a desktop font for QMessageBox leaves this
    // box unchanged.
    box.setFont(dialog_font());
    // With no detail, no details button appears.
    if (!error.detail.empty())
        box.setDetailedText(QString::fromStdString(error.detail));
    box.exec();
}
