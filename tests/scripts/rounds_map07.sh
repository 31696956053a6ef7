#!/usr/bin/env bash
# Bot-only rounds on scene 7: every round names a winner. Rust Rumble has no clock; its
# plates sink from 15 s and the outer ring from 40 s, so a round is over well inside 180 s.
# The everyday run plays two rounds of one seed; WR_ROUNDS and WR_SEEDS widen the soak.
set -euo pipefail
source "$(dirname "$0")/lib/rounds.sh"
WR_ROUNDS="${WR_ROUNDS:-2}" WR_SEEDS="${WR_SEEDS:-1}" check_rounds "$1" 7 MAP_07 180
