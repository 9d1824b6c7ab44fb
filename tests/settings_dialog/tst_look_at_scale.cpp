// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

// The windows as the program shows them at one --scale, given by VEXEL_TEST_SCALE
// (1 when unset): the control with the keyboard is marked plainly, light or dark;
// the dice-count options sit clear of their frame's lines; and frame lines and
// slider ticks are as thick as the scale.
#include "tests/settings_dialog/dialog_controls.h"
#include "tests/support/look_checks.h"
#include "ui/main_window/main_window.h"
#include "ui/settings_dialog/settings_dialog.h"
#include "ui/toolkit/look/display_scale.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyleOptionButton>
#include <QtTest>
#include <cmath>
#include <memory>
#include <vector>

namespace
{

qreal scale = 1;
QPalette light_palette;

// A line drawn as thick as the scale, as a whole number of pixels: fractional
// scales may smooth the part beyond it.
int line_width()
{
    return std::max(1, static_cast<int>(std::floor(scale)));
}

// The area a focus mark goes around: where the style puts its own focus frame on a
// button or an option, the whole control elsewhere.
QRect focus_area(const QWidget& control)
{
    const QStyle& style = *control.style();
    QStyleOptionButton option;
    option.initFrom(&control);
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        option.text = button->text();
        return style.subElementRect(QStyle::SE_PushButtonFocusRect, &option, &control);
    }
    if (const auto* choice = qobject_cast<const QRadioButton*>(&control)) {
        option.text = choice->text();
        return style.subElementRect(QStyle::SE_RadioButtonFocusRect, &option, &control);
    }
    return control.rect();
}

// The rows of picture that are a horizontal line: rows where at least four in five
// pixels of the middle half stand 1.2:1 or more from background, a frame line of
// Fusion's being 1.5:1 from the window, the frame's faint shade inside it 1.01:1.
std::vector<int> line_rows(const QImage& picture, const QColor& background)
{
    std::vector<int> rows;
    const int left = picture.width() / 4;
    const int right = picture.width() * 3 / 4;
    for (int y = 0; y < picture.height(); ++y) {
        int marked = 0;
        for (int x = left; x < right; ++x)
            marked += contrast(picture.pixelColor(x, y), background) >= 1.2;
        if (marked * 5 >= (right - left) * 4)
            rows.push_back(y);
    }
    return rows;
}

// The runs of consecutive rows in rows, first and last row of each.
std::vector<std::pair<int, int>> runs(const std::vector<int>& rows)
{
    std::vector<std::pair<int, int>> found;
    for (const int row : rows) {
        if (!found.empty() && found.back().second == row - 1)
            found.back().second = row;
        else
            found.emplace_back(row, row);
    }
    return found;
}

} // namespace

class TestLookAtScale : public QObject
{
    Q_OBJECT

  private slots:
    void cleanup()
    {
        main_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::setPalette(light_palette);
    }

    void focus_shows_plainly_data();
    void focus_shows_plainly();
    void dice_count_options_clear_their_frame_lines_data();
    void dice_count_options_clear_their_frame_lines();
    void frame_lines_are_as_thick_as_the_scale_data();
    void frame_lines_are_as_thick_as_the_scale();
    void slider_ticks_are_as_thick_as_the_scale();

  private:
    // The main window, built and shown in the palette in force.
    MainWindow& main_open()
    {
        main_ = std::make_unique<MainWindow>();
        main_->show();
        if (!QTest::qWaitForWindowExposed(main_.get()))
            qFatal("the main window was not shown");
        return *main_;
    }
    SettingsDialog& dialog_open()
    {
        main_open().findChild<QAction*>(QStringLiteral("settings_action"))->trigger();
        auto* const dialog = main_->findChild<SettingsDialog*>();
        if (!dialog)
            qFatal("the settings dialog did not open");
        return *dialog;
    }

    std::unique_ptr<MainWindow> main_;
};

void TestLookAtScale::focus_shows_plainly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("dark");
    const std::vector<std::pair<const char*, const char*>> controls = {
        {"START", "start_stop_button"},      {"option ２個", "dice_count_2"},
        {"button 設定する", "apply_button"}, {"coarse slider", "die_1_faces_slider(3)"},
        {"fine bar", "die_1_faces_fine(3)"}, {"interval spinner", "interval_spinner"},
    };
    for (const auto& [what, name] : controls) {
        QTest::addRow("%s, light", what) << QString::fromLatin1(name) << false;
        QTest::addRow("%s, dark", what) << QString::fromLatin1(name) << true;
    }
}

// WCAG 2.2 asks a focus mark to differ from the unfocused look by 3:1; the mark is
// a line as thick as the scale around the focus area, and at least half of such a
// frame's pixels must change.
void TestLookAtScale::focus_shows_plainly()
{
    QFETCH(QString, name);
    QFETCH(bool, dark);
    if (dark)
        QApplication::setPalette(darker_scheme());
    QWidget* window = nullptr;
    if (name == QLatin1String("start_stop_button"))
        window = &main_open();
    else
        window = &dialog_open();
    // A window manager would hand the new window the keyboard; here the test does.
    window->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), window);
    auto* const control = find<QWidget>(*window, name);
    // Put there by the program, not by Tab: the mark must show all the same.
    control->clearFocus();
    QVERIFY(!control->hasFocus());
    const QImage without = control->grab().toImage();
    control->setFocus(Qt::OtherFocusReason);
    QVERIFY(control->hasFocus());
    const QImage with = control->grab().toImage();

    const int width = std::max(1, static_cast<int>(std::lround(scale)));
    const QRect area = focus_area(*control);
    const int needed = (area.width() + area.height()) * width;
    const int changed = pixels_changed(without, with, 3.0);
    QVERIFY2(changed >= needed,
             qPrintable(QStringLiteral("%1 pixels changed by 3:1 or more, %2 needed around %3x%4")
                            .arg(changed)
                            .arg(needed)
                            .arg(area.width())
                            .arg(area.height())));
}

void TestLookAtScale::dice_count_options_clear_their_frame_lines_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("top");
    QTest::newRow("１個 below the top line") << 1 << true;
    QTest::newRow("３個 above the bottom line") << 3 << false;
}

void TestLookAtScale::dice_count_options_clear_their_frame_lines()
{
    QFETCH(int, count);
    QFETCH(bool, top);
    SettingsDialog& dialog = dialog_open();
    auto* const group = find<QGroupBox>(dialog, QStringLiteral("dice_count_group"));
    const QList<QRadioButton*> options = group->findChildren<QRadioButton*>();
    for (QRadioButton* const option : options)
        option->hide();
    const QImage frame = group->grab().toImage();
    for (QRadioButton* const option : options)
        option->show();
    const auto lines = runs(line_rows(frame, commonest_color(frame)));
    QVERIFY2(lines.size() >= 2, "the frame's top and bottom lines");

    const QRect option =
        find<QRadioButton>(dialog, QStringLiteral("dice_count_%1").arg(count))->geometry();
    // At least a line's width of the window between the option and the line.
    const int gap =
        top ? option.top() - lines.front().second - 1 : lines.back().first - option.bottom() - 1;
    QVERIFY2(gap >= line_width(),
             qPrintable(QStringLiteral("rows %1 to %2 of the option, the line at rows %3 to %4")
                            .arg(option.top())
                            .arg(option.bottom())
                            .arg(top ? lines.front().first : lines.back().first)
                            .arg(top ? lines.front().second : lines.back().second)));
}

void TestLookAtScale::frame_lines_are_as_thick_as_the_scale_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("ダイスの数") << QStringLiteral("dice_count_group");
    QTest::newRow("DICE1(値)") << QStringLiteral("die_1_faces");
    QTest::newRow("DICE3(背景色)") << QStringLiteral("die_3_colors");
}

void TestLookAtScale::frame_lines_are_as_thick_as_the_scale()
{
    QFETCH(QString, name);
    SettingsDialog& dialog = dialog_open();
    auto* const group = find<QGroupBox>(dialog, name);
    const QList<QWidget*> inside = group->findChildren<QWidget*>();
    for (QWidget* const child : inside)
        child->hide();
    const QImage frame = group->grab().toImage();
    for (QWidget* const child : inside)
        child->show();
    const auto lines = runs(line_rows(frame, commonest_color(frame)));
    QVERIFY2(lines.size() >= 2, "the frame's top and bottom lines");
    for (const auto& [first, last] : {lines.front(), lines.back()})
        QVERIFY2(last - first + 1 >= line_width(),
                 qPrintable(QStringLiteral("a line of rows %1 to %2").arg(first).arg(last)));
}

// The tick marks under a coarse slider, one every ten: each as wide as the scale.
void TestLookAtScale::slider_ticks_are_as_thick_as_the_scale()
{
    SettingsDialog& dialog = dialog_open();
    auto* const slider = find<QSlider>(dialog, element(QStringLiteral("die_1_faces_slider"), 0));
    const QImage picture = slider->grab().toImage();
    const QColor background = commonest_color(picture);
    // The lowest row that crosses all eleven ticks, read as runs of marked pixels.
    for (int y = picture.height() - 1; y >= picture.height() / 2; --y) {
        std::vector<int> widths;
        int run = 0;
        for (int x = 0; x <= picture.width(); ++x) {
            const bool marked =
                x < picture.width() && contrast(picture.pixelColor(x, y), background) >= 1.5;
            if (marked) {
                ++run;
            } else if (run > 0) {
                widths.push_back(run);
                run = 0;
            }
        }
        if (widths.size() != 11)
            continue;
        for (const int width : widths)
            QVERIFY2(width >= line_width(),
                     qPrintable(QStringLiteral("a tick %1 px wide at row %2").arg(width).arg(y)));
        return;
    }
    QFAIL("no row crosses the eleven ticks");
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    bool valid = false;
    const qreal asked = qEnvironmentVariable("VEXEL_TEST_SCALE").toDouble(&valid);
    scale = valid ? asked : 1.0;
    display_scale_apply(scale);
    light_palette = QApplication::palette();
    TestLookAtScale test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_look_at_scale.moc"
