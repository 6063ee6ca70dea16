#!/usr/bin/env bash
# The game binary as a scripted run sees it: options, dumps, saves.
set -u
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The phone form shows in the dump.
"$game" --headless --frames 3 --platform android --save-dir "$work/a" --dump "$work/android.json" || fail "android run"
grep -q '"platform": "android"' "$work/android.json" || fail "the dump does not report the phone form"

# A scene file with an unknown field stops with one message naming the file, the object and the field.
mkdir -p "$work/content/scenes"
cp -r "$(dirname "$0")/../data/." "$work/content/"
cat > "$work/content/scenes/broken.json" <<'JSON'
{"name": "broken", "objects": [{"name": "Crate", "components": [{"type": "SpriteRenderer", "colour": [1, 0, 0, 1]}]}]}
JSON
if out=$("$game" --headless --content "$work/content" --save-dir "$work/b" --scene broken --frames 1 2>&1); then
  fail "a broken scene ran"
fi
for part in "scenes/broken.json" "object 'Crate'" "field 'colour'"; do
  echo "$out" | grep -qF "$part" || fail "the message lacks $part: $out"
done

# Jump through the keyboard and through a gamepad button: the dumps show the same action states.
printf '2 Space down\n' > "$work/keys.txt"
printf '2 JoystickButton0 down\n' > "$work/pad.txt"
for run in keys pad; do
  "$game" --headless --scene input_test --frames 3 --input "$work/$run.txt" --save-dir "$work/$run" \
    --dump "$work/$run.json" || fail "$run run"
done
python3 - "$work/keys.json" "$work/pad.json" <<'PY' || fail "keyboard and gamepad runs differ in their action states"
import json, sys
keys, pad = (json.load(open(f))["input"]["actions"] for f in sys.argv[1:3])
assert keys == pad, (keys, pad)
assert keys["Jump"]["held"], keys
PY

# The snapshot scene writes its level file and analytics lines.
"$game" --headless --scene snapshot_test --frames 60 --save-dir "$work/s" || fail "snapshot run"
[ -s "$work/s/level900.xml" ] || fail "no level900.xml"
grep -q '<root>' "$work/s/level900.xml" || fail "level900.xml has no root"
python3 -c "import json,sys; [json.loads(l) for l in open(sys.argv[1])]" "$work/s/analytics.jsonl" || fail "analytics.jsonl"

# The scripted walk through world_test reaches its exit: the coins are banked, the next map entry is
# open in the saved preferences and the next scene runs after the loading scene's waits.
"$game" --headless --scene world_test --frames 2800 --input "$(dirname "$0")/data/world_walk.txt" \
  --save-dir "$work/walk" --dump "$work/walk.json" || fail "world walk run"
python3 - "$work/walk.json" "$work/walk/prefs.json" <<'PY' || fail "the world walk did not reach its exit"
import json, sys
dump, prefs = json.load(open(sys.argv[1])), json.load(open(sys.argv[2]))["ints"]
assert dump["activeScene"] == "hero_test", dump["activeScene"]
assert prefs.get("coinsCollected") == 6 and prefs.get("LevelVisible_2") == 1, prefs
PY
echo ok
