// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "owned_window.h"

#include "app_icon.h"
#include "dialog_role.h"
#include "twips.h"

#include <QCloseEvent>
#include <QShowEvent>

OwnedWindow::OwnedWindow(QWidget* owner, const QString& name, const QString& title,
                         int client_width, int client_height)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      owner_(owner)
{
    dialog_role_register();
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(name);
    setWindowTitle(title);
    setWindowIcon(app_icon());
    setFixedSize(twips(client_width), twips(client_height));
}

void OwnedWindow::owner_disable()
{
    if (owner_)
        owner_->setEnabled(false);
    // Disabling the owner disables its child windows too, this one included; a
    // window may be enabled again on its own.
    setEnabled(true);
}

void OwnedWindow::owner_enable()
{
    if (owner_)
        owner_->setEnabled(true);
}

void OwnedWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    raise();
    activateWindow();
}

void OwnedWindow::closeEvent(QCloseEvent* event)
{
    owner_enable();
    event->accept();
}
