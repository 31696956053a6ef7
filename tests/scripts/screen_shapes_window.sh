#!/usr/bin/env bash
# Draws the front end in real windows of three phone shapes, 16:9, 4:3 and 21:9 (home, skin
# shop, pet shop, quests, map selection, settings, ranking, a minigame's prize popup and a
# round's result), and checks that every button the 16:9 screen offers is on screen and
# answers at the other two shapes as well. The pictures are left in $WR_SHAPE_SHOTS when set.
# usage: screen_shapes_window.sh <wobble> <test-build-dir>
set -euo pipefail
wobble="$1"
build="$2"
export WR_XVFB_SCREEN=1680x720x24
source "$(dirname "$0")/lib/round_shots.sh"
source "$(dirname "$0")/lib/hint.sh"
shapes=(1280x720 960x720 1680x720)

# A returning player who has seen the first run and the keyboard hint.
"$wobble" --headless --data-dir "$work/player" --frames 200 >"$work/first.log" 2>&1 ||
  { echo "screen_shapes_window: the first launch failed:" >&2; cat "$work/first.log" >&2; exit 1; }
sed -i 's/"stepPlay":[0-9]*/"stepPlay":13/' "$work/player/database.txt"
seen_keyboard_hint "$work/player"
# A round's result, well after the round the same seed plays headless.
seed=3
result_at=$(result_frame "$(round_frames 9 "$seed")")
# screen <name> <scene> <frames> [extra options]
screens=(
  "home 0 200"
  "skin_shop 127 300"
  "pet_shop 121 300"
  "quests 128 300"
  "maps 110 260"
  "settings 111 200"
  "ranking 112 200"
  "prize_popup 154 200"
  "result 9 $result_at --autoplay --seed $seed"
)

shoot_shape() {
  local shape="$1" entry name scene count extra
  for entry in "${screens[@]}"; do
    read -r name scene count extra <<<"$entry"
    local data="$work/data_${shape}_$name"
    if [ "$name" = result ]; then mkdir -p "$data"; else cp -r "$work/player" "$data"; fi
    # shellcheck disable=SC2086
    "$wobble" --window "$shape" --data-dir "$data" --scene "$scene" --frames "$count" $extra \
      --screenshot "$work/${name}_$shape.png" --tap-log "$work/${name}_$shape.taps" >"$work/${name}_$shape.log" 2>&1 ||
      { echo "screen_shapes_window: $name at $shape failed:" >&2; cat "$work/${name}_$shape.log" >&2; return 1; }
  done
}
# The shapes are independent; side by side they take as long as the longest. (Wait for these
# only: the virtual display is a background job of this shell too.)
runs=()
for shape in "${shapes[@]}"; do
  shoot_shape "$shape" &
  runs+=($!)
done
for run in "${runs[@]}"; do wait "$run"; done

failed=0
for entry in "${screens[@]}"; do
  read -r name _ <<<"$entry"
  for shape in "${shapes[@]}"; do
    [ -s "$work/${name}_$shape.png" ] || { echo "screen_shapes_window: no picture of $name at $shape" >&2; failed=1; }
  done
  # The buttons a tap reaches, by path; where on screen they sit differs by shape.
  wide="$work/${name}_${shapes[0]}.taps"
  grep -q ' answers$' "$wide" || continue  # the result: a picture to look at, no buttons
  for shape in "${shapes[@]:1}"; do
    missing=$(comm -23 <(awk '$NF == "answers" {print $1}' "$wide" | sort) \
      <(awk '$NF == "answers" {print $1}' "$work/${name}_$shape.taps" | sort))
    if [ -n "$missing" ]; then
      echo "screen_shapes_window: at $shape the $name screen lost buttons that answer at 16:9:" >&2
      echo "$missing" >&2
      failed=1
    fi
  done
done
if [ -n "${WR_SHAPE_SHOTS:-}" ]; then
  mkdir -p "$WR_SHAPE_SHOTS"
  cp "$work"/*.png "$work"/*.taps "$WR_SHAPE_SHOTS"/
fi
exit "$failed"
