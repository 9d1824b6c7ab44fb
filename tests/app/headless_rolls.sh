#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# Runs the built program's rolls without a window, as scripts use it, with no display
# at all: the same seed rolls the same bytes (and the bytes of a known seed are
# pinned, so a change to the draw or the formatting anywhere shows up here), a file's
# weights are the ones rolled, the statistics of a long run agree with the weights,
# bad input ends with its status and nothing on standard output, and the ways output
# can end early end the program as they should.
#   headless_rolls.sh PROGRAM WORK_FOLDER
set -uo pipefail
program=$1
lib=$(dirname "$0")/../../scripts/lib
source "$lib/processes.sh"
source "$lib/checks.sh"
cleanup_on_exit --work-in "$2"

vexel() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "$program" "$@"
}

# A settings file: the dice count, the interval, then the face weights face by face
# with the three dice side by side, then the colour weights colour by colour.
#   pmr_write FILE COUNT "FACE0_D1 FACE0_D2 FACE0_D3" ... (10 faces) ... (8 colours)
pmr_write() {
  local file=$1 count=$2
  shift 2
  {
    printf '%s,50\r\n' "$count"
    for row in "$@"; do printf '%s\r\n' "${row// /,}"; done
  } >"$file"
}
zero="0 0 0"
# Die 1 only ever shows 7 on green, die 2 0 on white, die 3 9 on the standard colour.
pmr_write "$work/single.pmr" 3 "0 100 0" "$zero" "$zero" "$zero" "$zero" "$zero" "$zero" \
  "1 0 0" "$zero" "0 0 5" \
  "0 0 100" "$zero" "$zero" "40 0 0" "$zero" "$zero" "$zero" "0 1 0"
printf 'not a settings file\r\n' >"$work/malformed.pmr"

# ---- the same seed, the same bytes
# The pinned bytes come from outside the program: a few lines of Python implementing
# splitmix64 and xoshiro256** from their published descriptions (the implementation
# whose first numbers random_source_test.cpp pins), seeded with 42, and the draw as
# the engine documents it. Die by die, the digit and then the colour: r = (x * total)
# >> 64 for the next 64-bit number x, x drawn again while the product's low 64 bits are
# below 2^64 mod total, and the entry is the first whose running sum of weights exceeds
# r. The standard weights: digits 1 to 6 at 50 each (total 300), and the standard
# colour alone at 50, which still takes one number a die.
vexel --rolls 5 --seed 42 >"$work/a"
cat >"$work/golden" <<'ROLLS'
roll,die1_digit,die1_colour,die2_digit,die2_colour,die3_digit,die3_colour
1,1,standard,5,standard,6,standard
2,5,standard,5,standard,5,standard
3,5,standard,5,standard,4,standard
4,5,standard,1,standard,3,standard
5,2,standard,3,standard,4,standard
ROLLS
check "seed 42's first rolls are the pinned bytes" cmp -s "$work/a" "$work/golden"
vexel --rolls 100000 --seed 18446744073709551615 >"$work/a"
vexel --rolls 100000 --seed 18446744073709551615 >"$work/b"
check "the same seed twice rolls identical bytes" cmp -s "$work/a" "$work/b"
vexel --rolls 100000 --seed 18446744073709551614 >"$work/b"
check "two seeds roll differently" bash -c "! cmp -s '$work/a' '$work/b'"
check "one line per roll after the header, numbered from 1, LF only" \
  awk -F, 'NR > 1 && $1 != NR - 1 { exit 1 } /\r/ { exit 1 } END { exit NR != 100001 }' "$work/a"
# Options in any order.
vexel --seed 1 --rolls 3 --format summary >"$work/a"
check "--seed before --rolls reads alike" grep -q '^N = 3 ' "$work/a"

# ---- the file's weights are the ones rolled
vexel --rolls 2000 --seed 9 "$work/single.pmr" >"$work/a"
check "a file's only weights are the only faces rolled" \
  awk -F, 'NR == 1 { next } $0 != (NR - 1) ",7,green,0,white,9,standard" { exit 1 } END { exit NR != 2001 }' \
  "$work/a"
# Dice 2 and 3 keep tables of their own, which a run of one die must not show.
pmr_write "$work/one_die.pmr" 1 "$zero" "$zero" "$zero" "100 1 1" "$zero" "$zero" "$zero" "$zero" \
  "$zero" "$zero" "$zero" "$zero" "$zero" "$zero" "$zero" "$zero" "$zero" "9 1 1"
vexel --rolls 3 --seed 1 "$work/one_die.pmr" >"$work/a"
check "one die in use: its two columns only" \
  cmp -s "$work/a" <(printf 'roll,die1_digit,die1_colour\n1,3,white\n2,3,white\n3,3,white\n')

# ---- the statistics of a long run
vexel --rolls 1000000 --seed 7 --format summary >"$work/a" 2>"$work/err"
check "a million standard rolls: no clear difference in the three digit tables" \
  test "$(grep -c '— 今のところ、ダイスの設定値とのはっきりした違いはありません。$' "$work/a")" -eq 3
check "... and nothing to test in the three colour tables" \
  test "$(grep -c '^N = 1000000 — 出る可能性があるのは 1 つだけなので、調べることはありません。$' "$work/a")" -eq 3
check "... the fixed-sample p labelled and its correction named" \
  test "$(grep -c '^固定回数の p 値（Holm 補正）：p ' "$work/a")" -eq 3
check "... and nothing on standard error" test ! -s "$work/err"
LANGUAGE=en LANG=en_US.UTF-8 LC_ALL= vexel --rolls 1000000 --seed 7 --format summary >"$work/a"
check "in English, the same verdicts in English words" \
  test "$(grep -c "— No clear difference from the dice's own weights so far.$" "$work/a")" -eq 3
vexel --rolls 1000 --seed 7 --format summary "$work/single.pmr" >"$work/a"
check "single-weight tables: nothing to test, and no p that would read as a result" \
  test "$(grep -c '^N = 1000 — 出る可能性があるのは 1 つだけなので、調べることはありません。$' "$work/a")" -eq 6 \
  -a "$(grep -c '^固定回数の p 値（' "$work/a")" -eq 0

# ---- against another reference, and JSON for scripts
# Die 1 shows 1 half the time: an ordinary die's watcher notices, its own weights do not.
pmr_write "$work/loaded.pmr" 3 "0 0 0" "100 50 50" "20 50 50" "20 50 50" "20 50 50" "20 50 50" \
  "20 50 50" "$zero" "$zero" "$zero" \
  "50 50 50" "$zero" "$zero" "$zero" "$zero" "$zero" "$zero" "$zero"
json_get() { # json_get FILE PYTHON_EXPRESSION_OVER_j
  /usr/bin/python3 -c "import json, sys; j = json.load(open(sys.argv[1])); print($2)" "$1"
}
vexel --rolls 2000 --seed 5 --format json --against standard "$work/loaded.pmr" >"$work/a"
check "JSON: the run's keys" test "$(json_get "$work/a" "sorted(j)")" = \
  "['against', 'rolls', 'seed', 'tables']"
check "JSON: rolls, seed and reference" test \
  "$(json_get "$work/a" "(j['rolls'], j['seed'], j['against'])")" = "(2000, 5, 'standard')"
check "JSON: each table's keys and kind" test "$(json_get "$work/a" \
  "[(t['die'], t['kind'], sorted(t), len(t['counts'])) for t in j['tables']][:2]")" = \
  "[(1, 'digit', ['counts', 'die', 'evidence', 'kind', 'verdict'], 10), (1, 'colour', ['counts', 'die', 'evidence', 'kind', 'verdict'], 8)]"
check "JSON: the loaded die does not match an ordinary one, the others show no clear difference" \
  test "$(json_get "$work/a" "[t['verdict'] for t in j['tables']]")" = \
  "['does_not_match', 'nothing_to_test', 'no_clear_difference', 'nothing_to_test', 'no_clear_difference', 'nothing_to_test']"
check "JSON: evidence past 100 for it, null where nothing is weighed" \
  test "$(json_get "$work/a" "(j['tables'][0]['evidence'] >= 100, j['tables'][1]['evidence'])")" = "(True, None)"
vexel --rolls 2000 --seed 5 --format summary --against standard "$work/loaded.pmr" >"$work/b"
check "the summary gives the same verdicts in words" \
  test "$(grep -c '^N = 2000 · 証拠 .* — 普通のダイスと合っていません。$' "$work/b")" -eq 1 \
  -a "$(grep -c '今のところ、普通のダイスとのはっきりした違いはありません。$' "$work/b")" -eq 2
check "... and names what it compares with" grep -q '^比べる相手：普通のダイス$' "$work/b"
vexel --rolls 2000 --seed 5 --format json "$work/loaded.pmr" >"$work/a"
check "JSON: against its own weights by default, which the loaded die matches" \
  test "$(json_get "$work/a" "(j['against'], j['tables'][0]['verdict'])")" = \
  "('weights', 'no_clear_difference')"
vexel --rolls 2000 --seed 5 --format json --against "$work/single.pmr" "$work/loaded.pmr" >"$work/a"
check "JSON: against a settings file, as named, where its impossible rows come up" \
  test "$(json_get "$work/a" "(j['against'] == sys.argv[1], j['tables'][0]['verdict'])")" = \
  "(False, 'impossible_draw')" -a "$(json_get "$work/a" "j['against']")" = "$work/single.pmr"
vexel --rolls 3 --format json >"$work/a"
check "JSON: a run seeded from the clock names its seed" \
  test "$(json_get "$work/a" "type(j['seed']).__name__")" = int


# ---- bad input: a clear answer, its status, nothing on standard output
# bad NAME STATUS STDERR_PATTERN -- ARGUMENTS...
bad() {
  local name=$1 want=$2 pattern=$3 status
  shift 4
  vexel "$@" >"$work/out" 2>"$work/err"
  status=$?
  if [ "$status" -eq "$want" ] && [ ! -s "$work/out" ] && grep -q -- "$pattern" "$work/err"; then
    pass "$name"
  else
    fail "$name: status $status (expected $want), $(wc -c <"$work/out") bytes out"
    sed 's/^/  err: /' "$work/err"
  fi
}
bad "rolls 0" 2 '--rolls の値「0」' -- --rolls 0
bad "rolls above 10^12" 2 '「1000000000001」' -- --rolls 1000000000001
bad "rolls not a number" 2 '「many」' -- --rolls many
bad "rolls a fraction" 2 '「1.5」' -- --rolls 1.5
bad "rolls negative" 2 '「-5」' -- --rolls=-5
bad "rolls with a plus sign" 2 '「+5」' -- --rolls +5
bad "rolls without a value" 2 "'--rolls'" -- --rolls
bad "seed negative" 2 '--seed の値「-1」' -- --rolls 5 --seed=-1
bad "seed 2^64" 2 '「18446744073709551616」' -- --rolls 5 --seed 18446744073709551616
bad "seed not a number" 2 '「0x10」' -- --rolls 5 --seed 0x10
bad "seed empty" 2 '--seed の値「」' -- --rolls 5 --seed=
bad "format unknown" 2 '--format の値「xml」' -- --rolls 5 --format xml
bad "against with csv" 2 '--against は' -- --rolls 5 --against standard
bad "against without rolls" 2 '--against は' -- --against standard
bad "against empty" 2 '--against の値が空' -- --rolls 5 --format json --against=
bad "against a missing file" 1 '設定ファイルを読み込めませんでした。' -- --rolls 5 --format json \
  --against "$work/none.pmr"
bad "against a malformed file" 1 '1 行目に数値でないもの' -- --rolls 5 --format summary \
  --against "$work/malformed.pmr"
bad "format without rolls" 2 '--format は --rolls' -- --format csv
bad "rolls with scale" 2 '--scale と一緒には' -- --rolls 5 --scale 2
bad "two files" 2 '1 個だけ' -- --rolls 5 a.pmr b.pmr
bad "missing file" 1 '設定ファイルを読み込めませんでした。' -- --rolls 5 "$work/none.pmr"
bad "malformed file" 1 '1 行目に数値でないもの' -- --rolls 5 "$work/malformed.pmr"
bad "a folder for the file" 1 '理由: フォルダーです' -- --rolls 5 --format summary "$work"
LANGUAGE=en LANG=en_US.UTF-8 LC_ALL= bad "malformed file, in English" 1 \
  'The settings file could not be loaded.' -- --rolls 5 "$work/malformed.pmr"

# ---- the statistics kept: none yet, and rolls made here are never kept
XDG_DATA_HOME="$work/data" vexel --rolls 100 --seed 3 >/dev/null
XDG_DATA_HOME="$work/data" vexel --statistics --format json --against standard "$work/loaded.pmr" \
  >"$work/a" 2>"$work/err"
check "--statistics with nothing kept: no rolls, no seed, every table without rolls" \
  test "$(json_get "$work/a" "(j['rolls'], j['seed'], j['against'], {t['verdict'] for t in j['tables']})")" = \
  "(0, None, 'standard', {'no_rolls'})"
check "... and neither it nor --rolls made a database" test ! -e "$work/data/vexel"
XDG_DATA_HOME="$work/data" vexel --statistics >"$work/a"
check "--statistics prints the summary by default" grep -q '^振った回数：0$' "$work/a"
check "... without a fixed-sample p, which kept counts do not allow" \
  test "$(grep -c '固定回数' "$work/a")" -eq 0
bad "statistics with rolls" 2 '--statistics は' -- --statistics --rolls 5
bad "statistics with a seed" 2 '--statistics は' -- --statistics --seed 5
bad "statistics against in csv" 2 '--against は' -- --statistics --format csv --against standard

# ---- output that ends early
vexel --rolls 1000000000000 --seed 1 2>"$work/err" | head -n 3 >"$work/a"
status=${PIPESTATUS[0]}
check "a reader that stops early ends the run with status 0 ($status)" test "$status" -eq 0
check "... quietly" test ! -s "$work/err"
check "... after the lines it took" test "$(wc -l <"$work/a")" -eq 3
for format in csv summary json; do
  vexel --rolls 10 --format "$format" >/dev/full 2>"$work/err"
  status=$?
  check "$format into a full disk: status 1 ($status)" test "$status" -eq 1
  check "... and says so" grep -q '標準出力に書き込めませんでした' "$work/err"
done

# ---- no display, and Qt told of a platform that does not exist
QT_QPA_PLATFORM=no-such-platform env -u DISPLAY -u WAYLAND_DISPLAY "$program" --rolls 2 \
  --seed 42 >"$work/a" 2>"$work/err"
check "a bogus Qt platform is never loaded" test "$?" -eq 0 -a ! -s "$work/err"
check "... and the rolls are the same" cmp -s "$work/a" <(head -n 3 "$work/golden")

checks_end
