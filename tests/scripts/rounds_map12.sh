#!/usr/bin/env bash
# Bot-only rounds on scene 12 over a few seeds: every round must name a winner and end
# inside the map's 150-second clock.
set -euo pipefail
wobble="$1"
check='
import json, sys
seed = sys.argv[1]
lines = [json.loads(l) for l in sys.stdin if l.startswith("{")]
assert len(lines) == 20, f"seed {seed}: {len(lines)} rounds"
for r in lines:
    assert r["map"] == "MAP_12", r
    assert r["winnerName"], r
    assert r["seconds"] <= 150 + 0.5, r
print(f"seed {seed}: round lengths", sorted(round(r["seconds"]) for r in lines))
'
for seed in 1 2 3; do
  "$wobble" --headless --scene 12 --autoplay --rounds 20 --seed "$seed" | python3 -c "$check" "$seed"
done
