#!/usr/bin/env bash
# Draws each reward minigame in a real window on a virtual display, once in mid-play and once
# at its prize or results popup (each played by its developer scene's script), and checks that
# each picture shows what a player should see there.
# usage: minigame_screens.sh <wobble> <test-build-dir>
set -euo pipefail
wobble="$1"
build="$2"
source "$(dirname "$0")/lib/xvfb.sh"
source "$(dirname "$0")/lib/picture_checks.sh"
source "$(dirname "$0")/lib/shoot.sh"

shoot "$work/data" 145 200 treasure_hunt_play
shoot "$work/data" 155 760 treasure_hunt_results
shoot "$work/data" 144 45 slot_machine_play
shoot "$work/data" 154 200 slot_machine_results
shoot "$work/data" 142 62 knife_hit_play
shoot "$work/data" 152 460 knife_hit_results
shoot "$work/data" 141 125 coin_drop_play
shoot "$work/data" 151 420 coin_drop_results
shoot "$work/data" 140 170 claw_machine_play
shoot "$work/data" 150 720 claw_machine_results

check_pictures WR_MINIGAME_SHOTS '*MinigameScreenshot*:*MinigameResultsScreenshot*'
