#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vestrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A run killed in the middle of the human's move has kept the steps taken so
# far: the saved game holds the open move with its steps, the piece off the
# square where the dice were taken, and the next run ends the game exactly as
# the uncut run does.
# Usage: step_cut_test.sh RUN_DIR
set -uo pipefail
bin=$1
export QT_QPA_PLATFORM=offscreen
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
source "$(dirname "$0")/game_copy.sh"

scratch() { game_copy "$bin" "$out"; }

cuts=0
for seed in 3 11 21; do
  base=$(scratch)
  uncut=$("$base"/vestrel --autoplay 1 --seed "$seed" 2>/dev/null | grep '^game 1:')
  [ -n "$uncut" ] || { fail "seed $seed: the uncut game did not end"; continue; }
  for k in 1 2 4; do
    run=$(scratch)
    ( "$run"/vestrel --autoplay 1 --seed "$seed" --interrupt-after "$k" --interrupt-at step >/dev/null 2>&1 )
    [ -f "$run/vestrel.sav" ] || continue  # no move after the cut point: nothing to take up
    what="seed $seed, cut in a move after $k turns"
    cuts=$((cuts + 1))
    # move MOVING ALLOWANCE STEPS UC UR SC SR CC CR; piece 0 ... COL ROW ...
    read -r _ moving _ steps _ _ startcol startrow _ <<<"$(grep '^move ' "$run/vestrel.sav")"
    read -r _ _ _ _ col row _ <<<"$(grep '^piece 0 ' "$run/vestrel.sav")"
    [ "$moving" = 1 ] && [ "${steps:-0}" -ge 1 ] || fail "$what: the steps taken were not kept (move $moving, steps $steps)"
    [ "$col $row" != "$startcol $startrow" ] || fail "$what: the piece was kept where the dice were taken"
    resumed=$("$run"/vestrel --autoplay 1 2>/dev/null | grep '^game 1:')
    [ "$resumed" = "$uncut" ] || fail "$what: resumed \"$resumed\", uncut \"$uncut\""
  done
done
[ "$cuts" -gt 0 ] || fail "no run was cut in a move"
[ "$failures" -eq 0 ] && echo "$cuts runs cut in a move kept their steps and ended as uncut"
exit $((failures > 0))
