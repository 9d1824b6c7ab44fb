// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "modal_closer.h"

#include <QApplication>
#include <QPushButton>

ModalCloser::ModalCloser()
{
    connect(&poll_, &QTimer::timeout, this, &ModalCloser::close_if_shown);
    poll_.start(10);
}

void ModalCloser::close_if_shown()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box)
        return;
    if (on_shown)
        on_shown();
    ++seen;
    title = box->windowTitle();
    text = box->text();
    icon = box->icon();
    box->button(QMessageBox::Ok)->click();
}
