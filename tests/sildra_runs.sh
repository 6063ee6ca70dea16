#!/usr/bin/env bash
# Sildra's arena as scripted runs see it, on easy and on hard: the hero walks into the arena and the fight
# starts in stage one; a bench forces her health down through her damage operations (1 to 60 %, 2 to 30 %,
# 3 to nothing), so stage two and stage three follow in order; in stage three she stands in her shield
# until its destroyers knock her down into her window; her defeat ends the arena and opens the exit; a
# hero who dies in the fight restarts before the arena, which is reset, and walking in starts it anew.
set -u
game=$1; data=$2
work=$(mktemp -d)
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
for mode in easy hard; do
  mkdir -p "$work/$mode/content" && cp -r "$data/." "$work/$mode/content/" || fail "content copy"
  python3 - "$work/$mode/content/scenes/boss_sildra.json" "$mode" <<'PY' || fail "bench content"
import json, sys
path, mode = sys.argv[1:3]
d = json.load(open(path))
d["objects"].append({"id": 9000, "name": "Sildra Bench", "components": [{"type": "SildraBench"}]})
for o in d["objects"]:
    for c in o.get("components", []):
        if c["type"] == "CharChoice":
            c["difficult"] = mode.upper()
json.dump(d, open(path, "w"))
PY
done
run() {  # mode name frames script-lines...
  local mode=$1 name=$2 frames=$3; shift 3
  printf '%s\n' "$@" > "$work/$mode-$name.txt"
  "$game" --headless --content "$work/$mode/content" --scene boss_sildra --frames "$frames" \
    --input "$work/$mode-$name.txt" --save-dir "$work/$mode-$name" --dump "$work/$mode-$name.json" >/dev/null ||
    fail "$mode $name run"
}
walk=("1 D down" "290 D up")
two=("400 Alpha1 down" "401 Alpha1 up")
three=("1300 Alpha2 down" "1301 Alpha2 up")
for mode in easy hard; do
  run $mode one 380 "${walk[@]}"
  run $mode two 1290 "${walk[@]}" "${two[@]}"
  run $mode three 1500 "${walk[@]}" "${two[@]}" "${three[@]}"
  run $mode window 2200 "${walk[@]}" "${two[@]}" "${three[@]}"
  back=3400; [ $mode = hard ] && back=2800  # the window is 20 s on EASY, 10 s on HARD
  run $mode back $back "${walk[@]}" "${two[@]}" "${three[@]}"
  run $mode won 2400 "${walk[@]}" "${two[@]}" "${three[@]}" "2200 Alpha3 down" "2201 Alpha3 up"
  run $mode died 2300 "${walk[@]}" "${two[@]}" "${three[@]}" "1600 Alpha9 down" "1601 Alpha9 up"
  run $mode again 2700 "${walk[@]}" "${two[@]}" "${three[@]}" "1600 Alpha9 down" "1601 Alpha9 up" \
    "2300 D down" "2520 D up"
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
    comps, bo, b, room, hero = load(mode, "one")
    assert room["roomInited"] and b["health"] == b["maxHealth"] == full, (mode, room["roomInited"], b)
    assert b["isStarted"] and not b["enterStageTwo"] and not b["enterStageThree"], (mode, b)
    comps, bo, b, room, hero = load(mode, "two")
    assert b["enterStageTwo"] and not b["enterStageThree"] and b["health"] == full * 60 // 100, (mode, b)
    comps, bo, b, room, hero = load(mode, "three")
    assert b["enterStageTwo"] and b["enterStageThree"] and b["isImmortal"], (mode, b)
    low = full * 30 // 100
    assert b["health"] >= low, (mode, b["health"])  # HARD heals while the shield stands
    assert (b["health"] > low) == (mode == "hard"), (mode, b["health"])
    sigments = comps.get("SildraShieldSigment", [])
    assert len(sigments) == 6 and all(o["path"].startswith(bo["path"] + "/Sildra Shield/") for o, c in sigments), sigments
    comps, bo, b, room, hero = load(mode, "window")
    assert b["sigmentedShield"] is None and b["timeInOut"] > 0 and not b["isImmortal"], (mode, b)
    assert abs(bo["position"][0] - b["dropPoint"][0]) < 0.3, (mode, bo["position"])  # carried to the drop point
    assert "SildraShieldSigment" not in comps
    assert mode == "hard" or b["health"] == low - 25, (mode, b["health"])  # the knock-down cost her 25
    comps, bo, b, room, hero = load(mode, "back")  # the window closed: she walked back and raised a new shield
    assert b["sigmentedShield"] is not None and b["isImmortal"] and b["timeInOut"] <= 0, (mode, b)
    assert [c["health"] for o, c in comps["SildraShieldSigment"]] == [2] * 6, mode
    comps, bo, b, room, hero = load(mode, "won")
    assert bo is None and not room["roomInited"], (mode, room)
    assert comps["DoorSystem"][0][1]["isOpen"], mode
    assert "SildraShieldDestroyer" not in comps, "destroyers outliving her removed themselves"
    comps, bo, b, room, hero = load(mode, "died")
    assert bo is None and not room["roomInited"], (mode, room)
    assert not hero[1]["isDead"] and hero[1]["_health"] == 100, (mode, hero[1]["_health"])
    assert hero[0]["position"][0] < 14, (mode, hero[0]["position"])  # back at the arena's checkpoint
    assert "SildraSigmentedShield" not in comps and "SildraShieldDestroyer" not in comps, mode
    comps, bo, b, room, hero = load(mode, "again")
    assert room["roomInited"] and b["health"] == full and not b["enterStageTwo"] and not b["enterStageThree"], (mode, b)
PY
echo ok
