#!/usr/bin/env bash
# --list-components shows every registered type under the source folder that registers it.
set -u
game=$1
src=$2
out=$("$game" --list-components) || { echo "FAIL: --list-components exited with $?"; exit 1; }
python3 - "$src" "$out" <<'PY'
import os, sys
src, text = sys.argv[1], sys.argv[2]
folders, folder = {}, None
for line in text.splitlines():
    if line.startswith("  "):
        assert folder is not None, "a type before any folder: " + line
        folders[folder].append(line.strip())
    else:
        folder = line
        folders[folder] = []
assert "(no folder)" not in folders, "types without a folder: %s" % folders.get("(no folder)")
for f in folders:
    assert os.path.isdir(os.path.join(src, f)), "no folder src/%s" % f
for folder, name in [("platform/core", "Transform"), ("platform/physics", "Rigidbody2D"),
                     ("hero", "Character"), ("hero", "Sildra"), ("world", "WalkablePlatform"),
                     ("app/sandbox", "SandboxExit")]:
    assert name in folders.get(folder, []), "%s not listed under %s:\n%s" % (name, folder, text)
names = [n for ns in folders.values() for n in ns]
assert len(names) == len(set(names)), "a type listed twice"
PY
