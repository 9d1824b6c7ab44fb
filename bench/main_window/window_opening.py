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
Down, Return) and the statistics window (Alt, Down, Down, Return). Prints one line a
window and round for the caller to read:
    opening WINDOW: EVENTS events, first words after MS ms: 'TEXT' (keys: P pressed for K, program: S starts)
P counts the keys pressed to reach the menu entry's K keys, a missed one again; S
the fresh programs it took. Says on standard error what went wrong on the
way, and exits 1 when a window could not be measured in a round.
"""
import os
import subprocess
import sys
import time

import pyatspi

# Orca's log as the Orca test reads it, and what the Orca benches share.
sys.dont_write_bytecode = True
here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
sys.path.insert(0, os.path.join(here, "..", "..", "tests", "main_window"))
from orca_bench import key, pump, window_keyboard_take  # noqa: E402
from orca_check import OrcaLog, orca_start, orca_stop, program_start, spoken  # noqa: E402

sys.stdout.reconfigure(line_buffering=True)

# Long enough for Orca to have read through what an opening sends.
SETTLE_SECONDS = 6.0
# How long Orca gets to answer a key before the key counts as missed; on a loaded
# two-core machine Orca and the program each wait for the other's turn.
ANSWER_SECONDS = 3.0
# How long Alt is held: past Qt's wait for the screen reader's answer, with room.
HOLD_SECONDS = 0.4
# Fresh programs a window may take in a round, and goes at its menu entry in each.
STARTS = 3
GOES = 3

# The keys to each window's menu entry, each with the words Orca says once it has
# taken effect (the menu or entry it reached), then Return opens it.
WINDOWS = {
    "settings dialog": [("alt", "ファイル"), ("Down", "設定")],
    "version window": [("alt", "ファイル"), ("Right", "ヘルプ"), ("Down", None),
                       ("Down", "バージョン情報")],
    "statistics window": [("alt", "ファイル"), ("Down", "設定"), ("Down", "統計")],
}


def key_press(name):
    """Presses a key as a hand does, Alt held for a moment. Qt hands each key to the
    accessibility bus first and replays it when the screen reader lets it through
    (or after 100 ms without an answer); when Alt's release overtakes its replayed
    press, the menu bar takes the keyboard and gives it straight back."""
    if name != "alt":
        key(name)
        return
    subprocess.run(["xdotool", "keydown", name], check=True)
    pump(HOLD_SECONDS)
    subprocess.run(["xdotool", "keyup", name], check=True)


def about_window(utterances):
    return [u for u in utterances if spoken(u).strip().lower() != "return"]


def key_echo(text, name):
    """Orca's echo of a key: "left alt", "down", "return"."""
    return spoken(text).strip().lower().endswith(name.lower())


def quiet_wait(log, quiet=1.0, patience=15.0):
    """Waits until Orca has said nothing for quiet seconds: it has read what it was
    reading. Returns False when it is still talking after patience seconds."""
    deadline = time.monotonic() + patience
    heard = log.mark()
    last = time.monotonic()
    while time.monotonic() < deadline:
        pump(0.1)
        if log.mark() != heard:
            heard, last = log.mark(), time.monotonic()
        elif time.monotonic() - last >= quiet:
            return True
    return False


def menu_entry_reach(log, steps):
    """Presses the keys to the menu entry, each again when Orca did not answer it,
    and returns how many keys it took, or None. An answer is Orca's words after the
    key other than its echo: the words given for the step when there are any. A key
    that the menu bar loses, on a loaded machine, leaves Orca silent; a go that
    lands elsewhere is closed with Escape and started again."""
    pressed = 0
    for go in range(GOES):
        for name, words in steps:
            for _ in range(2):
                mark = log.mark()
                key_press(name)
                pressed += 1

                def answered():
                    said = [s for s in log.speech(mark) if not key_echo(s, name)]
                    if words is None:
                        return bool(said)
                    return any(spoken(s).startswith(words) for s in said)

                if pump(ANSWER_SECONDS, answered):
                    break
                print(f"  go {go + 1}, {name}: Orca said {log.speech(mark)}", file=sys.stderr)
            else:
                break
        else:
            return pressed
        key("Escape")
        key("Escape")
        quiet_wait(log)
    return None


def opening_measure(program, work, log, window):
    """One opening of window in a fresh program: prints its line and returns True,
    or says why not on standard error and returns False."""
    app = program_start(program, work)
    try:
        if window_keyboard_take() is None:
            print(f"  {window}: the program's window did not take the keyboard", file=sys.stderr)
            return None
        # Orca reads the main window as it takes the keyboard; a key pressed before
        # it has done might be lost in between.
        if not quiet_wait(log):
            print(f"  {window}: Orca did not fall silent after the window took the keyboard",
                  file=sys.stderr)
            return None
        pressed = menu_entry_reach(log, WINDOWS[window])
        if pressed is None:
            print(f"  {window}: Orca did not say the menu entry", file=sys.stderr)
            return None
        pump(0.5)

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
        pump(10.0, lambda: about_window(log.speech(mark)))
        said = time.monotonic()
        words = about_window(log.speech(mark))
        pump(SETTLE_SECONDS)
        counting[0] = False
        pyatspi.Registry.deregisterEventListener(heard, "object")
        if not words:
            print(f"  {window}: Orca said nothing after Return", file=sys.stderr)
            return None
        kinds = {}
        for kind in events:
            kinds[kind] = kinds.get(kind, 0) + 1
        for kind, count in sorted(kinds.items(), key=lambda k: -k[1])[:6]:
            print(f"  {count:5d} {kind}")
        return len(events), (said - before) * 1000, words[0], pressed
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
        for round_number in range(1, rounds + 1):
            for window in WINDOWS:
                for start in range(1, STARTS + 1):
                    measured = opening_measure(program, work, log, window)
                    if measured is not None:
                        break
                    print(f"  round {round_number}, {window}: start {start} of {STARTS} failed",
                          file=sys.stderr)
                else:
                    print(f"round {round_number}: the {window} could not be measured in "
                          f"{STARTS} fresh programs")
                    return 1
                events, ms, words, pressed = measured
                keys = sum(1 for _ in WINDOWS[window])
                print(f"opening {window}: {events} events, first words after {ms:.0f} ms: "
                      f"{words!r} (keys: {pressed} pressed for {keys}, program: {start} starts)")
        return 0
    finally:
        orca_stop(orca)


if __name__ == "__main__":
    sys.exit(main())
