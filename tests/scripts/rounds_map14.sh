#!/usr/bin/env bash
# Bot-only rounds on scene 14 over a few seeds: in every round somebody crosses the finish
# line of the obstacle course (a race without a winner ends on its 150-second clock).
set -euo pipefail
source "$(dirname "$0")/lib/rounds.sh"
check_rounds "$1" 14 MAP_14 150
