#!/usr/bin/env bash
# Bot-only rounds on scene 15: every round names a winner. The wall map has no clock; its
# walls get faster every pass, so a round is over well inside 180 s.
set -euo pipefail
source "$(dirname "$0")/lib/rounds.sh"
# Two rounds of one seed in the suite; WR_ROUNDS and WR_SEEDS widen the soak.
WR_ROUNDS="${WR_ROUNDS:-2}" WR_SEEDS="${WR_SEEDS:-1}" check_rounds "$1" 15 MAP_15 180
