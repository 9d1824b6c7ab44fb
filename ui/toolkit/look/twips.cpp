// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/toolkit/look/twips.h"

#include <cmath>

namespace
{

// One value for the whole program, like the screen it describes.
qreal scale = 1.0;

} // namespace

void twips_scale_set(qreal factor)
{
    scale = factor;
}

qreal twips_scale()
{
    return scale;
}

TwipsScaleScope::TwipsScaleScope(qreal factor) : previous_(scale)
{
    scale = factor;
}

TwipsScaleScope::~TwipsScaleScope()
{
    scale = previous_;
}

int twips(int t)
{
    // At scale 1 this is (t + 7) / 15: a fifteenth never ends in exactly one half.
    return static_cast<int>(std::lround(t * scale / twips_per_pixel));
}

QRect twips_rect(int left, int top, int width, int height)
{
    return {twips(left), twips(top), twips(width), twips(height)};
}
