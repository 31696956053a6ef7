#!/usr/bin/env bash
# One whole PvP run of one seed from the home scene: each round on a map of its pool, the
# field cut 50 -> 40 -> 30 -> 20 -> 10 -> 1 (fewer when several fall in the deciding step),
# every round's survivors the next round's field, and a last line with the run's outcome.
set -euo pipefail
wobble="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

if "$wobble" --headless --pvp --scene 7 >/dev/null 2>&1; then
  echo "pvp_run: --pvp with --scene was accepted" >&2
  exit 1
fi
[ "$("$wobble" --headless --pvp --rounds 2 >/dev/null 2>&1; echo $?)" = 2 ] ||
  { echo "pvp_run: --pvp with --rounds is not a usage error" >&2; exit 1; }

seed="${WR_SEEDS:-5}"
"$wobble" --headless --data-dir "$data" --pvp --autoplay --seed "$seed" | python3 -c '
import json, sys
pools = [["MAP_07"], ["MAP_10"], ["MAP_09"], ["MAP_13", "MAP_15"], ["MAP_02", "MAP_16", "MAP_18"]]
entrants = [50, 40, 30, 20, 10]
cuts = [40, 30, 20, 10, 1]
lines = [json.loads(l) for l in sys.stdin if l.startswith("{")]
*rounds, end = lines
assert rounds, "no round was played"
assert end == {"pvpResult": end["pvpResult"], "rounds": len(rounds)}, end
field = 50
for i, r in enumerate(rounds):
    assert r["pvpRound"] == i + 1, r
    assert r["map"] in pools[i], r
    assert r["participants"] == field and field <= entrants[i], (field, r)
    if not r["eliminated"]:
        assert r["qualified"] <= cuts[i], r
    field = r["qualified"]
last = rounds[-1]
won = last["pvpRound"] == 5 and not last["eliminated"]
assert all(not r["eliminated"] for r in rounds[:-1]), "the run went on after the player was out"
assert last["eliminated"] or last["pvpRound"] == 5, last
assert end["pvpResult"] == ("won" if won else "out"), end
print("pvp run:", [(r["map"], r["participants"], r["qualified"]) for r in rounds], end["pvpResult"])
'
