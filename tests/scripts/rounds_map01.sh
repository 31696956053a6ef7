#!/usr/bin/env bash
# Bot-only rounds on scene 1 over a few seeds: every round names a winner and ends inside the
# map's 60-second clock.
set -euo pipefail
source "$(dirname "$0")/lib/rounds.sh"
check_rounds "$1" 1 MAP_01 60
