// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

// Every window at --scale 2: twice its usual size, with what a screen reader or
// a magnifier is told of each control's place matching where it is drawn.
#include "tests/main_window/main_window_helpers.h"
#include "tests/main_window/shown_main_window_test.h"
#include "ui/main_window/main_window.h"
#include "ui/settings_dialog/settings_dialog.h"
#include "ui/toolkit/look/display_scale.h"
#include "ui/toolkit/windows/app_icon.h"
#include "ui/toolkit/windows/help_viewer.h"
#include "ui/version_window/version_window.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>
#include <memory>

namespace
{

// main applies this factor once, before the test object exists. Every expected size below assumes
// it.
constexpr int scale = 2;
// The application's font and style before the scale was applied.
qreal standard_points = 0;
// Captured before the scale is applied. style_sizes_grow_with_the_windows recreates the style by
// this name to get the unscaled metrics.
QString standard_style;

// An empty rectangle when the widget has no accessible interface, so the comparison fails instead
// of dereferencing null.
QRect accessible_rect(QWidget* widget)
{
    QAccessibleInterface* const object = QAccessible::queryAccessibleInterface(widget);
    return object ? object->rect() : QRect();
}

// Global coordinates, because a QAccessibleInterface reports its rect in screen coordinates.
QRect drawn_rect(const QWidget* widget)
{
    return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}

} // namespace

class TestScaledWindows : public ShownMainWindowTest
{
    Q_OBJECT

  private slots:
    void main_window_is_twice_its_usual_size()
    {
        // 136 x 72 doubles to 272 x 144. The die font goes from 24 to 48 points.
        QCOMPARE(main_window().centralWidget()->size(), QSize(136, 72) * scale);
        QCOMPARE(start_stop_button(main_window()).geometry(), QRect(16, 80, 242, 50));
        QCOMPARE(die(main_window(), 1).geometry(), QRect(16, 0, 82, 66));
        QCOMPARE(die(main_window(), 3).geometry(), QRect(176, 0, 82, 66));
        QCOMPARE(die(main_window(), 1).font().pointSizeF(), 24.0 * scale);
        QCOMPARE(start_stop_button(main_window()).font().pointSizeF(), standard_points * scale);
        QCOMPARE(main_window().menuBar()->font().pointSizeF(), standard_points * scale);
        // QRect::bottom() is inclusive, so +1 places the central widget on the first row below the
        // menu bar.
        QCOMPARE(main_window().centralWidget()->y(),
                 main_window().menuBar()->geometry().bottom() + 1);
    }

    void dice_laid_out_for_one_die_keep_the_scale()
    {
        dice_count_set(main_window(), 1);
        // One die spans from die 1's left edge to die 3's right edge: 176 + 82 − 16 = 242, the
        // same width as START.
        QCOMPARE(die(main_window(), 1).geometry(), QRect(16, 0, 242, 66));
    }

    void screen_readers_are_told_where_controls_are_drawn_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("START") << QStringLiteral("start_stop_button") << QSize(242, 50);
        QTest::newRow("die 1") << QStringLiteral("die_1") << QSize(82, 66);
        QTest::newRow("die 3") << QStringLiteral("die_3") << QSize(82, 66);
    }
    void screen_readers_are_told_where_controls_are_drawn()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        auto* const widget = main_window().findChild<QWidget*>(name);
        QVERIFY(widget);
        // Checking the size first tells a wrong or unscaled widget apart from a mismatch in
        // position alone.
        QCOMPARE(drawn_rect(widget).size(), size);
        QCOMPARE(accessible_rect(widget), drawn_rect(widget));
    }

    void style_sizes_grow_with_the_windows_data()
    {
        QTest::addColumn<int>("metric");
        QTest::newRow("option button circle") << int(QStyle::PM_ExclusiveIndicatorWidth);
        QTest::newRow("slider handle") << int(QStyle::PM_SliderLength);
        QTest::newRow("scroll-bar arrows") << int(QStyle::PM_ScrollBarExtent);
        QTest::newRow("frame") << int(QStyle::PM_DefaultFrameWidth);
    }
    void style_sizes_grow_with_the_windows()
    {
        QFETCH(int, metric);
        const auto which = static_cast<QStyle::PixelMetric>(metric);
        // QStyleFactory::create returns a new style owned by the caller, held here by unique_ptr.
        // Its metrics are unscaled, so a standard 13 must appear as 26.
        const std::unique_ptr<QStyle> standard(QStyleFactory::create(standard_style));
        QVERIFY(standard);
        QCOMPARE(QApplication::style()->pixelMetric(which), standard->pixelMetric(which) * scale);
    }

    void settings_dialog_is_twice_its_usual_size()
    {
        action(main_window(), "settings_action").trigger();
        auto* const dialog = main_window().findChild<SettingsDialog*>();
        QVERIFY(dialog);
        // 797 x 462 doubles to 1594 x 924.
        QCOMPARE(dialog->size(), QSize(797, 462) * scale);
        QCOMPARE(named<QPushButton>(*dialog, QStringLiteral("apply_button")).geometry(),
                 QRect(560, 32, 146, 114));
        QSlider* const slider = &named<QSlider>(*dialog, QStringLiteral("die_2_colors_slider(7)"));
        QCOMPARE(slider->size(), QSize(210, 34));
        QLabel* const interval = &named<QLabel>(*dialog, QStringLiteral("interval_display"));
        // 14.25 points doubles to 28.5.
        QCOMPARE(interval->font().pointSizeF(), 14.25 * scale);
        QCOMPARE(accessible_rect(slider), drawn_rect(slider));
        QCOMPARE(accessible_rect(interval), drawn_rect(interval));
        dialog->close();
    }

    void version_window_is_twice_its_usual_size()
    {
        action(main_window(), "about_action").trigger();
        auto* const window = main_window().findChild<VersionWindow*>();
        QVERIFY(window);
        QCOMPARE(window->size(), QSize(199, 56) * scale);
        QPushButton* const ok = &named<QPushButton>(*window, QStringLiteral("ok_button"));
        QCOMPARE(ok->geometry(), QRect(288, 56, 98, 50));
        QCOMPARE(named<QLabel>(*window, QStringLiteral("name_and_version")).font().pointSizeF(),
                 11.25 * scale);
        // The 32 x 32 picture with each pixel doubled, not smoothed.
        const QLabel& icon = named<QLabel>(*window, QStringLiteral("icon"));
        QCOMPARE(icon.size(), QSize(64, 64));
        const QImage picture = icon.pixmap().toImage();
        const QImage original = app_icon_picture().toImage();
        // Each source pixel (x, y) covers the 2 x 2 block from (2x, 2y) to (2x+1, 2y+1). The
        // block's lower-right pixel must keep the original colour; smoothing would blend it with
        // neighbours. For example, (31, 31) maps to (63, 63), the last pixel of the 64 x 64 label.
        for (const QPoint& at : {QPoint(0, 0), QPoint(10, 21), QPoint(31, 31)})
            QCOMPARE(picture.pixel(at * 2 + QPoint(1, 1)), original.pixel(at));
        QCOMPARE(accessible_rect(ok), drawn_rect(ok));
        window->close();
    }

    void help_window_is_twice_its_size()
    {
        action(main_window(), "help_action").trigger();
        // 600 x 560 doubles to 1200 x 1120.
        QCOMPARE(main_window().help_viewer()->size(), QSize(600, 560) * scale);
    }
};

// The order matters. The QApplication must exist before its font and style are read. Both are read
// before display_scale_apply changes them. The test object, and so its windows, is created only
// afterwards, at the new scale.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    standard_points = QApplication::font().pointSizeF();
    standard_style = QApplication::style()->name();
    display_scale_apply(scale);
    TestScaledWindows test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scaled_windows.moc"
