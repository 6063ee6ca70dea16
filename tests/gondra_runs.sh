#!/usr/bin/env bash
# The gondra_test level as scripted runs see it, on easy and on hard: the tank's shield and heavy hit, the
# shield dasher's charge and dash, the fighter's leap and dash, and every kind killed, read from the dumps.
. "$(dirname "$0")/scripted_runs.sh" "${1:?usage: $0 GAME}" gondra_test
for mode in easy hard; do
  diff=(); [ $mode = hard ] && diff=("5 H down" "6 H up")
  run gondra-$mode 500 "${diff[@]}"
  run tank-$mode 640 "${diff[@]}" "10 F2 down" "11 F2 up" "60 Alpha1 down" "61 Alpha1 up"
  run dasher-$mode 330 "${diff[@]}" "10 F3 down" "11 F3 up"
  run fighter-$mode 150 "${diff[@]}" "10 F4 down" "11 F4 up"
  run fighter-dash-$mode 400 "${diff[@]}" "10 F4 down" "11 F4 up"
done
run kill 200 "10 F2 down" "11 F2 up" "20 Alpha4 down" "21 Alpha4 up" \
  "30 Alpha5 down" "31 Alpha5 up" "40 Alpha5 down" "41 Alpha5 up" \
  "50 F1 down" "51 F1 up" "60 Alpha5 down" "61 Alpha5 up" \
  "70 F3 down" "71 F3 up" "80 Alpha5 down" "81 Alpha5 up" \
  "90 F4 down" "91 F4 up" "100 Alpha5 down" "101 Alpha5 up"

python3 - "$work" <<'PY' || fail "the dumps do not show the Gondras at work"
import json, sys
w = sys.argv[1]
def load(name):
    d = json.load(open(f"{w}/{name}.json"))
    objs = {o["path"]: o for o in d["objects"]}
    hero = next(c for c in objs["Hero"]["components"] if c["type"] == "Sildra")
    def kind(path):
        o = objs.get(path)
        return o and next(c for c in o["components"] if c["type"].startswith("EnemyGondra"))
    return hero, kind
for mode in ("easy", "hard"):
    hard = mode == "hard"
    hero, kind = load(f"gondra-{mode}")  # the Gondra hops the step and lands its combination
    assert hero["_health"] < 100, (mode, hero["_health"])
    hero, kind = load(f"tank-{mode}")    # the bench's hit raised the shield; its heavy hit came later
    tank = kind("Gondra Tank")
    assert 0 < tank["shieldDelay"] < 20 and not tank["shieldActive"], (mode, tank["shieldDelay"])  # fell, recharging
    assert hero["_health"] < 100 and (hero["stunTime"] > 0) == hard, (mode, hero["_health"], hero["stunTime"])
    hero, kind = load(f"dasher-{mode}")  # charged 4 s, now dashing
    dasher = kind("Gondra Shield Dasher")
    assert dasher["_state"] == "Spell3" and dasher["disableАnimationDelay"] > 0, (mode, dasher)
    hero, kind = load(f"fighter-{mode}") # leapt onto the ledge and slammed the hero
    fighter = kind("Gondra Fighter")
    assert not fighter["useJump"] and fighter["bestPoint"][0] == 92, (mode, fighter["bestPoint"])
    assert hero["_health"] == 85 and (hero["stunTime"] > 0) == hard, (mode, hero["_health"], hero["stunTime"])
    hero, kind = load(f"fighter-dash-{mode}")  # then charged and dashed through the hero
    assert hero["_health"] < 85, (mode, hero["_health"])
hero, kind = load("kill")
for name in ("Gondra", "Gondra Tank", "Gondra Shield Dasher", "Gondra Fighter"):
    assert kind(name) is None or kind(name)["isDead"], name
PY
echo ok
