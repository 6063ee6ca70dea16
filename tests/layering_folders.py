#!/usr/bin/env python3
"""The game's folders stand in floors: a file includes headers of its own floor or of floors below it.

Also reports the include cycles between classes (a class is its header with its sources) and refuses one
that spans two floors. --self-test runs the check on small trees that break each rule.
"""
import os
import sys
import tempfile

from include_tree import quoted_includes, write_tree

# Lowest first. Gameplay (hero, enemies, world and the older actors) call each other; the screens read them
# all; the level context below them holds what gameplay asks of the screens and tells them.
FLOORS = [
    ["services"],
    ["level"],
    ["hero", "enemies", "world", "legacy"],
    ["ui"],
    ["app"],
]
FLOOR = {folder: i for i, floor in enumerate(FLOORS) for folder in floor}


def read_tree(src):
    files = {}
    for root, _, names in os.walk(src):
        for name in names:
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(root, name)
            rel = os.path.relpath(path, src).replace(os.sep, "/")
            if rel.split("/")[0] == "platform":
                continue
            files[rel] = quoted_includes(path)
    return files


def folder(rel):
    return rel.split("/")[0]


def class_of(rel, headers):
    """Character_life.cpp belongs to Character.h when there is no Character_life.h."""
    stem = rel.rsplit(".", 1)[0]
    if rel.endswith(".cpp") and stem + ".h" not in headers:
        d, _, base = stem.rpartition("/")
        if "_" in base:
            owner = (d + "/" if d else "") + base.split("_")[0]
            if owner + ".h" in headers:
                return owner
    return stem


def cycles(graph):
    """Strongly connected components of more than one class (Tarjan, iterative)."""
    index, low, on, stack, out, counter = {}, {}, set(), [], [], [0]
    for root in graph:
        if root in index:
            continue
        work = [(root, iter(sorted(graph[root])))]
        index[root] = low[root] = counter[0]
        counter[0] += 1
        stack.append(root)
        on.add(root)
        while work:
            v, it = work[-1]
            w = next(it, None)
            if w is not None:
                if w not in index:
                    index[w] = low[w] = counter[0]
                    counter[0] += 1
                    stack.append(w)
                    on.add(w)
                    work.append((w, iter(sorted(graph[w]))))
                elif w in on:
                    low[v] = min(low[v], index[w])
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[v])
            if low[v] == index[v]:
                comp = []
                while True:
                    w = stack.pop()
                    on.discard(w)
                    comp.append(w)
                    if w == v:
                        break
                if len(comp) > 1:
                    out.append(sorted(comp))
    return sorted(out, key=len, reverse=True)


def check(src, quiet=False):
    files = read_tree(src)
    headers = {f for f in files if f.endswith(".h")}
    problems = []
    graph = {}
    for rel, includes in sorted(files.items()):
        here = folder(rel)
        if here not in FLOOR:
            problems.append(f"{rel}: folder '{here}' stands on no floor")
            continue
        node = class_of(rel, headers)
        graph.setdefault(node, set())
        for inc in includes:
            there = folder(inc)
            if there == "platform":
                continue
            if there in FLOOR and FLOOR[there] > FLOOR[here]:
                problems.append(f"{rel}: includes {inc} ({here} -> {there} goes up a floor)")
            if inc in files:
                target = class_of(inc, headers)
                if target != node:
                    graph[node].add(target)
                    graph.setdefault(target, set())
    found = cycles(graph)
    for comp in found:
        floors = sorted({FLOOR.get(folder(c), -1) for c in comp})
        if len(floors) > 1:
            problems.append(f"an include cycle spans floors {floors}: {' '.join(comp)}")
    if not quiet:
        if found:
            print(f"largest include cycle: {len(found[0])} classes in {sorted({folder(c) for c in found[0]})}")
        for p in problems:
            print(p)
    return problems, found


def self_test():
    cases = [
        # (files, what the check must say)
        ({"services/a/S.h": ['hero/H.h'], "hero/H.h": []}, "services -> hero"),
        ({"hero/H.cpp": ['ui/U.h'], "ui/U.h": []}, "hero -> ui"),
        ({"level/L.h": ['world/W.h'], "world/W.h": []}, "level -> world"),
        ({"enemies/E.cpp": ['level/L.h'], "level/L.h": ['services/x/S.h'], "services/x/S.h": []}, None),
        ({"ui/U.h": ['hero/H.h'], "hero/H.h": ['hero/G.h'], "hero/G.h": ['hero/H.h']}, None),
        ({"tools/T.h": []}, "stands on no floor"),
    ]
    failed = 0
    for files, expected in cases:
        with tempfile.TemporaryDirectory() as tmp:
            write_tree(tmp, files)
            problems, found = check(tmp, quiet=True)
            said = "\n".join(problems)
            ok = (expected is None and not problems) or (expected is not None and expected in said)
            if not ok:
                failed += 1
                print(f"self-test: {sorted(files)} expected {expected!r}, got {said!r}")
    # A cycle within one floor is reported but allowed; hero/H and hero/G above form one.
    return failed


if __name__ == "__main__":
    if sys.argv[1:] == ["--self-test"]:
        sys.exit(1 if self_test() else 0)
    if len(sys.argv) != 2:
        sys.exit("usage: layering_folders.py SRC_DIR | --self-test")
    problems, _ = check(sys.argv[1])
    if problems:
        sys.exit(1)
    print("layering: every folder includes only its own floor and those below")
