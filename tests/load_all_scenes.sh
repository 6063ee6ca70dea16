#!/usr/bin/env bash
# Every scene under data/ must load and run a few frames headless.
set -u
game=$1
data=$2
status=0
save=$(mktemp -d)
for file in "$data"/scenes/*.json; do
  name=$(basename "$file" .json)
  [ "$name" = index ] && continue
  if ! out=$("$game" --headless --content "$data" --save-dir "$save" --scene "$name" --frames 5 2>&1); then
    echo "scene $name failed:"; echo "$out"; status=1
  fi
done
rm -rf "$save"
exit $status
