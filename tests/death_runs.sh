#!/usr/bin/env bash
# The death_test level as a player's scripted runs see it: a restart at the checkpoint after the countdown,
# a revive with a cupcake and a revive by the desktop's rewarded video, each read back from its dump.
set -u
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
cupcakes() { mkdir -p "$1"; printf '{"ints": {"Item_SildraCupcake": 2}, "floats": {}, "strings": {}}\n' > "$1/prefs.json"; }

# 1. Right through the checkpoint, the energy drain and the rock into the kill zone; the countdown runs out.
printf '10 D down\n240 D up\n' > "$work/kill.txt"
"$game" --headless --scene death_test --frames 250 --input "$work/kill.txt" --save-dir "$work/k" \
  --dump "$work/counting.json" >/dev/null || fail "kill run (counting)"
"$game" --headless --scene death_test --frames 700 --input "$work/kill.txt" --save-dir "$work/k2" \
  --dump "$work/kill.json" >/dev/null || fail "kill run"
# 2. Left into the crusher (a hit of 100): the revive button is selected, Return revives with a cupcake.
cupcakes "$work/c"
printf '10 A down\n120 A up\n200 Return down\n201 Return up\n' > "$work/cake.txt"
"$game" --headless --scene death_test --frames 260 --input "$work/cake.txt" --save-dir "$work/c" \
  --dump "$work/cake.json" >/dev/null || fail "cupcake run"
# 3. The same death; the selection moves to the video button and the desktop video plays to its end.
printf '10 A down\n120 A up\n200 RightArrow down\n201 RightArrow up\n210 Return down\n211 Return up\n' > "$work/video.txt"
"$game" --headless --scene death_test --frames 600 --input "$work/video.txt" --save-dir "$work/v" \
  --dump "$work/video.json" >/dev/null || fail "video run"

python3 - "$work" <<'PY' || fail "the dumps do not show the three roads back"
import json, sys
w = sys.argv[1]
def load(name):
    d = json.load(open(f"{w}/{name}.json"))
    objs = {o["path"]: o for o in d["objects"]}
    hero = next(c for c in objs["Hero"]["components"] if c["type"] == "Sildra")
    screen = next(c for c in objs["Interface/Death Screen"]["components"] if c["type"] == "UIDeathMessege")
    label = next(c for c in objs["Interface/Death Screen/Death Panel/Countdown"]["components"] if c["type"] == "Text")
    return d, objs, hero, screen, label["text"]

d, objs, hero, screen, label = load("counting")
assert hero["isDead"] and hero["lastTakenDamage"] == 99999, hero
assert screen["isTriggered"] and not screen["specialRestart"] and label == "6...", (screen, label)
assert "Rock" not in objs

d, objs, hero, screen, label = load("kill")
pos = objs["Hero"]["position"]
assert abs(pos[0] - 3.5) < 1e-3 and abs(pos[1]) < 0.05, pos          # the checkpoint
assert not hero["isDead"] and hero["_health"] == 100 and hero["_energy"] == 100, hero
assert 0 < hero["immortalTime"] <= 3 and abs(hero["immortalTime"] - hero["ghostDelay"]) < 1e-6, hero
assert "Rock" in objs, "the checkpoint's snapshot brings the rock back"
assert not screen["isTriggered"]

for name in ("cake", "video"):
    d, objs, hero, screen, label = load(name)
    assert not hero["isDead"] and hero["_health"] == 100, (name, hero)
    assert hero["immortalTime"] > 0 and hero["ghostDelay"] < 0, (name, hero)   # 4 s, no fade-in
    assert objs["Hero"]["position"][0] < -3, (name, objs["Hero"]["position"])  # on the spot
    assert screen["specialRestart"] and not screen["isTriggered"], (name, screen)
d = json.load(open(f"{w}/cake.json"))
assert d["prefs"]["Item_SildraCupcake"] == 1 and d["prefs"]["Cake_Sildracake_001"] == 1, d["prefs"]
d = json.load(open(f"{w}/video.json"))
assert "Item_SildraCupcake" not in d["prefs"], d["prefs"]
PY
grep -q "video watched, reward granted" "$work/v/log.txt" || fail "the desktop video did not play to its end"
echo ok
