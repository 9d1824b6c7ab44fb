#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# The whole reproducibility check, by hand (minutes, so not in the test suite, where
# install.reproducible packs one build twice): two fresh clones of one commit, in two
# folders of different names and depths under a scratch folder in /tmp, each
# configured, built (Release, the vexel target only) and packed with CPack, the
# second a little later and under another umask and time zone; then the two .debs
# and the two programs' build IDs are compared. Where the packages differ, it shows
# how: with diffoscope if that is installed, else the ar members, the tar listings
# and the unpacked trees. The scratch folder is removed at the end (KEEP=1 keeps it).
# Usage: tests/install/reproducible_clones.sh [COMMIT]   (the checkout's HEAD by default)
set -euo pipefail
repo=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
commit=$(git -C "$repo" rev-parse --verify "${1:-HEAD}^{commit}")
jobs=${JOBS:-2}

work=$(mktemp -d /tmp/vexel-clones.XXXXXX)
cleanup() { if [ "${KEEP:-0}" = 1 ]; then echo "kept: $work"; else rm -rf "$work"; fi; }
trap cleanup EXIT
echo "commit $commit ($(git -C "$repo" log -1 --format='%ci' "$commit")), in $work"

# build_in <folder> <umask> <time zone>
build_in() {
  local dir=$1
  (
    umask "$2"
    export TZ=$3
    unset SOURCE_DATE_EPOCH
    git clone --quiet --no-local --no-checkout "$repo" "$dir"
    git -C "$dir" checkout --quiet --detach "$commit"
    cmake -S "$dir" -B "$dir/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVEXEL_BENCH=OFF \
      >"$dir.configure.log"
    grep 'SOURCE_DATE_EPOCH' "$dir.configure.log" || true
    cmake --build "$dir/build" -j"$jobs" --target vexel >"$dir.build.log"
    (cd "$dir/build" && cpack -G DEB >"$dir.cpack.log" 2>&1)
  )
}
first=$work/one/vexel
second=$work/two/deeper/vexel-copy
mkdir -p "$(dirname "$first")" "$(dirname "$second")"
echo "building in $first (umask 022, UTC)"
build_in "$first" 022 UTC
echo "building in $second (umask 002, JST-9)"
build_in "$second" 002 JST-9

deb_one=$(echo "$first"/build/vexel_*.deb) deb_two=$(echo "$second"/build/vexel_*.deb)
build_id() { readelf -n "$1" | sed -n 's/^ *Build ID: //p'; }
echo
sha256sum "$deb_one" "$deb_two"
echo "build ID, $first: $(build_id "$first/build/bin/vexel")"
echo "build ID, $second: $(build_id "$second/build/bin/vexel")"

if cmp "$deb_one" "$deb_two"; then
  echo "SAME: the two packages are identical, byte for byte"
  exit 0
fi
echo "DIFFERENT: the two packages differ"
if command -v diffoscope >/dev/null; then
  diffoscope "$deb_one" "$deb_two" || true
else
  diff <(ar tv "$deb_one") <(ar tv "$deb_two") || true
  for part in --ctrl-tarfile --fsys-tarfile; do
    diff <(dpkg-deb "$part" "$deb_one" | TZ=UTC tar --full-time -tv) \
      <(dpkg-deb "$part" "$deb_two" | TZ=UTC tar --full-time -tv) || true
  done
  dpkg-deb -R "$deb_one" "$work/x-one"
  dpkg-deb -R "$deb_two" "$work/x-two"
  diff -r "$work/x-one" "$work/x-two" || true
fi
exit 1
