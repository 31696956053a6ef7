#!/usr/bin/env bash
# Bot-only rounds on scene 5 over a few seeds: in every round somebody gets past the monsters
# and crosses the finish line inside the 120-second clock.
set -euo pipefail
source "$(dirname "$0")/lib/rounds.sh"
check_rounds "$1" 5 MAP_05 120
