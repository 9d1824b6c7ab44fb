// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "display_scale.h"

#include "scaled_style.h"
#include "twips.h"

#include <QApplication>
#include <QFont>
#include <QStyle>
#include <array>
#include <utility>
#include <vector>

namespace
{

// The widget classes for which a desktop's platform theme may set a font of their
// own, apart from the application's default font.
constexpr std::array themed_classes = {
    "QMenu",          "QMenuBar",    "QMenuItem",         "QMessageBox",     "QLabel",
    "QPushButton",    "QCheckBox",   "QRadioButton",      "QGroupBox",       "QToolButton",
    "QTipLabel",      "QHeaderView", "QAbstractItemView", "QListView",       "QComboMenuItem",
    "QComboLineEdit", "QStatusBar",  "QTabBar",           "QDockWidgetTitle"};

QFont scaled_font(QFont font, qreal scale)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * scale);
    else if (font.pixelSize() > 0)
        font.setPixelSize(qRound(font.pixelSize() * scale));
    return font;
}

void application_fonts_scale(qreal scale)
{
    // Setting the default font drops every class font, so keep the theme's first.
    const QFont standard = QApplication::font();
    std::vector<std::pair<const char*, QFont>> own;
    for (const char* name : themed_classes) {
        const QFont font = QApplication::font(name);
        if (font != standard)
            own.emplace_back(name, font);
    }
    QApplication::setFont(scaled_font(standard, scale));
    for (const auto& [name, font] : own)
        QApplication::setFont(scaled_font(font, scale), name);
}

} // namespace

void display_scale_apply(qreal scale)
{
    twips_scale_set(scale);
    if (scale != 1.0)
        application_fonts_scale(scale);
    // The application owns the style from here; at 1 it changes no size, but marks
    // the keyboard focus plainly.
    QApplication::setStyle(new ScaledStyle(QApplication::style()->name(), scale));
}

QPixmap scaled_picture(const QPixmap& picture)
{
    const qreal scale = twips_scale();
    if (scale == 1.0 || picture.isNull())
        return picture;
    return picture.scaled(picture.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}
