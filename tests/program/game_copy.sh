# SPDX-FileCopyrightText: 2026 The Vestrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the whole-program tests that play in copies of the game: the
# failure count, and a fresh copy of the program with its data, in which the
# game keeps its settings, records, saved game and history beside itself.

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# game_copy BIN PARENT [NAME [record]]: a new folder under PARENT holding the
# game of BIN (readable by every user); with NAME, the settings name that
# player; with "record" too, the records hold NAME with no games yet, so a
# result is counted. Prints the folder.
game_copy() {
  local bin=$1 parent=$2 name=${3:-} record=${4:-} run
  run=$(mktemp -d "$parent/run.XXXX")
  chmod 755 "$run"
  cp "$bin"/vestrel "$bin"/vestrel-statistics.so "$bin"/*.vtl "$bin"/*.dll "$bin"/vestrel.hlp "$run"/
  [ -z "$name" ] || printf '[VESTREL]\nplname1=%s\n' "$name" >"$run/vestrel.ini"
  [ "$record" != record ] || { printf '%s' "$name"; head -c $((34 - ${#name})) /dev/zero; } >"$run/vtl_name.dat"
  echo "$run"
}

# The games in a history file: its lines but the version and the columns.
history_lines() { grep -v -e '^#' -e '^when,' "$1"; }
