#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

"""While the dice roll, with Orca running: how many AT-SPI object events the program
sends, and how much CPU time Orca spends, over the same seconds.

Run by a11y_events.sh inside a D-Bus session and on an X server of its own:
    a11y_events.py PROGRAM WORK_FOLDER SECONDS
Counts only while the dice are seen to roll: from the START/STOP button reading STOP
after Space (pressed again when the program missed it) to its still reading STOP at
the end of the seconds. Prints three lines for the caller to read:
    dice rolling: the button read STOP from ... to the end of the count, ...
    events while rolling: N in S s
    orca cpu while rolling: M ms in S s
Exits 1 when something could not be measured.
"""
import os
import subprocess
import sys
import time

import pyatspi

# What the Orca benches share, from the source tree, which the bench leaves untouched.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_bench import (  # noqa: E402
    PATIENCE, application, fresh, key, pump, start_stop_button, wait_for, window_keyboard_take)

sys.stdout.reconfigure(line_buffering=True)

SCREEN_READER_KEY = ["org.gnome.desktop.a11y.applications", "screen-reader-enabled"]
TICKS_PER_SECOND = os.sysconf("SC_CLK_TCK")


def cpu_ms(pid):
    """User and system CPU time of the process so far, in milliseconds."""
    with open(f"/proc/{pid}/stat") as stat:
        # The command name, in parentheses, may hold spaces: count after it.
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) * 1000 / TICKS_PER_SECOND


def caption(button):
    try:
        return fresh(button).get_name()
    except Exception:  # the program may have gone
        return None


def press_until(button, wanted, presses=3):
    """Presses Space until the button reads wanted, each press given some seconds;
    returns how many presses it took, or None. A press lost on a loaded machine
    would otherwise leave the dice still, and a count of no events to show for it."""
    for pressed in range(1, presses + 1):
        key("space")
        if pump(PATIENCE / 6, lambda: caption(button) == wanted):
            return pressed
    return None


def main():
    program, work, seconds = sys.argv[1], sys.argv[2], float(sys.argv[3])
    subprocess.run(["gsettings", "set", *SCREEN_READER_KEY, "true"], check=True)
    # Orca as a user runs it: no debug log, which would cost it time of its own.
    environment = dict(os.environ, LANG="C.UTF-8", LANGUAGE="", LC_ALL="C.UTF-8")
    with open(os.path.join(work, "orca.out"), "w") as out:
        orca = subprocess.Popen(["orca", "--replace"], env=environment, stdout=out,
                                stderr=subprocess.STDOUT)
    app = None
    try:
        if not wait_for(lambda: application("orca")):
            print("Orca did not come up on the accessibility bus")
            return 1
        # Orca registers its listeners once it is on the bus.
        time.sleep(2.0)
        with open(os.path.join(work, "vexel.log"), "w") as out:
            app = subprocess.Popen([program], env=dict(os.environ, QT_QPA_PLATFORM="xcb"),
                                   stdout=out, stderr=subprocess.STDOUT)
        if not wait_for(lambda: application("vexel")):
            print("the program did not come up on the accessibility bus")
            return 1
        frame = window_keyboard_take()
        if frame is None:
            print("the program's window did not take the keyboard")
            return 1
        button = start_stop_button(frame)
        if button is None or caption(button) != "START":
            print(f"no START button to press: {caption(button) if button else None!r}")
            return 1

        events = []
        counting = [False]

        def heard(event):
            if not counting[0]:
                return
            try:
                if event.source.get_application().get_name() != "vexel":
                    return
            except Exception:  # the source may be gone already
                pass
            events.append(event.type)

        pyatspi.Registry.registerEventListener(heard, "object")
        pump(2.0)  # Orca reads the window; Qt hears of the new listener
        # The dice roll once the button reads STOP; no count is taken before that.
        presses = press_until(button, "STOP")
        if presses is None:
            print("the button never read STOP: the dice did not roll, nothing was counted")
            return 1
        pump(1.0)  # the STOP announcement and what it brings
        counting[0] = True
        before = cpu_ms(orca.pid)
        pump(seconds)
        after = cpu_ms(orca.pid)
        counting[0] = False
        # Still rolling at the end, or the seconds counted were seconds of still dice.
        rolling = caption(button)
        if rolling != "STOP":
            print(f"the button read {rolling!r} at the end of the count: the dice stopped")
            return 1
        stopped = press_until(button, "START")
        pump(0.5)
        kinds = {}
        for kind in events:
            kinds[kind] = kinds.get(kind, 0) + 1
        for kind, count in sorted(kinds.items()):
            print(f"  {count:5d} {kind}")
        print(f"dice rolling: the button read STOP from {presses} press(es) of Space to the "
              f"end of the count, and START again after {stopped or 'no'} press(es)")
        print(f"events while rolling: {len(events)} in {seconds:g} s")
        print(f"orca cpu while rolling: {after - before:.0f} ms in {seconds:g} s")
        return 0
    finally:
        subprocess.run(["gsettings", "set", *SCREEN_READER_KEY, "false"])
        try:
            orca.wait(timeout=PATIENCE)
        except subprocess.TimeoutExpired:
            orca.kill()
            orca.wait()
        if app is not None:
            app.terminate()
            app.wait()


if __name__ == "__main__":
    sys.exit(main())
