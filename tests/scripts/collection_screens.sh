#!/usr/bin/env bash
# Draws the collection screens in a real window on a virtual display (the skin shop, the
# unlock wheel, the pet shop, the quest panel and the fortune wheel) and checks that each
# picture shows what a player should see there.
# usage: collection_screens.sh <wobble> <test-build-dir>
set -euo pipefail
wobble="$1"
build="$2"
source "$(dirname "$0")/lib/xvfb.sh"
source "$(dirname "$0")/lib/picture_checks.sh"
source "$(dirname "$0")/lib/shoot.sh"

shoot "$work/skins" 120 300 skin_shop
shoot "$work/wheel" 125 300 unlock_wheel
shoot "$work/pets" 121 300 pet_shop
shoot "$work/quests" 122 300 quests
shoot "$work/fortune" 123 300 fortune_wheel

check_pictures WR_COLLECTION_SHOTS 'CollectionScreenshot.*'
