#!/usr/bin/env bash
# Plays the ball game (11) and capture the flags (17) in a real window on a virtual display,
# autoplayed with a fixed seed, and keeps three pictures of each round: the count-down,
# mid-round and the result stage.
# usage: team_screens.sh <wobble> <test-build-dir> [folder to keep the pictures in]
set -euo pipefail
wobble="$1"
keep="${3:-}"
if ldd "$wobble" | grep -q libasan; then
  echo "team_screens: skipped in a sanitizer build"
  exit 77
fi
source "$(dirname "$0")/lib/xvfb.sh"
seed=3
# A fresh player's round opens for 8 s (title, then the count-down); the banner takes 5 s,
# then the result stage shows for 5 s.
opening=480

shoot() {  # shoot <scene> <name> <frames>
  mkdir -p "$work/data_$2"
  "$wobble" --scene "$1" --autoplay --seed "$seed" --data-dir "$work/data_$2" --frames "$3" \
    --screenshot "$work/$2.png" >"$work/$2.log" 2>&1
}

for scene in 11 17; do
  mkdir -p "$work/headless_$scene"
  frames=$("$wobble" --headless --scene "$scene" --autoplay --rounds 1 --seed "$seed" \
    --data-dir "$work/headless_$scene" | python3 -c 'import json, sys; print(json.loads(sys.stdin.readlines()[-1])["frames"])')
  mid=$((opening + frames / 2))
  shoot "$scene" "map${scene}_countdown" $((opening - 90)) &
  runs=($!)
  shoot "$scene" "map${scene}_mid" "$mid" &
  runs+=($!)
  shoot "$scene" "map${scene}_result" $((opening + frames + 300 + 150)) &
  runs+=($!)
  wait "${runs[@]}"
  for shot in countdown mid result; do
    png="$work/map${scene}_$shot.png"
    # A drawn frame of a bright map compresses to far more than a blank one.
    if [ ! -s "$png" ] || [ "$(stat -c %s "$png")" -lt 100000 ]; then
      echo "team_screens: no real $shot picture of scene $scene:" >&2
      cat "$work/map${scene}_$shot.log" >&2
      exit 1
    fi
  done
done
if [ -n "$keep" ]; then cp "$work"/*.png "$keep"/; fi
echo "team_screens: 6 pictures drawn"
