# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

"""What the scripts that drive the real program share: named checks that are all
run and listed before the script fails, polling with patience, and walking the
program's AT-SPI tree."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "scripts", "lib"))
from polling import PATIENCE, wait_for  # noqa: E402,F401  (shared with the bench)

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
