// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#include "ui/toolkit/look/display_scale.h"

#include "ui/toolkit/look/scaled_style.h"
#include "ui/toolkit/look/twips.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QProxyStyle>
#include <QStyle>
#include <QWidget>
#include <array>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>
#include <vector>
#include <xcb/xcb.h>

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

// Xft.dpi from the root window's RESOURCE_MANAGER, as Qt's X11 plugin reads it.
std::optional<qreal> resource_dpi(xcb_connection_t* connection)
{
    const xcb_screen_t* const screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return std::nullopt;
    // The reply is malloc'd by xcb, for the caller to free.
    const std::unique_ptr<xcb_get_property_reply_t, void (*)(void*)> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, screen->root,
                                                XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0,
                                                1 << 20),
                               nullptr),
        std::free);
    if (!reply)
        return std::nullopt;
    const QByteArray resources(static_cast<const char*>(xcb_get_property_value(reply.get())),
                               xcb_get_property_value_length(reply.get()));
    for (const QByteArray& line : resources.split('\n')) {
        if (!line.startsWith("Xft.dpi:"))
            continue;
        bool valid = false;
        const qreal dpi = line.mid(8).trimmed().toDouble(&valid);
        if (valid && dpi > 0)
            return dpi;
    }
    return std::nullopt;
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

namespace
{

// The factor QT_SCALE_FACTOR asked for, kept by desktop_scale_take_over for
// desktop_scale_read; 0 while Qt's own scaling is still on.
qreal taken_over_factor = 0;

} // namespace

qreal desktop_scale_take_over()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool x11 = platform.startsWith("xcb") ||
                     (platform.isEmpty() && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
                      !qEnvironmentVariableIsEmpty("DISPLAY"));
    if (!x11)
        return 1.0;
    bool valid = false;
    const qreal forced = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&valid);
    taken_over_factor = valid && forced > 0 ? forced : 1.0;
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    // Points become pixels at 96 dpi, as at the program's own size; the factor
    // enlarges the fonts with everything else.
    qputenv("QT_FONT_DPI", "96");
    return taken_over_factor;
}

qreal desktop_scale_read()
{
    if (taken_over_factor == 0)
        return 1.0;
    // Qt's own connection, open already: a second one of the program's would cost
    // the start-up a connection set-up, which carries every screen and visual.
    const auto* const x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* const connection = x11 ? x11->connection() : nullptr;
    const qreal dpi = connection ? resource_dpi(connection).value_or(96) : 96;
    return (dpi > 0 ? dpi / 96 : 1.0) * taken_over_factor;
}

QPixmap scaled_picture(const QPixmap& picture)
{
    const qreal scale = twips_scale();
    if (scale == 1.0 || picture.isNull())
        return picture;
    return picture.scaled(picture.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void display_scale_window_adopt(QWidget& window, qreal scale)
{
    const qreal ratio = scale / twips_scale();
    if (ratio == 1.0)
        return;
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    // The sizes first, then the fonts: a parent's new size would pass to its
    // children before their own were read.
    std::vector<std::pair<QWidget*, QFont>> fonts;
    for (QWidget* widget : widgets) {
        if (widget->font().resolveMask() & QFont::SizeResolved)
            continue; // a layout font, already at the window's scale
        fonts.emplace_back(widget, scaled_font(widget->font(), ratio));
    }
    for (auto& [widget, font] : fonts) {
        font.setResolveMask(QFont::SizeResolved);
        widget->setFont(font);
    }
    const QStyle* const program_style = QApplication::style();
    const auto* const proxy = qobject_cast<const QProxyStyle*>(program_style);
    const QString base =
        proxy && proxy->baseStyle() ? proxy->baseStyle()->name() : program_style->name();
    // The window owns its style, which goes with it.
    auto* const style = new ScaledStyle(base, scale);
    style->setParent(&window);
    for (QWidget* widget : widgets)
        widget->setStyle(style);
}
