#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vestrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# One game, one player at a time, with real processes: a second start while
# the game is open brings the open window to the front and ends (or, when
# the open copy does not answer, says so in a box); the lock of a copy that
# is gone is taken over; two automatic plays in one folder each play their
# own games, and every result is counted exactly once.
# Usage: single_game_test.sh RUN_DIR
set -uo pipefail
bin=$1
export QT_QPA_PLATFORM=offscreen
out=$(mktemp -d)
started=()
cleanup() {
  for pid in "${started[@]}"; do kill -CONT "$pid" 2>/dev/null; kill -KILL "$pid" 2>/dev/null; done
  rm -rf "$out"
}
trap cleanup EXIT
source "$(dirname "$0")/game_copy.sh"

scratch() { game_copy "$bin" "$out" Tester record; }

# Waits up to 30 s for a file to appear; false when it does not.
wait_for() {
  local i
  for ((i = 0; i < 300; i++)); do
    [ -e "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

# Waits up to 30 s for a line in a file.
wait_for_line() {  # file, fixed text
  local i
  for ((i = 0; i < 300; i++)); do
    grep -qF -- "$2" "$1" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}

# --- A second start while the game is open ---
run=$(scratch)
"$run"/vestrel 2>"$out/first.err" &
first=$!
started+=("$first")
wait_for "$run/vestrel.sav" || fail "the first start kept no dealt game"
wait_for "$run/vestrel.sav.lock" || fail "the first start holds no lock"
cp "$run/vestrel.sav" "$out/dealt.sav"

second_out=$(timeout 30 "$run"/vestrel 2>&1)
status=$?
[ "$status" -eq 0 ] || fail "the second start ended with status $status: $second_out"
grep -qF "the game is already open; its window was brought to the front" <<<"$second_out" ||
  fail "the second start did not hand over to the open window: $second_out"
wait_for_line "$out/first.err" "this window was brought to the front" ||
  fail "the open window was not brought to the front: $(cat "$out/first.err")"
kill -0 "$first" 2>/dev/null || fail "the open game ended"
cmp -s "$run/vestrel.sav" "$out/dealt.sav" || fail "the second start changed the game kept"

# The open copy stuck (stopped): the second start says so in a box and plays nothing.
kill -STOP "$first"
"$run"/vestrel 2>"$out/second.err" &
second=$!
started+=("$second")
wait_for_line "$out/second.err" "Vestrel: A game of Vestrel is already open" ||
  fail "no box for a game open that does not answer: $(cat "$out/second.err")"
cmp -s "$run/vestrel.sav" "$out/dealt.sav" || fail "the turned-away start changed the game kept"
kill -KILL "$second" 2>/dev/null
wait "$second" 2>/dev/null
kill -CONT "$first"

# The first copy gone without a word: its lock is taken over by the next start.
kill -KILL "$first"
wait "$first" 2>/dev/null
"$run"/vestrel 2>"$out/third.err" &
third=$!
started+=("$third")
sleep 3
kill -0 "$third" 2>/dev/null || fail "the start after a crash ended: $(cat "$out/third.err")"
grep -qF "already open" "$out/third.err" && fail "the lock of a copy that is gone was not taken over"
kill -KILL "$third" 2>/dev/null
wait "$third" 2>/dev/null

# --- Two automatic plays in one folder ---
# The sum of each counter over the records files given, one line of nine numbers.
counters() {
  local f
  for f in "$@"; do od -An -j16 -N18 -td2 -w18 "$f"; done |
    awk '{ for (i = 1; i <= 9; i++) s[i] += $i } END { for (i = 1; i <= 9; i++) printf "%d ", s[i]; print "" }'
}
declare -A alone
for seed in 3 11; do
  solo=$(scratch)
  alone[$seed]=$("$solo"/vestrel --autoplay 3 --seed "$seed" --level 1 2>/dev/null | grep '^game ')
  cp "$solo/vtl_name.dat" "$out/alone-$seed.dat"
done
shared=$(scratch)
"$shared"/vestrel --autoplay 3 --seed 3 --level 1 >"$out/play-3.txt" 2>"$out/play-3.err" &
a=$!
started+=("$a")
wait_for "$shared/vestrel.sav.lock" || fail "the first automatic play holds no lock"
"$shared"/vestrel --autoplay 3 --seed 11 --level 1 >"$out/play-11.txt" 2>"$out/play-11.err" &
b=$!
started+=("$b")
wait "$a" || fail "the first automatic play failed: $(cat "$out/play-3.err")"
wait "$b" || fail "the second automatic play failed: $(cat "$out/play-11.err")"
grep -qF "keeps its own game apart" "$out/play-11.err" ||
  fail "the second automatic play did not keep its game apart: $(cat "$out/play-11.err")"
for seed in 3 11; do
  [ "$(grep '^game ' "$out/play-$seed.txt")" = "${alone[$seed]}" ] ||
    fail "seed $seed: the games in a shared folder differ from those played alone"
done
[ "$(counters "$shared/vtl_name.dat")" = "$(counters "$out/alone-3.dat" "$out/alone-11.dat")" ] ||
  fail "the records of the shared folder are not the two plays' results once each:" \
    "$(counters "$shared/vtl_name.dat") against $(counters "$out/alone-3.dat" "$out/alone-11.dat")"
leftover=$(cd "$shared" && ls vestrel.sav* 2>/dev/null)
[ -z "$leftover" ] || fail "saved games were left behind: $leftover"

[ "$failures" -eq 0 ] && echo "one game at a time, every result counted once"
exit $((failures > 0))
