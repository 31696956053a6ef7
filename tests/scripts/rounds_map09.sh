#!/usr/bin/env bash
# Bot-only rounds on scene 9: every round names a winner. Hex Drop has no clock; its tiles
# burst under every step, so the floors are gone and the round over well inside 180 s.
# The everyday run plays two rounds of one seed; WR_ROUNDS and WR_SEEDS widen the soak.
set -euo pipefail
source "$(dirname "$0")/lib/rounds.sh"
WR_ROUNDS="${WR_ROUNDS:-2}" WR_SEEDS="${WR_SEEDS:-1}" check_rounds "$1" 9 MAP_09 180
