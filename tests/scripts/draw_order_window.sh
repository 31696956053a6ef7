#!/usr/bin/env bash
# Draws unlit boxes, transparent and opaque, in a real window on a virtual display and checks
# the picture: transparent shapes show over the sky and over opaque ones and blend far to near.
# usage: draw_order_window.sh <wobble> <test-build-dir>
set -euo pipefail
build="$2"
source "$(dirname "$0")/lib/xvfb.sh"
source "$(dirname "$0")/lib/picture_checks.sh"

check_pictures WR_DRAW_ORDER_WINDOW 'DrawOrderWindow.*' 1
