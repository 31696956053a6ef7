#!/usr/bin/env bash
# Two players meet in a private room, each in a real window on one virtual display with one
# room service: window 1 creates the room from the co-op screens, window 2 types its code and
# joins. Both room screens must then show two rows with the host's medal; each window is
# pictured and the pictures checked. The pointer and keyboard are driven with xdotool where
# the game draws its buttons (--tap-log).
# usage: coop_room_window.sh <wobble> <test-build-dir>
# WR_COOP_SHOTS=DIR keeps the two pictures there.
set -euo pipefail
wobble="$1"
me="coop_room_window"
rooms="$(dirname "$wobble")/server/wobble-rooms"
for tool in xdotool xwd; do
  command -v "$tool" >/dev/null || { echo "$me: $tool is not installed (scripts/install-deps installs it)" >&2; exit 1; }
done
if ldd "$wobble" | grep -q libasan; then
  echo "$me: skipped in a sanitizer build"
  exit 77
fi
source "$(dirname "$0")/lib/xvfb.sh"
source "$(dirname "$0")/lib/hint.sh"

fail() {
  echo "$me: $* (after $SECONDS s)" >&2
  for n in 1 2; do
    echo "--- window $n buttons:" >&2
    cat "$work/taps$n.txt" >&2 2>/dev/null || true
    echo "--- window $n log:" >&2
    grep -v database.txt "$work/game$n.log" 2>/dev/null | tail -10 >&2 || true
  done
  echo "--- service:" >&2
  tail -10 "$work/rooms.log" >&2 || true
  exit 1
}

port="$(python3 -c 'import socket; s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
"$rooms" --port "$port" >"$work/rooms.log" 2>&1 &
service=$!
pids=("$service")
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 50); do grep -q listening "$work/rooms.log" && break; sleep 0.1; done
grep -q listening "$work/rooms.log" || fail "the room service did not start"

# Two returning players, each with a data folder of their own and another skin.
for n in 1 2; do
  data="$work/data$n"
  "$wobble" --headless --data-dir "$data" --seed "$n" --frames 200 >"$work/first$n.log" 2>&1 ||
    fail "the first launch of player $n failed"
  sed -i "s/\"stepPlay\":[0-9]*/\"stepPlay\":13/; s/\"skinSellectedId\":[0-9]*/\"skinSellectedId\":$((n * 3))/" \
    "$data/database.txt"
  seen_keyboard_hint "$data"
done
declare -A window=([1]="" [2]="")
for n in 1 2; do
  SDL_AUDIODRIVER=dummy "$wobble" --data-dir "$work/data$n" --server "127.0.0.1:$port" \
    --tap-log "$work/taps$n.txt" >"$work/game$n.log" 2>&1 &
  pids+=("$!")
  # The window is searched once the game draws (its tap list is written), as the first one
  # made while the video system starts may not last.
  for _ in $(seq 300); do
    [ -s "$work/taps$n.txt" ] &&
      window[$n]="$(xdotool search --onlyvisible --pid "$!" 2>/dev/null | head -1 || true)"
    [ -n "${window[$n]}" ] && break
    sleep 0.1
  done
  [ -n "${window[$n]}" ] || fail "window $n never opened"
done

# The line of a button of window n that takes taps now; the last three fields are x, y and
# whether it answers.
button() { grep -E "^.*($2) [0-9]+ [0-9]+ answers$" "$work/taps$1.txt" 2>/dev/null | head -1 || true; }
# click <window> <path pattern> [seconds]: waits for the button, raises its window, clicks it.
click() {
  local line win="${window[$1]}"
  for _ in $(seq $((${3:-20} * 10))); do
    line="$(button "$1" "$2")"
    if [ -n "$line" ]; then
      # shellcheck disable=SC2086
      set -- $line
      shift $(($# - 3))
      xdotool windowraise "$win"
      sleep 0.2
      xdotool mousemove --window "$win" "$1" "$2" sleep 0.05 mousedown 1 sleep 0.1 mouseup 1
      sleep 0.4
      return 0
    fi
    for p in "${pids[@]}"; do kill -0 "$p" 2>/dev/null || fail "a process quit"; done
    sleep 0.1
  done
  fail "nothing matching '$2' in window $1 to click"
}
# until_button <window> <path pattern>: waits for a button to take taps.
until_button() {
  for _ in $(seq 100); do
    [ -n "$(button "$1" "$2")" ] && return 0
    sleep 0.1
  done
  fail "no '$2' taking taps in window $1"
}
# picture <window> <file>: the window as it is drawn now, as a PNG.
picture() {
  xdotool windowraise "${window[$1]}"
  sleep 0.5
  xwd -silent -id "${window[$1]}" -out "$work/shot.xwd"
  PYTHONPATH="$(dirname "$0")/lib" python3 -c 'import sys; from pictures import xwd_to_png; xwd_to_png(*sys.argv[1:])' \
    "$work/shot.xwd" "$2"
}

click 1 '/CoopButton' 60
click 1 '/PlayWithFriends' 10
click 1 '/CreateRoom'
for _ in $(seq 50); do
  code="$(grep -o 'room created [a-z]*/[0-9]*' "$work/rooms.log" | head -1 | cut -d/ -f2 || true)"
  [ -n "$code" ] && break
  sleep 0.1
done
[ -n "$code" ] || fail "no room was created"
echo "$me: window 1 made room $code ($SECONDS s)"

click 2 '/CoopButton' 60
click 2 '/PlayWithFriends' 10
click 2 '/ChooseRoom/Panel/JoinRoom'
# The code field is no button: it sits 180 reference units (of 1080) above Join.
until_button 2 '/JoinRoomWithId/Panel/Join'
join="$(button 2 '/JoinRoomWithId/Panel/Join')"
read -r jx jy <<<"$(echo "$join" | awk '{print $(NF-2), $(NF-1)}')"
xdotool mousemove --window "${window[2]}" "$jx" $((jy - 180 * 720 / 1080)) click 1
sleep 0.3
xdotool windowfocus "${window[2]}" type --delay 60 "$code"
sleep 0.3
click 2 '/JoinRoomWithId/Panel/Join'
# The host's start answers once the guest is in; the guest's room screen shows its close.
until_button 1 '/Room/Panel/Start'
until_button 2 '/Room/Panel/Close'
sleep 1  # the rows' pop settles
picture 1 "$work/host.png"
picture 2 "$work/guest.png"
if [ -n "${WR_COOP_SHOTS:-}" ]; then cp "$work/host.png" "$work/guest.png" "$WR_COOP_SHOTS/"; fi

# Each room screen: two avatars (the players wear orange and red skins) down the left of the
# list, under the title, and one gold host medal.
PYTHONPATH="$(dirname "$0")/lib" python3 - "$work" <<'PY'
import sys
from pictures import read_png
def vivid(px):
    return max(px) - min(px) > 80
def avatars_and_gold(path):
    w, h, n, rows = read_png(path)
    hits = [y for y in range(int(h * 0.27), int(h * 0.77))
            if any(vivid(rows[y][x * n:x * n + 3]) for x in range(int(w * 0.29), int(w * 0.34)))]
    blobs = []
    for y in hits:
        if blobs and y - blobs[-1][1] < 20: blobs[-1][1] = y
        else: blobs.append([y, y])
    tall = [b for b in blobs if b[1] - b[0] >= 30]
    gold = sum(1 for y in range(0, h, 2) for i in range(0, w * n, 2 * n)
               if rows[y][i] > 235 and rows[y][i + 1] > 215 and rows[y][i + 2] < 60)
    return len(tall), gold
for name in ("host", "guest"):
    avatars, gold = avatars_and_gold(f"{sys.argv[1]}/{name}.png")
    assert avatars == 2, f"{name}: {avatars} avatars in the room list, expected 2"
    assert gold > 100, f"{name}: no host medal ({gold} gold pixels)"
    print(f"{name}: {avatars} avatars, {gold} gold pixels")
PY
echo "$me: both room screens show the two players and the host ($SECONDS s)"
