#!/usr/bin/env bash
# Bot-only rounds on scene 12 over a few seeds: every round must name a winner and end
# inside the map's 150-second clock.
set -euo pipefail
wobble="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
check='
import json, sys
seed = sys.argv[1]
lines = [json.loads(l) for l in sys.stdin if l.startswith("{")]
assert len(lines) == int(sys.argv[2]), f"seed {seed}: {len(lines)} rounds"
for r in lines:
    assert r["map"] == "MAP_12", r
    assert r["winnerName"], r
    assert r["seconds"] <= 150 + 0.5, r
print(f"seed {seed}: round lengths", sorted(round(r["seconds"]) for r in lines))
'
# A few rounds per seed keep the suite quick (about 20 s in a release build); WR_ROUNDS and
# WR_SEEDS widen the soak. Sanitizers slow a round some fortyfold, so there one round is run.
rounds="${WR_ROUNDS:-3}"
seeds="${WR_SEEDS:-1 2}"
if ldd "$wobble" | grep -q libasan; then
  rounds=1
  seeds=1
fi
for seed in $seeds; do
  "$wobble" --headless --data-dir "$data" --scene 12 --autoplay --rounds "$rounds" --seed "$seed" | python3 -c "$check" "$seed" "$rounds"
done
