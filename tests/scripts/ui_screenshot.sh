#!/usr/bin/env bash
# Draws the interface demo in a real window on a virtual display and checks that labels and
# icons really reach the screen where their widgets stand.
# usage: ui_screenshot.sh <wobble> <test-build-dir>
set -euo pipefail
wobble="$1"
build="$2"
source "$(dirname "$0")/lib/xvfb.sh"
source "$(dirname "$0")/lib/picture_checks.sh"

"$wobble" --scene 101 --frames 60 --screenshot "$work/ui.png"
[ -s "$work/ui.png" ] || { echo "ui_screenshot: no screenshot written" >&2; exit 1; }

check_pictures WR_UI_SCREENSHOT 'UiScreenshot.*' "$work/ui.png"
