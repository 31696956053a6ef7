#!/usr/bin/env bash
# Draws the front end in a real window on a virtual display (the loading screen of a first
# launch, and a returning player's home screen, map selection and settings) and checks that
# each picture shows what a player should see there.
# usage: home_screens.sh <wobble> <test-build-dir>
set -euo pipefail
wobble="$1"
build="$2"
source "$(dirname "$0")/lib/xvfb.sh"
source "$(dirname "$0")/lib/picture_checks.sh"
source "$(dirname "$0")/lib/hint.sh"
source "$(dirname "$0")/lib/shoot.sh"

# A first launch: the loading bar fills before anything else.
shoot "$work/new" 0 10 loading
# A returning player: let a first launch write the save (fixed 1/60 s frames headless, well
# past the longest bar), then finish the tutorial in it.
"$wobble" --headless --data-dir "$work/new" --frames 200 >"$work/first.log" 2>&1 ||
  { echo "home_screens: the first launch failed:" >&2; cat "$work/first.log" >&2; exit 1; }
sed -i 's/"stepPlay":[0-9]*/"stepPlay":13/' "$work/new/database.txt"
grep -q '"stepPlay":13' "$work/new/database.txt" || { echo "home_screens: no save to edit" >&2; exit 1; }
# and a desktop that has seen the one-time keyboard hint (a new player meets it after the first round).
seen_keyboard_hint "$work/new"
shoot "$work/new" 0 200 home
# The same player with low graphics switched on.
cp -r "$work/new" "$work/low"
sed -i 's/"islowSetting":false/"islowSetting":true/' "$work/low/database.txt"
grep -q '"islowSetting":true' "$work/low/database.txt" || { echo "home_screens: no low-graphics save" >&2; exit 1; }
shoot "$work/low" 0 200 home_low
shoot "$work/new" 110 260 maps
shoot "$work/new" 111 200 settings

check_pictures WR_HOME_SHOTS 'HomeScreenshot.*'
