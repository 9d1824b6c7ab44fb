// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "scaled_style.h"

#include <cmath>

ScaledStyle::ScaledStyle(const QString& base, qreal scale) : QProxyStyle(base), scale_(scale) {}

int ScaledStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const
{
    const int size = QProxyStyle::pixelMetric(metric, option, widget);
    // Some metrics use -1 for "none" or "no limit", which must stay what it is.
    if (size <= 0)
        return size;
    return static_cast<int>(std::lround(size * scale_));
}
