#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

"""Shadows every command on PATH that a fresh machine would not have.

    command_guard.py SHIM_DIR LOG DEPS_PACKAGE...

A fresh machine has the image's packages (scripts/base-packages.txt) and what
scripts/deps.sh installs, together with everything those depend on. Any other
Debian package on this machine was installed by hand, and a test that calls one of
its commands passes here and fails on the next clean machine. For each such command
found on PATH, SHIM_DIR gets a stand-in of the same name that names the command and
its package, appends both to LOG and exits 127. Put SHIM_DIR first on PATH.

Commands that no package owns (the image's own tools under /usr/local or ~/.pyenv)
are left alone: they are on every machine of this kind.
"""

import os
import re
import stat
import subprocess
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
BASE_PACKAGES = HERE.parent / "base-packages.txt"


def installed_packages():
    """Installed packages: name -> (provides, depends) with architecture qualifiers gone."""
    out = subprocess.run(
        ["dpkg-query", "-W", "-f=${Package}\t${db:Status-Abbrev}\t${Provides}\t"
         "${Depends}, ${Pre-Depends}\n"],
        check=True, capture_output=True, text=True).stdout
    packages = {}
    for line in out.splitlines():
        name, status, provides, depends = line.split("\t")
        if not status.startswith("ii"):
            continue
        packages[name] = (names_of(provides), alternatives_of(depends))
    return packages


def bare(name):
    return re.sub(r"[:\s(].*", "", name.strip())


def names_of(field):
    return [bare(p) for p in field.split(",") if p.strip()]


def alternatives_of(field):
    return [[bare(a) for a in group.split("|")] for group in field.split(",") if group.strip()]


def needed_packages(roots, packages):
    """Roots and every installed package they depend on, directly or not."""
    providers = {}
    for name, (provides, _) in packages.items():
        for virtual in provides:
            providers.setdefault(virtual, set()).add(name)
    needed, todo = set(), [r for r in roots if r in packages]
    while todo:
        name = todo.pop()
        if name in needed:
            continue
        needed.add(name)
        for group in packages[name][1]:
            # apt takes one alternative of a group; which one a fresh machine gets is
            # not known here, so every installed one counts.
            for alternative in group:
                for candidate in {alternative} | providers.get(alternative, set()):
                    if candidate in packages and candidate not in needed:
                        todo.append(candidate)
    return needed


def file_owners():
    """Installed file path -> owning package, from dpkg's own lists."""
    owners = {}
    for listing in Path("/var/lib/dpkg/info").glob("*.list"):
        package = listing.stem.split(":")[0]
        for path in listing.read_text(errors="replace").splitlines():
            owners[path] = package
    return owners


def owner_of(path, owners):
    # Debian 12 merges /bin into /usr/bin, while dpkg may still list either name;
    # alternatives links resolve to the file that a package does own.
    for candidate in (path, os.path.realpath(path)):
        for name in (candidate, re.sub(r"^/usr(/s?bin/)", r"\1", candidate),
                     re.sub(r"^(/s?bin/)", r"/usr\1", candidate)):
            if name in owners:
                return owners[name]
    return None


def main():
    shim_dir, log, deps = Path(sys.argv[1]), sys.argv[2], sys.argv[3:]
    base = [line.strip() for line in BASE_PACKAGES.read_text().splitlines()
            if line.strip() and not line.startswith("#")]
    packages = installed_packages()
    needed = needed_packages(base + deps, packages)
    owners = file_owners()

    shim_dir.mkdir(parents=True, exist_ok=True)
    for old in shim_dir.iterdir():
        old.unlink()
    seen, shadowed = set(), []
    for folder in os.environ.get("PATH", "").split(":"):
        if not folder or Path(folder).resolve() == shim_dir.resolve() or not os.path.isdir(folder):
            continue
        for entry in sorted(os.listdir(folder)):
            path = os.path.join(folder, entry)
            if entry in seen or not os.access(path, os.X_OK) or os.path.isdir(path):
                continue
            seen.add(entry)
            package = owner_of(path, owners)
            if package is None or package in needed:
                continue
            shim = shim_dir / entry
            shim.write_text(
                "#!/bin/sh\n"
                f"echo \"command guard: '{entry}' comes from the Debian package '{package}', "
                "which scripts/deps.sh does not install\" >&2\n"
                f"echo '{entry} ({package})' >>'{log}'\n"
                "exit 127\n")
            shim.chmod(shim.stat().st_mode | stat.S_IXUSR | stat.S_IXGRP | stat.S_IXOTH)
            shadowed.append(entry)
    print(f"command guard: {len(needed)} packages count as installed, "
          f"{len(shadowed)} commands of other packages shadowed")


if __name__ == "__main__":
    main()
