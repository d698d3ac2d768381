#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vestrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The person's notes are beliefs: a game saved with notes of the person's
# that say something false (a player lacks a card that player holds; a card
# given to the wrong player) is taken up again by the next run and played to
# its end, with no message and nothing set aside.
# Usage: false_note_resume_test.sh RUN_DIR
set -uo pipefail
bin=$1
export QT_QPA_PLATFORM=offscreen
run=$(mktemp -d)
trap 'rm -rf "$run"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cp "$bin"/vestrel "$bin"/*.vtl "$bin"/*.dll "$bin"/vestrel.hlp "$run"/
printf '[VESTREL]\nplname1=Tester\n' >"$run/vestrel.ini"
{ printf 'Tester'; head -c 28 /dev/zero; } >"$run/vtl_name.dat"
cp "$run/vtl_name.dat" "$run/no-games.dat"

# A real game cut off as by a crash at the end of a turn.
( cd "$run" && ./vestrel --autoplay 1 --seed 11 --level 2 --motives 1 --interrupt-after 5 --interrupt-at turn \
  >/dev/null 2>&1 )
[ -f "$run/vestrel.sav" ] || fail "no saved game after the cut"

# In the person's notes (the first two node lines after "knowledge 0"): the
# third player is said to lack the first card it holds that the person has not
# placed, and the fourth player's first card is given to the second player.
# Field 3 of a node line is card 1.
awk '
  function with_bit(v, b,   u) {
    u = v < 0 ? v + 65536 : v
    if (int(u / b) % 2 == 0) u += b
    return u >= 32768 ? u - 65536 : u
  }
  { line[NR] = $0 }
  $1 == "hand" && $2 == 2 { for (i = 3; i <= 8; ++i) third[i - 2] = $i }
  $1 == "hand" && $2 == 3 { fourth = $3 }
  $1 == "knowledge" && $2 == 0 { holderLine = NR + 1 }
  END {
    split(line[holderLine], holder, " ")
    split(line[holderLine + 1], exclusion, " ")
    for (i = 1; i <= 6 && !lacked; ++i)
      if (third[i] > 0 && holder[third[i] + 2] == 0) lacked = third[i]
    if (!lacked || !fourth) exit 1
    exclusion[lacked + 2] = with_bit(exclusion[lacked + 2], 4)
    holder[fourth + 2] = 2
    for (n = 1; n <= NR; ++n) {
      if (n == holderLine || n == holderLine + 1) {
        out = "node"
        for (i = 2; i <= 29; ++i) out = out " " (n == holderLine ? holder[i] : exclusion[i])
        print out
      } else if (line[n] !~ /^crc32 /) {
        print line[n]
      }
    }
  }' "$run/vestrel.sav" >"$run/body.txt" || fail "no card to note falsely"
cmp -s <(head -n -1 "$run/vestrel.sav") "$run/body.txt" && fail "the notes were not changed"
# The checksum made right again (gzip's trailer holds the CRC-32 of its input).
crc=$(gzip -c <"$run/body.txt" | tail -c 8 | head -c 4 | od -An -tx4 | tr -d ' \n')
{ cat "$run/body.txt"; printf 'crc32 %s\n' "$crc"; } >"$run/vestrel.sav"

# The next run takes the game up and plays it to its end.
( cd "$run" && ./vestrel --autoplay 1 >"$run/out.txt" 2>"$run/err.txt" )
grep -q "could not be resumed" "$run/err.txt" && fail "the game was refused: $(cat "$run/err.txt")"
grep -q '^game 1:' "$run/out.txt" || fail "the game did not end: $(cat "$run/out.txt" "$run/err.txt")"
ls "$run"/vestrel.sav.damaged* >/dev/null 2>&1 && fail "the saved game was set aside"
[ -f "$run/vestrel.sav" ] && fail "the ended game left a saved game"
cmp -s "$run/vtl_name.dat" "$run/no-games.dat" && fail "the game's result was not counted"
echo "the game with false notes was taken up and played to its end"
