#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

"""Writes the program's own code as one translation unit for clang-tidy.

    tidy_unity.py SOURCE_ROOT BUILD_DIR OUT_DIR

clang-tidy spends nearly all its time walking the declarations of the headers a
file includes (Qt's, some 10 s a file here) and little on the file's own code. Read
as one unit, which includes every source file of engine/, store/, tally/, ui/ and
app/ in turn, the program takes about as long as two of its files. OUT_DIR gets
program.cpp and a compile_commands.json for it, with the include folders and macros
of all those files from BUILD_DIR's compile commands; the precompiled header, which
GCC made and clang cannot read, is left out (every file includes what it uses).
Each finding still names the source file and line it is in.
"""

import json
import os
import shlex
import sys

FOLDERS = ("engine", "store", "tally", "ui", "app")


def main():
    root, build, out = (os.path.realpath(p) for p in sys.argv[1:4])
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        commands = json.load(f)
    sources, flags, seen = [], [], set()
    for entry in commands:
        path = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
        relative = os.path.relpath(path, root)
        if relative.split(os.sep)[0] not in FOLDERS or not relative.endswith(".cpp"):
            continue
        if path not in sources:
            sources.append(path)
        words = shlex.split(entry["command"]) if "command" in entry else entry["arguments"]
        i = 1
        while i < len(words):
            word = words[i]
            if word in ("-isystem", "-I", "-D") and i + 1 < len(words):
                flag = (word, words[i + 1])
                i += 2
            else:
                flag = (word,)
                i += 1
            if flag[0].startswith(("-I", "-D", "-isystem", "-std=")) and flag not in seen:
                seen.add(flag)
                flags.extend(flag)
    if not sources:
        sys.exit(f"tidy_unity.py: no source of {', '.join(FOLDERS)} in {build}")
    os.makedirs(out, exist_ok=True)
    unit = os.path.join(out, "program.cpp")
    with open(unit, "w", encoding="utf-8") as f:
        f.write("// Written by scripts/lib/tidy_unity.py: the program as one unit for clang-tidy.\n")
        for source in sorted(sources):
            f.write(f'#include "{source}" // NOLINT(bugprone-suspicious-include)\n')
    command = ["clang++", *flags, "-c", unit]
    with open(os.path.join(out, "compile_commands.json"), "w", encoding="utf-8") as f:
        json.dump([{"directory": out, "file": unit, "arguments": command}], f, indent=1)
    print(len(sources))


main()
