#!/usr/bin/env bash
# Bot-only rounds on scene 17, capture the flags: 180 s, seven a side, team scores and the team
# result checked on every round.
set -euo pipefail
source "$(dirname "$0")/lib/rounds.sh"
WR_ROUNDS="${WR_ROUNDS:-2}" WR_SEEDS="${WR_SEEDS:-1}" check_rounds "$1" 17 MAP_17 180 team
