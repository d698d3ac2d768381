#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vestrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# vestrel-cardset on a good card set and on broken ones: pack builds a set the
# tool then finds complete; a folder with several faults is refused with every
# fault named and nothing written; check names the same faults in an archive
# zipped by another tool, and refuses files that are no card set; install
# puts a complete set into the player's own card-set folder and refuses
# anything else, writing nothing; --help and --version in GNU's forms.
# Usage: cardset_tool_test.sh TOOL GOOD_FOLDER CMAKE VERSION YEAR
set -uo pipefail
tool=$1 good=$2 cmake=$3 version=$4 year=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Runs the tool; sets out and status.
run() {
  out=$(timeout 60 "$tool" "$@" 2>&1)
  status=$?
}
expect_line() {  # what, text
  printf '%s\n' "$out" | grep -qF -- "$2" || fail "$1: no line with '$2' in: $out"
}

# A good set: packed, complete, and packed the same way twice.
run pack "$good" "$work/good.vtl"
[ "$status" -eq 0 ] || fail "pack of the good set: status $status: $out"
run check "$work/good.vtl"
[ "$status" -eq 0 ] || fail "check of the good set: status $status: $out"
expect_line "check of the good set" "good.vtl: complete card set"
run pack "$good" "$work/again.vtl"
cmp -s "$work/good.vtl" "$work/again.vtl" || fail "two packs of the same folder differ"

# A folder with one fault of every kind, and a stray file.
broken=$work/broken
cp -r "$good" "$broken"
sed -i '/^913\t/d' "$broken/strings.txt"                  # a missing name
rm -f "$broken/5.png" "$broken/5@2x.png"                   # a missing picture
echo "not a picture" >"$broken/19.png"                     # a picture that cannot be decoded
cp "$broken/1.png" "$broken/31.png"                        # a picture of the wrong size
cp "$broken/7.png" "$broken/7@2x.png"                      # a twice picture of the wrong size
echo "notes" >"$broken/notes.txt"
faults=(
  "missing string 913 (name of suspect 4)"
  "missing picture 5.png (suspect 5"
  "picture 19.png (room 1"
  "cannot be decoded as a PNG picture"
  "picture 31.png (red piece) is 112 x 160 pixels; it must be 16 x 16"
  "picture 7@2x.png (weapon 1"
  "it must be 224 x 320, twice 7.png"
  "incomplete card set: 5 problems"
)

cp "$work/good.vtl" "$work/target.vtl"
run pack "$broken" "$work/target.vtl"
[ "$status" -eq 1 ] || fail "pack of the broken folder: status $status"
for f in "${faults[@]}"; do expect_line "pack of the broken folder" "$f"; done
expect_line "pack of the broken folder" "left out notes.txt"
cmp -s "$work/good.vtl" "$work/target.vtl" || fail "a refused pack changed the file it would have written"
[ ! -e "$work/target.vtl.part" ] || fail "a refused pack left a part file"

# The same faults in an archive zipped by hand.
(cd "$broken" && "$cmake" -E tar cf "$work/zipped.vtl" --format=zip -- *) || fail "zipping the broken folder"
run check "$work/zipped.vtl"
[ "$status" -eq 1 ] || fail "check of the broken archive: status $status"
for f in "${faults[@]}"; do expect_line "check of the broken archive" "$f"; done

# A set without its author is complete, with a warning.
noauthor=$work/noauthor
cp -r "$good" "$noauthor"
sed -i '/^900\t/d' "$noauthor/strings.txt"
run pack "$noauthor" "$work/noauthor.vtl"
[ "$status" -eq 0 ] || fail "a set without an author: status $status: $out"
expect_line "a set without an author" "warning: missing string 900"

# A set with names and sentence forms in a language: packed with them, and
# check tells what the language lacks (the game then shows the set's own
# names, and makes the forms from the name).
languages=$work/languages
cp -r "$good" "$languages"
printf '# German\n916\tIonenblaster\n2916\tmit dem Ionenblaster\n928\tBr\xc3\xbccke\n' >"$languages/strings.de.txt"
printf '916\tx\n' >"$languages/strings..txt"
run pack "$languages" "$work/languages.vtl"
[ "$status" -eq 0 ] || fail "a set with a language: status $status: $out"
expect_line "a set with a language" "left out strings..txt"
run check "$work/languages.vtl"
[ "$status" -eq 0 ] || fail "check of a set with a language: status $status: $out"
expect_line "check of a set with a language" "note: language de: 2 of 27 names, 1 of 57 sentence forms"
expect_line "check of a set with a language" "warning: language de: missing string 910 (name of suspect 1): the game shows the set's own name"
expect_line "check of a set with a language" "warning: language de: 56 sentence forms missing, among them 1910 (suspect 1 as an object)"

# Files that are no card set, a folder without strings.txt, a wrong command line.
echo "plain text" >"$work/text.vtl"
run check "$work/text.vtl"
[ "$status" -eq 1 ] || fail "check of a text file: status $status"
expect_line "check of a text file" "text.vtl: not a card-set archive"
run check "$work/none.vtl"
[ "$status" -eq 1 ] || fail "check of a missing file: status $status"
expect_line "check of a missing file" "none.vtl: no such file"
mkdir "$work/empty"
run pack "$work/empty" "$work/empty.vtl"
[ "$status" -eq 1 ] || fail "pack of an empty folder: status $status"
expect_line "pack of an empty folder" "no strings.txt"
[ ! -e "$work/empty.vtl" ] || fail "pack of an empty folder wrote a file"
run
[ "$status" -eq 2 ] || fail "no arguments: status $status"
run pack only-one
[ "$status" -eq 2 ] || fail "pack with one argument: status $status"

run install
[ "$status" -eq 2 ] || fail "install without a file: status $status"

# install: into $XDG_DATA_HOME/vestrel/cardsets, made private when missing.
# The sets installed with the game are the ones beside the tool in a build.
umask 022
home=$work/home xdg=$work/xdg
mkdir "$home"
sets=$xdg/vestrel/cardsets
install_set() {  # FILE [NAME]
  out=$(HOME=$home XDG_DATA_HOME=$xdg timeout 60 "$tool" install "$@" 2>&1)
  status=$?
}
installed_name=$(cd "$(dirname "$tool")" && ls -1 -- *.vtl 2>/dev/null | head -n 1)
[ -n "$installed_name" ] || fail "no card set beside the tool to try a taken name with"

# Refused, and nothing written, not even the folders: an incomplete set, a
# name the installed sets have (in any letter case), names the game cannot
# keep (255 bytes is the longest).
install_set "$work/zipped.vtl"
[ "$status" -eq 1 ] || fail "install of an incomplete set: status $status"
for f in "${faults[@]}"; do expect_line "install of an incomplete set" "$f"; done
expect_line "install of an incomplete set" "zipped.vtl: not installed"
install_set "$work/text.vtl"
[ "$status" -eq 1 ] || fail "install of a text file: status $status"
expect_line "install of a text file" "text.vtl: not a card-set archive"
bad_names=(
  "$installed_name"
  "$(printf '%s' "$installed_name" | tr '[:lower:]' '[:upper:]')"
  "sub/mine.vtl" "a..vtl" "mine.zip" ".mine.vtl" " mine.vtl" "$(printf 'mi\tne.vtl')"
  "$(printf 'n%.0s' {1..252}).vtl"
)
install_set "$work/good.vtl" "$(printf 'n%.0s' {1..252}).vtl"
expect_line "install under a 256-byte name" "longer than the 255 bytes the game keeps"
for name in "${bad_names[@]}"; do
  install_set "$work/good.vtl" "$name"
  [ "$status" -eq 1 ] || fail "install as '$name': status $status: $out"
  expect_line "install as '$name'" "good.vtl: not installed"
done
install_set "$work/good.vtl" "$installed_name"
expect_line "install under an installed set's name" "the game already has a card set of that name"
expect_line "install under an installed set's name" "choose another name"
[ ! -e "$xdg" ] || fail "a refused install wrote into $xdg: $(find "$xdg")"

install_set "$work/good.vtl"
[ "$status" -eq 0 ] || fail "install of the good set: status $status: $out"
expect_line "install of the good set" "installed as $sets/good.vtl"
expect_line "install of the good set" "Setup > Options"
cmp -s "$work/good.vtl" "$sets/good.vtl" || fail "the installed set is not the set given"
[ "$(stat -c %a "$xdg/vestrel" "$sets" "$sets/good.vtl" | tr '\n' ' ')" = "700 700 644 " ] ||
  fail "modes after install: $(stat -c '%n %a' "$xdg/vestrel" "$sets" "$sets/good.vtl")"
install_set "$work/noauthor.vtl" "$(printf 'n%.0s' {1..196}).vtl"
[ "$status" -eq 0 ] || fail "install under a 200-byte name: status $status: $out"
install_set "$work/noauthor.vtl" good.vtl
[ "$status" -eq 0 ] || fail "install over the player's own set: status $status: $out"
expect_line "install over the player's own set" "replacing the set of that name there"
cmp -s "$work/noauthor.vtl" "$sets/good.vtl" || fail "install did not replace the player's own set"

# A link in the target's place is refused, never written through.
echo "not to be touched" >"$work/victim"
ln -s "$work/victim" "$sets/linked.vtl"
before=$(ls -A "$sets")
install_set "$work/good.vtl" linked.vtl
[ "$status" -eq 1 ] || fail "install over a link: status $status: $out"
expect_line "install over a link" "symbolic link"
[ "$(cat "$work/victim")" = "not to be touched" ] || fail "install wrote through a link"
[ -L "$sets/linked.vtl" ] || fail "install replaced the link"
[ "$(ls -A "$sets")" = "$before" ] || fail "a refused install left files: $(ls -A "$sets")"

# --help and --version: GNU's forms, the help within 79 columns.
run --help
[ "$status" -eq 0 ] || fail "--help: status $status"
help=$out
long=$(printf '%s\n' "$help" | awk 'length > 79')
[ -z "$long" ] || fail "--help lines over 79 columns: $long"
[ "$(printf '%s\n' "$help" | tail -n 1)" = \
  "Report bugs to your distribution's bug tracker (on Debian: reportbug vestrel)." ] ||
  fail "--help does not end with the bug-report line"
expect_line "--help" "vestrel-cardset install FILE.vtl [NAME.vtl]"
run -h
[ "$status" -eq 0 ] && [ "$out" = "$help" ] || fail "-h differs from --help"
expected_version="vestrel-cardset (Vestrel) $version
Copyright (C) $year The Vestrel developers
License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law."
for option in --version -V; do
  run "$option"
  [ "$status" -eq 0 ] || fail "$option: status $status"
  [ "$out" = "$expected_version" ] || fail "$option prints: $out"
done

if [ "$failures" -gt 0 ]; then
  echo "$failures failure(s)" >&2
  exit 1
fi
echo "vestrel-cardset: all checks passed"
