#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vestrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The message catalogues (po/): each language's .po passes msgfmt --check and
# every translation keeps the {names} of its English text; po/vestrel.pot
# holds exactly the texts the sources hold now; the pseudo-language's
# catalogue is built. Then the texts tool on small samples: the texts of a
# dialog and a menu, a broken template refused; the pseudo-language keeps
# what the program reads in a text; a translation that loses a {name} is
# caught. How much of each language is translated is printed, not required.
# Usage: catalogues_test.sh SOURCE_DIR VESTREL_TEXTS PSEUDO_PO PSEUDO_MO
set -uo pipefail
source=$1 tool=$2 pseudo_po=$3 pseudo_mo=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The messages' keys of a .po file, one a line: context, text and plural,
# however the strings are wrapped, as written (with their escapes).
keys() {
  awk '
    function piece(line) { sub(/^[a-z_]+ /, "", line); return substr(line, 2, length(line) - 2) }
    /^msgctxt / { key = "[" piece($0) "]"; field = "ctxt"; next }
    /^msgid / { if (field != "ctxt") key = ""; key = key piece($0); field = "id"; next }
    /^msgid_plural / { key = key " | " piece($0); field = "id"; next }
    /^"/ { if (field == "ctxt" || field == "id") key = key piece($0); next }
    /^msgstr/ { if (field == "id") print key; field = "str" }
  ' "$1"
}
# The translations of a .po file, one a line: "msgstr[1] text".
translations() {
  awk '
    function flush() { if (value != "") print value; value = "" }
    /^msgstr/ { flush(); value = $1 " " substr($0, length($1) + 3, length($0) - length($1) - 3); next }
    /^"/ { if (value != "") value = value substr($0, 2, length($0) - 2); next }
    { flush() }
    END { flush() }
  ' "$1"
}

# --- the languages' catalogues ---
languages=$(sed 's/#.*//' "$source/po/LINGUAS")
[ -n "$languages" ] || fail "po/LINGUAS names no language"
for lang in $languages; do
  po=$source/po/$lang.po
  msgfmt --check -o /dev/null "$po" 2>"$work/msgfmt.log" || fail "msgfmt --check po/$lang.po: $(cat "$work/msgfmt.log")"
  grep -q "^\"Language: $lang\\\\n\"" "$po" || fail "po/$lang.po does not name its language $lang"
  grep -q '^"Plural-Forms: nplurals=[0-9]' "$po" || fail "po/$lang.po has no plural rule"
  # The translations' {names} and the coverage line.
  "$tool" check "$po" || fail "po/$lang.po: a translation lacks or adds a {name} (above)"
done

# --- the template is up to date with the sources ---
if "$source/scripts/extract-texts" --output "$work/fresh.pot" --tool "$tool" >"$work/extract.log" 2>&1; then
  keys "$source/po/vestrel.pot" | LC_ALL=C sort >"$work/committed.keys"
  keys "$work/fresh.pot" | LC_ALL=C sort >"$work/fresh.keys"
  added=$(LC_ALL=C comm -13 "$work/committed.keys" "$work/fresh.keys")
  gone=$(LC_ALL=C comm -23 "$work/committed.keys" "$work/fresh.keys")
  if [ -n "$added$gone" ]; then
    fail "po/vestrel.pot is not up to date: run scripts/extract-texts --update
texts not in po/vestrel.pot: ${added:-none}
texts no longer in the sources: ${gone:-none}"
  fi
else
  fail "scripts/extract-texts: $(cat "$work/extract.log")"
fi

# --- the pseudo-language: built, every text translated with its {names} ---
[ -s "$pseudo_mo" ] || fail "no pseudo-language catalogue at $pseudo_mo"
pseudo=$("$tool" check "$pseudo_po") || fail "the pseudo-language's catalogue: $pseudo"
total=$(keys "$source/po/vestrel.pot" | grep -vc '^$')
[ "$pseudo" = "pseudo: $total/$total translated" ] || fail "the pseudo-language's catalogue: $pseudo, $total texts"

# --- the tool: the texts of a dialog and a menu ---
cat >"$work/dialog.json" <<'EOF'
{"caption": "Show a \"Card\"", "x": 4,
 "controls": [{"type": "LTEXT", "text": ""}, {"type": "PUSHBUTTON", "text": "4"},
              {"type": "PUSHBUTTON", "text": "&OK"}, {"type": "LTEXT", "text": "Left\\right"},
              {"class": "listbox", "id": 3181}]}
EOF
cat >"$work/menu.json" <<'EOF'
{"items": [{"text": "&File", "items": [{"id": 1, "text": "&Scores...\tCtrl+H"}, {"separator": true},
                                       {"text": "&Zoom", "items": [{"text": "&100 %"}, {"text": "&Fit"}]}]},
           {"id": 2, "text": "&OK"}]}
EOF
(cd "$work" && "$tool" templates texts.pot dialog.json menu.json) || fail "templates: status $?"
msgfmt --check-format -o /dev/null "$work/texts.pot" || fail "templates: msgfmt cannot read what the tool wrote"
texts=$(keys "$work/texts.pot" | tr '\n' '|')
[ "$texts" = '|Show a \"Card\"|&OK|Left\\right|&File|&Scores...|&Zoom|&Fit|' ] || fail "templates: texts $texts"
[ "$(grep -B2 '^msgid "&OK"' "$work/texts.pot" | grep -c '^#: ')" -eq 2 ] ||
  fail "templates: \"&OK\" is not referred to both files: $(cat "$work/texts.pot")"
printf '{"caption": 3}' >"$work/bad.json"
printf '{"caption": "Half' >"$work/cut.json"
for bad in bad.json cut.json; do
  out=$(cd "$work" && "$tool" templates bad.pot $bad 2>&1)
  status=$?
  [ "$status" -eq 1 ] && printf '%s' "$out" | grep -q "^$bad: " ||
    fail "templates: the broken $bad gave status $status: $out"
done

# --- the tool: the pseudo-language keeps what the program reads ---
cat >"$work/sample.pot" <<'EOF'
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

#, c-format
msgid "%d%% of {card} in %s"
msgstr ""

#, c-format
msgid "%2$s shows %1$s"
msgstr ""

msgid "&Open {card}...\tCtrl+O"
msgstr ""

msgid "Two\nlines: <b>bold</b> &amp; A&&B {{"
msgstr ""

msgid "{count} card"
msgid_plural "{count} cards"
msgstr[0] ""
msgstr[1] ""

msgid "Watch a whole game played by the computer detectives"
msgstr ""
EOF
"$tool" pseudo "$work/sample.pot" "$work/sample.po" || fail "pseudo: status $?"
# msgfmt --check compares each translation's printf directives with the English.
msgfmt --check -o /dev/null "$work/sample.po" || fail "pseudo: msgfmt --check"
"$tool" check "$work/sample.po" >/dev/null || fail "pseudo: $("$tool" check "$work/sample.po")"
pseudo=$(translations "$work/sample.po" | tail -n +2)
for kept in '^msgstr \[%d%% ' ' {card} ' ' %s~*\]$' '\]\\tCtrl+O$' '^msgstr \[&O' '\\n' '<b>' '</b> &amp; ' '&&' \
  '{{~*\]$' '^msgstr\[0\] \[{count} ' '^msgstr\[1\] \[{count} '; do
  printf '%s\n' "$pseudo" | grep -q -- "$kept" || fail "pseudo: no translation matches $kept: $pseudo"
done
# Every letter accented, about 40 % longer (52 characters here).
long=$(printf '%s\n' "$pseudo" | sed -n '$s/^msgstr //p')
length=$(printf '%s' "$long" | LC_ALL=C.UTF-8 wc -m)
case $long in *[A-Za-z]*) fail "pseudo: unaccented letters in $long" ;; esac
[ "$length" -ge 70 ] && [ "$length" -le 80 ] || fail "pseudo: $length characters for 52: $long"

# --- the tool: a translation that loses or renames a {name} is caught ---
cat >"$work/xx.po" <<'EOF'
msgid ""
msgstr ""
"Language: xx\n"
"Content-Type: text/plain; charset=UTF-8\n"
"Plural-Forms: nplurals=2; plural=(n != 1);\n"

msgid "You showed {player} the {card} card."
msgstr "Du zeigtest {player} die Karte."

msgid "{player} has {card}"
msgstr "{spieler} hat {card}"

msgid "{count} card"
msgid_plural "{count} cards"
msgstr[0] "{count} Karte"
msgstr[1] "Karten"

msgid "{{ stays {{ as a brace, {name} too"
msgstr "{{ bleibt {name}"

#, fuzzy
msgid "Fuzzy {card}"
msgstr "Ungenau"

msgid "Not yet {card}"
msgstr ""
EOF
out=$("$tool" check "$work/xx.po")
status=$?
[ "$status" -eq 1 ] || fail "check: status $status for lost names: $out"
for fault in '"You showed {player} the {card} card.": msgstr has {player} where the English has {card}, {player}' \
  '"{player} has {card}": msgstr has {card}, {spieler}' '"{count} card": msgstr\[1\] has none'; do
  printf '%s\n' "$out" | grep -q -- "$fault" || fail "check: not reported: $fault in: $out"
done
[ "$(printf '%s\n' "$out" | grep -c 'msgstr')" -eq 3 ] || fail "check: faults reported: $out"
printf '%s\n' "$out" | grep -qx "xx: 4/6 translated" || fail "check: coverage: $out"

if [ "$failures" -gt 0 ]; then
  echo "$failures failure(s)" >&2
  exit 1
fi
echo "catalogues: all checks passed"
