// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "app/roll_progress.h"

#include <QString>
#include <cmath>
#include <cstdio>
#include <unistd.h>

namespace
{

constexpr std::chrono::seconds quiet_start{1};
// Often enough to look alive, seldom enough that the terminal costs nothing.
constexpr std::chrono::milliseconds redraw_every{250};

} // namespace

RollProgress::RollProgress(std::uint64_t total) : terminal_(::isatty(2) == 1), total_(total) {}

RollProgress::~RollProgress()
{
    if (shown_) {
        // Back to the line's start and clear to its end.
        std::fputs("\r\x1b[K", stderr);
        std::fflush(stderr);
    }
}

void RollProgress::update(std::uint64_t done)
{
    if (!terminal_)
        return;
    const clock::time_point now = clock::now();
    if (now - start_ < quiet_start || now - last_ < redraw_every)
        return;
    last_ = now;
    const double seconds = std::chrono::duration<double>(now - start_).count();
    const double rate = static_cast<double>(done) / seconds;
    const double left = static_cast<double>(total_ - done) / rate;
    const QString line = tr("%1 / %2 回（毎秒 %3 回、残り約 %4 秒）")
                             .arg(done)
                             .arg(total_)
                             .arg(static_cast<qulonglong>(rate))
                             .arg(static_cast<qulonglong>(std::llround(left)));
    std::fprintf(stderr, "\r%s\x1b[K", line.toLocal8Bit().constData());
    std::fflush(stderr);
    shown_ = true;
}
