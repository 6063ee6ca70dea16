# Sourced by the scripted level runs: `. scripted_runs.sh GAME SCENE`. Gives `fail` and
# `run NAME FRAMES SCRIPT-LINES...`, which plays SCENE headless and leaves $work/NAME.json.
set -u
game=$1
scene=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
run() {  # name frames script-lines...
  local name=$1 frames=$2; shift 2
  printf '%s\n' "$@" > "$work/$name.txt"
  "$game" --headless --scene "$scene" --frames "$frames" --input "$work/$name.txt" --save-dir "$work/$name" \
    --dump "$work/$name.json" >/dev/null || fail "$name run"
}
