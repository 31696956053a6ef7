#!/usr/bin/env bash
# Draws the three score maps (gem mine, eggs, crown chase) in a real window on a virtual
# display, autoplayed with a fixed seed, at the count-down and mid-round, and checks what a
# player sees in each picture.
# usage: scoring_screenshots.sh <wobble> <test-build-dir>
set -euo pipefail
wobble="$1"
build="$2"
if ldd "$wobble" | grep -q libasan; then
  echo "scoring_screenshots: skipped in a sanitizer build"
  exit 77
fi
source "$(dirname "$0")/lib/xvfb.sh"
# A fresh player's round opens for 8 s (title, then the count-down).
opening=480
shoot() {
  mkdir -p "$work/data_$1_$2"
  "$wobble" --scene "$1" --autoplay --seed 2 --data-dir "$work/data_$1_$2" --frames "$3" \
    --screenshot "$work/$2_$1.png" >"$work/$2_$1.log" 2>&1
}
for scene in 4 6 8; do
  shoot "$scene" countdown $((opening - 90)) &
  runs=($!)
  shoot "$scene" round $((opening + 600)) &
  runs+=($!)
  wait "${runs[@]}"
  for shot in countdown round; do
    [ -s "$work/${shot}_$scene.png" ] || {
      echo "scoring_screenshots: no $shot screenshot of scene $scene:" >&2
      cat "$work/${shot}_$scene.log" >&2
      exit 1
    }
  done
done
WR_SCORING_SCREENSHOTS="$work" "$build/wr_tests" --gtest_filter='*ScoringScreenshot*' | tee "$work/check.log"
grep -q '\[  PASSED  \] 6 tests' "$work/check.log"
