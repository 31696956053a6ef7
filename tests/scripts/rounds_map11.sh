#!/usr/bin/env bash
# Bot-only rounds on scene 11, the ball game: 150 s, seven a side, and goals in most rounds.
set -euo pipefail
source "$(dirname "$0")/lib/rounds.sh"
out="$(WR_ROUNDS="${WR_ROUNDS:-2}" WR_SEEDS="${WR_SEEDS:-1}" check_rounds "$1" 11 MAP_11 150 team)"
echo "$out"
python3 -c '
import ast, sys
rounds = [s for line in sys.stdin if "team scores" in line for s in ast.literal_eval(line.split("team scores", 1)[1].strip())]
with_goals = sum(1 for a, b in rounds if a + b > 0)
print(f"rounds with goals: {with_goals} of {len(rounds)}")
assert with_goals * 2 >= len(rounds), "too few rounds with a goal"
' <<<"$out"
