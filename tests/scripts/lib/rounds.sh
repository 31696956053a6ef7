# Sourced by the seed scripts: plays bot-only rounds on one map over a few seeds and checks
# that every round names a winner and ends inside the map's clock.
# usage: check_rounds <wobble> <scene> <map name> <clock seconds> [scored]
# With "scored" every round must also have 15 participants, end with a top score above zero
# and last the map's whole clock (score maps end only by the clock).
# With "team" every round must have the 14 participants of a team match, last the whole clock
# and print both team scores; the player (team 0) wins exactly when team 0 leads. The team
# scores are printed, for the seed scripts to judge.
check_rounds() {
  local wobble="$1" scene="$2" map="$3" clock="$4" scored="${5:-}"
  local data
  data="$(mktemp -d)"
  trap 'rm -rf "$data"' RETURN
  local check='
import json, sys
seed, rounds, map, clock = sys.argv[1], int(sys.argv[2]), sys.argv[3], float(sys.argv[4])
scored = sys.argv[5] == "scored"
team = sys.argv[5] == "team"
lines = [json.loads(l) for l in sys.stdin if l.startswith("{")]
assert len(lines) == rounds, f"seed {seed}: {len(lines)} rounds"
for r in lines:
    assert r["map"] == map, r
    if team:
        s0, s1 = r["teamScores"]
        assert r["participants"] == 14, r
        assert r["playerWin"] == (s0 > s1), r
        assert r["seconds"] >= clock - 0.5, r
        continue
    assert r["winnerName"], r
    assert r["seconds"] <= clock + 0.5, r
    if scored:
        assert r["participants"] == 15, r
        assert r["topScore"] > 0, r
        assert r["seconds"] >= clock - 0.5, r
print(f"seed {seed}: round lengths", sorted(round(r["seconds"]) for r in lines))
if scored:
    print(f"seed {seed}: top scores", [r["topScore"] for r in lines])
if team:
    print(f"seed {seed}: team scores", [r["teamScores"] for r in lines])
'
  # Two rounds of one seed keep the suite quick; `make soak` widens the run through
  # WR_ROUNDS and WR_SEEDS.
  local rounds="${WR_ROUNDS:-2}" seeds="${WR_SEEDS:-1}"
  for seed in $seeds; do
    "$wobble" --headless --data-dir "$data" --scene "$scene" --autoplay --rounds "$rounds" --seed "$seed" |
      python3 -c "$check" "$seed" "$rounds" "$map" "$clock" "$scored"
  done
}
