// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

// Under a desktop's dark colour scheme (qt6ct's "darker", whose text is white, and
// its "waves", whose text is light grey): every die's digit on each of the eight
// colours and every number in the settings dialog's white read-outs stands out
// from its field on screen. Under the light palette that Qt gives without a
// desktop theme the dice look exactly as they always did.
#include "tests/main_window/main_window_helpers.h"
#include "tests/support/look_checks.h"
#include "tests/support/weight_tables.h"
#include "ui/main_window/main_window.h"
#include "ui/settings_dialog/settings_dialog.h"
#include "ui/toolkit/look/display_scale.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace
{

// WCAG 2 asks this of large text, which the dice's 24-point digits are...
constexpr qreal large_text_contrast = 3.0;
// ...and this of normal text, such as the read-outs' 9.75 points.
constexpr qreal text_contrast = 4.5;

// The palette the application had before any test changed it.
QPalette light_palette;

const char* const scheme_names[] = {"darker", "waves"};

QPalette scheme_of(const QString& name)
{
    return name == QLatin1String("waves") ? waves_scheme() : darker_scheme();
}

const char* const color_names[] = {"the window's colour", "red",  "yellow",  "green",
                                   "light blue",          "blue", "magenta", "white"};
// Colours 1..7 as the dice have always shown them.
const QRgb fixed_fields[] = {0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF, 0xFFFFFF};

// Rolls die 1, the only one shown, loaded to show 8 on colour, and stops it there;
// false when the die shows something else.
bool die_show(MainWindow& window, int color)
{
    settings_edit(window, [color](vexel::dice_settings& settings) {
        settings.dice_count_set(1);
        settings.face_weights_set(1, face_only(8));
        settings.color_weights_set(1, color_only(color));
    });
    QSignalSpy ticks(&roll_timer(window), &QTimer::timeout);
    start_stop_button(window).click();
    const bool ticked = ticks.wait();
    start_stop_button(window).click();
    return ticked && die(window, 1).text() == QStringLiteral("8");
}

// The colour the die's field must have on screen: the standard colour is the
// window's own background as an enabled window shows it, which the die keeps while
// the window is disabled.
QColor field_of(const MainWindow& window, int color)
{
    if (color == 0)
        return window.palette().color(QPalette::Active, QPalette::Window);
    return QColor::fromRgb(fixed_fields[color - 1]);
}

SettingsDialog& dialog_open(const MainWindow& window)
{
    action(window, "settings_action").trigger();
    auto* const dialog = window.findChild<SettingsDialog*>();
    if (!dialog)
        qFatal("the settings dialog did not open");
    return *dialog;
}

// How far the text of a read-out stands out from the field inside its border, and
// what that field is.
struct readout_look {
    QColor field;
    qreal strongest;
};

readout_look readout_measure(QLabel& readout)
{
    const QImage picture = readout.grab().toImage();
    // The border's own edges are no text; only the field inside them counts.
    const QRect inside = readout.contentsRect();
    const QColor field = commonest_color(picture, inside);
    return {field, strongest_contrast(picture, field, inside)};
}

} // namespace

class TestDarkScheme : public QObject
{
    Q_OBJECT

  private slots:
    void cleanup() { QApplication::setPalette(light_palette); }

    void digits_stand_out_from_every_die_colour_data();
    void digits_stand_out_from_every_die_colour();
    void readout_numbers_stand_out_from_their_fields_data();
    void readout_numbers_stand_out_from_their_fields();
    void dice_look_as_before_under_the_light_palette_data();
    void dice_look_as_before_under_the_light_palette();
};

void TestDarkScheme::digits_stand_out_from_every_die_colour_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<int>("color");
    QTest::addColumn<bool>("enabled");
    for (const char* const scheme : scheme_names) {
        for (int color = 0; color < vexel::color_count; ++color) {
            QTest::addRow("%s: 8 on %s", scheme, color_names[color]) << scheme << color << true;
            // While the settings dialog or the version window is open the main
            // window is disabled, and the dice must still read.
            QTest::addRow("%s: 8 on %s, window disabled", scheme, color_names[color])
                << scheme << color << false;
        }
    }
}

void TestDarkScheme::digits_stand_out_from_every_die_colour()
{
    QFETCH(QString, scheme);
    QFETCH(int, color);
    QFETCH(bool, enabled);
    QApplication::setPalette(scheme_of(scheme));
    MainWindow window;
    QVERIFY(die_show(window, color));
    window.setEnabled(enabled);

    const QImage picture = die(window, 1).grab().toImage();
    const QColor field = commonest_color(picture);
    QCOMPARE(field, field_of(window, color));
    const qreal strongest = strongest_contrast(picture, field);
    QVERIFY2(strongest >= large_text_contrast,
             qPrintable(QStringLiteral("the digit stands out from %1 at %2:1")
                            .arg(field.name())
                            .arg(strongest, 0, 'f', 2)));
}

void TestDarkScheme::readout_numbers_stand_out_from_their_fields_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QStringList>("names");
    for (const char* const scheme : scheme_names) {
        QTest::addRow("%s: interval", scheme)
            << scheme << QStringList{QStringLiteral("interval_display")};
        for (int die = 1; die <= vexel::dice_max; ++die) {
            for (const bool faces : {true, false}) {
                const QString stem =
                    QStringLiteral("die_%1_%2").arg(die).arg(faces ? "faces" : "colors");
                QStringList names;
                for (int r = 0; r < (faces ? vexel::face_count : vexel::color_count); ++r) {
                    names << QStringLiteral("%1_value(%2)").arg(stem).arg(r)
                          << QStringLiteral("%1_share(%2)").arg(stem).arg(r);
                }
                QTest::addRow("%s: die %d's %s, values and shares", scheme, die,
                              faces ? "faces" : "colours")
                    << scheme << names;
            }
        }
    }
}

void TestDarkScheme::readout_numbers_stand_out_from_their_fields()
{
    QFETCH(QString, scheme);
    QFETCH(QStringList, names);
    QApplication::setPalette(scheme_of(scheme));
    MainWindow window;
    SettingsDialog& dialog = dialog_open(window);
    for (const QString& name : names) {
        QLabel& readout = named<QLabel>(dialog, name);
        QVERIFY2(!readout.text().isEmpty(), qPrintable(name));
        const readout_look look = readout_measure(readout);
        QCOMPARE(look.field, QColor(Qt::white));
        QVERIFY2(look.strongest >= text_contrast,
                 qPrintable(QStringLiteral("%1 (\"%2\") stands out from its field at %3:1")
                                .arg(name, readout.text())
                                .arg(look.strongest, 0, 'f', 2)));
    }
    dialog.close();
}

void TestDarkScheme::dice_look_as_before_under_the_light_palette_data()
{
    QTest::addColumn<int>("color");
    for (int color = 0; color < vexel::color_count; ++color)
        QTest::addRow("8 on %s", color_names[color]) << color;
}

void TestDarkScheme::dice_look_as_before_under_the_light_palette()
{
    QFETCH(int, color);
    MainWindow window;
    QVERIFY(die_show(window, color));
    QLabel& shown = die(window, 1);
    const QImage picture = shown.grab().toImage();

    // As the dice were always painted: the window's palette with only the
    // background changed, the digit in the window's own text colour.
    QPalette before = shown.parentWidget()->palette();
    before.setColor(QPalette::Window, field_of(window, color));
    shown.setPalette(before);
    QCOMPARE(picture, shown.grab().toImage());
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // As the program starts: the style that marks the focus is in place at 1 too.
    display_scale_apply(1);
    light_palette = QApplication::palette();
    TestDarkScheme test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dark_scheme.moc"
