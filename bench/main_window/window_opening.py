#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

"""What opening a window by keyboard costs the screen reader, with Orca running: the
AT-SPI object events the program sends for it, and the time from the key that opens
it to Orca's first words after that key.

Run by window_opening.sh inside a D-Bus session and on an X server of its own:
    window_opening.py PROGRAM WORK_FOLDER ROUNDS
Each round starts the program afresh and opens the settings dialog (Alt, Down,
Return), then, each in another fresh program, the version window (Alt, Right, Down,
Down, Return) and the statistics window (Alt, Down, Down, Return). Prints one line a window and round for the caller to read:
    opening WINDOW: EVENTS events, first words after MS ms: 'TEXT'
Exits 1 when something could not be measured.
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# Orca's log as the Orca test reads it, and the shared polling, from the source tree.
sys.dont_write_bytecode = True
here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "..", "tests", "main_window"))
from orca_check import (  # noqa: E402
    OrcaLog, orca_start, orca_stop, program_start, program_window_focus, spoken)

sys.stdout.reconfigure(line_buffering=True)

# Long enough for Orca to have read through what an opening sends.
SETTLE_SECONDS = 6.0

# The keys to each window's menu entry, the entry's words, then Return opens it.
WINDOWS = {
    "settings dialog": (["alt", "Down"], "設定"),
    "version window": (["alt", "Right", "Down", "Down"], "バージョン情報"),
    "statistics window": (["alt", "Down", "Down"], "統計"),
}


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def about_window(utterances):
    return [u for u in utterances if spoken(u).strip().lower() != "return"]


def pump_until(done, seconds):
    """Runs the event loop until done() holds or the seconds are over."""
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < deadline and not done():
        if not context.iteration(False):
            time.sleep(0.002)


def menu_entry_reach(log, keys, entry, attempts=3):
    """Presses keys until Orca says the menu entry; on a loaded machine the menu bar
    now and then loses a key, and the menu is closed to try again."""
    for _ in range(attempts):
        mark = log.mark()
        for name in keys:
            key(name)
            pump_until(lambda: False, 0.3)
        if log.wait_for_speech(lambda s: spoken(s).startswith(entry), mark) is not None:
            return True
        print(f"  Orca did not say the menu entry {entry}: {log.speech(mark)}", file=sys.stderr)
        key("Escape")
        key("Escape")
        pump_until(lambda: False, 1.0)
    return False


def opening_measure(program, work, log, window):
    keys, entry = WINDOWS[window]
    app = program_start(program, work)
    try:
        if not program_window_focus():
            print(f"{window}: the program's window did not appear")
            return False
        pump_until(lambda: False, 2.0)  # Orca reads the main window
        if not menu_entry_reach(log, keys, entry):
            print(f"{window}: Orca did not say the menu entry {entry}")
            return False
        pump_until(lambda: False, 0.5)

        events = []
        counting = [True]

        def heard(event):
            try:
                if event.source.get_application().get_name() != "vexel":
                    return
            except Exception:  # the source may be gone already
                pass
            if counting[0]:
                events.append(event.type)

        pyatspi.Registry.registerEventListener(heard, "object")
        mark = log.mark()
        before = time.monotonic()
        key("Return")
        # Orca first echoes the key itself; its words about the window come after.
        pump_until(lambda: about_window(log.speech(mark)), 10.0)
        said = time.monotonic()
        words = about_window(log.speech(mark))
        pump_until(lambda: False, SETTLE_SECONDS)
        counting[0] = False
        pyatspi.Registry.deregisterEventListener(heard, "object")
        if not words:
            print(f"{window}: Orca said nothing after Return")
            return False
        kinds = {}
        for kind in events:
            kinds[kind] = kinds.get(kind, 0) + 1
        for kind, count in sorted(kinds.items(), key=lambda k: -k[1])[:6]:
            print(f"  {count:5d} {kind}")
        print(f"opening {window}: {len(events)} events, first words after "
              f"{(said - before) * 1000:.0f} ms: {words[0]!r}")
        return True
    finally:
        app.terminate()
        app.wait()


def main():
    program, work, rounds = sys.argv[1], sys.argv[2], int(sys.argv[3])
    log = OrcaLog(os.path.join(work, "orca-debug.log"))
    orca = orca_start(log, work)
    try:
        if log.wait_for_speech(lambda s: s == "Screen reader on.") is None:
            print("Orca did not start")
            return 1
        for _ in range(rounds):
            for window in WINDOWS:
                if not opening_measure(program, work, log, window):
                    return 1
        return 0
    finally:
        orca_stop(orca)


if __name__ == "__main__":
    sys.exit(main())
