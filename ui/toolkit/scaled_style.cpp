#include "scaled_style.h"

#include <cmath>

ScaledStyle::ScaledStyle(const QString& base, qreal scale) : QProxyStyle(base), scale_(scale) {}

int ScaledStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const
{
    const int size = QProxyStyle::pixelMetric(metric, option, widget);
    return static_cast<int>(std::lround(size * scale_));
}
