#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vestrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The command line as a user meets it, without any display: help and version
# work (long and short), a wrong command line prints the usage on standard
# error and exits 2, Qt's own options reach Qt, and a display that is named
# but not there gives the same one line and status 2 as no display at all.
set -uo pipefail
vestrel=$1
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Runs vestrel without a display; sets out, err and status.
run() {
  local o e
  o=$(mktemp) e=$(mktemp)
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$vestrel" "$@" >"$o" 2>"$e"
  status=$?
  out=$(cat "$o") err=$(cat "$e")
  rm -f "$o" "$e"
}

for help in --help -h; do
  run $help
  [ "$status" -eq 0 ] || fail "$help: status $status"
  printf '%s' "$out" | grep -q -- '--seed N' || fail "$help: no usage on standard output: $out"
  [ -z "$err" ] || fail "$help wrote to standard error: $err"
  wide=$(printf '%s\n' "$out" | awk 'length > 79')
  [ -z "$wide" ] || fail "$help: lines wider than 79 columns: $wide"
  [[ "$(printf '%s\n' "$out" | tail -n 1)" == "Report bugs to "* ]] || fail "$help: no bug-report line at the end"
  printf '%s' "$out" | grep -q -- '-platform NAME' || fail "$help does not mention Qt's options"
done

for version in --version -V; do
  run $version
  [ "$status" -eq 0 ] || fail "$version: status $status"
  mapfile -t lines <<<"$out"
  # Scripts read the first line: the name and the version number alone.
  [[ "${lines[0]-}" =~ ^Vestrel\ [0-9]+(\.[0-9]+)+$ ]] || fail "$version: first line: ${lines[0]-}"
  [[ "${lines[1]-}" =~ ^Copyright\ \(C\)\ [0-9]{4}\ The\ Vestrel\ developers$ ]] ||
    fail "$version: copyright line: ${lines[1]-}"
  [[ "${lines[2]-}" == "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>" ]] ||
    fail "$version: licence line: ${lines[2]-}"
  printf '%s' "$out" | grep -q '^There is NO WARRANTY' || fail "$version: no warranty line"
done

for args in "--nonsense" "--seed" "--seed abc" "--seed -5" "--screenshot" "stray"; do
  # shellcheck disable=SC2086
  run $args
  [ "$status" -eq 2 ] || fail "'$args': status $status, expected 2"
  printf '%s' "$err" | grep -q '^usage: vestrel' || fail "'$args': no usage on standard error: $err"
  [ -z "$out" ] || fail "'$args' wrote to standard output: $out"
done

# Qt's options go to Qt: -platform chooses the platform plugin (so no display
# is needed), and -style with a known style is taken without a word.
shot=$(mktemp --suffix=.png)
run -platform offscreen --screenshot "$shot"
[ "$status" -eq 0 ] || fail "-platform offscreen --screenshot: status $status: $err"
[ -s "$shot" ] || fail "-platform offscreen --screenshot wrote no picture"
rm -f "$shot"
run -platform offscreen -style Fusion --screenshot "$shot"
[ "$status" -eq 0 ] || fail "-style Fusion: status $status: $err"
printf '%s' "$err" | grep -qi 'style' && fail "-style Fusion was not taken: $err"
run -platform offscreen -style NoSuchStyle --screenshot "$shot"
printf '%s' "$err" | grep -q 'NoSuchStyle' || fail "-style did not reach Qt: $err"
rm -f "$shot"

# No display at all, and a display that is not there, named by DISPLAY or by
# Qt's -display: one line, status 2.
run
[ "$status" -eq 2 ] || fail "no display: status $status, expected 2"
nodisplay=$err
display=":4711"
while [ -e "/tmp/.X11-unix/X${display#:}" ]; do display=":$((${display#:} + 1))"; done
err=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=$display timeout 20 "$vestrel" 2>&1 >/dev/null)
status=$?
[ "$status" -eq 2 ] || fail "DISPLAY=$display: status $status, expected 2"
named=$err
run -display "$display"
[ "$status" -eq 2 ] || fail "-display $display: status $status, expected 2"
printf '%s' "$err" | grep -q -- "$display" || fail "-display $display: the line does not name it: $err"
for text in "$nodisplay" "$named" "$err"; do
  lines=$(printf '%s\n' "$text" | grep -c .)
  [ "$lines" -eq 1 ] || fail "expected one line, got: $text"
  printf '%s' "$text" | grep -q "xvfb-run" || fail "expected a line naming xvfb-run, got: $text"
done

exit $((failures > 0))
