#!/usr/bin/env bash
# Packs the build with CPack and checks that the .deb carries the installed tree and
# depends on what a fresh system lacks to show the program: the Qt 6 runtime and
# its platform plugins, Qt's Japanese texts and a Japanese font.
# Usage: check_deb.sh <build dir> <application id> <program dir below the prefix>
set -euo pipefail
build=$1 app_id=$2 program_dir=$3

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "PASS: $*"; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >/dev/null
debs=("$out"/vexel_*.deb)
[ -f "${debs[0]}" ] || { echo "FAIL: no vexel_*.deb built"; exit 1; }
deb=${debs[0]}

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libqt6widgets6 libqt6svg6 qt6-qpa-plugins qt6-translations-l10n \
  fonts-ipafont-gothic libc6; do
  if grep -Eq "(^|, )$package( |,|$)" <<<"$depends"; then
    pass "depends on $package"
  else
    fail "depends on $package"
  fi
done
[ "$(dpkg-deb -f "$deb" Package)" = vexel ] && pass "package named vexel" || fail "package named vexel"

contents=$(dpkg-deb -c "$deb")
for path in "./usr/$program_dir/vexel" "./usr/$program_dir/vexel.hlp" \
  "./usr/share/applications/$app_id.desktop" "./usr/share/metainfo/$app_id.metainfo.xml" \
  "./usr/share/icons/hicolor/32x32/apps/$app_id.png" \
  "./usr/share/icons/hicolor/scalable/apps/$app_id.svg"; do
  if grep -Fq " $path" <<<"$contents"; then pass "carries $path"; else fail "carries $path"; fi
done
if grep -Eq "^l.* \./usr/bin/vexel -> [^/]" <<<"$contents"; then
  pass "carries ./usr/bin/vexel as a relative symlink"
else
  fail "carries ./usr/bin/vexel as a relative symlink"
fi

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
