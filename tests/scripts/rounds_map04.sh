#!/usr/bin/env bash
# Bot-only rounds on scene 4, the gem mine: every round runs the whole 90-second clock and
# somebody has carried a full load home.
set -euo pipefail
source "$(dirname "$0")/lib/rounds.sh"
# Two rounds of one seed in the suite; WR_ROUNDS and WR_SEEDS widen the soak.
WR_ROUNDS="${WR_ROUNDS:-2}" WR_SEEDS="${WR_SEEDS:-1}" check_rounds "$1" 4 MAP_04 90 scored
