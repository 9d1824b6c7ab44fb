// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/toolkit/windows/help_viewer.h"

#include "ui/toolkit/look/twips.h"
#include "ui/toolkit/windows/app_icon.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <utility>

// The back and forward buttons start disabled and then follow the browser's history through the
// backwardAvailable and forwardAvailable signals.
HelpViewer::HelpViewer(QString help_file, QWidget* parent)
    : QWidget(parent, Qt::Window), help_file_(std::move(help_file))
{
    setObjectName(QStringLiteral("help_viewer"));
    setWindowTitle(tr("VEXEL ヘルプ"));
    setWindowIcon(app_icon());

    contents_ = new QPushButton(tr("目次"), this);
    back_ = new QPushButton(tr("戻る"), this);
    forward_ = new QPushButton(tr("進む"), this);
    // NOLINTNEXTLINE(cppcoreguidelines-prefer-member-initializer): after the buttons, for Tab
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("help_text"));
    browser_->setAccessibleName(tr("ヘルプの本文"));
    // Links that lead outside the help are not handed to the desktop's own handler.
    browser_->setOpenExternalLinks(false);
    back_->setEnabled(false);
    forward_->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents_);
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addStretch();
    auto* column = new QVBoxLayout(this);
    column->addLayout(buttons);
    column->addWidget(browser_);

    connect(contents_, &QPushButton::clicked, this, &HelpViewer::contents_show);
    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);

    // At scale 1 this gives 600 x 560 pixels, at 15 twips per pixel.
    resize(twips(9000), twips(8400));
    // Called last, once the browser exists, so the window opens on the contents or on the
    // missing-file notice.
    contents_show();
}

void HelpViewer::contents_show()
{
    const QFileInfo file(help_file_);
    // A path that does not exist, names a folder or cannot be read shows the notice instead of
    // being loaded.
    if (!file.isFile() || !file.isReadable()) {
        missing_show();
        return;
    }
    // The file has no .html name, so say what it holds rather than let the browser
    // guess. A link back to the same file without a fragment scrolls to its top.
    browser_->setSource(QUrl::fromLocalFile(file.absoluteFilePath()), QTextDocument::HtmlResource);
}

void HelpViewer::missing_show()
{
    // The path and the file name go into markup, so both are HTML-escaped. For
    // "/opt/vexel/help.htm", %2 reads "help.htm".
    browser_->setHtml(tr("<h2>ヘルプファイルがありません</h2>"
                         "<p>ヘルプファイル「%1」が見つからないか、読み込めません。</p>"
                         "<p>プログラムと同じフォルダーに %2 を置いてください。</p>")
                          .arg(QDir::toNativeSeparators(help_file_).toHtmlEscaped(),
                               QFileInfo(help_file_).fileName().toHtmlEscaped()));
}
