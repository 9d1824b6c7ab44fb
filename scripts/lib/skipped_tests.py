# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

"""The tests of a CTest run that did not run, one line each: "NAME: REASON".

    python3 scripts/lib/skipped_tests.py JUNIT_FILE

JUNIT_FILE is what `ctest --output-junit` wrote. CTest counts a skipped test as
passed and exits 0, so scripts/test.sh reads them from here. A test counts when CTest
skipped it (exit status 77 of a script, GoogleTest's "[  SKIPPED ]") or it is
disabled. The reason is what the test printed: a script's "SKIP..." lines, the
message under GoogleTest's "Skipped", QtTest's "SKIP   :" lines; else what CTest
says about it.
"""

import sys
import xml.etree.ElementTree as ElementTree


def reason_of(case):
    output = (case.findtext("system-out") or "").splitlines()
    reasons = []
    for i, line in enumerate(output):
        if line.startswith("SKIP"):
            reasons.append(line.strip())
        elif line.rstrip().endswith(": Skipped") and i + 1 < len(output):
            reasons.append(output[i + 1].strip())
    if reasons:
        return "; ".join(dict.fromkeys(reasons))
    skipped = case.find("skipped")
    if skipped is not None:
        return skipped.get("message") or "skipped"
    return case.get("status")


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: skipped_tests.py JUNIT_FILE")
    try:
        report = ElementTree.parse(sys.argv[1]).getroot()
    except (OSError, ElementTree.ParseError) as error:
        sys.exit(f"skipped_tests.py: {error}")
    for case in report.iter("testcase"):
        if case.find("skipped") is not None or case.get("status") == "disabled":
            print(f"{case.get('name')}: {reason_of(case)}")


main()
