#!/usr/bin/env bash
# Every C++ file of the repository is formatted with its .clang-format (`make format` fixes).
set -euo pipefail
cd "$(dirname "$0")/../.."
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  files="$(git ls-files '*.h' '*.cpp')"
else
  files="$(find src tests bench fuzz server -name '*.h' -o -name '*.cpp' 2>/dev/null)"
fi
# shellcheck disable=SC2086
clang-format --dry-run -Werror $files
