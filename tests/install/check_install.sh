#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# Installs the build into a scratch DESTDIR under /usr, inside the build folder, and
# checks what a desktop needs from it: the program with its help file, the command
# on PATH, its manual page, a valid desktop entry and AppStream file, the icon in
# every hicolor size, and the *.pmr file type that makes a file manager open
# settings files with the program, also for root, whose PATH has no games folder:
# a second install into a prefix that needs quoting, opened through GLib.
# Usage: check_install.sh <build dir> <application id> <program dir below the prefix>
#                         <command dir below the prefix>
set -euo pipefail
build=$1 app_id=$2 program_dir=$3 command_dir=$4
source "$(dirname "$0")/setup.sh"
stage=$work/stage

# Width x height from a PNG's header, without any image tool.
png_size() {
  local -a b
  read -r -a b < <(od -An -tu1 -j16 -N8 "$1")
  echo "$(((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3]))x$(((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]))"
}

DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
root=$stage/usr
program=$root/$program_dir/vexel
command=$root/$command_dir/vexel

check "program installed and executable" test -x "$program" -a -f "$program"
check "help file beside the program" test -s "$root/$program_dir/vexel.hlp"
check "command on PATH is a relative symlink" \
  bash -c '[ -L "$1" ] && [[ "$(readlink "$1")" != /* ]]' _ "$command"
check "command resolves to the program" \
  test "$(readlink -f "$command")" = "$(readlink -f "$program")"

# Started through the command on PATH, the program must make its real folder
# current, since that is where it opens the help file by its bare name.
program_folder_current() {
  local pid cwd=""
  (cd / && QT_QPA_PLATFORM=offscreen exec "$command" >/dev/null 2>&1) &
  pid=$!
  for _ in $(seq 100); do
    cwd=$(readlink "/proc/$pid/cwd" || true)
    [ "$cwd" = "$(readlink -f "$root/$program_dir")" ] && break
    sleep 0.2
  done
  process_stop "$pid"
  echo "program's current folder: $cwd"
  [ "$cwd" = "$(readlink -f "$root/$program_dir")" ]
}
check "started from PATH, the program's folder is current" program_folder_current

# The manual: found where man looks for section 6, rendered without a warning from
# groff, and naming the installed help file, so it cannot drift from the layout.
manual=$root/share/man/man6/vexel.6.gz
check "manual page installed in section 6" gzip -t "$manual"
check "manual page renders without warnings" man_quiet "$manual"
# Every option and argument that the program's own --help lists ("--scale <N>" is
# written "--scale N" in the manual), so the two cannot drift apart.
help_entries() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$command" --help |
    sed -nE 's/^  ((-|[A-Z])[^ ]*( [^ ]+)*)  +.*/\1/p' | sed -E 's/<([A-Z]+)>/\1/g'
}
mapfile -t entries < <(help_entries)
check "the program's --help lists its options and FILE" test "${#entries[@]}" -ge 4
for option in "${entries[@]}"; do
  check "manual page explains $option under OPTIONS" \
    grep -qxE -- "\s+$option(\s.*)?" <(man_section "$manual" OPTIONS)
done
check "manual page gives exit status 2 for usage errors" \
  grep -qxE "\s+2\s+Usage error.*" <(man_section "$manual" "EXIT STATUS")
check "manual page names the installed help file" \
  grep -qF "/usr/$program_dir/vexel.hlp" <(man_text "$manual")

desktop=$root/share/applications/$app_id.desktop
check "desktop entry installed" test -f "$desktop"
check "desktop entry valid" desktop-file-validate "$desktop"
entry() { sed -n "s/^$1=//p" "$desktop"; }
# Exec= names the installed command in full: root's PATH on Debian has no /usr/games.
check "desktop entry runs the installed command by its full path with the opened file" \
  test "$(entry Exec)" = "/usr/$command_dir/vexel %f"
check "desktop entry's command is the installed one" \
  test "$(readlink -f "$stage$(entry Exec | cut -d' ' -f1)")" = "$(readlink -f "$program")"
check "desktop entry names the installed icon" test "$(entry Icon)" = "$app_id"
check "desktop entry has a Japanese name" test -n "$(entry 'Name\[ja\]')"
check "desktop entry has a Japanese comment" test -n "$(entry 'Comment\[ja\]')"
check "desktop entry in Utility or Game" \
  bash -c '[[ ";$1" =~ \;(Utility|Game)\; ]]' _ "$(entry Categories)"

metainfo=$root/share/metainfo/$app_id.metainfo.xml
check "metainfo installed" test -f "$metainfo"
check "metainfo valid" appstreamcli validate --no-net "$metainfo"
check "metainfo launches the desktop entry" \
  grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo"
check "metainfo id is the application id" grep -q "<id>$app_id</id>" "$metainfo"
check "metainfo passes the pedantic validation" appstreamcli validate --pedantic --no-net "$metainfo"
# One version and one date: the release a software centre lists is the one the
# program prints (1.0.0 is "ver.1.00") and the one the package's changelog dates.
release_version=$(xmllint --xpath 'string(//releases/release[1]/@version)' "$metainfo")
release_date=$(xmllint --xpath 'string(//releases/release[1]/@date)' "$metainfo")
IFS=. read -r release_major release_minor _ <<<"$release_version"
check "metainfo's release is the program's version" \
  test "$(QT_QPA_PLATFORM=offscreen "$program" --version)" = \
  "$(printf 'Vexel ver.%d.%02d' "$release_major" "$release_minor")"
changelog_date=$(zcat "$root/share/doc/vexel/changelog.gz" | sed -n 's/^ -- .*>  //p' | head -n 1)
check "metainfo's release is dated as the changelog's entry" \
  test "$release_date" = "$(date -u -d "$changelog_date" +%F)"
check "metainfo's release says what it brings" \
  test "$(xmllint --xpath 'count(//releases/release[1]/description/p)' "$metainfo")" -gt 0

hicolor=$root/share/icons/hicolor
for size in 16 32 48 128 256; do
  icon=$hicolor/${size}x$size/apps/$app_id.png
  if [ -f "$icon" ]; then
    check "icon $size px has that size" test "$(png_size "$icon")" = "${size}x$size"
  else
    fail "icon $size px missing"
  fi
done
check "scalable icon installed" grep -q "<svg" "$hicolor/scalable/apps/$app_id.svg"

# The file type, seen as a desktop sees it. The package's dpkg triggers run
# update-mime-database and update-desktop-database over what it installs; here they
# run over a scratch copy, and GLib (which file managers use) then names the type of
# a *.pmr file and opens that type with the desktop entry.
mime=$root/share/mime/packages/$app_id.xml
mime_xpath() { xmllint --xpath "$1" "$mime" 2>/dev/null; }
check "file type installed" xmllint --noout "$mime"
type=$(mime_xpath 'string(//*[local-name()="mime-type"]/@type)')
echo "file type: $type"
check "file type is declared for *.pmr" \
  test "$(mime_xpath 'string(//*[local-name()="glob"]/@pattern)')" = "*.pmr"
check "file type has an English comment" \
  test -n "$(mime_xpath 'string(//*[local-name()="comment"][not(@xml:lang)])')"
check "file type has a Japanese comment" \
  test -n "$(mime_xpath 'string(//*[local-name()="comment"][@xml:lang="ja"])')"
check "desktop entry lists the file type" \
  bash -c '[[ ";$1" == *";$2;"* ]]' _ "$(entry MimeType)" "$type"

# As root sees it, whose PATH on Debian has no games folder: a second install, into a
# real prefix whose name needs quoting in Exec= (a space and a quote), and every
# games folder taken off PATH. GLib leaves out an entry whose command it cannot find,
# and then opens the file with something else (a text editor).
prefix="$work/prefix/Vexel's games"
env -u DESTDIR cmake --install "$build" --prefix "$prefix" >/dev/null
prefix_desktop=$prefix/share/applications/$app_id.desktop
prefix_exec=$(sed -n 's/^Exec=//p' "$prefix_desktop")
echo "Exec= under a prefix that needs quoting: $prefix_exec"
check "desktop entry quotes a command path that holds a space or a quote" \
  test "$prefix_exec" = "\"$prefix/$command_dir/vexel\" %f"
check "desktop entry with a quoted command valid" desktop-file-validate "$prefix_desktop"
root_path=$(tr ':' '\n' <<<"$PATH" | grep -v '/games/*$' | paste -sd:)

data=$work/data
mkdir -p "$data/mime/packages" "$data/applications" "$data/home" "$work/files"
cp "$prefix/share/mime/packages/$app_id.xml" "$data/mime/packages/"
cp "$prefix_desktop" "$data/applications/"
# GLib in English, whose words are checked (the tests ask programs for Japanese).
desktop_env() {
  env LC_ALL=C.UTF-8 LANGUAGE= XDG_DATA_HOME="$data/home" XDG_DATA_DIRS="$data" \
    XDG_CONFIG_HOME="$data/home" \
    XDG_CONFIG_DIRS="$data" PATH="$root_path" "$@"
}
check "shared-mime-info builds its database from the file type" \
  desktop_env update-mime-database "$data/mime"
check "database matches *.pmr to the file type" \
  awk -F: -v type="$type" '$2 == type && $3 == "*.pmr" { found = 1 } END { exit !found }' \
  "$data/mime/globs2"
check "desktop database takes the entry" \
  desktop_env update-desktop-database "$data/applications"
pmr_file=$work/files/サイコロ.pmr
printf '3,50\r\n' >"$pmr_file"
content_type=$(desktop_env gio info -a standard::content-type "$pmr_file" |
  sed -n 's/^ *standard::content-type: //p')
echo "GLib's type of a .pmr file: $content_type"
check "GLib gives a .pmr file the file type" test "$content_type" = "$type"
openers=$(desktop_env gio mime "$type")
echo "$openers"
check "with no games folder on PATH, GLib opens the file type with the desktop entry" \
  grep -qE "^Default application for .*: ${app_id//./\\.}\.desktop$" <<<"$openers"

# gio open, as a double-click does: GLib parses Exec= and starts the installed program
# with the file. The program is found by its own path in /proc and ended by its id.
opened_by_gio() {
  local program_real pid="" proc args
  program_real=$(readlink -f "$prefix/$program_dir/vexel")
  QT_QPA_PLATFORM=offscreen desktop_env gio open "$pmr_file" || return 1
  for _ in $(seq 100); do
    for proc in /proc/[0-9]*; do
      [ "$(readlink "$proc/exe" 2>/dev/null)" = "$program_real" ] && pid=${proc#/proc/} && break
    done
    [ -n "$pid" ] && break
    sleep 0.2
  done
  [ -n "$pid" ] || { echo "gio open started no $program_real"; return 1; }
  args=$(tr '\0' '\n' <"/proc/$pid/cmdline" | tail -n +2)
  kill "$pid" 2>/dev/null || true
  for _ in $(seq 50); do [ -e "/proc/$pid" ] || break; sleep 0.1; done
  kill -KILL "$pid" 2>/dev/null || true
  echo "gio open started the program with: $args"
  [ "$args" = "$pmr_file" ]
}
check "with no games folder on PATH, gio open starts the installed program with the file" \
  opened_by_gio

checks_end
