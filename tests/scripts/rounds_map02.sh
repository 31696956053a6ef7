#!/usr/bin/env bash
# Bot-only rounds on scene 2 over a few seeds: every round names a winner. The bomb map has
# no clock; its floor crumbles from the edge after 45 s, so a round is over well inside 240 s.
set -euo pipefail
source "$(dirname "$0")/lib/rounds.sh"
check_rounds "$1" 2 MAP_02 240
