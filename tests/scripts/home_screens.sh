#!/usr/bin/env bash
# Draws the front end in a real window on a virtual display (the loading screen of a first
# launch, and a returning player's home screen, map selection and settings) and checks that
# each picture shows what a player should see there.
# usage: home_screens.sh <wobble> <test-build-dir>
set -euo pipefail
wobble="$1"
build="$2"
source "$(dirname "$0")/lib/xvfb.sh"

shoot() {  # data-dir scene frames name
  "$wobble" --data-dir "$1" --scene "$2" --frames "$3" --screenshot "$work/$4.png" >"$work/$4.log" 2>&1 ||
    { echo "home_screens: the $4 run failed:" >&2; cat "$work/$4.log" >&2; exit 1; }
  [ -s "$work/$4.png" ] || { echo "home_screens: no $4 screenshot written" >&2; exit 1; }
}

# A first launch: the loading bar fills before anything else.
shoot "$work/new" 0 40 loading
# A returning player: let a first launch write the save (the bar takes 1 or 2 s), then finish
# the tutorial in it.
"$wobble" --headless --data-dir "$work/new" --frames 200 >"$work/first.log" 2>&1
sed -i 's/"stepPlay":[0-9]*/"stepPlay":13/' "$work/new/database.txt"
grep -q '"stepPlay":13' "$work/new/database.txt" || { echo "home_screens: no save to edit" >&2; exit 1; }
shoot "$work/new" 0 200 home
shoot "$work/new" 110 260 maps
shoot "$work/new" 111 200 settings

WR_HOME_SHOTS="$work" "$build/wr_tests" --gtest_filter='HomeScreenshot.*' | tee "$work/check.log"
grep -q '\[  PASSED  \] 4 tests' "$work/check.log"
