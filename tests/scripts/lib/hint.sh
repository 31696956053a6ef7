# Sourced by the window checks: marks the one-time keyboard hint (and the one-time co-op popup
# of a finished first run) as seen in a data folder's preferences, so they do not cover the
# screens a check pictures.
# usage: seen_keyboard_hint <data dir>
seen_keyboard_hint() {
  python3 - "$1/prefs.json" <<'PY'
import json, os, sys
path = sys.argv[1]
prefs = json.load(open(path)) if os.path.exists(path) else {}
prefs["MoveWin"] = 1
prefs["SHOWCOOPOPUP"] = 1
json.dump(prefs, open(path, "w"))
PY
}
