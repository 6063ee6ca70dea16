#!/bin/bash
# The phone form end to end: with the probe answered by a local server it signs in, the menu's earned
# achievement reaches the platform, and the scene change writes the cloud string, in the save folder and the
# dump alike.
set -u
game="$1"; src="$2"
work=$(mktemp -d); trap 'kill $server 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

python3 "$src/tests/local_service.py" > "$work/port" & server=$!
for _ in $(seq 50); do [ -s "$work/port" ] && break; sleep 0.1; done
port=$(cat "$work/port"); [ -n "$port" ] || fail "the local service did not start"
cp -r "$src/data" "$work/content"
python3 - "$work/content/config.json" "$port" <<'PY'
import json, sys
c = json.load(open(sys.argv[1])); c["probe"]["url"] = "http://127.0.0.1:%s/" % sys.argv[2]
json.dump(c, open(sys.argv[1], "w"))
PY
printf "300 Return down\n301 Return up\n" > "$work/in.txt"
start=$(date +%s%N)
"$game" --headless --platform android --content "$work/content" --save-dir "$work/s" --frames 900 \
    --input "$work/in.txt" --dump "$work/dump.json" 2> "$work/err" || fail "run failed: $(cat "$work/err")"
ms=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$ms" -lt 5000 ] || fail "the headless run took $ms ms"
python3 - "$work/dump.json" "$work/s" <<'PY' || fail "phone run state"
import json, sys, base64, os
d = json.load(open(sys.argv[1])); s = sys.argv[2]
assert d["activeScene"] == "level_map", d["activeScene"]  # the menu's Play opens the map
o = d["online"]
assert o["manager"] and o["authenticated"] and o["isGoogleEnabled"], o
assert o["saveString"] == "GameSave;Coins:0;Last:1;AdBlock:0;HP:0;EP:0;IP:0;EC:0", o
saved = json.load(open(os.path.join(s, "games/saved/kq_cloud_game_save.json")))
assert base64.b64decode(saved["current"]["data"]).decode() == o["saveString"], saved
unlocked = json.load(open(os.path.join(s, "games/achievements.json")))["unlocked"]
assert "ach_main_menu" in unlocked, unlocked
labels = [r.get("label") for r in d["analytics"]]
assert "AuthPlayer" in labels and "AskForLevelLoading" in labels, labels
PY
echo "phone form run: 1 passed, 0 failed"
