# Sourced after lib/xvfb.sh by the window checks of screens.
# shoot <data-dir> <scene> <frames> <name>: draws the scene for that many frames in the real
# window and leaves $work/<name>.png, or fails the script with the run's log.
shoot() {
  local me
  me="$(basename "$0" .sh)"
  "$wobble" --data-dir "$1" --scene "$2" --frames "$3" --screenshot "$work/$4.png" >"$work/$4.log" 2>&1 ||
    { echo "$me: the $4 run failed:" >&2; cat "$work/$4.log" >&2; exit 1; }
  [ -s "$work/$4.png" ] || { echo "$me: no $4 screenshot written" >&2; exit 1; }
}
