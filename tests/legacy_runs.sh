#!/usr/bin/env bash
# The legacy_test level as a scripted run sees it: the legacy hero shoots the walker, shields against and
# shoots the shooter, shoots the fire spitter, fells the shooting boss with the void (its hearts go, the gate
# opens) and wakes the sword boss, whose bar loses one heart to the second void.
set -u
game=$1; src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/save"
printf '{"ints": {"VoidSpell": 1}, "floats": {}, "strings": {}}\n' > "$work/save/prefs.json"
"$game" --headless --scene legacy_test --frames 1900 --input "$src/tests/legacy/legacy_walk.txt" \
  --save-dir "$work/save" --dump "$work/run.json" >/dev/null || { echo "FAIL: run"; exit 1; }
python3 - "$work/run.json" <<'PY' || { echo "FAIL: the dump does not show the legacy fight"; exit 1; }
import json, sys
objs = {o["path"]: o for o in json.load(open(sys.argv[1]))["objects"]}
comp = lambda p, t: next(c for c in objs[p]["components"] if c["type"] == t)
hero = comp("Hero", "Character2")
assert 0 < hero["lives"] < 5, hero["lives"]            # hit on the way, alive at the end
assert hero["energys"] == 0, hero["energys"]           # two voids thrown
for gone in ("Walker", "Shooter", "Fire Spitter", "Boss"):
    assert gone not in objs, gone                      # every monster and the boss fell
assert not objs["Boss Bar"]["activeSelf"] and not objs["Gate"]["activeSelf"]
sword = comp("Sword Boss", "Sildraboss")
assert objs["Sword Boss"]["activeSelf"] and sword["lives"] == 3, sword["lives"]
shown = [objs[f"Sword Boss Bar/cell{i}"]["activeSelf"] for i in range(4)]
assert shown == [True, True, True, False], shown
PY
