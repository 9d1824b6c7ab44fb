#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# Packs the build with CPack, inside the build folder, and checks the .deb: that it
# carries the installed tree with its manual, copyright and changelog, that its
# desktop entry names /usr/games/vexel in full, depends on
# what a fresh system lacks to show the program (the Qt 6 runtime and its platform
# plugins, Qt's Japanese texts and a Japanese font), recommends Qt's Wayland plugin,
# leaves the desktop databases to dpkg's triggers, and that lintian finds no error
# and no warning in it. Lintian's info, pedantic and experimental notes are shown,
# not counted: they are advice, not faults.
# Usage: check_deb.sh <build dir> <application id> <program dir below the prefix>
#                     <command dir below the prefix>
set -euo pipefail
build=$1 app_id=$2 program_dir=$3 command_dir=$4
source "$(dirname "$0")/setup.sh"

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >/dev/null
debs=("$work"/vexel_*.deb)
[ -f "${debs[0]}" ] || { echo "FAIL: no vexel_*.deb built"; exit 1; }
deb=${debs[0]}

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libqt6widgets6 libqt6svg6 qt6-qpa-plugins qt6-translations-l10n \
  fonts-ipafont-gothic libc6; do
  check "depends on $package" grep -Eq "(^|, )$package( |,|$)" <<<"$depends"
done
# Each package once: dpkg-shlibdeps adds the linked libraries with their versions,
# so a name listed by hand as well would appear twice.
repeated=$(sed -E 's/ *\([^)]*\)//g; s/ *\| */\n/g; s/, */\n/g' <<<"$depends" | sort | uniq -d |
  paste -sd ' ')
[ -z "$repeated" ] || echo "listed more than once: $repeated"
check "Depends names each package once" test -z "$repeated"
check "recommends qt6-wayland" \
  grep -Eq "(^|, )qt6-wayland( |,|$)" <<<"$(dpkg-deb -f "$deb" Recommends)"
check "package named vexel" test "$(dpkg-deb -f "$deb" Package)" = vexel

contents=$(dpkg-deb -c "$deb")
for path in "./usr/$program_dir/vexel" "./usr/$program_dir/vexel.hlp" \
  ./usr/share/man/man6/vexel.6.gz ./usr/share/doc/vexel/copyright \
  ./usr/share/doc/vexel/changelog.gz \
  "./usr/share/applications/$app_id.desktop" "./usr/share/metainfo/$app_id.metainfo.xml" \
  "./usr/share/mime/packages/$app_id.xml" \
  "./usr/share/icons/hicolor/32x32/apps/$app_id.png" \
  "./usr/share/icons/hicolor/scalable/apps/$app_id.svg"; do
  check "carries $path" grep -Fq " $path" <<<"$contents"
done
check "carries ./usr/$command_dir/vexel as a relative symlink" \
  grep -Eq "^l.* \./usr/$command_dir/vexel -> [^/]" <<<"$contents"
# Root's PATH on Debian has no /usr/games: the menu entry names the command in full.
exec_line=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO "./usr/share/applications/$app_id.desktop" |
  sed -n 's/^Exec=//p')
echo "desktop entry: Exec=$exec_line"
check "desktop entry runs /usr/$command_dir/vexel by its full path" \
  test "$exec_line" = "/usr/$command_dir/vexel %f"

# The MIME and desktop databases are rebuilt by the triggers of shared-mime-info and
# desktop-file-utils; a script of the package's own would only duplicate them.
control_files=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v '^$' |
  sort | paste -sd ' ')
echo "control files: $control_files"
check "no maintainer scripts or triggers of its own" test "$control_files" = "control md5sums"

# The changelog's latest entry is the packaged version, or lintian would not notice
# that the two drifted apart: a native package's changelog is not checked against it.
version=$(dpkg-deb -f "$deb" Version)
changelog_top=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/vexel/changelog.gz |
  gzip -dc | head -n 1)
echo "changelog: $changelog_top"
check "changelog's latest entry is version $version" \
  grep -q "^vexel ($version) " <<<"$changelog_top"

# Lintian unpacks into TMPDIR; keep that inside the build folder too.
mkdir -p "$work/tmp"
lintian_ok() {
  local report status=0
  report=$(TMPDIR=$work/tmp lintian --pedantic --display-info --display-experimental \
    --fail-on error,warning "$deb" 2>&1) || status=$?
  [ -z "$report" ] || echo "$report"
  [ "$status" -eq 0 ] && ! grep -q '^[EW]: ' <<<"$report"
}
check "lintian reports no error and no warning" lintian_ok

checks_end
