#!/usr/bin/env bash
# Bot-only rounds on scene 13: every round names a winner. The two-level map has no clock;
# after 90 s the goo under it rises over the floor below, so a round is over inside 180 s.
set -euo pipefail
source "$(dirname "$0")/lib/rounds.sh"
# Two rounds of one seed in the suite; WR_ROUNDS and WR_SEEDS widen the soak.
WR_ROUNDS="${WR_ROUNDS:-2}" WR_SEEDS="${WR_SEEDS:-1}" check_rounds "$1" 13 MAP_13 180
