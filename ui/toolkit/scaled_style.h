// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QProxyStyle>

// The application's style with every size it gives, frames, indicators, slider
// handles, scroll-bar arrows, icons and margins, times the display scale, so that
// a scaled window is the same picture, only larger.
class ScaledStyle : public QProxyStyle
{
    Q_OBJECT

  public:
    // base: the key of the style to enlarge, as QStyleFactory knows it.
    ScaledStyle(const QString& base, qreal scale);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

  private:
    const qreal scale_;
};
