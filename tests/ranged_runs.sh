#!/usr/bin/env bash
# The ranged_test level as scripted runs see it: the hero taken to each bay is shot at and hit, the bench's
# guard sends the turret's bolts back, and every kind is killed by the damage operations, read from the dumps.
. "$(dirname "$0")/scripted_runs.sh" "${1:?usage: $0 GAME}" ranged_test
for bay in 1 2 3 4 5 6 7 8; do run bay$bay 420 "10 F$bay down" "11 F$bay up"; done
run unguarded 240
run guarded 240 "60 G down" "61 G up"
kill=("10 F1 down" "11 F1 up")
f=20
for bay in 1 2 3 4 5 6 7 7 7 8; do
  kill+=("$f F$bay down" "$((f+1)) F$bay up" "$((f+2)) Alpha1 down" "$((f+3)) Alpha1 up" "$((f+4)) Alpha5 down" "$((f+5)) Alpha5 up")
  f=$((f+10))
done
run kill 200 "${kill[@]}"

python3 - "$work" <<'PY' || fail "the dumps do not show the shots at work"
import json, sys
w = sys.argv[1]
def load(name):
    d = json.load(open(f"{w}/{name}.json"))
    objs = {o["path"]: o for o in d["objects"]}
    hero = next(c for c in objs["Hero"]["components"] if c["type"] == "Sildra")
    bench = next(c for c in objs["Bench"]["components"] if c["type"] == "RangedBench")
    return hero, bench, objs
for bay in (1, 2, 3, 4, 5, 6, 7, 8):
    hero, bench, _ = load(f"bay{bay}")
    assert hero["_health"] < 100, (bay, hero["_health"])
    assert bay in (5, 7, 8) or bench["shotsSeen"] > 0, (bay, bench["shotsSeen"])
bare, _, _ = load("unguarded")
hero, bench, objs = load("guarded")  # the turret's bolts meet the guard and fly back (and burst on the next bolts)
assert hero["_health"] > bare["_health"], (hero["_health"], bare["_health"])
hero, bench, objs = load("kill")
assert bench["kills"] >= 10, bench["kills"]
for name in ("Turret", "Orvik", "Ranger", "Rocket Bird", "Ustrel", "Caster", "Pashkel", "Pashkel Fighter", "Mage", "Big Crate"):
    o = objs.get(name)
    assert o is None or next(c for c in o["components"] if c["type"].startswith("Enemy"))["isDead"], name
PY
