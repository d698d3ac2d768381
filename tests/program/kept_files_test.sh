#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vestrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game's files when the folder is not friendly, with real files and the
# real program: a symbolic link planted in place of the settings, the
# records, the saved game, an old-style temporary name or a card set is
# never written through (its target stays as it was); with the state folder
# read-only a game is never counted twice however often it is taken up;
# with the records file read-only one box says so and play goes on.
# Usage: kept_files_test.sh RUN_DIR CARDSET_TOOL CARDSET_FOLDER
set -uo pipefail
bin=$1 tool=$2 cardset=$3
export QT_QPA_PLATFORM=offscreen
out=$(mktemp -d)
trap 'chmod -R u+w "$out"; rm -rf "$out"' EXIT
chmod 755 "$out"
source "$(dirname "$0")/game_copy.sh"
record() { printf 'Tester'; head -c 28 /dev/zero; }

scratch() { game_copy "$bin" "$out"; }

# --- Links in place of the files the game writes ---
for name in settings records saved oldtemp cardset; do
  printf 'precious %s\n' "$name" >"$out/$name.target"
  cp "$out/$name.target" "$out/$name.copy"
done
run=$(scratch)
ln -s "$out/settings.target" "$run/vestrel.ini"
ln -s "$out/saved.target" "$run/vestrel.sav"
# The old settings writer's temporary name, with the pid the game will have.
log=$(
  exec 2>&1
  ln -s "$out/oldtemp.target" "$run/vestrel.ini.new$BASHPID"
  exec "$run"/vestrel --autoplay 2
)
grep -q '^game 2:' <<<"$log" || fail "links: the games were not played: $log"
[ -L "$run/vestrel.ini" ] || fail "links: the settings link was replaced"
grep -q "^Vestrel: The settings file .*vestrel.ini is a symbolic link" <<<"$log" ||
  fail "links: no message for the settings' link: $log"
grep -q "^Vestrel: The saved game could not be resumed: it is a symbolic link" <<<"$log" ||
  fail "links: no message for the saved game's link: $log"
# The records: a named player whose record is a link.
run=$(scratch)
printf '[VESTREL]\nplname1=Tester\n' >"$run/vestrel.ini"
ln -s "$out/records.target" "$run/vtl_name.dat"
log=$("$run"/vestrel --autoplay 2 --seed 5 2>&1)
grep -q '^game 2:' <<<"$log" || fail "records link: the games were not played: $log"
[ -L "$run/vtl_name.dat" ] || fail "records link: the link was replaced"
[ "$(grep -c "^Vestrel: The result of this game cannot be counted in the players records" <<<"$log")" -eq 1 ] &&
  grep -qx "it is a symbolic link, which the game does not follow." <<<"$log" ||
  fail "records link: not one message saying why: $log"
for name in settings records saved oldtemp; do
  cmp -s "$out/$name.target" "$out/$name.copy" || fail "links: the $name link's target was written"
done
ln -s "$out/cardset.target" "$out/linked.vtl"
tool_log=$("$tool" pack "$cardset" "$out/linked.vtl" 2>&1)
[ $? -ne 0 ] || fail "card set: packed through a link"
grep -q "linked.vtl: not written: it is a symbolic link" <<<"$tool_log" || fail "card set: $tool_log"
cmp -s "$out/cardset.target" "$out/cardset.copy" || fail "card set: the link's target was written"

# Folder rights hold for the superuser only through another user.
as_player=()
if [ "$(id -u)" -eq 0 ]; then
  command -v setpriv >/dev/null || { echo "no setpriv: the read-only cases are left out"; exit $((failures > 0)); }
  as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi

# A player's own folders (the program's folder is not theirs to write).
player_home() {
  local home
  home=$(mktemp -d "$out/home.XXXX")
  mkdir -p "$home/config/vestrel" "$home/data/vestrel" "$home/state/vestrel"
  printf '[VESTREL]\nplname1=Tester\n' >"$home/config/vestrel/vestrel.ini"
  record >"$home/data/vestrel/vtl_name.dat"
  [ ${#as_player[@]} -eq 0 ] || chown -R 65534:65534 "$home"
  echo "$home"
}
play() {  # home, vestrel arguments...
  local home=$1
  shift
  (cd "$home" && env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
    XDG_STATE_HOME="$home/state" "${as_player[@]}" "$run/vestrel" "$@" 2>&1)
}
run=$(scratch)
[ ${#as_player[@]} -gt 0 ] || chmod 555 "$run"
record >"$out/no-games.dat"

# --- A read-only state folder holding a game cut off ---
home=$(player_home)
play "$home" --autoplay 1 --seed 11 --interrupt-after 3 >/dev/null
[ -f "$home/state/vestrel/vestrel.sav" ] || fail "read-only state: no game was cut off"
chmod 555 "$home/state/vestrel"
for attempt in 1 2 3; do
  log=$(play "$home" --autoplay 1)
  grep -q '^game 1:' <<<"$log" || fail "read-only state, run $attempt: the game was not played: $log"
  boxes=$(grep -c '^Vestrel: The game in progress cannot be kept' <<<"$log")
  [ "$boxes" -eq 1 ] && grep -qx "the folder or the file may not be written." <<<"$log" ||
    fail "read-only state, run $attempt: $boxes boxes about the game kept: $log"
  cmp -s "$home/data/vestrel/vtl_name.dat" "$out/no-games.dat" ||
    fail "read-only state, run $attempt: a game whose save stays was counted"
done
chmod 755 "$home/state/vestrel"

# A read-only state folder with no game in it: a game is played and counted once.
home=$(player_home)
chmod 555 "$home/state/vestrel"
log=$(play "$home" --autoplay 1 --seed 3)
[ "$(grep -c '^Vestrel: The game in progress cannot be kept' <<<"$log")" -eq 1 ] ||
  fail "empty read-only state: not one box: $log"
cmp -s "$home/data/vestrel/vtl_name.dat" "$out/no-games.dat" && fail "empty read-only state: the game was not counted"
chmod 755 "$home/state/vestrel"

# --- A read-only records file: one box, the games go on ---
home=$(player_home)
chmod 444 "$home/data/vestrel/vtl_name.dat"
log=$(play "$home" --autoplay 3 --seed 5)
[ "$(grep -c '^game [0-9]:' <<<"$log")" -eq 3 ] || fail "read-only records: not every game was played: $log"
boxes=$(grep -c '^Vestrel: The result of this game cannot be counted' <<<"$log")
[ "$boxes" -eq 1 ] && grep -qx "the file or its folder may not be written." <<<"$log" ||
  fail "read-only records: $boxes boxes: $log"
cmp -s "$home/data/vestrel/vtl_name.dat" "$out/no-games.dat" || fail "read-only records: the file changed"

# --- A full disk (a small file system of its own, where the superuser may make one) ---
if [ "$(id -u)" -eq 0 ] && unshare -m true 2>/dev/null; then
  home=$(player_home)
  touch "$run/vestrel.shared"  # a shared installation: the files go to the player's folders
  mkdir -p "$out/full"
  log=$(unshare -m sh -c '
    mount -t tmpfs -o size=16k tmpfs "$1" && mkdir "$1/vestrel" &&
      { dd if=/dev/zero of="$1/vestrel/filler" bs=1k count=64 2>/dev/null; true; } &&
      cd "$2" && HOME="$2" XDG_CONFIG_HOME="$2/config" XDG_DATA_HOME="$2/data" XDG_STATE_HOME="$1" \
        "$3" --autoplay 2 --seed 5 2>&1' sh "$out/full" "$home" "$run/vestrel")
  [ "$(grep -c '^game [0-9]:' <<<"$log")" -eq 2 ] || fail "full disk: the games were not played: $log"
  [ "$(grep -c '^Vestrel: The game in progress cannot be kept' <<<"$log")" -eq 1 ] &&
    grep -qx "the disk is full." <<<"$log" || fail "full disk: not one box saying the disk is full: $log"
  [ "$(od -An -j16 -N18 -td2 -w18 "$home/data/vestrel/vtl_name.dat" | awk '{ s = 0; for (i = 1; i <= 9; i++) s += $i; print s }')" \
    -eq 2 ] || fail "full disk: the two games were not counted once each"
else
  echo "not the superuser: the full disk is left out"
fi

[ "$failures" -eq 0 ] && echo "no link written through, no game counted twice, one box each"
exit $((failures > 0))
