#!/usr/bin/env bash
# Settings and key bindings changed in the main menu survive a restart of the game: three runs on one save
# folder, keyboard only. Run 1 binds Jump to W on the controls page; run 2 lowers the effects volume on the
# settings page and saves it; run 3 starts again and reads both back, in the menu and in a level.
set -eu
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
press() { echo "$1 $2 down"; echo "$(($1 + 1)) $2 up"; }
{ press 5 DownArrow; press 8 DownArrow; press 11 DownArrow; press 14 DownArrow; press 17 Return; press 22 Return
  press 27 W; } >"$work/bind.txt"
{ press 5 DownArrow; press 8 DownArrow; press 11 DownArrow; press 14 Return; press 20 UpArrow; press 24 UpArrow
  press 28 LeftArrow; press 31 LeftArrow; press 35 DownArrow; press 39 DownArrow; press 43 Return
  press 48 Return; } >"$work/settings.txt"
{ press 5 DownArrow; press 8 DownArrow; press 11 DownArrow; press 14 DownArrow; press 17 Return; } >"$work/look.txt"
run() { SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --headless --save-dir "$work/save" "$@" >/dev/null 2>&1; }
run --scene 0 --input "$work/bind.txt" --frames 40
run --scene 0 --input "$work/settings.txt" --frames 60
run --scene 0 --input "$work/look.txt" --frames 30 --dump "$work/menu.json"
run --scene meadow --frames 10 --dump "$work/level.json"
python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]
menu = json.load(open(work + "/menu.json"))
prefs = menu["prefs"]
assert prefs.get("JumpKeyboard") == 119, "Jump is bound to W: %s" % prefs
assert abs(prefs.get("volVolume", 1) - 0.8) < 1e-4, "the effects volume was saved: %s" % prefs
def comp(dump, path, kind):
    for o in dump["objects"]:
        if o["path"] == path:
            for c in o["components"]:
                if c["type"] == kind: return c
    raise AssertionError("no %s on %s" % (kind, path))
label = comp(menu, "Canvas/Menu/Controls Window/Jump/Key/Key Label", "Text")
assert label["text"] == "W", "the controls page shows the new key: %s" % label["text"]
level = json.load(open(work + "/level.json"))
triggers = comp(level, "Input", "UIInputManager")["inputs"]
jump = [t for t in triggers if t["keycodeID"] == "Jump"][0]
assert jump["keypadKey"] in ("W", 119), "the level's input set-up reads the binding: %s" % jump
PY
echo "menu settings and bindings survive a restart"
