#!/usr/bin/env python3
"""Writes the pattern library into content/Templates/Patterns/.

The special patterns (menu, start, tutorial, enter-menu, post-game) and the
landmarks are laid out by hand below; the ordinary patterns are generated from
PatternMaker settings, one profile per pattern, with one seeded generator for
the whole library, so that running this again reproduces every file exactly.

Usage: tools/pattern_generator.py [--seed N] [--out FOLDER] [--check]

--check writes nothing; it exits 1 and names the files that differ from what
the seed produces (or are missing, or are not produced by it).

Heights are pattern coordinates: the first floor block's left surface end is at
0, every pattern also ends at 0, so patterns join flush and the corridor keeps
its height. A column's clearance is the distance from the middle of its floor
surface to the middle of its ceiling underside; at most 2.0 makes it a crush
(kill) column, since the ceiling comes down by 2.0 in a smash.
"""

import argparse
import json
import os
import random
from dataclasses import dataclass

DEFAULT_SEED = 20240611
LOW, HIGH = -1.5, 1.5  # floor surface range inside a pattern, world units
CRUSH_GAPS = (1.5, 2.0)  # clearance of a crush column


@dataclass
class PatternMaker:
    """Settings of one generated pattern."""
    blockAmount: int = 6
    heightChangeChance: float = 0.0  # chance per column of a half or full step
    killBlockChance: float = 0.2  # chance that a cluster grows by one more column
    minKillBlocks: int = 1
    maxKillBlocks: int = 6
    blockRange: int = 8  # columns within which the crush columns are laid
    flat: bool = True
    slopeUp4Q: bool = True
    slopeUp2Q: bool = True
    slopeDown4Q: bool = True
    slopeDown2Q: bool = True
    symmetric: bool = False
    weightFlat: int = 5
    weightUp4Q: int = 1
    weightUp2Q: int = 1
    weightDown4Q: int = 1
    weightDown2Q: int = 1
    vDiffEasy: bool = False
    vDiffMed: bool = False
    vDiffHard: bool = False
    vDiffVeryHard: bool = False
    gap: float = 3.0  # corridor clearance of ordinary columns
    custom: bool = False

    def rating(self):
        for flag, name in ((self.vDiffVeryHard, "VeryHard"), (self.vDiffHard, "Hard"),
                           (self.vDiffMed, "Medium"), (self.vDiffEasy, "Easy")):
            if flag:
                return name
        return "Unrated"


SHAPES = (("flat", 0.0, "weightFlat"), ("slopeUp4Q", 1.0, "weightUp4Q"),
          ("slopeUp2Q", 0.5, "weightUp2Q"), ("slopeDown4Q", -1.0, "weightDown4Q"),
          ("slopeDown2Q", -0.5, "weightDown2Q"))


def floor_profile(pm, rng):
    """(left, right) surface heights per column, from 0 back to 0."""
    columns = []
    h = 0.0
    n = pm.blockAmount if not pm.symmetric else (pm.blockAmount + 1) // 2
    for i in range(n):
        remaining = n - i - 1
        if i > 0 and rng.random() < pm.heightChangeChance:
            step = rng.choice((-1.0, -0.5, 0.5, 1.0))
            if LOW <= h + step <= HIGH and abs(h + step) <= remaining:
                h += step
        choices = [(rise, getattr(pm, w)) for s, rise, w in SHAPES if getattr(pm, s)]
        choices = [(r, w) for r, w in choices if LOW <= h + r <= HIGH and abs(h + r) <= remaining]
        if pm.symmetric and i == n - 1:
            choices = [(0.0, 1)]
        if not choices:
            choices = [(max(-1.0, min(1.0, -h)), 1)]
        rise = rng.choices([r for r, _ in choices], weights=[w for _, w in choices])[0]
        columns.append((h, h + rise))
        h += rise
    if pm.symmetric:
        mirror = [(r, l) for l, r in reversed(columns[:pm.blockAmount // 2])]
        columns += mirror
    return columns


def crush_columns(pm, rng, width, clustered):
    """Indices of the crush columns: in one or more runs inside blockRange."""
    count = rng.randint(pm.minKillBlocks, pm.maxKillBlocks)
    if count == 0:
        return set()
    first, last = 2, width - 2  # the seams stay open
    span = max(count if clustered else 2 * count - 1, min(pm.blockRange, last - first))
    start = rng.randint(first, max(first, last - span))
    slots = list(range(start, min(last, start + span)))
    if clustered:
        run_start = rng.randint(slots[0], max(slots[0], slots[-1] - count + 1))
        return set(range(run_start, run_start + count))
    spaced = slots[::2] if len(slots[::2]) >= count else slots
    return set(rng.sample(spaced, count))


def cell(left, right):
    return left if left == right else [left, right]


def generate(pm, rng, name, clustered):
    floor = floor_profile(pm, rng)
    kills = crush_columns(pm, rng, len(floor), clustered)
    ceiling = []
    for i, (l, r) in enumerate(floor):
        gap = rng.choice(CRUSH_GAPS) if i in kills else pm.gap
        ceiling.append(cell(l + gap, r + gap))
    pattern = {"name": name, "rating": pm.rating(), "customPattern": pm.custom,
               "floor": [cell(l, r) for l, r in floor], "ceiling": ceiling}
    return pattern


# The ordinary library: (name, rating, width, crush columns, style, corridor gap,
# custom). Styles: flat runs, steps (half and full), slopes, single or clustered
# crush columns; long clusters reward speeding up through them between smashes,
# crush columns close behind a rise reward slowing down before them.
def profiles():
    out = []

    def add(rating, width, kills, style, gap=3.0, custom=False):
        out.append((rating, width, kills, style, gap, custom))

    # A first-ever run draws from the custom patterns only until its first
    # stage, at the difficulty the stage has reached: from about 1.7 at the
    # start line to 13 by 200 m and 32 by 480 m, give or take the random spread
    # of 2. Custom patterns stand across that whole range (0.75 apart up to 18,
    # 1.5 to 3 beyond), so that run meets many of them rather than the hardest
    # custom one over and over.
    for k, style in enumerate(["flat", "slopes", "flat", "steps"]):
        add("Easy", 8 + 2 * k, 0, style, 3.5, True)
    for k in range(1, 9):
        add("Easy", 8 + k, k, "single" if k % 2 else "cluster", 3.0 + 0.25 * (k % 3), True)
        add("Easy", 10 + k, k, ["slopes", "steps", "flat"][k % 3], 3.5, True)
    for k in range(1, 11):
        add("Medium", 10 + k, k, ["single", "cluster", "steps", "slopes"][k % 4], [2.5, 3.0, 3.5][k % 3],
            True)
    for k in (2, 4, 6, 8):
        add("Medium", 14 + k, k, "slowdown", 3.0)
    for k in (3, 5, 7, 9, 11, 12, 13, 14):
        add("Medium", 12 + k, k, ["speedup", "flat", "slopes", "cluster"][k % 4], [3.0, 4.0][k % 2],
            k >= 11)
    for k in range(3, 23):
        add("Hard", 10 + int(k * 1.5), k, ["cluster", "single", "slopes", "steps", "speedup"][k % 5],
            [2.5, 3.0, 4.0][k % 3], 7 <= k <= 12 or k % 2 == 1)
    for k in (4, 8, 12, 16, 20):
        add("Hard", 14 + k, k, "slowdown", 2.5)
    for k in range(2, 14):
        add("VeryHard", 12 + 2 * k, k, ["speedup", "cluster", "single", "steps"][k % 4], [2.5, 3.0][k % 2],
            k <= 6 or k % 2 == 0)
    for k in (6, 10, 13):
        add("VeryHard", 14 + 2 * k, k, "slowdown", 2.5)
    return out


def maker_for(rating, width, kills, style, gap, custom):
    pm = PatternMaker(blockAmount=width, minKillBlocks=kills, maxKillBlocks=kills, gap=gap,
                      custom=custom)
    setattr(pm, {"Easy": "vDiffEasy", "Medium": "vDiffMed", "Hard": "vDiffHard",
                 "VeryHard": "vDiffVeryHard"}[rating], True)
    if style == "flat":
        pm.slopeUp4Q = pm.slopeUp2Q = pm.slopeDown4Q = pm.slopeDown2Q = False
    elif style == "slopes":
        pm.weightFlat, pm.weightUp2Q, pm.weightDown2Q = 3, 2, 2
    elif style == "steps":
        pm.heightChangeChance = 0.25
        pm.weightFlat = 8
    elif style == "single":
        pm.blockRange = width
    elif style == "cluster":
        pm.blockRange = max(kills, 4)
    elif style == "speedup":
        pm.blockRange = kills  # one long run of crush columns
        pm.weightFlat = 10
    elif style == "slowdown":
        pm.blockRange = kills + 2
        pm.symmetric = True
        pm.weightUp4Q = 3
    if custom:  # a first run: no full slopes, roomy corridor
        pm.slopeUp4Q = pm.slopeDown4Q = False
    return pm


def ordinary(rng):
    patterns = []
    counters = {}
    for rating, width, kills, style, gap, custom in profiles():
        counters[rating] = counters.get(rating, 0) + 1
        name = "BlockPattern_%s_%02d_%s" % (rating, counters[rating], style.capitalize())
        pm = maker_for(rating, width, kills, style, gap, custom)
        clustered = style in ("cluster", "speedup", "slowdown")
        patterns.append(generate(pm, rng, name, clustered))
    return patterns


# [Special patterns]

def flat_rows(width, gap, floor_heights=None):
    floor = floor_heights or [0.0] * width
    return [cell(*f) if isinstance(f, tuple) else f for f in floor], \
        [cell(f[0] + gap, f[1] + gap) if isinstance(f, tuple) else f + gap for f in floor]


def special(name, width, gap, **extra):
    floor, ceiling = flat_rows(width, gap, extra.pop("floor", None))
    for column, crush_gap in extra.pop("crush", {}).items():
        ceiling[column] = crush_gap  # a flat crush column over a floor at 0
    pattern = {"name": name, "rating": "Unrated", "customPattern": False,
               "floor": floor, "ceiling": ceiling}
    pattern.update(extra)
    return pattern


def trigger(kind, x, y=1.5, w=0.5, h=4.0, **settings):
    t = {"kind": kind, "position": [x, y], "size": [w, h]}
    if settings:
        t["settings"] = settings
    return t


def specials():
    menu_floor = [0.0, 0.0, 0.0, (0.0, 0.5), 0.5, 0.5, 0.5, (0.5, 0.0), 0.0, 0.0, 0.0, 0.0]
    start_line = 9.5  # left edge of column 10
    tutorial_line = 49.5  # left edge of column 50
    yield special("BlockPattern_SpecialMenu", 12, 3.5, floor=menu_floor)
    yield special("BlockPattern_SpecialStartGame", 16, 3.5,
                  triggers=[trigger("StartTrigger", start_line)],
                  anchors={"position1": [3, 1.5], "position2": [5, 1.5], "position3": [7, 1.5],
                           "flag": [start_line, 0.75]})
    # The tutorial's smash comes down while the runner stands in its trigger,
    # five columns before the two crush columns it shows; the hint to hide
    # stands over that trigger. The run arrives sprinting in state Starting,
    # which takes no input: a speed step first hands it to the tutorial at the
    # normal velocity, so each side prompt opens while its side is taken. A
    # second speed step ends the sprint the first prompt asked for; none
    # follows the slow-down prompt, which would undo the braking it asks for.
    yield special("BlockPattern_SpecialTutorial", 60, 3.5, crush={32: 2.0, 33: 2.0},
                  triggers=[
                      trigger("TutorialTrigger", 3.5, isButtonTrigger=False),
                      trigger("TutorialTrigger", 8.5, buttonType="accelerate"),
                      trigger("TutorialTrigger", 17.5, isButtonTrigger=False),
                      trigger("TutorialTrigger", 21.5, buttonType="decelerate"),
                      trigger("SmashTrigger", 28.0, w=3.0, onStay=True, tutorial=True),
                      trigger("TutorialTrigger", 40.5, isButtonTrigger=False, isLastTrigger=True),
                      trigger("StartTrigger", tutorial_line)],
                  sprites=[{"sprite": "prompt_right", "position": [9.5, 2.0], "size": [1.2, 1.2]},
                           {"sprite": "prompt_left", "position": [22.5, 2.0], "size": [1.2, 1.2]}],
                  anchors={"hidePosition": [28, 2.0], "position1": [43, 1.5], "position2": [45, 1.5],
                           "position3": [47, 1.5], "flag": [tutorial_line, 0.75]})
    yield special("BlockPattern_SpecialEnterMenu", 14, 3.5,
                  triggers=[trigger("MenuTrigger", 4.5)])
    yield special("BlockPattern_SpecialPostGame", 24, 4.0,
                  triggers=[trigger("PostgameTrigger", 1.5, entrance=True),
                            trigger("PostgameTrigger", 22.5, entrance=False)],
                  anchors={"stat1Pos": [6, 2.5], "stat2Pos": [12, 2.5]})
    landmark_floors = [
        [0.0] * 14,
        [0.0, 0.0, 0.0, (0.0, 0.5), 0.5, 0.5, 0.5, 0.5, 0.5, (0.5, 0.0), 0.0, 0.0, 0.0, 0.0],
        [0.0, 0.0, (0.0, -0.5), -0.5, -0.5, -0.5, -0.5, -0.5, -0.5, (-0.5, 0.0), 0.0, 0.0, 0.0, 0.0],
    ]
    for i, floor in enumerate(landmark_floors, start=1):
        yield special("BlockPattern_Landmark%02d" % i, len(floor), 3.5, floor=floor,
                      triggers=[trigger("SmashTrigger", 6.5, w=1.0, landmark=True)],
                      anchors={"sign": [6.5, 5.0]})


def format_pattern(pattern):
    """One key per line, each value on one line, so that diffs stay readable."""
    lines = ["  %s: %s" % (json.dumps(k), json.dumps(v, separators=(", ", ": ")))
             for k, v in pattern.items()]
    return "{\n" + ",\n".join(lines) + "\n}\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seed", type=int, default=DEFAULT_SEED)
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--out", default=os.path.join(here, "..", "content", "Templates", "Patterns"))
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    rng = random.Random(args.seed)
    files = {p["name"] + ".json": format_pattern(p) for p in list(specials()) + ordinary(rng)}
    if args.check:
        return check(args.out, files)
    os.makedirs(args.out, exist_ok=True)
    for name, text in files.items():
        with open(os.path.join(args.out, name), "w") as f:
            f.write(text)
    return 0


def check(folder, files):
    present = set(n for n in os.listdir(folder) if n.endswith(".json")) if os.path.isdir(folder) else set()
    bad = sorted(present - set(files))
    for name, text in files.items():
        path = os.path.join(folder, name)
        if not os.path.exists(path) or open(path).read() != text:
            bad.append(name)
    for name in bad:
        print("differs from the generator:", name)
    return 1 if bad else 0


if __name__ == "__main__":
    raise SystemExit(main())
