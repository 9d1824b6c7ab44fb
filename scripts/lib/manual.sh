# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# An installed manual page as man shows it, for the install checks. Sourced:
#   source scripts/lib/manual.sh
#   man_section "$manual" OPTIONS | grep ...

# man_text MANUAL: the whole page, rendered 80 columns wide.
man_text() { LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$1" 2>/dev/null; }

# man_quiet MANUAL: succeeds when groff renders the page without a warning, and
# prints the warnings otherwise.
man_quiet() {
  local warnings
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
    man --warnings -E UTF-8 -l -Tutf8 -Z "$1" 2>&1 >/dev/null)
  [ -z "$warnings" ] || { echo "$warnings"; return 1; }
}

# man_section MANUAL HEADING: the lines of one section of the rendered page. A
# heading is any line that starts in the first column, in English ("OPTIONS") or
# in Japanese ("オプション").
man_section() { man_text "$1" | awk -v heading="$2" '/^[^ ]/ { inside = ($0 == heading) } inside'; }
