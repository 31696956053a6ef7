#!/usr/bin/env bash
# Bot-only rounds on scene 18, the towers. It has no clock; the syrup rises faster with every
# step and overtakes the highest tower at about 165 s, so every round is over by then.
set -euo pipefail
source "$(dirname "$0")/lib/rounds.sh"
WR_ROUNDS="${WR_ROUNDS:-2}" WR_SEEDS="${WR_SEEDS:-1}" check_rounds "$1" 18 MAP_18 180
