// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/toolkit/language/font_config_preload.h"

#include <fontconfig/fontconfig.h>
#include <system_error>

FontConfigPreload::FontConfigPreload()
{
    try {
        loading_ = std::jthread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare (a process limit): Qt reads the configuration itself
        // at the first font, as it would without us.
    }
}

void FontConfigPreload::wait()
{
    if (loading_.joinable())
        loading_.join();
}
