#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vestrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Automatic play under a player's name adds one history line per game, whose
# result is the game's; under the default name it leaves the history alone;
# a link in the history file's place is refused and play goes on.
# Usage: history_file_test.sh RUN_DIR
set -uo pipefail
bin=$1
export QT_QPA_PLATFORM=offscreen
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
source "$(dirname "$0")/game_copy.sh"

# A copy of the game; with a name, a named player plays.
scratch() { game_copy "$bin" "$out" "${1:-}"; }

# The result the history must give each "game N: winner W, ..." line.
expected_result() {
  case $1 in
    1) echo won ;;
    none) echo "wrong accusation" ;;
    *) echo lost ;;
  esac
}

named=$(scratch Tester)
report=$("$named"/vestrel --autoplay 4 --seed 3 2>/dev/null)
history=$named/vestrel-history.csv
[ "$(head -n 1 "$history")" = "# vestrel history 1" ] || fail "the history does not begin with its version"
games=$(grep -c '^game ' <<<"$report")
lines=$(history_lines "$history" | grep -c .)
[ "$games" = 4 ] && [ "$lines" = 4 ] || fail "$games games played, $lines history lines"
n=0
while IFS=, read -r when player _ _ cardset result rounds winner _ _ watched; do
  n=$((n + 1))
  game=$(grep "^game $n:" <<<"$report")
  w=$(sed -n 's/^game [0-9]*: winner \([^,]*\), rounds \([0-9]*\),.*/\1/p' <<<"$game")
  r=$(sed -n 's/^game [0-9]*: winner [^,]*, rounds \([0-9]*\),.*/\1/p' <<<"$game")
  [ "$result" = "$(expected_result "$w")" ] || fail "game $n: result \"$result\", the game's winner $w"
  [ "$rounds" = "$r" ] || fail "game $n: $rounds rounds written, $r played"
  [ "$player" = Tester ] && [ "$cardset" = starship.vtl ] && [ "$watched" = 0 ] ||
    fail "game $n: written as \"$player\", \"$cardset\", watched $watched"
  [[ "$when" =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}[+-][0-9]{2}:[0-9]{2}$ ]] ||
    fail "game $n: time \"$when\""
  [ "$w" != 1 ] || [ "$winner" = Tester ] || fail "game $n: the person won, the winner written is \"$winner\""
done < <(history_lines "$history")

unnamed=$(scratch)
"$unnamed"/vestrel --autoplay 1 --seed 3 >/dev/null 2>&1
[ -e "$unnamed/vestrel-history.csv" ] && fail "a run under the default name wrote a history"

linked=$(scratch Tester)
echo "keep me" >"$out/elsewhere"
ln -s "$out/elsewhere" "$linked/vestrel-history.csv"
log=$("$linked"/vestrel --autoplay 2 --seed 3 2>&1)
[ "$(grep -c '^game ' <<<"$log")" = 2 ] || fail "play did not go on past a history that cannot be written"
grep -q "cannot be added to the history of games" <<<"$log" || fail "the link in the history's place was not told"
[ "$(cat "$out/elsewhere")" = "keep me" ] || fail "the history was written through a link"

# A copy without the Statistics module plays on and says why the window
# cannot be opened.
lacking=$(scratch Tester)
rm "$lacking/vestrel-statistics.so"
log=$("$lacking"/vestrel --autoplay 1 --seed 3 --shots "$lacking/shots" 2>&1) || fail "a copy without the Statistics module failed"
grep -q "The Statistics window cannot be opened" <<<"$log" || fail "the missing Statistics module was not told"
[ ! -e "$lacking/shots/statistics.png" ] || fail "a Statistics window was pictured without its module"

[ "$failures" -eq 0 ] && echo "automatic play kept its history as it should"
exit $((failures > 0))
