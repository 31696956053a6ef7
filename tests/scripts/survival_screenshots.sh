#!/usr/bin/env bash
# Plays the last-standing maps MAP_07 and MAP_09 in a real window on a virtual display
# (autoplayed, fixed seed) and checks three pictures of each round: the count-down, the round
# under way and the result stage.
# usage: survival_screenshots.sh <wobble> <test-build-dir>
set -euo pipefail
wobble="$1"
build="$2"
# Whole rounds drawn by the software renderer take far too long under the sanitizers.
if ldd "$wobble" | grep -q libasan; then
  echo "survival_screenshots: skipped in a sanitizer build"
  exit 77
fi
source "$(dirname "$0")/lib/xvfb.sh"
seed=2
# A fresh player's round opens for 8 s; the banner takes 5 s, then the result 5 s.
opening=480
shoot() {  # shoot <scene> <name> <frames>
  mkdir -p "$work/data_$2"
  "$wobble" --scene "$1" --autoplay --seed "$seed" --data-dir "$work/data_$2" --frames "$3" \
    --screenshot "$work/$2.png" >"$work/$2.log" 2>&1
}
runs=()
for scene in 7 9; do
  # The round's own length comes from the same round played headless.
  mkdir -p "$work/headless_$scene"
  frames=$("$wobble" --headless --scene "$scene" --autoplay --rounds 1 --seed "$seed" \
    --data-dir "$work/headless_$scene" | python3 -c 'import json, sys; print(json.loads(sys.stdin.readlines()[-1])["frames"])')
  shoot "$scene" "map${scene}_countdown" $((opening - 90)) &
  runs+=($!)
  shoot "$scene" "map${scene}_round" $((opening + frames / 2)) &
  runs+=($!)
  shoot "$scene" "map${scene}_result" $((opening + frames + 300 + 150)) &
  runs+=($!)
done
# Wait for the runs only: the virtual display is a background job of this shell too.
wait "${runs[@]}"
for scene in 7 9; do
  for shot in countdown round result; do
    name="map${scene}_$shot"
    [ -s "$work/$name.png" ] || { echo "survival_screenshots: no $name screenshot:" >&2; cat "$work/$name.log" >&2; exit 1; }
  done
done

WR_SURVIVAL_SCREENSHOTS="$work" "$build/wr_tests" --gtest_filter='*SurvivalScreenshot*' | tee "$work/check.log"
grep -q '\[  PASSED  \] 6 tests' "$work/check.log"
