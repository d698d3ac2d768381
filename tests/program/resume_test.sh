#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vestrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A run cut short as by a crash, at a turn's end, in the middle of the
# human's move or after an answer inside a turn, is resumed by the next run
# and the game ends exactly as it does uncut, counted once in the records
# and written once into the history of games;
# a saved game that cannot be used is kept aside with one message and a new
# game is dealt.
# Usage: resume_test.sh RUN_DIR
set -uo pipefail
bin=$1
export QT_QPA_PLATFORM=offscreen
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
source "$(dirname "$0")/game_copy.sh"
{ printf 'Tester'; head -c 28 /dev/zero; } >"$out/no-games.dat"
# The games in a history file, counted; 0 without one.
history_games() {
  [ -f "$1" ] || { echo 0; return; }
  history_lines "$1" | grep -c .
}
# A history line without its time, which differs from run to run.
history_game() { history_lines "$1" | cut -d, -f2-; }

# A named player with a record of no games, so that a result is counted.
scratch() { game_copy "$bin" "$out" Tester record; }

# seed level motives: the uncut game, then cuts at the first turn, in the
# middle, in a move, after an answer and the turn before the end.
for game in "3 0 0" "11 2 1" "7 1 1" "21 2 0"; do
  read -r seed level motives <<<"$game"
  opts=(--seed "$seed" --level "$level" --motives "$motives")
  base=$(scratch)
  uncut=$("$base"/vestrel --autoplay 1 "${opts[@]}" 2>/dev/null)
  expected=$(grep '^game 1:' <<<"$uncut")
  turns=$(sed -n 's/^autoplay: \([0-9]*\) turns$/\1/p' <<<"$uncut")
  [ -n "$expected" ] && [ -n "$turns" ] || { fail "seed $seed: the uncut game did not end"; continue; }
  for cut in "1 turn" "$((turns / 2)) turn" "$((turns / 3)) step" "$((turns / 2)) answer" "$((turns - 1)) turn"; do
    read -r k at <<<"$cut"
    [ "$k" -ge 1 ] || continue
    run=$(scratch)
    ( "$run"/vestrel --autoplay 1 "${opts[@]}" --interrupt-after "$k" --interrupt-at "$at" >"$run/cut.txt" 2>/dev/null )
    status=$?
    what="seed $seed level $level motives $motives, cut after $k turns ($at)"
    if [ "$status" -eq 0 ]; then
      # The cut point never came (no move or answer after it): the game ended whole.
      grep -qx "$expected" "$run/cut.txt" || fail "$what: ended uncut but differently"
      continue
    fi
    [ -f "$run/vestrel.sav" ] || { fail "$what: no saved game after the cut"; continue; }
    cmp -s "$run/vtl_name.dat" "$out/no-games.dat" || fail "$what: the cut-off game was counted"
    [ "$(history_games "$run/vestrel-history.csv")" = 0 ] || fail "$what: the cut-off game is in the history"
    resumed=$("$run"/vestrel --autoplay 1 2>"$run/err.txt" | grep '^game 1:')
    [ "$resumed" = "$expected" ] || fail "$what: resumed \"$resumed\", uncut \"$expected\""
    [ -f "$run/vestrel.sav" ] && fail "$what: the ended game left a saved game"
    cmp -s "$base/vtl_name.dat" "$out/no-games.dat" && fail "$what: the uncut game was not counted"
    cmp -s "$base/vtl_name.dat" "$run/vtl_name.dat" || fail "$what: the records differ from the uncut game's"
    [ "$(history_games "$base/vestrel-history.csv")" = 1 ] || fail "$what: the uncut game is not once in the history"
    [ "$(history_games "$run/vestrel-history.csv")" = 1 ] || fail "$what: the resumed game is not once in the history"
    [ "$(history_game "$run/vestrel-history.csv")" = "$(history_game "$base/vestrel-history.csv")" ] ||
      fail "$what: its history line differs from the uncut game's"
  done
done

# Damaged saved games: each gives its message, is kept aside, and a new game is played.
good=$(scratch)
( "$good"/vestrel --autoplay 1 --seed 5 --interrupt-after 6 >/dev/null 2>&1 )
[ -f "$good/vestrel.sav" ] || fail "no saved game to damage"
# The text with a sound checksum again (gzip's trailer holds the CRC-32 of its input).
resum() {
  local body crc
  body=$(head -n -1 "$1")
  crc=$(printf '%s\n' "$body" | gzip -c | tail -c 8 | head -c 4 | od -An -tx4 | tr -d ' \n')
  printf '%s\ncrc32 %s\n' "$body" "$crc"
}
for damage in truncated random version rules; do
  run=$(scratch)
  case $damage in
    truncated) head -c 700 "$good/vestrel.sav" >"$run/vestrel.sav" ;;
    random) head -c 3000 /dev/urandom >"$run/vestrel.sav" ;;
    version) sed '1s/ 1$/ 99/' "$good/vestrel.sav" >"$run/vestrel.sav" ;;
    rules)
      # Player 2's first card given to player 3 as well: a card dealt twice.
      awk '$1 == "hand" && $2 == 1 { c = $3 } $1 == "hand" && $2 == 2 { $3 = c } { print }' \
        "$good/vestrel.sav" >"$run/broken.sav"
      resum "$run/broken.sav" >"$run/vestrel.sav"
      ;;
  esac
  log=$("$run"/vestrel --autoplay 1 2>&1)
  grep -q "The saved game could not be resumed" <<<"$log" || fail "$damage: no message"
  [ "$damage" != rules ] || grep -q "breaks the rules of play" <<<"$log" || fail "rules: not refused for its rules"
  grep -q '^game 1:' <<<"$log" || fail "$damage: no new game was played"
  [ -f "$run/vestrel.sav.damaged" ] || fail "$damage: the file was not kept aside"
done

[ "$failures" -eq 0 ] && echo "every cut game ended as uncut"
exit $((failures > 0))
