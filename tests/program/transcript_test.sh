#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vestrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Fixed seeds replay fixed games: the "game K:" lines of automatic play and the
# self-play summaries (all but the speed) must match the kept transcripts.
# Usage: transcript_test.sh RUN_DIR TRANSCRIPT_DIR
set -uo pipefail
bin=$1
kept=$2
export QT_QPA_PLATFORM=offscreen
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

for lv in 0 2; do
  for m in 0 1; do
    for s in 3 11; do
      # A scratch program directory, so the run's records stay out of the build.
      run=$(mktemp -d "$out/run.XXXX")
      cp "$bin"/vestrel "$bin"/*.vtl "$bin"/*.dll "$bin"/vestrel.hlp "$run"/
      echo "seed $s level $lv motives $m"
      "$run"/vestrel --autoplay 5 --seed "$s" --level "$lv" --motives "$m" 2>/dev/null | grep '^game'
    done
  done
done >"$out/autoplay.txt"

for m in 0 1; do
  for lv in 0 1 2; do
    "$bin"/vestrel-sim --games 3000 --seed 1 --level "$lv" --motives "$m" | sed 's/, [0-9]* games\/s$//'
  done
done >"$out/sim.txt"

status=0
for f in autoplay.txt sim.txt; do
  if ! diff -u "$kept/$f" "$out/$f"; then
    echo "FAIL: $f differs from the kept transcript" >&2
    status=1
  fi
done
exit $status
