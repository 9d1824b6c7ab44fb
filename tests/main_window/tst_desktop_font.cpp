// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

// Under a desktop font: qt6ct gives every Qt program Sans Serif 12 pt unless told
// otherwise, and a platform theme such as KDE's sets the menu bar's font apart.
// The windows keep their own fonts, so every caption fits its control whole and
// the menu bar shows both of its menus.
#include "tests/main_window/main_window_helpers.h"
#include "tests/main_window/shown_main_window_test.h"
#include "ui/main_window/main_window.h"
#include "ui/settings_dialog/settings_dialog.h"
#include "ui/toolkit/look/display_scale.h"
#include "ui/version_window/version_window.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QToolButton>
#include <QtTest>

namespace
{

enum class Window { main, settings, version };

QString caption_of(const QWidget& control)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(&control))
        return group->title();
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    return {};
}

// How the control lines its caption up in the room it gives it.
Qt::Alignment caption_alignment(const QWidget& control)
{
    if (qobject_cast<const QPushButton*>(&control))
        return Qt::AlignHCenter;
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->alignment();
    return Qt::AlignLeft;
}

// Where the control draws its caption, as its style lays it out; empty when the
// style leaves the caption out for want of room.
QRect caption_room(const QWidget& control)
{
    const QStyle& style = *control.style();
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        return style.subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    if (const auto* option_button = qobject_cast<const QRadioButton*>(&control)) {
        QStyleOptionButton option;
        option.initFrom(option_button);
        option.text = option_button->text();
        return style.subElementRect(QStyle::SE_RadioButtonContents, &option, option_button);
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(&control)) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.textAlignment = group->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        option.lineWidth = 1;
        return style.subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    }
    return control.contentsRect();
}

// The pixels the caption's strokes cover when it is drawn in room, lined up as
// aligned. The advance would also count the room a last letter keeps after its
// strokes, which no one sees cut off.
QRect caption_ink(const QFontMetrics& metrics, const QString& caption, const QRect& room,
                  Qt::Alignment aligned)
{
    const int advance = metrics.horizontalAdvance(caption);
    int start = room.left();
    if (aligned & Qt::AlignHCenter)
        start += (room.width() - advance) / 2;
    else if (aligned & Qt::AlignRight)
        start = room.right() + 1 - advance;
    return metrics.boundingRect(caption).translated(start, room.center().y());
}

} // namespace

class TestDesktopFont : public ShownMainWindowTest
{
    Q_OBJECT

  private slots:
    void menu_bar_shows_both_menus_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::newRow("ファイル") << QStringLiteral("ファイル");
        QTest::newRow("ヘルプ") << QStringLiteral("ヘルプ");
    }
    void menu_bar_shows_both_menus()
    {
        QFETCH(QString, caption);
        QMenuBar& bar = *main_window().menuBar();
        QAction* shown = nullptr;
        for (QAction* const entry : bar.actions())
            if (entry->text() == caption)
                shown = entry;
        QVERIFY(shown);
        const QRect place = bar.actionGeometry(shown);
        QVERIFY2(!place.isEmpty() && bar.rect().contains(place),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 on a bar %6 wide")
                                .arg(caption)
                                .arg(place.x())
                                .arg(place.y())
                                .arg(place.width())
                                .arg(place.height())
                                .arg(bar.width())));
        // The "»" button that lists the menus the bar had no room for.
        const auto* const more =
            bar.findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(!more || !more->isVisible());
    }

    void captions_fit_their_controls_data()
    {
        QTest::addColumn<Window>("window");
        QTest::addColumn<QString>("name");
        const auto add = [](Window window, const QString& name) {
            QTest::addRow("%s", qPrintable(name)) << window << name;
        };
        add(Window::main, QStringLiteral("start_stop_button"));
        for (const char* name :
             {"dice_count_group", "dice_count_1", "dice_count_2", "dice_count_3",
              "interval_caption", "standard_button", "apply_button", "cancel_button"})
            add(Window::settings, QString::fromLatin1(name));
        for (int die = 1; die <= vexel::dice_max; ++die) {
            for (const char* table : {"faces", "colors"}) {
                const QString stem = QStringLiteral("die_%1_%2").arg(die).arg(QLatin1String(table));
                add(Window::settings, stem);
                for (const char* header : {"_fine_header", "_value_header", "_share_header"})
                    add(Window::settings, stem + QLatin1String(header));
            }
        }
        add(Window::version, QStringLiteral("ok_button"));
    }
    void captions_fit_their_controls()
    {
        QFETCH(Window, window);
        QFETCH(QString, name);
        QWidget* shown = &main_window();
        if (window == Window::settings) {
            action(main_window(), "settings_action").trigger();
            shown = main_window().findChild<SettingsDialog*>();
        } else if (window == Window::version) {
            action(main_window(), "about_action").trigger();
            shown = main_window().findChild<VersionWindow*>();
        }
        QVERIFY(shown);
        const QWidget& control = named<QWidget>(*shown, name);
        const QString caption = caption_of(control);
        QVERIFY(!caption.isEmpty());
        const QRect room = caption_room(control);
        const QRect ink =
            caption_ink(control.fontMetrics(), caption, room, caption_alignment(control));
        QVERIFY2(!room.isEmpty() && control.rect().contains(room) && ink.left() >= room.left() &&
                     ink.right() <= room.right(),
                 qPrintable(QStringLiteral("「%1」 in %2 pt covers x %3 to %4, the control gives "
                                           "it %5 to %6 of its %7 px")
                                .arg(caption)
                                .arg(control.font().pointSizeF())
                                .arg(ink.left())
                                .arg(ink.right())
                                .arg(room.left())
                                .arg(room.right())
                                .arg(control.width())));
    }
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QFont desktop(QStringLiteral("Sans Serif"), 12);
    QApplication::setFont(desktop);
    QApplication::setFont(desktop, "QMenuBar");
    display_scale_apply(1);
    TestDesktopFont test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktop_font.moc"
