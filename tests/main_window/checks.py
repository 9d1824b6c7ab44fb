# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

"""What the scripts that drive the real program share: named checks that are all
run and listed before the script fails, polling with patience, and walking the
program's AT-SPI tree."""

import time

# How long to wait for something on the program's or a screen reader's side: a
# window opening, a caption changing, a line spoken. Generous, as the machine may be
# busy; nothing here is a measure of speed.
PATIENCE = 30.0

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)
    return condition


def checks_end():
    """Prints how the checks went and returns the script's exit status: 0 when every
    check held, 1 when one failed."""
    if failures:
        print(f"{len(failures)} check(s) failed")
        return 1
    print("all checks passed")
    return 0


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


def fresh(acc):
    # The client library caches names and states; what counts is what the
    # program says now.
    acc.clear_cache()
    return acc


def children(acc):
    fresh(acc)
    return [c for c in (acc.get_child_at_index(i) for i in range(acc.get_child_count()))
            if c is not None]


def descendants(acc):
    for child in children(acc):
        yield child
        yield from descendants(child)
