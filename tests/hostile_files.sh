#!/usr/bin/env bash
# Hostile files against the game binary: one row a known way a mutated content or save file broke the
# game. Content must be refused cleanly (exit status 3, the file named); a damaged store is set aside or
# refused and the game goes on; saves survive signals, a read-only folder and a second game.
set -u
game=$1
data=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# A fresh content copy for one row.
content() { rm -rf "$work/c"; mkdir -p "$work/c"; cp -r "$data/." "$work/c/"; cp "$here/hostile/restore_scene.json" "$work/c/scenes/hostile_restore.json"; }
fresh() { rm -rf "$work/s"; mkdir -p "$work/s"; }
run() { out=$(timeout 60 "$game" --headless --content "$work/c" --save-dir "$work/s" "$@" 2>&1); status=$?; }
expect_status() { [ "$status" -eq "$1" ] || { why="exit status $status, expected $1"; return 1; }; }
expect_out() { echo "$out" | grep -qF -- "$1" || { why="the output lacks \"$1\""; return 1; }; }
scene_with() {  # scene_with NAME JSON_OBJECTS
  printf '{"name": "%s", "objects": [{"name": "Main Camera", "components": [{"type": "Camera"}]}, %s]}\n' "$1" "$2" >"$work/c/scenes/$1.json"
}
content_refused() {  # the scene file named and status 3
  run --scene "$1" --frames 5
  expect_status 3 && expect_out "$2"
}
# Starts a game in the background on the snapshot scene and waits until it wrote its level file.
start_bg() {
  rm -f "$work/s/level900.xml"
  "$game" --headless --content "$work/c" --save-dir "$work/s" --scene snapshot_test >"$1" 2>&1 & pid=$!
  for _ in $(seq 1 200); do [ -s "$work/s/level900.xml" ] && return 0; sleep 0.05; done
  return 0
}
# Sends a signal and waits at most ten seconds for the game to end; its status is in $stopped.
stop_bg() {
  kill -"$1" "$pid"
  for _ in $(seq 1 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$pid" 2>/dev/null && kill -KILL "$pid"
  wait "$pid"; stopped=$?
}
restore_press() { printf '2 Return down\n3 Return up\n' >"$work/press.txt"; run --scene hostile_restore --frames 10 --input "$work/press.txt"; }

row1() { content; fresh; scene_with h1 '{"name": "Far", "position": [1e999, 0, 0]}'; content_refused h1 scenes/h1.json; }
row2() { content; fresh; python3 - "$work/c/scenes/index.json" <<'PY'
import json, sys
doc = json.load(open(sys.argv[1])); doc["scenes"][0]["file"] = 5; json.dump(doc, open(sys.argv[1], "w"))
PY
  run --scene 0 --frames 5; expect_status 3 && expect_out scenes/index.json; }
row3() { content; fresh; python3 -c "import sys; n=50000; open(sys.argv[1],'w').write('{\"name\": \"h3\", \"objects\": ['+'['*n+']'*n+']}')" "$work/c/scenes/h3.json"; content_refused h3 scenes/h3.json; }
row4() { content; fresh; python3 -c "import sys; n=200000; open(sys.argv[1],'w').write('{\"strings\": {\"x\": '+'['*n+']'*n+'}}')" "$work/s/prefs.json"
  run --scene snapshot_test --frames 5; expect_status 0 && expect_out prefs.json && [ -f "$work/s/prefs.json.damaged-1" ] || { why="${why:-the damaged store was not set aside}"; return 1; }; }
row5() { content; fresh; long=$(printf 'a%.0s' $(seq 1 400)); scene_with h5 "{\"name\": \"Loud\", \"components\": [{\"type\": \"AudioSource\", \"clip\": \"$long\"}]}"; content_refused h5 scenes/h5.json; }
row6() { content; fresh; scene_with h6 '{"name": "Slab", "components": [{"type": "BoxCollider2D", "size": [1e39, 1]}]}, {"name": "Slippery", "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D", "size": [1, 1], "friction": -1e9}]}'; content_refused h6 scenes/h6.json; }
row7() { content; fresh; printf '<root><player coins="0"/><instance x="0" y="1e39" z="0">templates/snapshot/Crate</instance></root>' >"$work/s/level901.xml"
  restore_press; expect_status 0 && expect_out "level901.xml" && expect_out "Parse Y 1e39"; }
row8() { content; fresh; printf '{"kind":"start","utc":1}\n{"kind":"des' >"$work/s/analytics.jsonl"
  run --scene snapshot_test --frames 30; expect_status 0 && expect_out analytics.jsonl || return 1
  python3 -c "import json,sys; [json.loads(l) for l in open(sys.argv[1])]" "$work/s/analytics.jsonl" || { why="analytics.jsonl holds a line that is not JSON"; return 1; }; }
row9() { content; fresh; printf '{"ints": {"coinsCollected": 4294967297}}' >"$work/s/prefs.json"
  run --scene snapshot_test --frames 5; expect_status 0 && expect_out prefs.json && [ -f "$work/s/prefs.json.damaged-1" ] || { why="${why:-the store was cut, not set aside}"; return 1; }
  ! grep -q '"coinsCollected": 1\b' "$work/s/prefs.json" 2>/dev/null || { why="written back cut"; return 1; }; }
row10() { content; fresh  # a windowed run on the dummy video driver opens and closes its fonts
  out=$(SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 60 "$game" --content "$work/c" --save-dir "$work/s" --scene sandbox --frames 10 --input /dev/null 2>&1); status=$?
  expect_status 0; }
row11() { content; fresh
  if [ "$(id -u)" -eq 0 ]; then ro=/proc/self/fdinfo; else ro="$work/ro"; mkdir -p "$ro"; chmod 555 "$ro"; fi
  out=$(timeout 60 "$game" --headless --content "$work/c" --save-dir "$ro" --scene snapshot_test --frames 10 2>&1); status=$?
  expect_status 1 && expect_out "Cannot write" || return 1
  [ "$(echo "$out" | grep -c "Cannot write $ro/level900.xml")" -eq 1 ] || { why="the failure is not logged exactly once"; return 1; }; }
row12() { content; fresh; printf '{"ints": {"coinsCollected": 0}}' >"$work/s/prefs.json"
  for sig in TERM INT; do
    rm -f "$work/s/analytics.jsonl"
    start_bg "$work/sig.txt"
    stop_bg "$sig"; status=$stopped; out=$(cat "$work/sig.txt")
    out="$out$(cat "$work/s/log.txt" 2>/dev/null)"  # the line is an info line: log.txt has it
    expect_status 0 && expect_out "Quit on signal" || return 1
    grep -q '"kind":"stop"\|"kind": "stop"' "$work/s/analytics.jsonl" || { why="SIG$sig skipped the quit path (no stop report)"; return 1; }
  done; }
row13() { content; fresh; printf '{"sampleRate": 22050, "layers": [{"wave": "sine", "frequency": 440, "duration": 0.1, "start": 1e6}]}' >"$work/c/sounds/hostile13.json"
  scene_with h13 '{"name": "Loud", "components": [{"type": "AudioSource", "clip": "hostile13"}]}'; content_refused h13 sounds/hostile13.json; }
row14() { content; fresh; scene_with h14 '{"name": "GameHelper", "components": [{"type": "GameHelper", "levelID": 1e308}]}'; content_refused h14 scenes/h14.json; }
row15() { content; fresh
  start_bg "$work/first.txt"
  run --scene snapshot_test --frames 30
  stop_bg TERM; first=$stopped
  expect_status 4 && expect_out "is using the save folder" || return 1
  [ "$first" -eq 0 ] || { why="the first game ended with $first"; return 1; }
  python3 - "$work/s" <<'PY' || { why="a store is not whole"; return 1; }
import json, sys, xml.dom.minidom, os
d = sys.argv[1]
json.load(open(os.path.join(d, "prefs.json"))) if os.path.exists(os.path.join(d, "prefs.json")) else None
xml.dom.minidom.parse(os.path.join(d, "level900.xml"))
[json.loads(l) for l in open(os.path.join(d, "analytics.jsonl"))]
assert not [f for f in os.listdir(d) if ".tmp" in f], os.listdir(d)
PY
}
row16() { content; fresh; printf '<root><player coins="0"/><instance x="0" y="1" z="0">templates/heroes/Sildra</instance></root>' >"$work/s/level901.xml"
  restore_press; expect_status 0 && expect_out "no saveable template" && expect_out "templates/heroes/Sildra"; }
# A template a scene reaches only through a field (the boss of one difficulty) is checked whole at its load.
row17() {
  content; fresh; echo null >"$work/c/templates/enemies/bosses/LomisaEasy.json"
  content_refused boss_lomisa templates/enemies/bosses/LomisaEasy.json || return 1
  content; python3 - "$work/c/templates/enemies/bosses/LomisaHard.json" <<'PY'
import json, sys
doc = json.load(open(sys.argv[1]))
next(c for c in doc["components"] if c["type"] == "BossLomisa")["maxHealth"] = "lots"
json.dump(doc, open(sys.argv[1], "w"))
PY
  content_refused boss_lomisa templates/enemies/bosses/LomisaHard.json && expect_out "field 'maxHealth'"; }
row18() { content; fresh
  scene_with h18 '{"name": "EventSystem", "components": [{"type": "EventSystem"}]}, {"name": "Go", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button", "onClick": [{"target": 0, "method": "Map", "argument": 1e308}]}]}'
  content_refused h18 scenes/h18.json && expect_out "field 'onClick'" || return 1
  for index in 1e308 3.5e38 99999999999999999999999; do
    content; fresh; python3 - "$work/c/fonts.json" "$index" <<'PY'
import sys
text = open(sys.argv[1]).read()
open(sys.argv[1], "w").write(text.replace('"index": 2', '"index": ' + sys.argv[2], 1))
PY
    out=$(SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 60 "$game" --content "$work/c" --save-dir "$work/s" --scene sandbox --frames 5 --input /dev/null 2>&1); status=$?
    expect_status 0 && expect_out "fonts.json: field 'index': out of range" || { why="index $index: $why"; return 1; }
  done; }
row19() { content; fresh; printf '{"achievementBase": [{"title": ' >"$work/c/achievements.json"; content_refused ruins achievements.json; }
row20() { content; fresh; printf '{"layers": [], "ignoreCollisions": []}' >"$work/c/layers.json"; content_refused snapshot_test layers.json; }
row21() { content; fresh
  if [ "$(id -u)" -eq 0 ]; then ro=/sys/kernel; else ro="$work/ro"; mkdir -p "$ro"; chmod 555 "$ro"; fi
  out=$(timeout 60 "$game" --headless --content "$work/c" --save-dir "$ro" --scene snapshot_test --frames 2 2>&1); status=$?
  expect_out "cannot be locked (Permission denied)"; }
row22() { content; fresh
  python3 -c "import sys; open(sys.argv[1],'w').write('<root><player coins=\"0\"/>' + '<instance x=\"0\" y=\"0\" z=\"0\">templates/snapshot/Crate</instance>' * 20000 + '</root>')" "$work/s/level901.xml"
  restore_press; expect_status 0 && expect_out "names more than 1000 objects; nothing restored" || return 1
  [ "$(echo "$out" | grep -c "names more than")" -eq 1 ] || { why="the refusal is not logged exactly once"; return 1; }; }
row23() { content; fresh  # one descriptor per font size a level used would run a long game out of them
  texts=""; for size in $(seq 10 34); do texts="$texts{\"name\": \"T$size\", \"components\": [{\"type\": \"RectTransform\", \"sizeDelta\": [600, 60]}, {\"type\": \"Text\", \"text\": \"Size $size\", \"fontSize\": $size}]},"; done
  scene_with h23 "{\"name\": \"Canvas\", \"components\": [{\"type\": \"RectTransform\"}, {\"type\": \"Canvas\", \"referenceResolution\": [1280, 720]}], \"children\": [${texts%,}]}"
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --content "$work/c" --save-dir "$work/s" --scene h23 --input /dev/null >"$work/fonts.txt" 2>&1 & pid=$!
  sleep 3; fds=$(ls -l "/proc/$pid/fd" 2>/dev/null | grep -c '\.tt[fc]$'); stop_bg TERM; out=$(cat "$work/fonts.txt")
  [ "$fds" -le 2 ] || { why="$fds font file descriptors open"; return 1; }; }
row24() { content; fresh; printf '{"ints": {"coinsCollected": 4294967297, "LevelVisible_7": 1}, "floats": {"musicVolume": 0.35}, "strings": {"gameLangStr": "ru"}}' >"$work/s/prefs.json"
  run --scene snapshot_test --frames 5; expect_status 0 && expect_out 'ints "coinsCollected" is unreadable; dropped' && [ -f "$work/s/prefs.json.damaged-1" ] || { why="${why:-the damaged store was not set aside}"; return 1; }
  python3 - "$work/s/prefs.json" <<'PY' || { why="the readable keys were not kept"; return 1; }
import json, sys
doc = json.load(open(sys.argv[1]))
assert doc["ints"]["LevelVisible_7"] == 1 and doc["strings"]["gameLangStr"] == "ru", doc
assert abs(doc["floats"]["musicVolume"] - 0.35) < 1e-6 and "coinsCollected" not in doc["ints"], doc
PY
}
# A template the code makes by a fixed path (a legacy monster's shot, a strike's effect) is checked where
# the type is placed, as one named by a field is.
row26() {
  content; fresh; echo null >"$work/c/templates/legacy/Rara.json"
  content_refused legacy_test templates/legacy/Rara.json && expect_out "component 'ShootableMonster'" || return 1
  content; python3 - "$work/c/templates/effects/Slash.json" <<'PY'
import json, sys
doc = json.load(open(sys.argv[1]))
doc["components"] = [{"type": "NoSuchEffect"}]
json.dump(doc, open(sys.argv[1], "w"))
PY
  content_refused meadow templates/effects/Slash.json && expect_out "unknown component type"; }
row25() { content; fresh; printf '{"name": "Loop", "children": [{"template": "templates/hostile_loop"}]}' >"$work/c/templates/hostile_loop.json"
  scene_with h25 '{"name": "Loop", "template": "templates/hostile_loop"}'; content_refused h25 templates/hostile_loop.json && expect_out "nested deeper"; }

rows=(
  "1 a number beyond the double range in a scene"
  "2 a scene index entry whose file is not a text"
  "3 a value nested 50,000 deep where an object goes"
  "4 a preference store nested 200,000 deep"
  "5 a sound name longer than a file name"
  "6 collider and physics values beyond what they can mean"
  "7 a snapshot coordinate beyond the float range"
  "8 an analytics file with a torn last line"
  "9 a preference integer beyond 32 bits"
  "10 fonts opened by a windowed run are closed at exit"
  "11 a read-only save folder"
  "12 SIGTERM and SIGINT run the quit path"
  "13 a sound layer starting a million seconds in"
  "14 a whole-number field given 1e308"
  "15 a second game on the same save folder"
  "16 a snapshot naming a template that is not saveable"
  "17 a template reached only through a field, broken in shape or in a value"
  "18 a call argument and a font index beyond an int"
  "19 a damaged achievement list"
  "20 a layer file naming no layers"
  "21 the reason a save folder cannot be locked"
  "22 a snapshot of 20,000 objects"
  "23 one font file descriptor for any number of sizes"
  "24 a preference store with one unreadable key"
  "25 a template that holds itself"
  "26 a template the code makes by a fixed path"
)
for r in "${rows[@]}"; do
  read -r n what <<<"$r"
  why=""
  if "row$n"; then
    echo "ok   $n $what"
  else
    echo "FAIL $n $what: $why"; echo "$out" | tail -5 | sed 's/^/     /'; failed=$((failed + 1))
  fi
done
exit $((failed > 0))
