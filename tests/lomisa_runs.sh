#!/usr/bin/env bash
# Lomisa's arena as a scripted run sees it: the hero walks from the spawn past the checkpoint into the
# arena, the fight starts with her panel, she holds the black aura and it drains the hero; read from the dump.
set -u
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
printf '%s\n' "1 D down" "400 D up" > "$work/walk.txt"
"$game" --headless --scene boss_lomisa --frames 900 --input "$work/walk.txt" --save-dir "$work/save" \
  --dump "$work/walk.json" >/dev/null || fail "walk run"
python3 - "$work/walk.json" <<'PY' || fail "the dump does not show the fight"
import json, sys
d = json.load(open(sys.argv[1]))
comps = {}
for o in d["objects"]:
    for c in o["components"]:
        comps.setdefault(c["type"], []).append((o, c))
room = comps["BossRoom"][0][1]
assert room["roomInited"], room
(boss_obj, boss), = comps["BossLomisa"]
assert boss["health"] == boss["maxHealth"] == 300, boss
assert boss["auraID"] == 1 and not boss["overlapStage"], boss
assert boss_obj["position"][0] > 140, boss_obj["position"]
names = [c["text"] for o, c in comps["Text"] if o["path"].startswith("Display Canvas/Boss Panel/")]
assert "Lomisa" in names and "300/300" in names, names
hero = comps["Sildra"][0][1]
assert hero["_health"] == 85, hero["_health"]  # drains of 5 and 10 in the first 12 s of the aura
assert len(comps.get("LomisaUstrelBird", [])) == 2
assert comps["LomisaNumbers"][0][0]["path"] == "Hero/Lomisa Numbers"
assert not comps["DoorSystem"][0][1]["isOpen"]
PY
echo ok
