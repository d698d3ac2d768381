#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vestrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The command line as a user meets it, without any display: help and version
# work, a wrong command line prints the usage on standard error and exits 2,
# and a display that is named but not there gives the same one line and
# status 2 as no display at all.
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

run --help
[ "$status" -eq 0 ] || fail "--help: status $status"
printf '%s' "$out" | grep -q -- '--seed N' || fail "--help: no usage on standard output: $out"
[ -z "$err" ] || fail "--help wrote to standard error: $err"

run --version
[ "$status" -eq 0 ] || fail "--version: status $status"
[ "$out" = "Vestrel 1.0" ] || fail "--version printed: $out"

for args in "--nonsense" "--seed" "--seed abc" "--seed -5" "--screenshot" "stray"; do
  # shellcheck disable=SC2086
  run $args
  [ "$status" -eq 2 ] || fail "'$args': status $status, expected 2"
  printf '%s' "$err" | grep -q '^usage: vestrel' || fail "'$args': no usage on standard error: $err"
  [ -z "$out" ] || fail "'$args' wrote to standard output: $out"
done

# No display at all, and a display that is not there: one line, status 2.
run
[ "$status" -eq 2 ] || fail "no display: status $status, expected 2"
nodisplay=$err
display=":4711"
while [ -e "/tmp/.X11-unix/X${display#:}" ]; do display=":$((${display#:} + 1))"; done
err=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=$display timeout 20 "$vestrel" 2>&1 >/dev/null)
status=$?
[ "$status" -eq 2 ] || fail "DISPLAY=$display: status $status, expected 2"
for text in "$nodisplay" "$err"; do
  lines=$(printf '%s\n' "$text" | grep -c .)
  [ "$lines" -eq 1 ] || fail "expected one line, got: $text"
  printf '%s' "$text" | grep -q "xvfb-run" || fail "expected a line naming xvfb-run, got: $text"
done

exit $((failures > 0))
