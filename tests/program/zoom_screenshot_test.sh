#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vestrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The zoom draws the whole game larger, from the large art: the screenshot at
# --zoom 2 is exactly twice the size of the one at 1 and the same picture the
# windowing layer's own scale factor 2 gives, not the small one blown up;
# --zoom 1.5 is one and a half times the size, and the settings' zoom is not
# taken by a screenshot run.
set -euo pipefail
vestrel=$1 compare=$2
export QT_QPA_PLATFORM=offscreen
unset QT_SCALE_FACTOR
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "zoom screenshot: $*" >&2; exit 1; }

shot() { timeout 60 env "$@"; }
shot "$vestrel" --screenshot "$out/z1.png"
shot "$vestrel" --zoom 2 --screenshot "$out/z2.png"
shot QT_SCALE_FACTOR=2 "$vestrel" --screenshot "$out/scale2.png"
shot "$vestrel" --zoom=1.5 --screenshot "$out/z15.png"

read -r w1 w2 same <<<"$("$compare" "$out/scale2.png" "$out/z2.png")"
[ "$w2" = 1264x912 ] || fail "--zoom 2 gives $w2, not 1264x912"
[ "$w1" = 1264x912 ] || fail "QT_SCALE_FACTOR=2 gives $w1, not 1264x912"
[ "$same" -le 100 ] || fail "--zoom 2 and QT_SCALE_FACTOR=2 differ in $same pixels"

read -r w1 w2 blown <<<"$("$compare" "$out/z1.png" "$out/z2.png")"
[ "$w1" = 632x456 ] || fail "--zoom 1 gives $w1, not 632x456"
[ "$blown" -ge 20000 ] || fail "--zoom 2 is zoom 1 blown up (only $blown pixels differ)"

read -r _ w15 _ <<<"$("$compare" "$out/z1.png" "$out/z15.png")"
[ "$w15" = 948x684 ] || fail "--zoom 1.5 gives $w15, not 948x684"
# A copy of the program whose settings keep 200 %: a screenshot is still at 1.
bin=$(dirname "$vestrel")
mkdir "$out/run"
cp "$vestrel" "$bin"/*.vtl "$bin"/*.dll "$out/run"/
printf '[VESTREL]\nzoom=200\n' >"$out/run/vestrel.ini"
shot "$out/run/vestrel" --screenshot "$out/kept.png"
read -r wk _ _ <<<"$("$compare" "$out/kept.png" "$out/z1.png")"
[ "$wk" = 632x456 ] || fail "with zoom=200 in the settings a screenshot gives $wk, not 632x456"
echo "zoom screenshots: 1, 1.5 and 2 as they should be"
