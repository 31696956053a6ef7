#!/usr/bin/env bash
# Bot-only rounds on scene 8, the crown chase: every round runs the whole 90-second clock,
# crowns the holder at the end and leaves someone with crown time on the board.
set -euo pipefail
source "$(dirname "$0")/lib/rounds.sh"
# Two rounds of one seed in the suite; WR_ROUNDS and WR_SEEDS widen the soak.
WR_ROUNDS="${WR_ROUNDS:-2}" WR_SEEDS="${WR_SEEDS:-1}" check_rounds "$1" 8 MAP_08 90 scored
