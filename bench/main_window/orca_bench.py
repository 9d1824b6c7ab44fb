# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

"""What the benches that run the program under Orca share: the event loop that
AT-SPI's events arrive through, keys, the program's window and its START/STOP
button over AT-SPI, and the wait for the keyboard before the first key.

Imported with this folder on sys.path and sys.dont_write_bytecode set, so that
nothing is written into the source tree."""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# The tests' Python checks read the program over AT-SPI the same way.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tests", "main_window"))
from checks import PATIENCE, fresh, wait_for  # noqa: E402,F401  (the benches use them)


def pump(seconds, done=lambda: False):
    """Runs the event loop until done() holds or the seconds are over; returns done()."""
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < deadline and not done():
        if not context.iteration(False):
            time.sleep(0.002)
    return done()


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == name:
            return app
    return None


def main_frame():
    """The program's main window over AT-SPI, or None."""
    app = application("vexel")
    if app is None:
        return None
    for i in range(app.get_child_count()):
        frame = app.get_child_at_index(i)
        if frame is not None and frame.get_role_name() == "frame" \
                and fresh(frame).get_name() == "VEXEL":
            return frame
    return None


def start_stop_button(frame):
    """The START/STOP button, the main window's one push button."""
    return pyatspi.findDescendant(frame, lambda a: a.get_role_name() == "push button")


def states(accessible):
    return fresh(accessible).get_state_set()


def window_keyboard_take():
    """Gives the program's window the keyboard, as a click on it would (there is no
    window manager to do it), and returns once the program says that it has it: its
    window active and START focused, as a screen reader learns it. A key pressed
    before that may go to no window, or reach the program before it knows where to
    send it. Returns the frame, or None when that does not happen in time."""
    window = wait_for(lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", "^VEXEL$"],
        capture_output=True, text=True).stdout.split())
    if not window:
        return None

    def focused():
        frame = main_frame()
        if frame is None or not states(frame).contains(pyatspi.STATE_ACTIVE):
            return None
        button = start_stop_button(frame)
        return frame if button is not None and states(button).contains(pyatspi.STATE_FOCUSED) \
            else None

    # The focus asked for again while the program has not taken it: on a busy
    # machine the first request can come before the window is ready for it.
    for _ in range(3):
        subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], check=True)
        frame = wait_for(focused, PATIENCE / 3)
        if frame is not None:
            return frame
    return None
