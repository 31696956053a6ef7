#!/usr/bin/env bash
# Bot-only rounds on scene 10, the gun arena. It has no clock; the floor melts one tile every
# 6 s and is gone at about 170 s, so every round is over by then.
set -euo pipefail
source "$(dirname "$0")/lib/rounds.sh"
WR_ROUNDS="${WR_ROUNDS:-2}" WR_SEEDS="${WR_SEEDS:-1}" check_rounds "$1" 10 MAP_10 180
