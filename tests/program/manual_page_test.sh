#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vestrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A command's manual page and its --help do not disagree: every option or
# command that --help lists has an item in the page's OPTIONS or COMMANDS
# section, and every item there is one that --help lists. The page also
# renders without a single warning from man, as lintian asks.
# Usage: manual_page_test.sh PROGRAM PAGE.6.gz
set -uo pipefail
program=$1 page=$2
name=$(basename "$program")
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

help=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help) || fail "$name --help: status $?"
roff=$(gzip -dc "$page") || fail "cannot read $page"

# The items --help lists: the long option at the start of an indented line
# ("  -h, --help   ...", "      --seed N   ..."), or the word after the command's name on a usage line
# ("usage: vestrel-cardset pack FOLDER ..."); "[OPTION]..." is no item.
help_items=$(printf '%s\n' "$help" | awk -v name="$name" '
  /^ +-[A-Za-z], --/ { print $2; next }
  /^ +--/ { print $1; next }
  { for (i = 1; i < NF; i++) if ($i == name && $(i + 1) ~ /^(--)?[a-z]/) print $(i + 1) }' | sort -u)

# The items of the page: the first word of the tag line after each .TP in
# the OPTIONS and COMMANDS sections, with roff's font macro and escapes
# taken off (".BI \-\-seed " N"" is --seed).
page_items=$(printf '%s\n' "$roff" | awk '
  /^\.SH/ { section = $2; next }
  section != "OPTIONS" && section != "COMMANDS" { next }
  /^\.TP/ { tag = 1; next }
  tag {
    tag = 0
    line = $0
    sub(/^\.[A-Z]+ +/, "", line)
    gsub(/\\-/, "-", line)
    gsub(/\\f[BIRP]/, "", line)
    gsub(/"/, "", line)
    split(line, words, " ")
    print words[1]
  }' | sort -u)

[ -n "$help_items" ] || fail "$name --help lists nothing: $help"
only_help=$(comm -23 <(printf '%s\n' "$help_items") <(printf '%s\n' "$page_items"))
only_page=$(comm -13 <(printf '%s\n' "$help_items") <(printf '%s\n' "$page_items"))
[ -z "$only_help" ] || fail "in $name --help but not in the page: $(echo $only_help)"
[ -z "$only_page" ] || fail "in the page of $name but not in --help: $(echo $only_page)"
printf '%s' "$roff" | grep -q '@[A-Z_]*@' && fail "the page has a value not filled in"

# man renders the page without a warning (groff's and man's own).
if command -v man >/dev/null; then
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man warns about the page of $name: $warnings"
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null)
  printf '%s' "$text" | grep -q "^NAME" || fail "man -l shows no page for $name"
else
  echo "man not installed: the rendering is not checked"
fi

[ "$failures" -eq 0 ] && echo "$name: the manual page and --help agree ($(echo $help_items))"
exit $((failures > 0))
