#!/usr/bin/env bash
# What a player sees of the game on the console: the display check, what stderr shows, scripted windowed runs.
set -u
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# No display: the windowed game stops at once, says what it needs and how to run without one.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$game" --frames 30 --save-dir "$work/nd" 2>&1)
status=$?
[ "$status" -eq 1 ] || fail "no display: exit status $status, not 1 ($out)"
for part in "display" "--headless" "xvfb-run"; do
  echo "$out" | grep -qF -- "$part" || fail "the no-display message lacks $part: $out"
done

# Debug lines (the labels' texts) go to log.txt only; --verbose shows them on stderr too.
"$game" --headless --scene settings_test --frames 10 --save-dir "$work/q" 2>"$work/q.err" || fail "settings run"
grep -q "Choose your language" "$work/q.err" && fail "debug lines on stderr: $(head -3 "$work/q.err")"
grep -q "Choose your language" "$work/q/log.txt" || fail "log.txt lacks the debug lines"
"$game" --headless --scene settings_test --frames 10 --verbose --save-dir "$work/v" 2>"$work/v.err" ||
  fail "verbose run"
grep -q "Choose your language" "$work/v.err" || fail "--verbose does not show the debug lines"

# A save folder that cannot be written: the failure is shown once (with how often it came, if it came again).
touch "$work/file"
"$game" --headless --scene settings_test --frames 600 --save-dir "$work/file/saves" 2>"$work/ro.err"
n=$(grep -c "Cannot write $work/file/saves/prefs.json" "$work/ro.err")
[ "$n" -ge 1 ] && [ "$n" -le 2 ] || fail "the save failure shows $n times, not once: $(cat "$work/ro.err")"
[ "$n" -eq 1 ] || grep -q "Cannot write $work/file/saves/prefs.json.*times in all" "$work/ro.err" ||
  fail "the repeated save failure lacks its count: $(cat "$work/ro.err")"

# A windowed run driven by a script steps a fixed frame time: two runs end in the same state.
printf '5 RightArrow down\n40 RightArrow up\n45 Space down\n' > "$work/push.txt"
for run in 1 2; do
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --scene sandbox --frames 90 --input "$work/push.txt" \
    --save-dir "$work/w$run" --dump "$work/w$run.json" || fail "windowed scripted run $run"
done
python3 - "$work/w1.json" "$work/w2.json" <<'PY' || fail "two windowed runs of one script differ"
import json, sys
a, b = (json.load(open(f)) for f in sys.argv[1:3])
assert a["time"] == 1.5, a["time"]
assert a["objects"] == b["objects"]
PY
echo ok
