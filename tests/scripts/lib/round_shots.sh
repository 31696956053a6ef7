# Sourced by the scripts that picture whole rounds in a real window, with $wobble and $build
# set: skips a sanitizer build, starts the virtual display and gives the helpers below.
me="$(basename "$0" .sh)"
# Whole rounds drawn by the software renderer take far too long under the sanitizers; the
# sanitizer run keeps the headless rounds.
if ldd "$wobble" | grep -q libasan; then
  echo "$me: skipped in a sanitizer build"
  exit 77
fi
source "$(dirname "$0")/lib/xvfb.sh"
source "$(dirname "$0")/lib/picture_checks.sh"

# A fresh player's round opens for 8 s (title, help pages, then the count-down); after the
# round the banner takes 5 s, then the result stage shows.
round_opening=480
countdown_frame=$((round_opening - 90))
# result_frame <round frames>: a frame well into the result stage.
result_frame() { echo $((round_opening + $1 + 300 + 150)); }

# round_frames <scene> <seed>: how many frames the same round lasts played headless.
round_frames() {
  mkdir -p "$work/headless_$1_$2"
  "$wobble" --headless --scene "$1" --autoplay --rounds 1 --seed "$2" --data-dir "$work/headless_$1_$2" |
    python3 -c 'import json, sys; print(json.loads([l for l in sys.stdin if l.startswith("{")][-1])["frames"])'
}

# shoot_round <scene> <seed> <name> <frames>: the autoplayed round drawn for that many frames
# from a fresh data folder, leaving $work/<name>.png and its log. Run it in the background and
# collect it with wait_shots.
shots=()
shoot_round() {
  mkdir -p "$work/data_$3"
  "$wobble" --scene "$1" --autoplay --seed "$2" --data-dir "$work/data_$3" --frames "$4" \
    --screenshot "$work/$3.png" >"$work/$3.log" 2>&1 &
  shots+=("$3:$!")
}

# wait_shots [min bytes]: waits for the shots started (only those: the virtual display is a
# background job of this shell too) and fails with the log of any run that failed or left a
# picture missing or smaller than the given size (a drawn frame of a bright map compresses to
# far more than a blank one).
wait_shots() {
  local min="${1:-1}" shot name status
  for shot in "${shots[@]}"; do
    name="${shot%%:*}"
    status=0
    wait "${shot#*:}" || status=$?
    if [ "$status" -ne 0 ] || [ ! -s "$work/$name.png" ] || [ "$(stat -c %s "$work/$name.png")" -lt "$min" ]; then
      echo "$me: no real $name picture (exit $status):" >&2
      cat "$work/$name.log" >&2
      exit 1
    fi
  done
  shots=()
}
