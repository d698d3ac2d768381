#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vestrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# vestrel-cardset on a good card set and on broken ones: pack builds a set the
# tool then finds complete; a folder with several faults is refused with every
# fault named and nothing written; check names the same faults in an archive
# zipped by another tool, and refuses files that are no card set.
# Usage: cardset_tool_test.sh TOOL GOOD_FOLDER CMAKE
set -uo pipefail
tool=$1 good=$2 cmake=$3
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

if [ "$failures" -gt 0 ]; then
  echo "$failures failure(s)" >&2
  exit 1
fi
echo "vestrel-cardset: all checks passed"
