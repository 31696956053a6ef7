#!/usr/bin/env bash
# Runs the demo scene in a real window on a virtual display, takes a screenshot and checks what
# a person would see: a picture, the character where it stands, its shadow on the floor.
# usage: demo_screenshot.sh <wobble> <test-build-dir>
set -euo pipefail
wobble="$1"
build="$2"
source "$(dirname "$0")/lib/xvfb.sh"
source "$(dirname "$0")/lib/picture_checks.sh"

"$wobble" --demo --frames 120 --screenshot "$work/demo.png"
[ -s "$work/demo.png" ] || { echo "demo_screenshot: no screenshot written" >&2; exit 1; }

check_pictures WR_DEMO_SCREENSHOT 'DemoScreenshot.*' "$work/demo.png"
