#!/usr/bin/env bash
# Sildra's arena as scripted runs see it, on easy and on hard: the hero walks into the arena and the fight
# starts in stage one; a bench forces her health down through her damage operations (1 to 60 %, 2 to 30 %,
# 3 to nothing) and keeps the idle hero alive, so stage two and stage three follow in order; in stage three she stands in her shield
# until its destroyers knock her down into her window; her defeat ends the arena and opens the exit; a
# hero who dies in the fight restarts before the arena, which is reset, and walking in starts it anew.
set -u
game=$1; data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
for mode in easy hard; do
  mkdir -p "$work/$mode/content" && cp -r "$data/." "$work/$mode/content/" || fail "content copy"
  python3 - "$work/$mode/content/scenes/boss_sildra.json" "$mode" <<'PY' || fail "bench content"
import json, sys
path, mode = sys.argv[1:3]
d = json.load(open(path))
d["objects"].append({"id": 9000, "name": "Sildra Bench", "components": [{"type": "SildraBench"}]})
for o in d["objects"]:
    # The runs start by the checkpoint, a short walk from the arena, not at the far end of the approach.
    if o.get("name") in ("Hero", "Spawn"):
        o["position"] = [0, 0.02]
    for c in o.get("components", []):
        if c["type"] == "CharChoice":
            c["difficult"] = mode.upper()
json.dump(d, open(path, "w"))
# The runs count one curse for each 10 % she loses, whatever share the shipped fight sets.
bosses = path.replace("scenes/boss_sildra.json", "templates/enemies/bosses/")
for name in ("SildraEasy", "SildraHard"):
    t = json.load(open(bosses + name + ".json"))
    for c in t["components"]:
        if c["type"] == "BossSildra":
            c["takenDamagePerCorruption"] = 10
    json.dump(t, open(bosses + name + ".json", "w"))
PY
done
run() {  # mode name frames script-lines...
  local mode=$1 name=$2 frames=$3; shift 3
  printf '%s\n' "$@" > "$work/$mode-$name.txt"
  "$game" --headless --content "$work/$mode/content" --scene boss_sildra --frames "$frames" \
    --input "$work/$mode-$name.txt" --save-dir "$work/$mode-$name" --dump "$work/$mode-$name.json" >/dev/null ||
    fail "$mode $name run"
}
walk=("1 D down" "290 D up" "2 Alpha0 down" "3 Alpha0 up")  # her swords and waters spare the idle hero
two=("400 Alpha1 down" "401 Alpha1 up" "1000 D down" "1085 D up" "1100 Alpha4 down" "1101 Alpha4 up")
three=("1800 Alpha2 down" "1801 Alpha2 up")
for mode in easy hard; do
  run $mode one 380 "${walk[@]}"
  run $mode two 1790 "${walk[@]}" "${two[@]}"
  run $mode three 2100 "${walk[@]}" "${two[@]}" "${three[@]}"
  run $mode ring 2042 "${walk[@]}" "${two[@]}" "${three[@]}"  # the frame of her first ring
  run $mode worn 2400 "${walk[@]}" "${two[@]}" "${three[@]}"
  run $mode window 2800 "${walk[@]}" "${two[@]}" "${three[@]}"
  back=3900; [ $mode = hard ] && back=3200  # the window is 20 s on EASY, 10 s on HARD
  run $mode back $back "${walk[@]}" "${two[@]}" "${three[@]}"
  run $mode won 3000 "${walk[@]}" "${two[@]}" "${three[@]}" "2800 Alpha3 down" "2801 Alpha3 up"
  died=("2200 Alpha9 down" "2201 Alpha9 up")
  run $mode died 3000 "${walk[@]}" "${two[@]}" "${three[@]}" "${died[@]}"
  run $mode again 3400 "${walk[@]}" "${two[@]}" "${three[@]}" "${died[@]}" "3000 D down" "3220 D up"
done

python3 - "$work" <<'PY' || fail "the dumps do not show Sildra's three stages, her defeat and the reset"
import json, sys
w = sys.argv[1]
def load(mode, name):
    d = json.load(open(f"{w}/{mode}-{name}.json"))
    comps = {}
    for o in d["objects"]:
        for c in o["components"]:
            comps.setdefault(c["type"], []).append((o, c))
    boss = comps.get("BossSildra", [(None, None)])[0]
    room = comps["BossRoom"][0][1]
    hero = comps["Sildra"][0]
    return comps, boss[0], boss[1], room, hero
for mode in ("easy", "hard"):
    full = 350 if mode == "easy" else 500
    comps, bo, b, room, hero = load(mode, "one")  # stage one: she walks at the hero, light swords rise
    assert room["roomInited"] and b["health"] == b["maxHealth"] == full, (mode, room["roomInited"], b)
    assert b["isStarted"] and not b["enterStageTwo"] and not b["enterStageThree"], (mode, b)
    assert "SildraSwordBullet" in comps, mode
    comps, bo, b, room, hero = load(mode, "two")  # stage two: two curses left two waters
    assert b["enterStageTwo"] and not b["enterStageThree"] and b["health"] == full * 45 // 100, (mode, b)
    assert len(b["waterList"]) == 2 and len(comps["SildraCorruptedWater"]) == 2, (mode, b["waterList"])
    comps, bo, b, room, hero = load(mode, "three")  # stage three: immune in her shield, the first ring out
    assert b["enterStageTwo"] and b["enterStageThree"] and b["isImmortal"] and b["timeInOut"] <= 0, (mode, b)
    low = full * 30 // 100
    assert (b["health"] > low) == (mode == "hard") and b["health"] >= low, (mode, b["health"])  # HARD heals
    sigments = comps.get("SildraShieldSigment", [])
    assert len(sigments) == 6 and all(o["path"].startswith(bo["path"] + "/Sildra Shield/") for o, c in sigments), sigments
    comps, bo, b, room, hero = load(mode, "ring")  # one sword a segment, every other breaking its ground sword
    ring = [c["initByHitGround"] for o, c in comps["SildraSwordBullet"] if not c["useEffectsAndNavi"]]
    assert sorted(ring) == [False] * 3 + [True] * 3, ring
    comps, bo, b, room, hero = load(mode, "worn")  # destroyers wore segments down: half transparent, gone
    worn = [(c["health"], c2["color"][3]) for o, c in comps["SildraShieldSigment"]
            for c2 in o["components"] if c2["type"] == "SpriteRenderer"]
    assert all({2: 1, 1: 0.5, 0: 0}[h] == a for h, a in worn) and any(h < 2 for h, a in worn), worn
    comps, bo, b, room, hero = load(mode, "window")  # knocked down by a destroyer, carried to the drop point
    assert b["sigmentedShield"] is None and b["timeInOut"] > 0 and not b["isImmortal"], (mode, b)
    assert abs(bo["position"][0] - b["dropPoint"][0]) < 0.3, (mode, bo["position"])
    assert "SildraShieldSigment" not in comps, mode
    assert mode == "hard" or b["health"] == low - 25, (mode, b["health"])  # the knock-down cost her 25
    summons = [o for o, c in comps.get("AISummon", [])]
    assert len(summons) == 2 and all(any(c["type"] == "BossSildraTrecker" for c in o["components"]) for o in summons), summons
    comps, bo, b, room, hero = load(mode, "back")  # the window closed: she walked back and raised a new shield
    assert b["sigmentedShield"] is not None and b["isImmortal"] and b["timeInOut"] <= 0, (mode, b)
    assert [c["health"] for o, c in comps["SildraShieldSigment"]] == [2] * 6, mode
    comps, bo, b, room, hero = load(mode, "won")  # her defeat ends the arena and opens the exit
    assert bo is None and not room["roomInited"], (mode, room)
    assert comps["DoorSystem"][0][1]["isOpen"], mode
    for gone in ("SildraShieldDestroyer", "AISummon"):
        assert gone not in comps, (mode, gone)  # what outlived her removed itself
    comps, bo, b, room, hero = load(mode, "died")  # the hero died in stage three and restarted
    assert bo is None and not room["roomInited"], (mode, room)
    assert not hero[1]["isDead"] and hero[1]["_health"] == 100, (mode, hero[1]["_health"])
    assert hero[0]["position"][0] < 11, (mode, hero[0]["position"])  # before the arena's gate
    for gone in ("SildraSigmentedShield", "SildraShieldDestroyer", "AISummon"):
        assert gone not in comps, (mode, gone)
    comps, bo, b, room, hero = load(mode, "again")  # walking in starts the fight anew
    assert room["roomInited"] and b["health"] > full * 90 // 100, (mode, b["health"])  # the old waters sting
    assert not b["enterStageTwo"] and not b["enterStageThree"] and b["waterList"] == [], (mode, b)
PY
echo ok
