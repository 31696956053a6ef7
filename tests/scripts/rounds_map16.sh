#!/usr/bin/env bash
# Bot-only rounds on scene 16, the vanishing paths. It has no clock; the last quarter of the
# hub drops away at about 108 s, so every round is over by then.
set -euo pipefail
source "$(dirname "$0")/lib/rounds.sh"
WR_ROUNDS="${WR_ROUNDS:-2}" WR_SEEDS="${WR_SEEDS:-1}" check_rounds "$1" 16 MAP_16 130
