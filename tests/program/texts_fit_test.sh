#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vestrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Every text of every dialog shown whole, in each language given, with both
# screens modules (without and with motives): automatic games measure each
# text as its dialog opens (--check-texts). In a language other than English
# a text left in English fails too.
# Usage: texts_fit_test.sh RUN_DIR LANGUAGE...
set -uo pipefail
run=$1
shift
source "$(dirname "$0")/game_copy.sh"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
game=$(game_copy "$run" "$out")
cp -r "$run/locale" "$game/"
for lang in "$@"; do
  for motives in 0 1; do
    # With pictures taken, the program's own dialogs (options, scores, hint,
    # about) are opened too.
    log=$(QT_QPA_PLATFORM=offscreen timeout 300 "$game/vestrel" --autoplay 3 --seed 4 --motives "$motives" \
      --lang "$lang" --check-texts --shots "$out/shots-$lang-$motives" 2>&1)
    status=$?
    summary=$(grep '^texts: [0-9]' <<<"$log")
    echo "$lang, motives $motives: $summary"
    [ "$status" -eq 0 ] || fail "$lang, motives $motives: status $status: $(grep '^texts: ' <<<"$log" | head -20)"
    [[ "$summary" =~ ^texts:\ [1-9][0-9]*\ checked,\ 0\ cut,\ 0\ in\ English$ ]] ||
      fail "$lang, motives $motives: \"$summary\""
  done
done
[ "$failures" -eq 0 ] && echo "every text shown whole"
exit $((failures > 0))
