# Sourced by the window checks: starts Xvfb on a free display, exports DISPLAY and a scratch
# folder in $work, and stops both when the script exits. WR_XVFB_SCREEN (WIDTHxHEIGHTxDEPTH)
# sets the display's size for scripts whose windows are larger than 1280x720.
if ! command -v Xvfb >/dev/null; then
  echo "$(basename "$0"): Xvfb is not installed (apt-get install xvfb); the window check cannot run" >&2
  exit 1
fi
work="$(mktemp -d)"
# Xvfb picks a free display itself and reports its number. By default it resets whenever its
# last client leaves and refuses connections meanwhile, so a check that opens one window after
# another could find no display on a loaded machine: -noreset keeps it serving.
Xvfb -displayfd 3 -screen 0 "${WR_XVFB_SCREEN:-1280x720x24}" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
if [ ! -s "$work/display" ]; then
  echo "$(basename "$0"): Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(cat "$work/display")"
# In sanitizer builds, Mesa and D-Bus leak a little at exit outside our code (their frames cannot
# even be named once the driver is unloaded), so leak checking stays with the headless tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
