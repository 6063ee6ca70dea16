"""Reading and writing small C++ include trees, shared by the include-graph checks in tests/."""
import os
import re

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def quoted_includes(path):
    """The quoted includes of one file, in order."""
    with open(path, encoding="utf-8", errors="replace") as f:
        return [m.group(1) for line in f if (m := INCLUDE.match(line))]


def write_tree(top, files):
    """Writes {relative path: [quoted includes]} under top, for a check's self-test."""
    for rel, includes in files.items():
        path = os.path.join(top, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write("".join(f'#include "{i}"\n' for i in includes))
