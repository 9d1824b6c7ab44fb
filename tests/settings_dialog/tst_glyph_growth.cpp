// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

// The settings dialog's controls at --scale 3 against the same at --scale 1: the
// arrows of the fine bars and of the interval spinner grow with the scale, the
// outlines (an option's ring, a frame's line, a slider's ticks) grow with it and
// stand 3:1 from the window under the light palette and dark schemes alike, and the
// coarse slider, the fine bar and the spinner are their pictures at 1, only three
// times larger, not more.
//
// Each scale is drawn by this program again, run as a child with --draw-at, which
// starts as the real program does: a plain QApplication and the scale applied
// once, before the first window. A QtTest program started by QTEST_MAIN has
// Qt::AA_Use96Dpi set, under which Qt's styles size arrows for 96 dots per inch
// whatever resolution the scaled style tells them, so arrows drawn there never
// grow; and the scale cannot be applied twice in one process.
#include "tests/settings_dialog/dialog_controls.h"
#include "tests/support/look_checks.h"
#include "ui/main_window/main_window.h"
#include "ui/settings_dialog/settings_dialog.h"
#include "ui/toolkit/language/layout_font.h"
#include "ui/toolkit/look/display_scale.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QProcess>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QStyleOptionSlider>
#include <QTextStream>
#include <QtTest>
#include <cstdio>

namespace
{

constexpr int large = 3;

// The light palette Qt gives without a desktop theme, and qt6ct's two dark schemes.
const QStringList schemes = {QStringLiteral("light"), QStringLiteral("darker"),
                             QStringLiteral("waves")};

// The controls whose pictures are compared, by their object names.
const QStringList pictured = {QStringLiteral("die_1_faces_slider(1)"),
                              QStringLiteral("die_1_faces_fine(1)"),
                              QStringLiteral("interval_spinner")};

// The larger side of the box around the pixels of area that stand 3:1 or more from
// the area's commonest colour, its button face: the glyph drawn on it.
int glyph_extent(const QImage& picture, const QRect& area)
{
    const QColor face = commonest_color(picture, area);
    QRect found;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (contrast(picture.pixelColor(x, y), face) >= 3.0)
                found |= QRect(x, y, 1, 1);
    return std::max(found.width(), found.height());
}

QRect scroll_bar_part(const QScrollBar& bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.subControls = QStyle::SC_All;
    if (bar.orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
}

// How many pixels thick the first line that row y crosses is, going right from x up
// to end: the run of pixels that stand 3:1 or more from field. 0 where no pixel of
// the row stands out that far, as a line too faint to be seen.
int line_across(const QImage& picture, const QColor& field, int x, int y, int end)
{
    end = std::min(end, picture.width());
    while (x < end && contrast(picture.pixelColor(x, y), field) < 3.0)
        ++x;
    int thickness = 0;
    while (x < end && contrast(picture.pixelColor(x, y), field) >= 3.0) {
        ++x;
        ++thickness;
    }
    return thickness;
}

// The ring around the first dice-count option, across its middle from the left, up
// to where the dot of a chosen option may begin.
int option_ring(const QWidget& dialog)
{
    auto* const option = find<QRadioButton>(dialog, QStringLiteral("dice_count_1"));
    QStyleOptionButton style_option;
    style_option.initFrom(option);
    const QRect indicator =
        option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style_option, option);
    const QImage picture = option->grab().toImage();
    return line_across(picture, commonest_color(picture), indicator.left(), indicator.center().y(),
                       indicator.left() + indicator.width() / 4);
}

// The left side of the dice-count frame, three quarters of the way down.
int frame_line(const QWidget& dialog)
{
    const QImage picture =
        find<QGroupBox>(dialog, QStringLiteral("dice_count_group"))->grab().toImage();
    return line_across(picture, commonest_color(picture), 0, picture.height() * 3 / 4,
                       picture.width());
}

// The first tick mark below the coarse slider's handle, at its thickest.
int slider_tick(const QWidget& dialog)
{
    auto* const slider = find<QSlider>(dialog, QStringLiteral("die_1_faces_slider(1)"));
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.tickPosition = slider->tickPosition();
    option.subControls = QStyle::SC_All;
    const QRect handle = slider->style()->subControlRect(QStyle::CC_Slider, &option,
                                                         QStyle::SC_SliderHandle, slider);
    const QImage picture = slider->grab().toImage();
    const QColor field = commonest_color(picture);
    int thickest = 0;
    for (int y = handle.bottom() + 1; y < picture.height(); ++y)
        thickest = std::max(thickest, line_across(picture, field, 0, y, picture.width()));
    return thickest;
}

// The child: opens the settings dialog at scale, under the light palette or the dark
// scheme named, saves the pictured controls in folder (light only) and prints one
// "figure value" line for each arrow and each outline.
int draw_at(qreal scale, const QString& folder, const QString& scheme)
{
    japanese_font_substitutes_register();
    display_scale_apply(scale);
    if (scheme == QLatin1String("darker"))
        QApplication::setPalette(darker_scheme());
    else if (scheme == QLatin1String("waves"))
        QApplication::setPalette(waves_scheme());
    MainWindow window;
    window.show();
    window.findChild<QAction*>(QStringLiteral("settings_action"))->trigger();
    const auto* const dialog = window.findChild<SettingsDialog*>();
    if (!dialog)
        return 1;
    for (const QString& name : pictured) {
        const QString file = QStringLiteral("%1/%2 at %3%4.png")
                                 .arg(folder, name)
                                 .arg(scale)
                                 .arg(scheme == QLatin1String("light") ? QString() : ", " + scheme);
        if (!find<QWidget>(*dialog, name)->grab().save(file))
            return 1;
    }
    QTextStream out(stdout);
    out << "ring " << option_ring(*dialog) << '\n';
    out << "frame " << frame_line(*dialog) << '\n';
    out << "tick " << slider_tick(*dialog) << '\n';
    auto* const bar = find<QScrollBar>(*dialog, QStringLiteral("die_1_faces_fine(1)"));
    const QImage bar_picture = bar->grab().toImage();
    out << "fine_left "
        << glyph_extent(bar_picture, scroll_bar_part(*bar, QStyle::SC_ScrollBarSubLine)) << '\n';
    out << "fine_right "
        << glyph_extent(bar_picture, scroll_bar_part(*bar, QStyle::SC_ScrollBarAddLine)) << '\n';
    auto* const spinner = find<QSpinBox>(*dialog, QStringLiteral("interval_spinner"));
    // Off its lowest value, where its down arrow is greyed out.
    spinner->setValue(500);
    const QImage spinner_picture = spinner->grab().toImage();
    const int half = spinner->height() / 2;
    out << "spinner_up " << glyph_extent(spinner_picture, QRect(0, 0, spinner->width(), half))
        << '\n';
    out << "spinner_down "
        << glyph_extent(spinner_picture, QRect(0, half, spinner->width(), spinner->height() - half))
        << '\n';
    return 0;
}

QString folder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/glyph_growth");
}

} // namespace

class TestGlyphGrowth : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        QVERIFY(QDir().mkpath(folder()));
        for (const QString& scheme : schemes) {
            for (const int scale : {1, large}) {
                QProcess child;
                child.start(
                    QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--draw-at"), QString::number(scale), folder(), scheme});
                QVERIFY(child.waitForFinished(-1));
                QCOMPARE(child.exitStatus(), QProcess::NormalExit);
                QCOMPARE(child.exitCode(), 0);
                for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
                    const QList<QByteArray> parts = line.split(' ');
                    if (parts.size() == 2)
                        figures_[scheme][scale][QString::fromLatin1(parts[0])] = parts[1].toInt();
                }
            }
        }
    }

    void outlines_grow_with_the_scale_and_show_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("figure");
        for (const QString& scheme : schemes) {
            QTest::addRow("%s: dice-count option's ring", qPrintable(scheme))
                << scheme << QStringLiteral("ring");
            QTest::addRow("%s: dice-count frame", qPrintable(scheme))
                << scheme << QStringLiteral("frame");
            QTest::addRow("%s: coarse slider's tick", qPrintable(scheme))
                << scheme << QStringLiteral("tick");
        }
    }
    void outlines_grow_with_the_scale_and_show()
    {
        QFETCH(QString, scheme);
        QFETCH(QString, figure);
        const auto& at = figures_[scheme];
        QVERIFY(at[1].contains(figure) && at[large].contains(figure));
        const int small = at[1][figure];
        const int grown = at[large][figure];
        const QString measured =
            QStringLiteral("%1 px at 1, %2 px at %3 stand 3:1 or more from the window")
                .arg(small)
                .arg(grown)
                .arg(large);
        // Seen at all: a line fainter than 3:1 measures nothing.
        QVERIFY2(small >= 1, qPrintable(measured));
        // As thick as the scale, less what smoothing takes from a round line's edges.
        QVERIFY2(grown >= large - 1 && grown >= 2 * small, qPrintable(measured));
    }

    void arrows_grow_with_the_scale_data()
    {
        QTest::addColumn<QString>("figure");
        QTest::newRow("fine bar, left arrow") << QStringLiteral("fine_left");
        QTest::newRow("fine bar, right arrow") << QStringLiteral("fine_right");
        QTest::newRow("interval spinner, up arrow") << QStringLiteral("spinner_up");
        QTest::newRow("interval spinner, down arrow") << QStringLiteral("spinner_down");
    }
    void arrows_grow_with_the_scale()
    {
        QFETCH(QString, figure);
        const auto& at = figures_[QStringLiteral("light")];
        QVERIFY(at[1].contains(figure) && at[large].contains(figure));
        const int small = at[1][figure];
        const int grown = at[large][figure];
        const QString measured =
            QStringLiteral("%1 px at 1, %2 px at %3").arg(small).arg(grown).arg(large);
        // An arrow of fewer pixels is no arrow.
        QVERIFY2(small >= 3, qPrintable(measured));
        // Three times as large, less what rounding and the control's rim take.
        QVERIFY2(grown >= 2 * small, qPrintable(measured));
    }

    void controls_are_their_pictures_enlarged_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("coarse slider") << pictured[0];
        QTest::newRow("fine bar") << pictured[1];
        QTest::newRow("interval spinner") << pictured[2];
    }
    void controls_are_their_pictures_enlarged()
    {
        QFETCH(QString, name);
        const QImage small(QStringLiteral("%1/%2 at 1.png").arg(folder(), name));
        const QImage grown(QStringLiteral("%1/%2 at %3.png").arg(folder(), name).arg(large));
        QVERIFY(!small.isNull() && !grown.isNull());
        const QImage enlarged =
            small.scaled(small.size() * large, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                .convertToFormat(grown.format());
        QCOMPARE(grown.size(), enlarged.size());
        // Pixels that stand apart by WCAG's bound for the parts of a control that
        // must be seen: smoothing and the few lines a style draws one pixel wide
        // at every size leave one in forty or fewer; a slider or a fine bar drawn
        // as if the scale applied twice, one in fourteen.
        const int changed = pixels_changed(enlarged, grown, 3.0);
        const int all = grown.width() * grown.height();
        QVERIFY2(
            changed * 20 <= all,
            qPrintable(QStringLiteral("%1 of %2 pixels stand 3:1 or more from the picture at 1 "
                                      "enlarged")
                           .arg(changed)
                           .arg(all)));
    }

  private:
    // Scheme, scale, figure: value.
    QMap<QString, QMap<int, QMap<QString, int>>> figures_;
};

int main(int argc, char* argv[])
{
    if (argc == 5 && QByteArray(argv[1]) == "--draw-at") {
        // As the program does: Qt is told nothing of the command line.
        int qt_argc = 1;
        QApplication app(qt_argc, argv);
        return draw_at(QByteArray(argv[2]).toDouble(), QString::fromLocal8Bit(argv[3]),
                       QString::fromLatin1(argv[4]));
    }
    QCoreApplication app(argc, argv);
    TestGlyphGrowth test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_glyph_growth.moc"
