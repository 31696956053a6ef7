#!/usr/bin/env bash
# Plays MAP_12 in a real window on a virtual display (autoplayed, fixed seed) and checks three
# pictures of the round: the count-down, the race and the result stage.
# usage: match_screenshots.sh <wobble> <test-build-dir>
set -euo pipefail
wobble="$1"
build="$2"
# Three whole rounds drawn by the software renderer take far too long under the sanitizers;
# the sanitizer run keeps the shorter window checks and the headless rounds.
if ldd "$wobble" | grep -q libasan; then
  echo "match_screenshots: skipped in a sanitizer build"
  exit 77
fi
source "$(dirname "$0")/lib/xvfb.sh"
seed=3

# A fresh player's round opens for 8 s (title, then the count-down); the round's own length
# comes from the same round played headless; the banner takes 5 s, then the result 5 s.
mkdir -p "$work/headless"
frames=$("$wobble" --headless --scene 12 --autoplay --rounds 1 --seed "$seed" --data-dir "$work/headless" \
  | python3 -c 'import json, sys; print(json.loads(sys.stdin.readlines()[-1])["frames"])')
opening=480
shoot() {
  mkdir -p "$work/data_$1"
  "$wobble" --scene 12 --autoplay --seed "$seed" --data-dir "$work/data_$1" --frames "$2" \
    --screenshot "$work/$1.png" >/dev/null
  [ -s "$work/$1.png" ] || { echo "match_screenshots: no $1 screenshot" >&2; exit 1; }
}
shoot countdown $((opening - 90))
shoot race $((opening + 600))
shoot result $((opening + frames + 300 + 150))

WR_MATCH_SCREENSHOTS="$work" "$build/wr_tests" --gtest_filter='MatchScreenshot.*' | tee "$work/check.log"
grep -q '\[  PASSED  \] 3 tests' "$work/check.log"
