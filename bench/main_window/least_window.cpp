// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "bench/main_window/least_window.h"

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>

namespace
{

// Each roll picks one of these eight background colours by index 0 to 7.
constexpr std::array<QRgb, 8> colors = {0xF0F0F0, 0xFF0000, 0xFFFF00, 0x00FF00,
                                        0x00FFFF, 0x0000FF, 0xFF00FF, 0xFFFFFF};

} // namespace

LeastWindow::LeastWindow()
{
    setWindowTitle(QStringLiteral("LEAST"));
    QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル"));
    file->addAction(QStringLiteral("設定"));
    file->addSeparator();
    file->addAction(QStringLiteral("設定呼出"));
    file->addAction(QStringLiteral("設定保存"));
    file->addSeparator();
    // Only the last file item does anything (it closes the window); the others are there for the
    // menu's shape.
    file->addAction(QStringLiteral("終了"), this, &QWidget::close);
    QMenu* help = menuBar()->addMenu(QStringLiteral("ヘルプ"));
    help->addAction(QStringLiteral("ヘルプ"));
    help->addAction(QStringLiteral("バージョン情報"));

    auto* client = new QWidget(this);
    setCentralWidget(client);
    const QFont font(QStringLiteral("IPAPGothic"), 24);
    for (int d = 0; d < 3; ++d) {
        auto* label = new QLabel(QStringLiteral("1"), client);
        label->setFont(font);
        label->setAlignment(Qt::AlignCenter);
        // Needed so that the Window colour set in roll is painted behind the digit.
        label->setAutoFillBackground(true);
        // Labels 41 wide at x = 8, 48, 88 overlap their neighbours by one pixel. The last ends at
        // 129, where the 121-wide button from 8 ends too.
        label->setGeometry(8 + 40 * d, 0, 41, 33);
        dice_[static_cast<std::size_t>(d)] = label;
    }
    button = new QPushButton(QStringLiteral("START"), client);
    button->setGeometry(8, 40, 121, 25);
    connect(button, &QPushButton::clicked, this, &LeastWindow::toggle);

    timer = new QTimer(this);
    // The tick count is compared against the main window's, so the 50 ms interval should drift as
    // little as Qt allows.
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(50);
    connect(timer, &QTimer::timeout, this, &LeastWindow::roll);
    // The 72-pixel client area plus the menu bar's height at this width.
    resize(136, 72 + menuBar()->heightForWidth(136));
}

void LeastWindow::toggle()
{
    // Whether the dice are rolling is read from the timer itself; no separate flag is kept.
    if (timer->isActive()) {
        timer->stop();
        button->setText(QStringLiteral("START"));
    } else {
        timer->start();
        button->setText(QStringLiteral("STOP"));
    }
}

void LeastWindow::roll()
{
    auto* random = QRandomGenerator::global();
    for (QLabel* label : dice_) {
        label->setText(QString::number(random->bounded(10)));
        // palette() gives a copy, so the changed copy must be set back.
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, QColor(colors[random->bounded(8)]));
        label->setPalette(palette);
    }
}
