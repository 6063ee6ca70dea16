#!/usr/bin/env python3
"""Writes each level's background layers (far, mid, near) as polygon sprites and parallax templates.

Every outline repeats every 24 units, the width a parallax chip snaps by, so neighbouring chips join.
Run from the repository root, then `build/platformer --format-data data/sprites/backdrops data/templates/parallax`.
"""
import json
import math
from pathlib import Path

W, BOTTOM = 24.0, -3.0
STEPS = 96


def outline(height_at, steps=STEPS):
    top = [[round(-W / 2 + W * i / steps, 3), round(height_at(-W / 2 + W * i / steps), 3)] for i in range(steps + 1)]
    return [[-W / 2, BOTTOM]] + top + [[W / 2, BOTTOM]]


def wave(x, period, phase=0.0):
    return math.sin(2 * math.pi * (x + W / 2) / period + phase)


def bumps(x, period, sharp=1.0):
    t = ((x + W / 2) % period) / period
    return math.sqrt(max(0.0, 1 - (2 * t - 1) ** 2)) ** sharp


def steps_of(x, widths_heights):
    """A skyline: runs of (width, height) repeated along the chip."""
    total = sum(w for w, _ in widths_heights)
    t = (x + W / 2) % total
    for w, h in widths_heights:
        if t < w:
            return h
        t -= w
    return widths_heights[-1][1]


LEVELS = {
    # deep woods: a wall of round crowns behind, taller crowns, then undergrowth
    "forest": [
        (lambda x: 1.2 + 0.5 * bumps(x, 1.5) + 0.3 * wave(x, 8), [0.09, 0.17, 0.13, 1]),
        (lambda x: 0.2 + 0.9 * bumps(x, 3, 0.6) + 0.2 * wave(x, 6, 1), [0.12, 0.27, 0.15, 1]),
        (lambda x: -1.6 + 0.35 * bumps(x, 1, 0.5) + 0.15 * wave(x, 4), [0.07, 0.16, 0.08, 1]),
    ],
    # white plains under a flat glacier edge and wind-cut drifts
    "snowfield": [
        (lambda x: 0.9 + (0.5 if (x + 12) % 12 < 7 else 0.1) + 0.05 * wave(x, 2), [0.58, 0.66, 0.8, 1]),
        (lambda x: -0.3 + 0.45 * wave(x, 12) + 0.2 * wave(x, 4, 2), [0.88, 0.92, 0.98, 1]),
        (lambda x: -1.9 + 0.3 * bumps(x, 6, 0.4) + (0.4 if (x + 12) % 8 < 0.3 else 0), [0.95, 0.97, 1, 1]),
    ],
    # broken columns and arches, crumbled walls, rubble
    "ruins": [
        (lambda x: steps_of(x, [(1, 1.8), (0.6, 0.4), (1, 1.4), (1.4, 0.2), (0.8, 2.2), (1.2, 0.6)]),
         [0.3, 0.27, 0.34, 1]),
        (lambda x: steps_of(x, [(0.5, 0.2), (0.5, -0.1), (0.5, 0.2), (0.5, -0.1), (2, -0.6), (1, 0.6)]),
         [0.42, 0.37, 0.35, 1]),
        (lambda x: -1.8 + 0.35 * abs(wave(x, 1.6)) + 0.2 * abs(wave(x, 0.75)), [0.27, 0.23, 0.21, 1]),
    ],
    # open grass: low far downs, a flat field, tall blades up close
    "meadow": [
        (lambda x: -0.2 + 0.35 * wave(x, 24) + 0.15 * wave(x, 8, 1), [0.55, 0.7, 0.62, 1]),
        (lambda x: -1 + 0.12 * wave(x, 6) + 0.05 * wave(x, 1.5), [0.46, 0.68, 0.32, 1]),
        (lambda x: -2.2 + (0.6 if int((x + 12) * 4) % 2 else 0) * (0.5 + 0.5 * abs(wave(x, 5))), [0.3, 0.52, 0.22, 1]),
    ],
    # big rolling hills in rows, hedges in front
    "hills": [
        (lambda x: 0.6 + 1.3 * bumps(x, 12, 0.8), [0.33, 0.47, 0.4, 1]),
        (lambda x: -0.4 + 1.0 * bumps(x, 8, 0.9), [0.36, 0.55, 0.3, 1]),
        (lambda x: -1.7 + 0.5 * bumps(x, 2, 0.5), [0.2, 0.36, 0.17, 1]),
    ],
}

LAYERS = [("Far", 0.7, -100), ("Mid", 0.4, -99), ("Near", 0.1, -98)]

root = Path(".")
for level, layers in LEVELS.items():
    for (layer, y, order), (height_at, fill) in zip(LAYERS, layers):
        name = f"backdrops/{level}_{layer.lower()}"
        sprite = {"shape": "polygon", "points": outline(height_at), "fill": fill}
        (root / "data/sprites" / f"{name}.json").write_text(json.dumps(sprite))
        template = {
            "id": 1,
            "name": f"{level.capitalize()} Parallax {layer}",
            "components": [{"type": "UIParallaxChip", "snapPoint": 2}],
            "children": [
                {"id": 3, "name": "Art", "position": [0, y],
                 "components": [{"type": "SpriteRenderer", "sprite": name, "sortingOrder": order}]},
                {"id": 2, "name": "Snap", "position": [24, 0]},
            ],
        }
        (root / "data/templates/parallax" / f"{level.capitalize()}{layer}.json").write_text(json.dumps(template))
