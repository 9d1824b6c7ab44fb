#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

"""While the dice roll, with Orca running: how many AT-SPI object events the program
sends, and how much CPU time Orca spends, over the same seconds.

Run by a11y_events.sh inside a D-Bus session and on an X server of its own:
    a11y_events.py PROGRAM WORK_FOLDER SECONDS
Prints two lines for the caller to read:
    events while rolling: N in S s
    orca cpu while rolling: M ms in S s
Exits 1 when something could not be measured.
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# The shared polling comes from the source tree, which the bench leaves untouched.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "scripts", "lib"))
from polling import PATIENCE, wait_for  # noqa: E402

sys.stdout.reconfigure(line_buffering=True)

SCREEN_READER_KEY = ["org.gnome.desktop.a11y.applications", "screen-reader-enabled"]
TICKS_PER_SECOND = os.sysconf("SC_CLK_TCK")


def applications():
    desktop = pyatspi.Registry.getDesktop(0)
    return [desktop.get_child_at_index(i) for i in range(desktop.get_child_count())]


def application(name):
    return next((a for a in applications() if a is not None and a.get_name() == name), None)


def cpu_ms(pid):
    """User and system CPU time of the process so far, in milliseconds."""
    with open(f"/proc/{pid}/stat") as stat:
        # The command name, in parentheses, may hold spaces: count after it.
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) * 1000 / TICKS_PER_SECOND


def pump(seconds):
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < deadline:
        if not context.iteration(False):
            time.sleep(0.005)


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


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
        window = wait_for(lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", "^VEXEL$"],
            capture_output=True, text=True).stdout.split())
        if not window:
            print("the program's window did not appear")
            return 1
        # No window manager: give the window the keyboard, where START has the focus.
        subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], check=True)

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
        key("space")  # START
        pump(1.0)  # the STOP announcement and what it brings
        counting[0] = True
        before = cpu_ms(orca.pid)
        pump(seconds)
        after = cpu_ms(orca.pid)
        counting[0] = False
        key("space")  # STOP
        pump(0.5)
        kinds = {}
        for kind in events:
            kinds[kind] = kinds.get(kind, 0) + 1
        for kind, count in sorted(kinds.items()):
            print(f"  {count:5d} {kind}")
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
