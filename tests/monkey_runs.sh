#!/usr/bin/env bash
# Every scene survives a long run of random keys, buttons and stick moves (the same random run every time).
set -u
game=$1
data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$work/monkey.txt" <<'PY'
import random, sys
random.seed(7)
keys = ["A", "D", "Space", "J", "K", "L", "I", "Escape", "Tab", "LeftArrow", "RightArrow", "UpArrow",
        "DownArrow", "Return", "Mouse0", "JoystickButton0", "JoystickButton1", "JoystickButton2", "JoystickButton7"]
held, lines = set(), []
for frame in range(1, 3000):
    for _ in range(random.choice([0, 0, 0, 1, 2])):
        key = random.choice(keys)
        lines.append(f"{frame} {key} {'up' if key in held else 'down'}")
        held.symmetric_difference_update({key})
    if random.random() < 0.02:
        lines.append(f"{frame} axis GP X {random.uniform(-1, 1):.2f}")
open(sys.argv[1], "w").write("\n".join(lines) + "\n")
PY
status=0
for file in "$data"/scenes/*.json; do
  name=$(basename "$file" .json)
  [ "$name" = index ] && continue
  if ! out=$("$game" --headless --content "$data" --save-dir "$work/$name" --scene "$name" --frames 3000 \
      --input "$work/monkey.txt" 2>&1); then
    echo "scene $name failed under random input:"; echo "$out" | tail -20; status=1
  fi
done
exit $status
