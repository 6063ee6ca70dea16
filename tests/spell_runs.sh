#!/bin/sh
# Scripted runs of the spells test levels, one per hero, read back from their dumps: every spell cast
# through its key takes its cost and its damage, melee hits give energy back, and a guard stops a shot.
set -e
game="$1"; data="$(dirname "$0")/data/input"; out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
run() { "$game" --headless --scene "$1" --input "$data/$2" --frames "$3" --save-dir "$out/save" --dump "$out/$1-$3.json"; }
run spells_test spells_sildra.txt 700
run spells_test spells_sildra.txt 820
run spells_test_talvek spells_talvek.txt 700
run spells_test_korvel spells_korvel.txt 700
python3 - "$out" <<'PY'
import json, sys
out = sys.argv[1]
def objects(name):
    d = json.load(open(f"{out}/{name}.json"))
    return {o["path"]: {c["type"]: c for c in o["components"]} for o in d["objects"]}
def hero(objs, kind):
    return objs["Hero"][kind]
def hp(objs, path, kind="EnemyFighter"):
    c = objs.get(path)
    return c[kind]["health"] if c else 0
fails = []
def check(cond, what):
    if not cond: fails.append(what)
s = objects("spells_test-700")
h = hero(s, "Sildra")
# 50 energy: three strikes (-2 each, +5 each on the reactor), guard -10, kick -15, pike -20, guard -10.
check(h["_energy"] == 4, f"Sildra energy {h['_energy']}")
check(h["_health"] == 100, "the guard stopped the turret's first shot")
check(hp(s, "Guard Reactor", "SandboxGuardReactor") < 40 - 4 - 4 - 9 - 9 + 1, "strikes and the pike hurt the reactor")
check(s["Crate"]["Destructable"]["curHealth"] == 3, "crate untouched before the left strike")
s = objects("spells_test-820")
check(hero(s, "Sildra")["_health"] == 93, "the second shot finds the guard down")
check(s["Crate"]["Destructable"]["curHealth"] == 2, "the strike to the left breaks a piece of the crate")
t = objects("spells_test_talvek-700")
h = hero(t, "Talvek")
check(h["_energy"] == 14 and h["_health"] == 100, f"Talvek energy {h['_energy']} health {h['_health']}")
check("Guard Reactor" not in t or hp(t, "Guard Reactor", "SandboxGuardReactor") <= 0, "meteor and void finish the reactor")
for i in (1, 2, 3):
    check(hp(t, f"Target {i}") == 30 - 19, f"the piercing void hits target {i}")
k = objects("spells_test_korvel-700")
h = hero(k, "Korvel")
check(h["_energy"] == 19 and h["_health"] == 100, f"Korvel energy {h['_energy']} health {h['_health']}")
check("Guard Reactor" not in k or hp(k, "Guard Reactor", "SandboxGuardReactor") <= 0, "fists, guard and aura finish the reactor")
check(all(hp(k, f"Target {i}") <= 30 - 8 for i in (1, 2, 3)), "the dash wave hits the row")
check(k["Hero"]["Transform"]["position"][0] > 3 if "Transform" in k["Hero"] else True, "the dash moved the hero")
if fails:
    print("\n".join(fails)); sys.exit(1)
print("spell runs ok")
PY
