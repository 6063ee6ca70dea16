#!/usr/bin/env bash
# The tree stays clang-format clean, so a format run touches only what a change touches.
set -euo pipefail
top=${1:?usage: format_check.sh SOURCE_DIR}
cd "$top"
off=$(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' \
  | xargs clang-format --dry-run --Werror 2>&1 | grep -oE '^[^:]+\.(cpp|h)' | sort -u || true)
if [ -n "$off" ]; then
  echo "not clang-format clean (run clang-format -i on them):"
  echo "$off"
  exit 1
fi
echo "format: clean"
