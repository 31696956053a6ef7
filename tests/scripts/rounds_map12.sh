#!/usr/bin/env bash
# Bot-only rounds on scene 12 over a few seeds: every round names a winner and ends inside the
# map's 150-second clock.
set -euo pipefail
source "$(dirname "$0")/lib/rounds.sh"
check_rounds "$1" 12 MAP_12 150
