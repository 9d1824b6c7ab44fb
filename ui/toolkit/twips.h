#pragma once

#include <QRect>

// Layouts are designed in twips (1/1440 inch). Qt works in device-independent
// pixels and scales those for high-DPI screens itself, so 15 twips are one pixel.
constexpr int twips(int t)
{
    return (t + 7) / 15;
}

inline QRect twips_rect(int left, int top, int width, int height)
{
    return {twips(left), twips(top), twips(width), twips(height)};
}
