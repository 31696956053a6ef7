#!/usr/bin/env bash
# Plays the three courses MAP_03, MAP_05 and MAP_14 in a real window on a virtual display
# (autoplayed, fixed seed) and checks three pictures of each: the count-down, the race under
# way and the result stage.
# usage: race_screens.sh <wobble> <test-build-dir>
set -euo pipefail
wobble="$1"
build="$2"
# Whole rounds drawn by the software renderer take far too long under the sanitizers.
if ldd "$wobble" | grep -q libasan; then
  echo "race_screens: skipped in a sanitizer build"
  exit 77
fi
source "$(dirname "$0")/lib/xvfb.sh"
seed=3
# A fresh player's round opens for 8 s (title, help pages, then the count-down); the round's
# own length comes from the same round played headless; the banner takes 5 s, then the result.
opening=480
shoot() {
  local scene="$1" name="$2" frames="$3"
  mkdir -p "$work/data_${scene}_$name"
  "$wobble" --scene "$scene" --autoplay --seed "$seed" --data-dir "$work/data_${scene}_$name" --frames "$frames" \
    --screenshot "$work/map${scene}_$name.png" >"$work/map${scene}_$name.log" 2>&1
}
runs=()
for scene in 3 5 14; do
  mkdir -p "$work/headless_$scene"
  frames=$("$wobble" --headless --scene "$scene" --autoplay --rounds 1 --seed "$seed" \
    --data-dir "$work/headless_$scene" | python3 -c 'import json, sys; print(json.loads([l for l in sys.stdin if l.startswith("{")][-1])["frames"])')
  shoot "$scene" countdown $((opening - 90)) &
  runs+=($!)
  shoot "$scene" round $((opening + 900)) &
  runs+=($!)
  shoot "$scene" result $((opening + frames + 300 + 150)) &
  runs+=($!)
done
# (Wait for these runs only: the virtual display is a background job of this shell too.)
wait "${runs[@]}"
for shot in "$work"/map*.log; do
  png="${shot%.log}.png"
  [ -s "$png" ] || { echo "race_screens: no $(basename "$png"):" >&2; cat "$shot" >&2; exit 1; }
done
WR_RACE_SCREENSHOTS="$work" "$build/wr_tests" --gtest_filter='*RaceScreenshot*' | tee "$work/check.log"
grep -q '\[  PASSED  \] 9 tests' "$work/check.log"
