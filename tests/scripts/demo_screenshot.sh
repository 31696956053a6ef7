#!/usr/bin/env bash
# Runs the demo scene in a real window on a virtual display, takes a screenshot and checks what
# a person would see: a picture, the character where it stands, its shadow on the floor.
# usage: demo_screenshot.sh <wobble> <test-build-dir>
set -euo pipefail
wobble="$1"
build="$2"

if ! command -v Xvfb >/dev/null; then
  echo "demo_screenshot: Xvfb is not installed (apt-get install xvfb); the window check cannot run" >&2
  exit 1
fi

work="$(mktemp -d)"
# Xvfb picks a free display itself and reports its number.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
if [ ! -s "$work/display" ]; then
  echo "demo_screenshot: Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi

DISPLAY=":$(cat "$work/display")" "$wobble" --demo --frames 120 --screenshot "$work/demo.png"
[ -s "$work/demo.png" ] || { echo "demo_screenshot: no screenshot written" >&2; exit 1; }

WR_DEMO_SCREENSHOT="$work/demo.png" "$build/wr_tests" --gtest_filter='DemoScreenshot.*' | tee "$work/check.log"
grep -q '\[  PASSED  \] 3 tests' "$work/check.log"
