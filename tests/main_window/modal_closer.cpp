// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "tests/main_window/modal_closer.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QtTest>

ModalCloser::ModalCloser()
{
    // The 10 ms poll keeps firing inside the nested event loop that a modal box runs, so a box is
    // closed even while the code that opened it is blocked.
    connect(&poll_, &QTimer::timeout, this, &ModalCloser::close_if_shown);
    poll_.start(10);
}

void ModalCloser::close_if_shown()
{
    // Anything modal that is not a QMessageBox, or no modal widget at all, is left for a later
    // tick.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box)
        return;
    if (on_shown)
        on_shown();
    // seen counts every box, while title, text and icon are overwritten each time and so hold the
    // last box only.
    ++seen;
    title = box->windowTitle();
    text = box->text();
    icon = box->icon();
    box->button(QMessageBox::Ok)->click();
}

void file_warning_verify(const ModalCloser& closer, FileCommand command, const QString& path,
                         const QString& reason)
{
    const bool saving = command == FileCommand::save;
    QCOMPARE(closer.seen, 1);
    QCOMPARE(closer.icon, QMessageBox::Warning);
    QCOMPARE(closer.title, saving ? QStringLiteral("設定保存") : QStringLiteral("設定呼出"));
    const QString headline = saving ? QStringLiteral("設定ファイルを保存できませんでした。")
                                    : QStringLiteral("設定ファイルを読み込めませんでした。");
    // QVERIFY2 and QCOMPARE return from this helper, not from the calling test, which is why the
    // caller must check QTest::currentTestFailed() afterwards.
    QVERIFY2(closer.text.startsWith(headline), qPrintable(closer.text));
    QVERIFY2(closer.text.contains(QDir::toNativeSeparators(path)), qPrintable(closer.text));
    QVERIFY2(closer.text.contains(QStringLiteral("理由: ") + reason), qPrintable(closer.text));
}
