#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

"""Rolls the dice the way a blind user does, with Orca running, and checks what
Orca speaks: Space on START, Space on STOP, nothing else. Then opens the settings
dialog and checks what Orca says of the chosen dice count and of a weight row, as it
takes the keyboard and as its slider and fine bar move.

Run by orca_check.sh inside a D-Bus session and on an X server of its own:
    orca_check.py PROGRAM WORK_FOLDER
Orca's debug log is kept as WORK_FOLDER/orca-debug.log. Exits 0 when every check
holds and 1 when one fails (all failures are listed).
"""
import os
import re
import subprocess
import sys
import threading
import time
import tty

import pyatspi

# The shared checks are imported from the source tree, which tests leave untouched.
sys.dont_write_bytecode = True
from checks import (  # noqa: E402
    PATIENCE, check, checks_end, children, descendants, fresh, wait_for)

sys.stdout.reconfigure(line_buffering=True)

# Orca logs each utterance as SPEECH OUTPUT: 'TEXT', then the voice it used.
SPEECH_LINE = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*(?:voice=\S+)?\s*(?:\{.*\})?$")
SCREEN_READER_KEY = ["org.gnome.desktop.a11y.applications", "screen-reader-enabled"]


class OrcaLog:
    """Orca's debug log, read as Orca writes it.

    Orca writes the log through a file of its own opening, which Python buffers in
    8 kB blocks unless it is a terminal: what Orca has just said could stay in the
    buffer until long after. Handed a pseudo-terminal, Orca writes line by line,
    and a thread copies every line to the log file as it comes.
    """

    def __init__(self, path):
        self._master, self._slave = os.openpty()
        # No echo and no "\r\n" for "\n": the lines arrive as Orca writes them.
        tty.setraw(self._slave)
        self.device = os.ttyname(self._slave)
        self._file = open(path, "w", encoding="utf-8")
        self._lines = []
        self._lock = threading.Lock()
        threading.Thread(target=self._copy, daemon=True).start()

    def _copy(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self._master, 65536)
            except OSError:
                return
            if not chunk:
                return
            pending += chunk
            *complete, pending = pending.split(b"\n")
            with self._lock:
                for raw in complete:
                    line = raw.decode("utf-8", "replace")
                    self._file.write(line + "\n")
                    self._lines.append(line)
                self._file.flush()

    def mark(self):
        """Where the log stands now, to look only at what comes after."""
        with self._lock:
            return len(self._lines)

    def speech(self, since=0):
        """What Orca has spoken since the mark: the text of each SPEECH OUTPUT line."""
        with self._lock:
            lines = self._lines[since:]
        return [m.group(1) for m in map(SPEECH_LINE.search, lines) if m]

    def wait_for_speech(self, wanted, since=0):
        """The first utterance since the mark that wanted(text) accepts, or None."""
        return wait_for(lambda: next((s for s in self.speech(since) if wanted(s)), None))


# ---- the program over AT-SPI

def find(root, role_name, description=None):
    return [acc for acc in descendants(root)
            if acc.get_role_name() == role_name
            and (description is None or acc.get_description() == description)]


def main_window():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if fresh(app).get_name() == "vexel":
            for frame in children(app):
                if frame.get_role_name() == "frame" and fresh(frame).get_name() == "VEXEL":
                    return frame
    return None


def showing(acc):
    return fresh(acc).get_state_set().contains(pyatspi.STATE_SHOWING)


def shown_dice(frame):
    """The digits of the dice on screen, die 1 first."""
    dice = []
    for d in (1, 2, 3):
        found = find(frame, "label", f"ダイス{d}")
        if found and showing(found[0]):
            dice.append(fresh(found[0]).get_name())
    return dice


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


# ---- Orca

def screen_reader_enable(enabled):
    """The desktop's switch for the screen reader, which Orca itself obeys."""
    subprocess.run(["gsettings", "set", *SCREEN_READER_KEY, "true" if enabled else "false"],
                   check=True)


def orca_start(log, work):
    screen_reader_enable(True)
    # Orca in English, whatever the machine's language: its role names are checked.
    environment = dict(os.environ, LANG="C.UTF-8", LANGUAGE="", LC_ALL="C.UTF-8")
    with open(os.path.join(work, "orca.out"), "w") as out:
        return subprocess.Popen(["orca", "--replace", f"--debug-file={log.device}"],
                                env=environment, stdout=out, stderr=subprocess.STDOUT)


def orca_stop(orca):
    """Turns the screen reader off as the desktop does, so that Orca ends its log."""
    screen_reader_enable(False)
    try:
        orca.wait(timeout=PATIENCE)
    except subprocess.TimeoutExpired:
        print("note: Orca did not end when the screen reader was switched off; ending it")
        orca.kill()
        orca.wait()


def program_start(program, work):
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb")
    with open(os.path.join(work, "vexel.log"), "w") as out:
        return subprocess.Popen([program], env=environment, stdout=out,
                                stderr=subprocess.STDOUT)


def program_window_focus():
    """Gives the program's window the keyboard, as a click on it would; there is no
    window manager to do it."""
    window = wait_for(lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", "^VEXEL$"],
        capture_output=True, text=True).stdout.split())
    if not window:
        return False
    subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], check=True)
    return True


# ---- the checks

def is_announcement(text):
    return text.startswith("notification ")


def check_roll(log, frame):
    mark = log.mark()
    key("space")
    said = log.wait_for_speech(lambda s: is_announcement(s) and "STOP" in s, mark)
    check(said is not None, f"Space on START: Orca says the new caption STOP: {said!r}")

    # Some thirty ticks, enough for anything they made Orca say to reach its log. The
    # dice's names hold still meanwhile, so Orca has nothing to hear from them.
    before = tuple(shown_dice(frame))
    time.sleep(1.5)
    check(tuple(shown_dice(frame)) == before,
          f"while the dice roll, AT-SPI reads the names they had: {before}")
    check(not [s for s in log.speech(mark) if is_announcement(s) and s != said],
          "while the dice roll, Orca announces nothing more: "
          f"{[s for s in log.speech(mark) if is_announcement(s)]}")

    mark = log.mark()
    key("space")
    said = log.wait_for_speech(is_announcement, mark)
    dice = shown_dice(frame)
    # The start-up weights put every die on the window's colour: no colour is named.
    expected = "、".join(dice)
    check(len(dice) == 3 and all(d in "123456" and len(d) == 1 for d in dice),
          f"AT-SPI reads three digits from the dice: {dice}")
    check(said is not None and said.rstrip(".") == f"notification {expected}",
          f"Space on STOP: Orca says the digits AT-SPI reads, {expected}: {said!r}")
    time.sleep(1.0)
    check(shown_dice(frame) == dice and [s for s in log.speech(mark) if is_announcement(s)]
          == [said], "after STOP the dice stay and Orca announces nothing more")


def check_notification_stays_out_of_sight(frame):
    notes = find(frame, "notification")
    if not check(len(notes) == 1, "the window holds one notification"):
        return
    extents = notes[0].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    states = fresh(notes[0]).get_state_set()
    check(extents.width == 0 and extents.height == 0,
          f"the notification takes no room on screen: {extents.width}x{extents.height}")
    check(not states.contains(pyatspi.STATE_FOCUSABLE)
          and not states.contains(pyatspi.STATE_FOCUSED),
          "the notification cannot take the focus")
    buttons = find(frame, "push button")
    check(len(buttons) == 1 and fresh(buttons[0]).get_state_set().contains(
        pyatspi.STATE_FOCUSED), "the START button keeps the focus")


def settings_dialog(frame):
    app = frame.get_application()
    return next((w for w in children(app)
                 if w.get_role_name() == "dialog" and fresh(w).get_name() == "設定"), None)


def row_reading(dialog, row):
    """The weight and the share that AT-SPI reads from the row's slider and 確率 column."""
    slider = find(dialog, "slider")
    slider = next(s for s in slider if fresh(s).get_name() == row)
    share = find(dialog, "label", f"{row} 確率")[0]
    return int(fresh(slider).queryValue().currentValue), fresh(share).get_name()


def share_words(share):
    return f"{share}パーセント"


def spoken(text):
    """An utterance as Orca logs it, which may end with a full stop of its own."""
    return text.rstrip(".")


def check_row_focus(log, dialog, row, control, role, mark):
    """Orca has said the control's name, role and weight, then the row's share, as the
    control took the keyboard."""
    weight, share = row_reading(dialog, row)
    said = log.wait_for_speech(lambda s: s.startswith(f"{control} {role}"), mark)
    check(said is not None and spoken(said) == f"{control} {role} {weight}",
          f"as {control} ({role}) takes the keyboard, Orca says its name, role and weight "
          f"{weight}: {said!r}")
    after = log.wait_for_speech(lambda s: spoken(s) == share_words(share), mark)
    check(after is not None,
          f"... and then the row's share as the 確率 column shows it, {share_words(share)}: "
          f"{log.speech(mark)}")


def check_row_move(log, dialog, row, control):
    """Presses Right on the control that has the keyboard; Orca says the row's new
    weight and share once, and nothing else: not the bare number, not another row's
    share."""
    before, _ = row_reading(dialog, row)
    mark = log.mark()
    key("Right")
    moved = wait_for(lambda: row_reading(dialog, row)[0] == before + 1)
    if not check(moved, f"Right on {control} raises the weight from {before} to {before + 1}"):
        return
    weight, share = row_reading(dialog, row)
    expected = f"{weight}、{share_words(share)}"
    said = log.wait_for_speech(lambda s: spoken(s) == expected, mark)
    # Long enough for anything else the move made Orca say to reach its log.
    time.sleep(1.5)
    heard = log.speech(mark)
    check(said is not None and [spoken(s) for s in heard] == [expected],
          f"Right on {control}: Orca says the new weight and share once, {expected}, and "
          f"nothing else: {heard}")


def check_settings_dialog(log, frame):
    """The dialog opens on the chosen dice count; the first weight row speaks its share
    on focus and after each move, by the slider and by the fine bar."""
    mark = log.mark()
    # By keyboard: Alt takes the menu bar to ファイル, Down opens it on 設定.
    key("alt")
    key("Down")
    said = log.wait_for_speech(lambda s: spoken(s).startswith("設定"), mark)
    check(said is not None, f"Alt and Down: Orca says the menu entry 設定: {log.speech(mark)}")
    mark = log.mark()
    key("Return")
    dialog = wait_for(lambda: settings_dialog(frame))
    if not check(dialog is not None, 'the settings command opens a dialog named "設定"'):
        return
    # Opening sends a flood of events that Orca takes a while to read through.
    said = log.wait_for_speech(lambda s: spoken(s) == "３個", mark)
    check(said is not None,
          f"as the dialog opens, Orca says the chosen dice count ３個: {log.speech(mark)}")

    row = "ダイス1の目 0"
    for control, role in ((row, "slider"), (f"{row} 微調整", "scroll bar")):
        mark = log.mark()
        key("Tab")
        check_row_focus(log, dialog, row, control, role, mark)
        check_row_move(log, dialog, row, control)


def main():
    program, work = sys.argv[1], sys.argv[2]
    log = OrcaLog(os.path.join(work, "orca-debug.log"))
    orca = orca_start(log, work)
    app = None
    try:
        if not check(log.wait_for_speech(lambda s: s == "Screen reader on.") is not None,
                     'Orca starts and says "Screen reader on."'):
            return 1
        app = program_start(program, work)
        frame = wait_for(main_window)
        if not check(frame is not None, 'the program shows a frame named "VEXEL" over AT-SPI'):
            return 1
        mark = log.mark()
        check(program_window_focus(), "the program's window takes the keyboard")
        said = log.wait_for_speech(lambda s: s.startswith("START"), mark)
        if not check(said is not None, f"Orca reads the focused START button: {said!r}"):
            return 1
        check_roll(log, frame)
        check_notification_stays_out_of_sight(frame)
        check_settings_dialog(log, frame)
    except Exception as error:  # a control that is missing or does not answer
        check(False, f"the checks ran to the end, but: {error!r}")
    finally:
        orca_stop(orca)
        if app is not None:
            app.terminate()
            app.wait()
    print("---- what Orca said")
    for text in log.speech():
        print(f"SPEECH OUTPUT: '{text}'")
    return checks_end()


if __name__ == "__main__":
    sys.exit(main())
