#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

"""Reads the running program the way a screen reader does, over AT-SPI, and drives
it through AT-SPI actions only: names, descriptions, states and values of the main
window, its menus, the settings dialog, the version window and the statistics
window.

Run by atspi_check.sh on a display and a D-Bus session of its own. Exits 0 when
every check holds, 1 when one fails (all failures are listed), 77 when the AT-SPI
bindings are missing.
"""
import re
import sys
import time

# The shared checks are imported from the source tree, which tests leave untouched.
sys.dont_write_bytecode = True
from checks import check, checks_end, children, descendants, fresh, wait_for  # noqa: E402

try:
    import pyatspi
    from gi.repository import GLib
except ImportError as error:
    print(f"SKIP: the AT-SPI Python bindings are missing ({error})")
    sys.exit(77)

# Lines in the order they happen, between the caller's own lines.
sys.stdout.reconfigure(line_buffering=True)

APP_NAME = "vexel"


# ---- reading

def name(acc):
    return fresh(acc).get_name()


def role(acc):
    return acc.get_role_name()


def states(acc):
    return fresh(acc).get_state_set()


def sensitive(acc):
    s = states(acc)
    return s.contains(pyatspi.STATE_SENSITIVE) and s.contains(pyatspi.STATE_ENABLED)


def checked(acc):
    return states(acc).contains(pyatspi.STATE_CHECKED)


def value(acc):
    return fresh(acc).queryValue().currentValue


def find(root, role_name, name_=None, description=None):
    for acc in descendants(root):
        if role(acc) != role_name:
            continue
        if name_ is not None and name(acc) != name_:
            continue
        if description is not None and acc.get_description() != description:
            continue
        return acc
    return None


def press(acc):
    """Runs the control's first action, as a screen reader's activate command does."""
    action = acc.queryAction()
    action.doAction(0)


# ---- the program

def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if name(app) == APP_NAME:
            return app
    return None


def window(app, role_name, title):
    for acc in children(app):
        if role(acc) == role_name and name(acc) == title:
            return acc
    return None


def open_window(app, role_name, title):
    """Waits for the window; when it does not come, says what came instead."""
    found = wait_for(lambda: window(app, role_name, title))
    if found is None:
        others = [(role(w), name(w)) for w in children(app)]
        print(f"     the program's windows: {others}")
    return found


def dice(frame):
    return [find(frame, "label", description=f"ダイス{d}") for d in (1, 2, 3)]


def dice_names(frame):
    return tuple(name(d) for d in dice(frame))


class ObjectEvents:
    """Every AT-SPI object event the program sends, counted as it arrives.

    A screen reader hears of the events it listens for; Qt sends an event only once
    some reader listens for it, so this listens for them all, as Orca does for most.
    The events arrive through the main loop, which pump() runs."""

    def __init__(self):
        self.events = []
        self._counting = False
        pyatspi.Registry.registerEventListener(self._heard, "object")

    def _heard(self, event):
        if not self._counting:
            return
        try:
            if name(event.source.get_application()) != APP_NAME:
                return
            die = event.source.get_description() if role(event.source) == "label" else ""
        except Exception:  # the source may be gone already
            die = ""
        self.events.append((event.type, die))

    def pump(self, seconds):
        deadline = time.monotonic() + seconds
        context = GLib.MainContext.default()
        while time.monotonic() < deadline:
            if not context.iteration(False):
                time.sleep(0.01)

    def start(self):
        self.events = []
        self._counting = True

    def stop(self):
        """The events sent since start(), as (type, die description or "")."""
        self._counting = False
        return self.events

    def count(self, seconds):
        """The events sent over the next seconds, as (type, die description or "")."""
        self.start()
        self.pump(seconds)
        return self.stop()


def check_quiet_while_rolling(events, seconds=3.0):
    """While the dice roll, the program sends at most one event a second, and the
    dice none: their names and looks change twenty times a second, and a screen
    reader that hears of each change has to read through them all."""
    # Qt hears of a new listener through the registry; until then it sends nothing.
    events.pump(0.5)
    heard = events.count(seconds)
    from_dice = [e for e in heard if e[1].startswith("ダイス")]
    check(len(heard) <= seconds,
          f"while the dice roll, the program sends at most one AT-SPI event a second: "
          f"{len(heard)} in {seconds:.0f} s {sorted(set(heard))[:6]}")
    check(not from_dice, f"while the dice roll, the dice send no AT-SPI event: "
          f"{len(from_dice)} in {seconds:.0f} s")


def menu_entries(frame):
    """The menu bar as (menu caption, [entry captions or '-' for a separator]); a
    list that is not named like its menu reads as "?" + its name."""
    bar = find(frame, "menu bar")
    tree = []
    for menu in children(bar):
        popup = children(menu)[0]
        entries = ["-" if role(e) == "separator" else name(e) for e in children(popup)]
        caption = name(menu)
        if name(popup) != caption:
            caption += "?" + name(popup)
        tree.append((caption, entries))
    return tree


def menu_item(frame, caption, menu_caption):
    bar = find(frame, "menu bar")
    menu = next(m for m in children(bar) if name(m) == menu_caption)
    return find(menu, "menu item", caption)


# atspi_check.sh runs the program at --scale 2, and what AT-SPI says of a control's
# place and size must be where it is drawn: twice its usual place in the window.
SCALE = 2


def extents(acc):
    box = acc.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    return box.x, box.y, box.width, box.height


def check_extents(frame):
    width = extents(frame)[2]
    check(width == 136 * SCALE, f"the main window is {136 * SCALE} pixels wide: {width}")
    button = find(frame, "push button", "START")
    first, _, third = dice(frame)
    bx, by, bw, bh = extents(button)
    dx, dy, dw, dh = extents(first)
    check((bw, bh) == (121 * SCALE, 25 * SCALE),
          f"START is {121 * SCALE} x {25 * SCALE} as drawn: {bw} x {bh}")
    check((dw, dh) == (41 * SCALE, 33 * SCALE),
          f"a die is {41 * SCALE} x {33 * SCALE} as drawn: {dw} x {dh}")
    check((bx - dx, by - dy) == (0, 40 * SCALE),
          f"START lies {40 * SCALE} pixels below die 1, at its left edge: {bx - dx}, {by - dy}")
    check(extents(third)[0] - dx == 80 * SCALE,
          f"die 3 lies {80 * SCALE} pixels right of die 1: {extents(third)[0] - dx}")


FILE_ENTRIES = ["設定", "統計", "-", "設定呼出", "設定保存", "-", "終了"]
HELP_ENTRIES = ["ヘルプ", "バージョン情報"]
# Switched off while the dice roll; the rest stay usable.
STATE_ENTRIES = {"設定", "設定呼出", "設定保存"}


def check_menu_states(frame, rolling):
    when = "while rolling" if rolling else "while stopped"
    for menu_caption, captions in (("ファイル", FILE_ENTRIES), ("ヘルプ", HELP_ENTRIES)):
        for caption in captions:
            if caption == "-":
                continue
            item = menu_item(frame, caption, menu_caption)
            expected = not (rolling and caption in STATE_ENTRIES)
            check(item is not None and sensitive(item) == expected,
                  f"menu entry {caption} is {'usable' if expected else 'greyed out'} {when}")


def press_start_stop(frame, button, rolling):
    """Presses START (rolling=True) or STOP and checks the button's new caption and
    which menu entries the dice's rolling or standing leaves usable."""
    pressed, shown = ("START", "STOP") if rolling else ("STOP", "START")
    press(button)
    check(wait_for(lambda: name(button) == shown) is not None,
          f'pressing {pressed} renames the button "{shown}"')
    check_menu_states(frame, rolling)


def check_main_window(app, events):
    frame = open_window(app, "frame", "VEXEL")
    if not check(frame is not None, 'the main window is a frame named "VEXEL"'):
        return None
    check(sensitive(frame), "the main window is usable at start-up")
    check_extents(frame)

    names = dice_names(frame)
    check(names == ("1", "1", "1"),
          f'three dice, described "ダイス1" to "ダイス3", each read as "1" at start-up: {names}')

    button = find(frame, "push button", "START")
    if not check(button is not None, 'a push button named "START"'):
        return frame
    action = button.queryAction()
    check(action.nActions > 0 and action.getName(0) == "Press",
          "START offers the Press action")

    tree = menu_entries(frame)
    check(tree == [("ファイル", FILE_ENTRIES), ("ヘルプ", HELP_ENTRIES)],
          f"the menu bar reads ファイル {FILE_ENTRIES} and ヘルプ {HELP_ENTRIES}, each list "
          f"named like its menu: {tree}")
    check_menu_states(frame, rolling=False)

    press_start_stop(frame, button, rolling=True)
    # Some twenty ticks: a name change would be an event for every assistive tool on
    # each of them, so the names hold still until the dice stop.
    seen = {names}
    deadline = time.monotonic() + 1.0
    while time.monotonic() < deadline:
        seen.add(dice_names(frame))
        time.sleep(0.05)
    check(seen == {names}, f"the dice's names hold still while they roll: {sorted(seen)}")
    check_quiet_while_rolling(events)

    press_start_stop(frame, button, rolling=False)
    stopped = dice_names(frame)
    check(all(n in set("123456") for n in stopped),
          f"at STOP every die is read as the single digit of a six-sided face: {stopped}")
    time.sleep(0.5)
    check(dice_names(frame) == stopped, f"the dice keep their digits after STOP: {stopped}")
    return frame


# Most events a window may send as it opens. A screen reader reads every one before it
# says a word of the new window; Qt would tell of every control being named, filled in
# and shown while the window is built, some 1,200 for the settings dialog.
OPENING_EVENTS_MAX = 100


def open_from_menu(app, frame, events, entry, menu, command, what):
    """Chooses the entry of menu that opens a window titled like the entry (named
    in the checks as command and what) and returns that window once the main window
    is greyed out; None if it does not open. Checks that the opening sends fewer than
    OPENING_EVENTS_MAX object events."""
    item = menu_item(frame, entry, menu)
    events.start()
    press(item)
    opened = open_window(app, "dialog", entry)
    events.pump(2.0)
    heard = events.stop()
    if not check(opened is not None, f'the {command} command opens a dialog named "{entry}"'):
        return None
    kinds = sorted({kind for kind, _ in heard})
    check(len(heard) < OPENING_EVENTS_MAX,
          f"opening the {what} sends fewer than {OPENING_EVENTS_MAX} AT-SPI object events: "
          f"{len(heard)} {kinds[:6]}")
    check(wait_for(lambda: not sensitive(frame)) is not None,
          f"the main window is greyed out while the {what} is open")
    return opened


def check_closed(app, frame, title, button, what):
    """Checks that the window titled title, named what in the checks, has closed
    after its button was pressed, and that the main window is usable again."""
    check(wait_for(lambda: window(app, "dialog", title) is None) is not None,
          f"{button} closes the {what}")
    check(wait_for(lambda: sensitive(frame)) is not None,
          f"the main window is usable again after {button}")


def check_settings_dialog(app, frame, events):
    dialog = open_from_menu(app, frame, events, "設定", "ファイル", "settings", "settings dialog")
    if dialog is None:
        return

    dice_count_group = find(dialog, "panel", "ダイスの数")
    check(dice_count_group is not None, 'a group named "ダイスの数"')
    options = [find(dice_count_group, "radio button", caption)
               for caption in ("１個", "２個", "３個")]
    check(all(options), 'option buttons "１個" "２個" "３個"')
    if all(options):
        check([checked(o) for o in options] == [False, False, True], '"３個" is checked')

    for caption in ("DICE1(値)", "DICE2(値)", "DICE3(値)",
                    "DICE1(背景色)", "DICE2(背景色)", "DICE3(背景色)"):
        table = find(dialog, "table", caption)
        check(table is not None and sensitive(table), f'a usable table named "{caption}"')
    # A weight table is walked by row and column: a row a weight, its controls across.
    table = find(dialog, "table", "DICE2(値)")
    if table is not None:
        grid = table.queryTable()
        check((grid.nRows, grid.nColumns) == (10, 5), "the faces table has 10 rows of 5 cells")
        cell = grid.getAccessibleAt(7, 1)
        check(cell is not None and cell.get_role_name() == "slider"
              and cell.get_name() == "ダイス2の目 7",
              'row 7, column 1 of "DICE2(値)" is the slider "ダイス2の目 7"')
        index = grid.getIndexAt(7, 1)
        check((grid.getRowAtIndex(index), grid.getColumnAtIndex(index)) == (7, 1),
              "the slider tells its row and column")
        check(grid.getColumnHeader(4) is not None
              and grid.getColumnHeader(4).get_name() == "確率",
              'the share column is headed "確率"')
    for caption in ("微調整", "設定値", "確率"):
        check(find(dialog, "label", caption) is not None, f'a column header "{caption}"')

    check(find(dialog, "label", "ダイスインターバル") is not None,
          'a label "ダイスインターバル"')
    spinner = find(dialog, "spin button", "ダイスインターバル")
    check(spinner is not None and value(spinner) == 50,
          'a spin button "ダイスインターバル" at 50')
    check(find(dialog, "label", "50", "ダイスインターバル") is not None,
          'the interval read-out reads "50" and says it is the interval')

    # Start-up weights: faces 1 to 6 at 50, the rest 0; colour 0 alone at 50.
    rows = [("ダイス1の目 3", 50, "16.7"), ("ダイス1の目 0", 0, "0.0"),
            ("ダイス2の目 9", 0, "0.0"), ("ダイス3の色 標準色", 50, "100.0"),
            ("ダイス3の色 赤", 0, "0.0")]
    for row, weight, share in rows:
        check_row(dialog, row, weight, share)

    # Moved by a screen reader, the row reads what it shows: the fine bar follows,
    # the read-outs speak the new weight and share.
    slider = find(dialog, "slider", "ダイス1の目 3")
    if slider is not None:
        slider.queryValue().currentValue = 70
        wait_for(lambda: value(find(dialog, "scroll bar", "ダイス1の目 3 微調整")) == 70)
        check_row(dialog, "ダイス1の目 3", 70, "21.9")
        check_share(dialog, "ダイス1の目 1", "15.6")

    buttons = {caption: find(dialog, "push button", caption)
               for caption in ("標準の設定", "設定する", "キャンセル")}
    check(all(buttons.values()), 'push buttons "標準の設定" "設定する" "キャンセル"')
    if buttons["キャンセル"] is None:
        return
    press(buttons["キャンセル"])
    check_closed(app, frame, "設定", "キャンセル", "settings dialog")


def check_share(dialog, row, share):
    label = find(dialog, "label", description=f"{row} 確率")
    check(label is not None and name(label) == share,
          f'the share of {row} reads "{share}": {label and name(label)}')


def check_row(dialog, row, weight, share):
    slider = find(dialog, "slider", row)
    fine = find(dialog, "scroll bar", f"{row} 微調整")
    check(slider is not None and value(slider) == weight, f'a slider "{row}" at {weight}')
    check(fine is not None and value(fine) == weight, f'a scroll bar "{row} 微調整" at {weight}')
    readout = find(dialog, "label", description=f"{row} 設定値")
    check(readout is not None and name(readout) == str(weight),
          f'the weight of {row} reads "{weight}": {readout and name(readout)}')
    check_share(dialog, row, share)


def check_version_window(app, frame, events):
    version = open_from_menu(app, frame, events, "バージョン情報", "ヘルプ", "version", "version window")
    if version is None:
        return
    check(find(version, "image", "Vexel のアイコン") is not None, 'an image "Vexel のアイコン"')
    for text in ("Vexel ver.1.00", "by Nuvrel", "2000.4.2"):
        check(find(version, "label", text) is not None, f'a label reading "{text}"')
    ok = find(version, "push button", "OK")
    if not check(ok is not None, 'a push button "OK"'):
        return
    press(ok)
    check_closed(app, frame, "バージョン情報", "OK", "version window")


# The statistics tables' columns, as their headers read.
STATISTICS_COLUMNS = {kind: [kind, "設定値", "確率", "比べる確率", "観測数", "観測率", "差"]
                      for kind in ("目", "色")}


def find_named(root, name_):
    """The first descendant named name_, whatever its role."""
    return next((acc for acc in descendants(root) if name(acc) == name_), None)


def table_cells(table):
    """A table's headers and its cells' names, row by row, as a screen reader's
    table commands read them."""
    grid = table.queryTable()
    headers = [name(grid.getColumnHeader(c)) for c in range(grid.nColumns)]
    rows = [[name(grid.getAccessibleAt(r, c)) for c in range(grid.nColumns)]
            for r in range(grid.nRows)]
    return headers, rows


def check_statistics_table(statistics, caption, kind, rolls):
    table = find(statistics, "table", caption)
    if not check(table is not None, f'a table named "{caption}"'):
        return
    headers, rows = table_cells(table)
    check(headers == STATISTICS_COLUMNS[kind],
          f'the columns of "{caption}" read {STATISTICS_COLUMNS[kind]}: {headers}')
    if not rows or len(rows[0]) != len(headers):
        check(False, f'"{caption}" has rows of {len(headers)} cells: {rows[:1]}')
        return
    # Start-up weights: faces 1 to 6 and colour 0 alone at 50. Every number is a
    # cell of its own; the counts add up to the rolls counted.
    weights = [row[1] for row in rows]
    expected = ["0", "50", "50", "50", "50", "50", "50", "0", "0", "0"] if kind == "目" \
        else ["50"] + ["0"] * 7
    check(weights == expected, f'the weights of "{caption}" read {expected}: {weights}')
    counts = [row[4] for row in rows]
    check(all(c.isdigit() for c in counts) and sum(map(int, counts)) == rolls,
          f'the counts of "{caption}" are numbers that add up to {rolls}: {counts}')
    check(all(row[c].endswith(" %") for row in rows for c in (2, 3, 5)),
          f'the shares of "{caption}" read as percentages: {[row[2] for row in rows]}')
    # The verdict is read with its table, and on its own as a label.
    verdict = table.get_description()
    check(verdict.startswith(f"N = {rolls}") and find(statistics, "label", verdict) is not None,
          f'"{caption}" is described by its verdict, which a label reads too: "{verdict}"')


def statistics_window(app):
    """The statistics window while it is shown; closed, it is kept but hidden."""
    return next((w for w in children(app) if name(w) == "統計" and role(w) == "dialog"
                 and states(w).contains(pyatspi.STATE_SHOWING)), None)


def check_statistics_window(app, frame, events):
    press(menu_item(frame, "統計", "ファイル"))
    # A window of its own, not modal, that a screen reader introduces as a dialog.
    statistics = wait_for(lambda: statistics_window(app))
    if not check(statistics is not None,
                 'the statistics command opens a dialog named "統計"'):
        print(f"     the program's windows: {[(role(w), name(w)) for w in children(app)]}")
        return
    summary = wait_for(lambda: find(statistics, "label", None) and next(
        (name(a) for a in descendants(statistics)
         if role(a) == "label" and name(a).startswith("集計した回数：")), None))
    check(summary is not None, f'a label reads the rolls counted: "{summary}"')
    # "集計した回数：93（2026-12-13 20:06 から）": the count, and since when it runs.
    rolls = int(re.match(r"集計した回数：(\d+)", summary).group(1)) if summary else 0
    for die in (1, 2, 3):
        check_statistics_table(statistics, f"ダイス{die}の目", "目", rolls)
        check_statistics_table(statistics, f"ダイス{die}の色", "色", rolls)
    chart = find_named(statistics, "ダイス1の目：比べる確率と観測率")
    check(chart is not None and "数値は表にあります" in chart.get_description(),
          f"the chart of die 1's digits has a name and a description that sends the "
          f"reader to the table: {chart and chart.get_description()}")

    # The window open, the tables and the verdicts change once a second while the
    # dice roll, and a screen reader still hears of at most one change a second.
    button = find(frame, "push button", "START")
    press_start_stop(frame, button, rolling=True)
    check_quiet_while_rolling(events)
    press_start_stop(frame, button, rolling=False)

    close = find(statistics, "push button", "閉じる")
    if not check(close is not None, 'a push button "閉じる"'):
        return
    press(close)
    check(wait_for(lambda: statistics_window(app) is None) is not None,
          "閉じる closes the statistics window")


def main():
    app = wait_for(application)
    if not check(app is not None, f'an application named "{APP_NAME}" on the desktop'):
        return 1
    frame = None
    try:
        events = ObjectEvents()
        frame = check_main_window(app, events)
        if frame is not None:
            check_settings_dialog(app, frame, events)
            check_version_window(app, frame, events)
            check_statistics_window(app, frame, events)
    except Exception as error:  # a control that is missing or does not answer
        check(False, f"the checks ran to the end, but: {error!r}")
    if frame is not None:
        # Leave the way a user would; the caller checks that the program ended.
        try:
            press(menu_item(frame, "終了", "ファイル"))
        except Exception:  # the program may be gone before it answers
            pass
    return checks_end()


if __name__ == "__main__":
    sys.exit(main())
