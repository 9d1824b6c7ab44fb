#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# Installs the build into a scratch DESTDIR under /usr, inside the build folder, and
# checks what it installs for each of the program's two languages: the help file in
# English and in Japanese beside the program, the manual page in English (man6) and
# in Japanese (ja/man6), the English desktop entry and AppStream file with their
# Japanese translations, and the installed program answering in the language of the
# environment.
# Usage: check_languages.sh <build dir> <source dir> <application id>
#                           <program dir below the prefix>
set -euo pipefail
build=$1 source=$2 app_id=$3 program_dir=$4

source "$(dirname "$0")/setup.sh"
stage=$work/stage

# Kana, kanji, Japanese punctuation and full-width forms, as UTF-8 for grep -P.
japanese='[\x{3000}-\x{30FF}\x{4E00}-\x{9FFF}\x{FF00}-\x{FFEF}]'
has_japanese() { LC_ALL=C.UTF-8 grep -qP "$japanese" "$@"; }
no_japanese() { ! has_japanese "$@"; }

DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
root=$stage/usr
program=$root/$program_dir/vexel

# The help files: the program opens the one of its language from its own folder.
for help in vexel.hlp vexel.en.hlp; do
  check "$help installed beside the program as built" \
    cmp -s "$root/$program_dir/$help" "$source/ui/main_window/$help"
done
check "English help holds no Japanese" no_japanese "$root/$program_dir/vexel.en.hlp"
check "Japanese help is Japanese" has_japanese "$root/$program_dir/vexel.hlp"

# The manual pages: English where man looks first, Japanese where man looks for a
# Japanese locale. Both render without a warning from groff.
english_manual=$root/share/man/man6/vexel.6.gz
japanese_manual=$root/share/man/ja/man6/vexel.6.gz
for manual in "$english_manual" "$japanese_manual"; do
  check "${manual#"$root"/} installed" gzip -t "$manual"
  check "${manual#"$root"/} renders without warnings" man_quiet "$manual"
done
check "English manual page holds no Japanese" no_japanese <(man_text "$english_manual")
check "English manual page names the English help file" \
  grep -qF "/usr/$program_dir/vexel.en.hlp" <(man_text "$english_manual")
check "English manual page tells how the language is chosen" \
  grep -qE "^\s+LANGUAGE, LC_ALL, LC_MESSAGES, LANG$" <(man_section "$english_manual" ENVIRONMENT)
check "Japanese manual page is named in Japanese" \
  grep -qE "^\s+vexel - .*ダイス" <(man_section "$japanese_manual" 名前)
check "Japanese manual page names the Japanese help file" \
  grep -qF "/usr/$program_dir/vexel.hlp" <(man_text "$japanese_manual")
# Every option and argument that the program's own --help lists, as in install.tree.
help_entries() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANGUAGE= LC_ALL=C.UTF-8 "$program" --help |
    sed -nE 's/^  ((-|[A-Z])[^ ]*( [^ ]+)*)  +.*/\1/p' | sed -E 's/<([A-Z]+)>/\1/g'
}
mapfile -t entries < <(help_entries)
check "the program's --help lists its options" test "${#entries[@]}" -ge 4
for option in "${entries[@]}"; do
  # FILE is called ファイル in the Japanese page.
  [ "$option" = FILE ] && option=ファイル
  check "Japanese manual page explains $option under オプション" \
    grep -qxE -- "\s+$option(\s.*)?" <(man_section "$japanese_manual" オプション)
done
check "Japanese manual page gives exit status 2 for usage errors" \
  grep -qxE "\s+2\s+使い方の誤り.*" <(man_section "$japanese_manual" 終了ステータス)

# The desktop entry: English, with a Japanese translation of each text.
desktop=$root/share/applications/$app_id.desktop
check "desktop entry valid" desktop-file-validate "$desktop"
entry() { sed -n "s/^$1=//p" "$desktop"; }
for key in Name GenericName Comment Keywords; do
  check "desktop entry's $key is English" \
    bash -c '[ -n "$1" ] && ! grep -qP "$2" <<<"$1"' _ "$(entry "$key")" "$japanese"
  check "desktop entry has $key[ja]" test -n "$(entry "$key\\[ja\\]")"
done
check "desktop entry's Comment[ja] is Japanese" has_japanese <(entry 'Comment\[ja\]')

# The AppStream file: English, with xml:lang="ja" translations, and both languages
# listed as complete.
metainfo=$root/share/metainfo/$app_id.metainfo.xml
check "metainfo valid" appstreamcli validate --no-net "$metainfo"
xpath() { xmllint --xpath "$1" "$metainfo" 2>/dev/null; }
check "metainfo's English summary and description hold no Japanese" \
  no_japanese <(xpath '//summary[not(@xml:lang)]/text() | //description/p[not(@xml:lang)]/text()')
check "metainfo has a Japanese summary" \
  has_japanese <(xpath '//summary[@xml:lang="ja"]/text()')
check "metainfo translates each paragraph into Japanese" \
  test "$(xpath 'count(//description/p[@xml:lang="ja"])')" = \
  "$(xpath 'count(//description/p[not(@xml:lang)])')"
check "metainfo lists English and Japanese as the interface's languages" \
  test "$(xpath 'string(//languages/lang[.="en"]/@percentage)')-$(xpath 'string(//languages/lang[.="ja"]/@percentage)')" = 100-100

# The installed program carries its English: --help in the environment's language.
help_in() { # help_in <environment assignments...>
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LC_ALL -u LC_MESSAGES -u LANGUAGE \
    "$@" "$program" --help
}
check "installed program answers --help in English under LANG=en_US.UTF-8" \
  grep -q "Rolls one to three dice" <(help_in LANG=en_US.UTF-8)
check "installed program answers --help in Japanese under LANG=ja_JP.UTF-8" \
  grep -q "ダイスを振ります" <(help_in LANG=ja_JP.UTF-8)

checks_end
