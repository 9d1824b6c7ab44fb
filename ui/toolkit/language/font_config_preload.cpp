// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "font_config_preload.h"

#include <fontconfig/fontconfig.h>

FontConfigPreload::FontConfigPreload() : loading_([] { FcInit(); }) {}

void FontConfigPreload::wait()
{
    if (loading_.joinable())
        loading_.join();
}
