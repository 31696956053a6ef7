#!/usr/bin/env bash
# Draws the PvP run in a real window on a virtual display: a returning player's home screen
# with the PvP button and its ticket badge, the no-ticket popup, the first round of a run with
# its fifty participants, the elimination show while the fallen sink and once the qualifiers
# are marked, and the play-again popup of a run lost; checks that each picture shows it.
# usage: pvp_screens.sh <wobble> <test-build-dir>
set -euo pipefail
wobble="$1"
source "$(dirname "$0")/lib/xvfb.sh"
source "$(dirname "$0")/lib/hint.sh"

"$wobble" --headless --data-dir "$work/data" --frames 200 >"$work/first.log" 2>&1 ||
  { echo "pvp_screens: the first launch failed:" >&2; cat "$work/first.log" >&2; exit 1; }
sed -i 's/"stepPlay":[0-9]*/"stepPlay":13/; s/"goldTicket":[0-9]*/"goldTicket":3/' "$work/data/database.txt"
grep -q '"stepPlay":13' "$work/data/database.txt" || { echo "pvp_screens: no save to edit" >&2; exit 1; }
# A desktop that has seen the one-time keyboard hint, which would cover the home screen.
seen_keyboard_hint "$work/data"
cp -r "$work/data" "$work/fresh"
"$wobble" --data-dir "$work/data" --frames 200 --screenshot "$work/home.png" >"$work/home.log" 2>&1
"$wobble" --data-dir "$work/data" --pvp --autoplay --seed 5 --frames 1500 --screenshot "$work/round.png" \
  >"$work/round.log" 2>&1
# The developer scenes end the first round at once, on a copy of the same save each: the show
# starts about 11 s in, its fallen sink for the next 5 s, and the qualifiers stay lit for 6 s.
picture() { # scene frames name
  rm -rf "$work/scene"
  cp -r "$work/fresh" "$work/scene"
  "$wobble" --data-dir "$work/scene" --scene "$1" --autoplay --seed 1 --frames "$2" \
    --screenshot "$work/$3.png" >"$work/$3.log" 2>&1 ||
    { echo "pvp_screens: scene $1 failed:" >&2; cat "$work/$3.log" >&2; exit 1; }
}
picture 119 200 warning
picture 170 860 show-drop
picture 170 1125 show-qualified
picture 171 1060 run-over

PYTHONPATH="$(dirname "$0")/lib" python3 - "$work" <<'PY'
import sys
from pictures import near
work = sys.argv[1]
purple = near(f"{work}/home.png", (0.65, 0.5, 1.0, 0.75), (140, 88, 230))
assert purple > 2000, f"no PvP button right of the character ({purple} purple pixels)"
badge = near(f"{work}/home.png", (0.85, 0.5, 1.0, 0.6), (46, 32, 74))
assert badge > 200, f"no ticket badge on the PvP button ({badge})"
counter = near(f"{work}/round.png", (0.65, 0.0, 0.9, 0.15), (46, 32, 74), 60)
assert counter > 200, f"no players-left counter in the round ({counter})"
# The home screen itself shows about 6000 of these under its preview; a popup fills the box.
cream = near(f"{work}/warning.png", (0.3, 0.3, 0.7, 0.75), (250, 245, 235), 20)
assert cream > 15000, f"no no-ticket popup ({cream} panel pixels)"
band = (0.05, 0.55, 0.95, 0.95)  # the front rows, under the counter and the title
red, green = (255, 78, 95), (125, 225, 130)
sinking = near(f"{work}/show-drop.png", band, red)
assert sinking > 300, f"no fallen podiums sinking in the show ({sinking})"
lit = near(f"{work}/show-qualified.png", band, green)
gone = near(f"{work}/show-qualified.png", band, red)
assert lit > 2000 and gone < 50, f"the qualifiers are not lit alone ({lit} lit, {gone} fallen)"
again = near(f"{work}/run-over.png", (0.3, 0.3, 0.7, 0.75), (250, 245, 235), 20)
assert again > 15000, f"no play-again popup at the run's end ({again})"
print("pvp_screens: button", purple, "badge", badge, "counter", counter, "warning", cream,
      "sinking", sinking, "lit", lit, "again", again)
PY
