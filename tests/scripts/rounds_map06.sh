#!/usr/bin/env bash
# Bot-only rounds on scene 6, the eggs: every round runs the whole 90-second clock and ends
# with eggs in somebody's nest.
set -euo pipefail
source "$(dirname "$0")/lib/rounds.sh"
# Two rounds of one seed in the suite; WR_ROUNDS and WR_SEEDS widen the soak.
WR_ROUNDS="${WR_ROUNDS:-2}" WR_SEEDS="${WR_SEEDS:-1}" check_rounds "$1" 6 MAP_06 90 scored
