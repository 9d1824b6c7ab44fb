# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

"""Polling with patience, for the Python scripts that drive the real program: the
checks under tests/ (through tests/main_window/checks.py) and the bench's
measurements. Import it with this folder on sys.path and sys.dont_write_bytecode
set, so that nothing is written into the source tree."""

import time

# How long to wait for something on the program's or a screen reader's side: a
# window opening, a caption changing, a line spoken. Generous, as the machine may be
# busy; nothing here is a measure of speed.
PATIENCE = 30.0


def wait_for(probe, patience=PATIENCE):
    """Polls probe until it returns something true, or None when time runs out."""
    deadline = time.monotonic() + patience
    while True:
        try:
            result = probe()
        except Exception:  # an object may vanish or not exist yet between polls
            result = None
        if result:
            return result
        if time.monotonic() > deadline:
            return None
        time.sleep(0.05)
