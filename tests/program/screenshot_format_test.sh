#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vestrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The screenshot's file extension names its format: ".bmp" writes the same
# picture as an uncompressed BMP, an extension no writer knows gives a PNG.
set -euo pipefail
vestrel=$1 check=$2
export QT_QPA_PLATFORM=offscreen
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "screenshot format: $*" >&2; exit 1; }

timeout 60 "$vestrel" --screenshot "$out/shot.bmp"
[ "$(head -c 2 "$out/shot.bmp")" = BM ] || fail "shot.bmp is not a BMP picture"
"$check" "$out/shot.bmp"

timeout 60 "$vestrel" --screenshot "$out/shot.picture"
[ "$(head -c 4 "$out/shot.picture" | tail -c 3)" = PNG ] || fail "shot.picture is not a PNG picture"
