#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR under /usr and checks what a desktop
# needs from it: the program with its help file, the command on PATH, a valid
# desktop entry and AppStream file, and the icon in every hicolor size.
# Usage: check_install.sh <build dir> <application id> <program dir below the prefix>
set -euo pipefail
build=$1 app_id=$2 program_dir=$3

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "PASS: $*"; }
check() { # check <description> <command...>
  local what=$1; shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}

# Width x height from a PNG's header, without any image tool.
png_size() {
  local -a b
  read -r -a b < <(od -An -tu1 -j16 -N8 "$1")
  echo "$(((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3]))x$(((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]))"
}

DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
root=$stage/usr
program=$root/$program_dir/vexel

check "program installed and executable" test -x "$program" -a -f "$program"
check "help file beside the program" test -s "$root/$program_dir/vexel.hlp"
check "command on PATH is a relative symlink" \
  bash -c '[ -L "$1" ] && [[ "$(readlink "$1")" != /* ]]' _ "$root/bin/vexel"
check "command resolves to the program" \
  test "$(readlink -f "$root/bin/vexel")" = "$(readlink -f "$program")"

# Started through the command on PATH, the program must make its real folder
# current, since that is where it opens the help file by its bare name.
program_folder_current() {
  local pid cwd="" tries
  (cd / && QT_QPA_PLATFORM=offscreen exec "$root/bin/vexel" >/dev/null 2>&1) &
  pid=$!
  for tries in $(seq 100); do
    cwd=$(readlink "/proc/$pid/cwd" || true)
    [ "$cwd" = "$(readlink -f "$root/$program_dir")" ] && break
    sleep 0.2
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "program's current folder: $cwd"
  [ "$cwd" = "$(readlink -f "$root/$program_dir")" ]
}
check "started from PATH, the program's folder is current" program_folder_current

desktop=$root/share/applications/$app_id.desktop
check "desktop entry installed" test -f "$desktop"
check "desktop entry valid" desktop-file-validate "$desktop"
entry() { sed -n "s/^$1=//p" "$desktop"; }
check "desktop entry runs the command on PATH" test "$(entry Exec)" = vexel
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

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
