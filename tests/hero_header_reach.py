#!/usr/bin/env python3
"""How many compile units reach hero/Character.h through their includes, and a ceiling on it.

Touching the hero's header rebuilds every .cpp that includes it, directly or through another header, so the
count over the include graph of src/, tests/, bench/ and fuzz/ is the number of objects that rebuild.
Quoted includes are resolved the way the build does: next to the including file, then against src/,
tests/support, tests/driver and bench/support. --self-test runs the count on small trees.
"""
import os
import sys
import tempfile

from include_tree import quoted_includes, write_tree

TARGET = "src/hero/Character.h"
# Where the count stands now; lower it as more callers move onto hero/Hero.h.
CEILING = 103
ROOTS = ["src", "tests", "bench", "fuzz"]
SEARCH = ["src", "tests/support", "tests/driver", "bench/support"]


def read_tree(top):
    files = {}
    for root in ROOTS:
        for d, _, names in os.walk(os.path.join(top, root)):
            for name in names:
                if name.endswith((".h", ".hpp", ".cpp", ".cc")):
                    path = os.path.join(d, name)
                    rel = os.path.relpath(path, top).replace(os.sep, "/")
                    files[rel] = quoted_includes(path)
    return files


def resolve(rel, inc, files):
    here = os.path.dirname(rel)
    for base in [here] + SEARCH:
        cand = os.path.normpath(os.path.join(base, inc)).replace(os.sep, "/")
        if cand in files:
            return cand
    return None


def reaching(top, target=TARGET):
    files = read_tree(top)
    edges = {rel: {r for inc in incs if (r := resolve(rel, inc, files))} for rel, incs in files.items()}
    memo = {}

    def reaches(rel, path=()):
        if rel == target:
            return True
        if rel in memo:
            return memo[rel]
        if rel in path:
            return False  # a cycle: its other members decide
        found = any(reaches(n, path + (rel,)) for n in edges.get(rel, ()))
        memo[rel] = found
        return found

    return sorted(rel for rel in files if rel.endswith((".cpp", ".cc")) and reaches(rel))


def self_test():
    cases = [
        # (files, compile units that must reach the target)
        ({"src/hero/Character.h": [], "src/a.cpp": ["hero/Character.h"], "src/b.cpp": []}, ["src/a.cpp"]),
        # through a header of another folder, and a test found through tests/support
        ({"src/hero/Character.h": [], "src/world/W.h": ["hero/Character.h"],
          "tests/support/T.h": ["world/W.h"], "tests/x/t.cpp": ["T.h"]}, ["tests/x/t.cpp"]),
        # a header cycle neither loops nor hides the target
        ({"src/hero/Character.h": [], "src/x/A.h": ["x/B.h"], "src/x/B.h": ["x/A.h", "hero/Character.h"],
          "src/x/a.cpp": ["x/A.h"]}, ["src/x/a.cpp"]),
        # an include next to the file wins; a system-looking name that is not in the tree is ignored
        ({"src/hero/Character.h": [], "src/ui/Character.h": [], "src/ui/u.cpp": ["Character.h", "SDL.h"]}, []),
    ]
    failed = 0
    for files, expected in cases:
        with tempfile.TemporaryDirectory() as tmp:
            write_tree(tmp, files)
            got = reaching(tmp)
            if got != expected:
                failed += 1
                print(f"self-test: {sorted(files)} expected {expected}, got {got}")
    return failed


if __name__ == "__main__":
    if sys.argv[1:] == ["--self-test"]:
        sys.exit(1 if self_test() else 0)
    if len(sys.argv) not in (2, 3):
        sys.exit("usage: hero_header_reach.py TOP_DIR [--list] | --self-test")
    units = reaching(sys.argv[1])
    if sys.argv[2:] == ["--list"]:
        print("\n".join(units))
    print(f"{len(units)} compile units reach {TARGET} (ceiling {CEILING})")
    sys.exit(1 if len(units) > CEILING else 0)
