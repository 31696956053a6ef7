#!/usr/bin/env bash
# Plays a round of every map with a picture check in a real window on a virtual display
# (autoplayed, fixed seeds), keeps pictures of the count-down, the round under way and the
# result stage, and checks what a player sees in them (tests/maps/MapPictureCheck.cpp).
# usage: map_pictures.sh <wobble> <test-build-dir> [folder to keep the pictures in]
set -euo pipefail
wobble="$1"
build="$2"
keep="${3:-}"
source "$(dirname "$0")/lib/round_shots.sh"

# scene, seed, when the mid-round picture is taken (frames after the opening, or half the
# round), and the pictures taken.
plan=(
  "12 3 600 countdown round result"
  "3 3 900 countdown round result"
  "5 3 900 countdown round result"
  "14 3 900 countdown round result"
  "13 3 600 countdown round result"
  "15 3 600 countdown round result"
  "7 2 half countdown round result"
  "9 2 half countdown round result"
  "4 2 600 countdown round"
  "6 2 600 countdown round"
  "8 2 600 countdown round"
  "10 3 half countdown round result"
  "16 3 half countdown round result"
  "18 3 half countdown round result"
  "11 3 half countdown round result"
  "17 3 half countdown round result"
)
for entry in "${plan[@]}"; do
  read -r scene seed mid pictures <<<"$entry"
  frames=0
  if [ "$mid" = half ] || [[ " $pictures " == *" result "* ]]; then frames=$(round_frames "$scene" "$seed"); fi
  for picture in $pictures; do
    case "$picture" in
      countdown) at="$countdown_frame" ;;
      result) at="$(result_frame "$frames")" ;;
      *) if [ "$mid" = half ]; then at=$((round_opening + frames / 2)); else at=$((round_opening + mid)); fi ;;
    esac
    shoot_round "$scene" "$seed" "map${scene}_$picture" "$at"
  done
  # The pictures of one map are drawn side by side; the maps one after the other.
  wait_shots 50000
done
if [ -n "$keep" ]; then cp "$work"/*.png "$keep"/; fi
check_pictures WR_MAP_PICTURES '*Pictures.*'
