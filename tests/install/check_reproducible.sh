#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# The .deb is reproducible, as Debian asks: built from one commit, it has the same
# bytes whenever, wherever and under whichever umask it is packed.
#
# Within a test's time this packs the build twice, each time from a fresh staging
# install of its own, a second apart, under another umask and time zone, with no
# SOURCE_DATE_EPOCH in the environment, and compares the two packages byte for byte;
# likewise two plain DESTDIR installs. It then checks where the times come from:
# every time in the package (ar and tar members) is SOURCE_DATE_EPOCH, the build's
# (the last commit's time, in a git checkout), no gzip header carries a time or a
# name, the time that rcc embeds with each resource in the program is that same
# one and not a file's, and no build path is left in the package.
#
# A build of the same commit in another clone, in another folder, is the whole
# check; it takes minutes, so it is not part of the suite: tests/install/
# reproducible_clones.sh does it.
# Usage: check_reproducible.sh <build dir> <source dir> <SOURCE_DATE_EPOCH of the build>
#                              <its source: environment, commit or changelog>
#                              <program dir below the prefix>
set -euo pipefail
build=$1 source=$2 epoch=$3 epoch_from=$4 program_dir=$5

source "$(dirname "$0")/setup.sh"
out=$work

echo "SOURCE_DATE_EPOCH of the build: $epoch ($(date -u -d "@$epoch" '+%F %T') UTC), from: $epoch_from"
if [ "$epoch_from" = commit ]; then
  last_commit=$(git -C "$source" log -1 --format=%ct)
  check "SOURCE_DATE_EPOCH is the last commit's time (else build again: it configures anew)" \
    test "$epoch" = "$last_commit"
fi

# pack <name> <umask> <time zone>: a fresh staging install and package in $out/<name>.
pack() {
  (umask "$2" && env -u SOURCE_DATE_EPOCH TZ="$3" \
    cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out/$1" >/dev/null 2>&1)
  local debs=("$out/$1"/vexel_*.deb)
  [ -f "${debs[0]}" ] || { echo "FAIL: no vexel_*.deb built in $1"; exit 1; }
}
pack first 022 UTC
sleep 1.1
pack second 077 JST-9
first=$(echo "$out"/first/vexel_*.deb) second=$(echo "$out"/second/vexel_*.deb)
sha256sum "$first" "$second" | sed "s|$out/||"

# Where two packages differ, say where: the ar members, then the listings and the
# files of the control and data archives.
explain_difference() {
  local name
  cmp "$first" "$second" || true
  diff <(ar tvO "$first") <(ar tvO "$second") || true
  for name in first second; do
    mkdir -p "$out/x-$name"
    dpkg-deb -R "$out/$name"/vexel_*.deb "$out/x-$name/tree"
    dpkg-deb --fsys-tarfile "$out/$name"/vexel_*.deb | TZ=UTC tar --full-time -tv >"$out/x-$name/data.txt"
    dpkg-deb --ctrl-tarfile "$out/$name"/vexel_*.deb | TZ=UTC tar --full-time -tv >"$out/x-$name/control.txt"
  done
  diff "$out/x-first/control.txt" "$out/x-second/control.txt" || true
  diff "$out/x-first/data.txt" "$out/x-second/data.txt" || true
  diff -r "$out/x-first/tree" "$out/x-second/tree" || true
}
if cmp -s "$first" "$second"; then
  pass "two packings, at two times, under two umasks and time zones, give the same bytes"
else
  fail "two packings, at two times, under two umasks and time zones, give the same bytes"
  explain_difference
fi

# Every time in the package is SOURCE_DATE_EPOCH: the ar members' (read from their
# headers: "!<arch>\n", then 60 bytes per member, time at 16, size at 48) and the tar
# members' in control.tar and data.tar.
ar_times() {
  local offset=8 size header
  size=$(stat -c %s "$first")
  while [ "$offset" -lt "$size" ]; do
    header=$(dd if="$first" bs=1 skip="$offset" count=60 status=none)
    echo "${header:0:16} $((10#$(tr -d ' ' <<<"${header:16:12}")))"
    offset=$((offset + 60 + $(tr -d ' ' <<<"${header:48:10}")))
    offset=$((offset + offset % 2))
  done
}
ar_members=$(ar_times)
echo "$ar_members"
check "every ar member's time is SOURCE_DATE_EPOCH" \
  bash -c '[ -n "$1" ] && ! grep -qv " $2\$" <<<"$1"' _ "$ar_members" "$epoch"
epoch_text=$(date -u -d "@$epoch" '+%F %T')
tar_times_are_epoch() { # <tar listing command...>
  local listing
  listing=$("$@" | TZ=UTC tar --full-time -tv)
  [ -n "$listing" ] && ! grep -vF " $epoch_text " <<<"$listing"
}
check "every control.tar member's time is SOURCE_DATE_EPOCH" \
  tar_times_are_epoch dpkg-deb --ctrl-tarfile "$first"
check "every data.tar member's time is SOURCE_DATE_EPOCH" \
  tar_times_are_epoch dpkg-deb --fsys-tarfile "$first"

# A gzip header: bytes 31 139 8, then FLG (8 = a name follows) and a 4-byte time.
gzip_plain() { # <description> <command that writes the gzip stream>
  local -a b
  read -r -a b < <("${@:2}" | head -c 8 | od -An -tu1)
  echo "$1 gzip header: ${b[*]}"
  [ "${b[0]}" = 31 ] && [ "${b[1]}" = 139 ] && [ $((b[3] & 8)) -eq 0 ] &&
    [ "${b[4]}${b[5]}${b[6]}${b[7]}" = 0000 ]
}
check "control.tar.gz has no time or name in its gzip header" \
  gzip_plain control.tar.gz ar p "$first" control.tar.gz
check "data.tar.gz has no time or name in its gzip header" \
  gzip_plain data.tar.gz ar p "$first" data.tar.gz
for doc in ./usr/share/man/man6/vexel.6.gz ./usr/share/doc/vexel/changelog.gz; do
  check "$doc has no time or name in its gzip header" \
    gzip_plain "$doc" bash -c 'dpkg-deb --fsys-tarfile "$1" | tar -xO "$2"' _ "$first" "$doc"
done

# rcc embeds a time with every resource (milliseconds, 8 bytes big-endian): each must
# be SOURCE_DATE_EPOCH, none the time of a resource file on disk.
mkdir -p "$out/tree"
dpkg-deb -x "$first" "$out/tree"
program=$out/tree/usr/$program_dir/vexel
od -An -v -tx1 "$program" | tr -d ' \n' >"$out/program.hex"
# aligned_count <16 hex digits>: how often those 8 bytes stand in the program.
aligned_count() { { grep -ob "$1" "$out/program.hex" || true; } | awk -F: '$1 % 2 == 0' | wc -l; }
epoch_count=$(aligned_count "$(printf '%016x' $((epoch * 1000)))")
echo "resource times equal to SOURCE_DATE_EPOCH in the program: $epoch_count"
check "the program's resources carry SOURCE_DATE_EPOCH as their time" test "$epoch_count" -gt 0
mapfile -t resources < <(find "$build" -path '*/.rcc/*.qrc' -not -path '*/_CPack_Packages/*' \
  -not -path "$out/*" -exec sed -n 's|.*<file[^>]*>\(.*\)</file>.*|\1|p' {} +)
check "the build's resource files are found" test "${#resources[@]}" -gt 0
file_times_found=""
for resource in "${resources[@]}"; do
  [ -f "$resource" ] || continue
  ms=$(stat -c %.3Y "$resource" | tr -d .)
  [ "$ms" = "$((epoch * 1000))" ] && continue
  [ "$(aligned_count "$(printf '%016x' "$((10#$ms))")")" -eq 0 ] ||
    file_times_found+=" ${resource#"$source"/}"
done
[ -z "$file_times_found" ] || echo "file times found in the program for:$file_times_found"
check "no resource file's own time is in the program" test -z "$file_times_found"

# The folders of the build do not show in anything packaged (-ffile-prefix-map).
leaks=""
for folder in "$source" "$(readlink -f "$source")" "$build" "$(readlink -f "$build")"; do
  leaks+=$(grep -rlaF "$folder" "$out/tree" || true)
done
[ -z "$leaks" ] || echo "build paths found in: $leaks"
check "no source or build folder named in the package's files" test -z "$leaks"

# Two plain installs into two DESTDIRs, a second apart and under two umasks: the
# same files, modes, links and times, every time clamped to SOURCE_DATE_EPOCH.
stage() { # <name> <umask> <time zone>
  (umask "$2" && env -u SOURCE_DATE_EPOCH TZ="$3" DESTDIR="$out/$1" \
    cmake --install "$build" --prefix /usr >/dev/null)
  (cd "$out/$1" && find . -mindepth 1 -printf '%p %y %m %T@ %s %l\n' | sort) >"$out/$1.txt"
}
stage stage-first 022 UTC
sleep 1.1
stage stage-second 077 JST-9
check "two installs list the same files, modes, links and times" \
  diff "$out/stage-first.txt" "$out/stage-second.txt"
check "two installs hold the same bytes" diff -r "$out/stage-first" "$out/stage-second"
late=$(awk -v epoch="$epoch" '$4 + 0 > epoch + 0 { print $1 }' "$out/stage-first.txt")
[ -z "$late" ] || echo "later than SOURCE_DATE_EPOCH: $late"
check "every installed time is at most SOURCE_DATE_EPOCH" test -z "$late"

checks_end
