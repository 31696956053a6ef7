#!/usr/bin/env bash
# Bot-only rounds on scene 3 over a few seeds: in every round somebody learns a way over the
# tile rows and crosses the finish line inside the 150-second clock.
set -euo pipefail
source "$(dirname "$0")/lib/rounds.sh"
check_rounds "$1" 3 MAP_03 150
