#!/usr/bin/env bash
# The data files stay in the one written form, so a data change diffs as the lines it changes.
set -uo pipefail
game=${1:?usage: data_format_check.sh GAME DATA_DIR}
data=${2:?usage: data_format_check.sh GAME DATA_DIR}
if ! off=$("$game" --check-data "$data"); then
  echo "data files not in the written form (run platformer --format-data on them):"
  echo "$off"
  exit 1
fi
echo "data: canonical"
