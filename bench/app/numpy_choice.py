# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT
"""numpy drawing as many weighted values as N rolls of three dice need (a digit and
a colour a die), from the standard weights, in blocks that bound its memory.
Prints the seconds the draws took, without Python's start-up and numpy's import.
    numpy_choice.py ROLLS"""
import sys
import time

import numpy as np

rolls = int(sys.argv[1])
digits = np.array([0, 50, 50, 50, 50, 50, 50, 0, 0, 0], dtype=float)
colors = np.array([50, 0, 0, 0, 0, 0, 0, 0], dtype=float)
digits /= digits.sum()
colors /= colors.sum()
generator = np.random.default_rng(1)
block = 1_000_000
start = time.perf_counter()
left = rolls * 3
while left > 0:
    size = min(block, left)
    generator.choice(10, size=size, p=digits)
    generator.choice(8, size=size, p=colors)
    left -= size
print(f"{time.perf_counter() - start:.6f}")
