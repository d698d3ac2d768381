#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vestrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Without a display the game says so in one line and exits with a failure.
set -uo pipefail
vestrel=$1
err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$vestrel" 2>&1 >/dev/null)
status=$?
if [ "$status" -eq 0 ] || [ "$status" -eq 124 ]; then
  echo "expected a failure status, got $status" >&2
  exit 1
fi
lines=$(printf '%s\n' "$err" | grep -c .)
if [ "$lines" -ne 1 ] || ! printf '%s' "$err" | grep -q "xvfb-run"; then
  echo "expected one line naming xvfb-run, got: $err" >&2
  exit 1
fi
