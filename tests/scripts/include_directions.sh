#!/usr/bin/env bash
# The layering check passes on the tree and catches includes that break it.
set -euo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
check="$repo/scripts/check-includes"

"$check" "$repo"

planted="$(mktemp -d)"
trap 'rm -rf "$planted"' EXIT
expect_refused() {  # <file in the planted tree> <include line> <expected reason>
  rm -rf "$planted/src" "$planted/server"
  mkdir -p "$planted/$(dirname "$1")"
  printf '#include <vector>\n%s\n' "$2" >"$planted/$1"
  if out="$("$check" "$planted" 2>&1)"; then
    echo "not refused: $1 with $2"
    exit 1
  fi
  grep -qF "$3" <<<"$out" || { echo "wrong reason for $1: $out"; exit 1; }
}
expect_refused src/match/Planted.cpp '#include "frontend/StageManager.h"' "match sits below frontend"
expect_refused src/maps/Planted.h '#include "bots/MovementMap_2.h"' "maps sits below bots"
expect_refused src/bots/Planted.cpp '#include <glm/geometric.hpp>' "through src/platform"
expect_refused src/frontend/Planted.cpp '#include "content/ui/UiFactory.h"' "registered names"
expect_refused src/platform/core/Planted.cpp '#include "match/Player.h"' "the engine includes no game"
expect_refused server/Planted.cpp '#include "online/NetworkManager.h"' "room service includes no game"
echo "include directions: the tree passes and six planted includes are refused"
