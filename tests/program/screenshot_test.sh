#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vestrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the game under Xvfb with --screenshot and checks the picture it saved.
set -euo pipefail
vestrel=$1 check=$2 out=$3
rm -f "$out"
env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY timeout 60 xvfb-run -a "$vestrel" --screenshot "$out"
"$check" "$out"
