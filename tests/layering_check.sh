#!/usr/bin/env bash
# The engine layer knows nothing of the game: no file under src/platform includes a header from outside it.
set -euo pipefail
src=${1:?usage: layering_check.sh SRC_DIR}
bad=$(grep -rnE '^\s*#\s*include\s+"' "$src/platform" | grep -vE '#\s*include\s+"platform/' || true)
if [ -n "$bad" ]; then
  echo "engine files that include a game header (or a path outside platform/):"
  echo "$bad"
  exit 1
fi
echo "layering: src/platform includes only its own headers"
