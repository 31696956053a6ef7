#!/usr/bin/env bash
# A new player's first run in a real window on a virtual display, driven the way a player
# drives it: xdotool moves the pointer and clicks where the game draws each button (the game
# lists them with --tap-log) and holds keys to walk. The run starts on a fresh data folder,
# goes through every first-run step the game has and must end on the plain home screen, where
# every button answers a tap. In the first round the new player only watches the bots catch
# the critters; in the second one the player walks off the arena, which ends it.
# usage: first_run_window.sh <wobble> <test-build-dir>
set -euo pipefail
wobble="$1"
me="first_run_window"
if ! command -v xdotool >/dev/null; then
  echo "$me: xdotool is not installed (scripts/install-deps installs it)" >&2
  exit 1
fi
# Under the sanitizers the window crawls and the rounds outlast the budget; the in-process
# first-run test covers the same steps there.
if ldd "$wobble" | grep -q libasan; then
  echo "$me: skipped in a sanitizer build"
  exit 77
fi
source "$(dirname "$0")/lib/xvfb.sh"
data="$work/data"
taps="$work/taps.txt"
mkdir -p "$data"
SDL_AUDIODRIVER=dummy "$wobble" --data-dir "$data" --seed 3 --tap-log "$taps" >"$work/game.log" 2>&1 &
game=$!
trap 'kill "$game" 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
  echo "$me: $* (after $SECONDS s)" >&2
  echo "--- buttons on screen:" >&2
  cat "$taps" >&2 2>/dev/null || true
  echo "--- game log:" >&2
  grep -v database.txt "$work/game.log" | tail -20 >&2
  exit 1
}
step() { grep -o '"stepPlay":[0-9]*' "$data/database.txt" | cut -d: -f2; }
# The line of a button that takes taps now, by a pattern on its path.
# Paths may hold spaces ("Slot 3"); the last three fields are x, y and whether it answers.
button() { grep -E "^.*($1) [0-9]+ [0-9]+ answers$" "$taps" 2>/dev/null | head -1 || true; }
tap() {
  # shellcheck disable=SC2086
  set -- $1
  shift $(($# - 3))
  xdotool mousemove "$1" "$2" sleep 0.05 mousedown 1 sleep 0.1 mouseup 1
}
# One poll of the game: it must still run, and a slow-device warning is answered with Keep, as
# a player on a slow machine would.
poll() {
  kill -0 "$game" 2>/dev/null || fail "the game quit"
  local keep
  keep="$(button 'LowGraphicWarning/Panel/Keep')"
  if [ -n "$keep" ]; then tap "$keep"; fi
  sleep 0.1
}
# click <path pattern> [seconds]: waits for the button and clicks it.
click() {
  local line
  for _ in $(seq $((${2:-20} * 10))); do
    line="$(button "$1")"
    if [ -n "$line" ]; then
      tap "$line"
      sleep 0.4
      return 0
    fi
    poll
  done
  fail "nothing matching '$1' to click"
}
# click_until <path pattern> <next pattern>: clicks until what the click opens has come. On a
# loaded machine a tap can land while the screen under it is still sliding in; a click that
# took hides its button within a second or two, so one that still answers after 4 s was lost.
click_until() {
  local line
  for _ in 1 2 3 4 5; do
    line="$(button "$1")"
    if [ -n "$line" ]; then tap "$line"; fi
    for _ in $(seq 40); do
      if [ -n "$(button "$2")" ]; then return 0; fi
      poll
    done
  done
  fail "clicking '$1' never brought '$2'"
}
# until_scene <n> [seconds]
until_scene() {
  for _ in $(seq $((${2:-20} * 10))); do
    if [ "$(head -1 "$taps" 2>/dev/null)" = "scene $1" ]; then return 0; fi
    poll
  done
  fail "scene $1 never came"
}
note() { echo "$me: $* ($SECONDS s)"; }
expect_step() { [ "$(step)" = "$1" ] || fail "tutorial step $(step), expected $1"; }
# until_step <n>: the home screen reads the save once its loading bar is full.
until_step() {
  for _ in $(seq 50); do
    if [ "$(step)" = "$1" ]; then return 0; fi
    poll
  done
  expect_step "$1"
}

# The first round, straight from the first launch: its help pages, then the bots' hunt.
until_scene 1 30
click '/HelpPages/.*/GotIt' 20
until_scene 0 150
expect_step 1
note "first round played"
# The one-time desktop hint of a first launch comes first.
click '/MoveDemoForWin/.*/GotIt'
# The free skin: the hinted skin button, the random unlock, the reveal's equip.
click '/SkinButton'
click_until '/SkinShop/.*/UnlockButton' '/EquipNow'
click '/EquipNow'
expect_step 4
# Play, the tutorial's arrow to the second map, its free unlock, Join.
click '/PlayButton'
click '/TutorialArrow'
click '/UnlockButton'
sleep 1  # the list snaps the second map to the middle first
click '/Join'
expect_step 8
until_scene 2 30
click '/HelpPages/.*/GotIt' 20
sleep 4  # the count-down
xdotool keydown Up
until_scene 0 150
xdotool keyup Up
until_step 12
note "second round played"
# The minigame hub shows one of its six games: play it (a spin, a pull, a throw, a drop, a grab
# or a chest), book each prize it shows, until the hub's closing popup offers its claim.
for _ in $(seq 900); do
  [ -n "$(button '/MinigameReward/.*/Claim')" ] && break
  line="$(button '/Claim')"
  # Any one of the game's buttons, drawn afresh each time: an opened chest still answers a
  # tap but does nothing more.
  [ -n "$line" ] || line="$(grep -E "^.*/(Spin|Pull|Throw|Drop|Grab|Free|Holder [0-9]+/Place) [0-9]+ [0-9]+ answers$" \
    "$taps" 2>/dev/null | shuf -n 1 || true)"
  if [ -n "$line" ]; then
    tap "$line"
    sleep 0.6
  else
    poll
  fi
done
click '/MinigameReward/.*/Claim' 30
sleep 2
until_scene 0
# The last step: the hint on the PvP button, which must answer under the hint's veil; pressing
# it ends the first run (and enters a PvP run, or its no-ticket popup).
for b in PlayButton SkinButton SettingButton QuestButton RankButton PvpButton; do
  grep -q "/$b [0-9]* [0-9]* " "$taps" || fail "no $b on the home screen"
done
click '/PvpButton' 10
sleep 1
expect_step 13
echo "$me: first run done in $SECONDS s, tutorial step $(step)"
