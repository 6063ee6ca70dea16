#!/usr/bin/env bash
# Lomisa's grove as a scripted run sees it: the hero runs from the spawn, hopping over the steps and
# striking as he goes, past the checkpoint into the arena; the fight starts with her panel, she holds the
# black aura and it drains the hero; read from the dumps.
set -u
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
python3 - >"$work/walk.txt" <<'PY'
hops = range(20, 2080, 45)
print("1 D down")
for f in hops:
    print(f, "Space down")
    print(f + 14, "Space up")
for f in range(5, 2080, 8):
    if any(f in (g, g + 14) for g in hops):
        continue
    print(f, "J down")
    print(f + 1, "J up")
print("2083 D up")  # a few steps into the arena, then he stands
PY
run() {
  "$game" --headless --scene boss_lomisa --frames "$1" --input "$work/walk.txt" --save-dir "$work/save$1" \
    --dump "$work/walk$1.json" >/dev/null || fail "walk run of $1 frames"
}
run 1930  # just inside
run 2583  # 11 s of the fight
python3 - "$work/walk1930.json" "$work/walk2583.json" <<'PY' || fail "the dumps do not show the fight"
import json, sys
def parts(path):
    comps = {}
    for o in json.load(open(path))["objects"]:
        for c in o["components"]:
            comps.setdefault(c["type"], []).append((o, c))
    return comps
entry, comps = parts(sys.argv[1]), parts(sys.argv[2])
assert entry["BossRoom"][0][1]["roomInited"], "the fight has begun"
at_entry = entry["Sildra"][0][1]["_health"]
room = comps["BossRoom"][0][1]
assert room["roomInited"], room
(boss_obj, boss), = comps["BossLomisa"]
assert boss["health"] == boss["maxHealth"] == 300, boss
assert entry["BossLomisa"][0][1]["auraID"] == 1, "she meets the hero in the black aura"
# By 11 s a returning bird has moved her on to the next aura; the birds' routes come from the shared random
# source, which the floating numbers of the way in draw from too.
assert boss["auraID"] == 2 and not boss["overlapStage"], boss
assert boss_obj["position"][0] > 140, boss_obj["position"]
names = [c["text"] for o, c in comps["Text"] if o["path"].startswith("Display Canvas/Boss Panel/")]
assert "Lomisa" in names and "300/300" in names, names
hero = comps["Sildra"][0][1]
# Her drains take half: the first, of 5, costs 2, and a bird ends the aura before the second.
assert hero["_health"] == at_entry - 2, (at_entry, hero["_health"])
assert len(comps.get("LomisaUstrelBird", [])) == 3
assert comps["LomisaNumbers"][0][0]["path"] == "Hero/Lomisa Numbers"
assert not comps["DoorSystem"][0][1]["isOpen"]
PY
echo ok
