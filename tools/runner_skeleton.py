#!/usr/bin/env python3
"""Writes the runner's skeleton file, content/Skeletons/runner.json.

The skeleton (bones, slots, the 27 skins) comes from the body parts of
tools/skin_art_generator.py; the animations come from the keyframe tables
below. A pose is a small table of joint angles (degrees, counter-clockwise,
relative to the setup pose) and offsets; an animation is a list of
(time, pose) keys, with optional per-key curves, events and colour fades.

Joints (the runner faces right; F is the near side, the runner's left, B the
far side, its right):
  lean      torso, negative leans forward        head     head, negative nods
  armF/B    shoulder, positive swings forward    foreF/B  elbow, positive bends
  thighF/B  hip, positive swings forward         shinF/B  knee, negative bends
  footF/B   ankle, positive lifts the toes       body     whole figure turn
  hipX/Y    pelvis offset, figure units          sx/sy    whole figure scale

Usage: tools/runner_skeleton.py [--out FILE] [--check]

--check writes nothing; it exits 1 when the file differs from what the tables
produce (or is missing).
"""

import argparse
import json
import math
import os
import sys

import skin_art_generator as art

F = 0.11 / 15  # world units per figure unit (the head's radius is 15 figure units)

# ---------------------------------------------------------------- skeleton

# name, parent, x, y (figure units, in the parent's space), length
BONES = [
    ("root", None, 0, 0, 0),
    ("hip", "root", 0, 58, 6),
    ("torso", "hip", 0, 0, 32),
    ("head", "torso", 0, 34, 30),
    ("upperArmB", "torso", 0, 28, 20),
    ("forearmB", "upperArmB", 0, -20, 19),
    ("thighB", "hip", 0, -2, 27),
    ("shinB", "thighB", 0, -27, 27),
    ("footB", "shinB", 0, -27, 12),
    ("thighF", "hip", 0, -2, 27),
    ("shinF", "thighF", 0, -27, 27),
    ("footF", "shinF", 0, -27, 12),
    ("upperArmF", "torso", 0, 28, 20),
    ("forearmF", "upperArmF", 0, -20, 19),
]

BACK_TINT = "#c4c6d4ff"  # far limbs are drawn a little darker
# slot, bone, part (attachment name), tint; back to front
SLOTS = [
    ("upperArmB", "upperArmB", "upperarm", BACK_TINT),
    ("forearmB", "forearmB", "forearm", BACK_TINT),
    ("thighB", "thighB", "thigh", BACK_TINT),
    ("shinB", "shinB", "shin", BACK_TINT),
    ("footB", "footB", "foot", BACK_TINT),
    ("pelvis", "hip", "pelvis", "#ffffffff"),
    ("torso", "torso", "torso", "#ffffffff"),
    ("head", "head", "head", "#ffffffff"),
    ("thighF", "thighF", "thigh", "#ffffffff"),
    ("shinF", "shinF", "shin", "#ffffffff"),
    ("footF", "footF", "foot", "#ffffffff"),
    ("upperArmF", "upperArmF", "upperarm", "#ffffffff"),
    ("forearmF", "forearmF", "forearm", "#ffffffff"),
]

# Body-part anchors for trails and attached effects: bone of each.
ANCHORS = {"Head": "head", "Torso": "torso", "Hip": "hip", "RLeg": "footB",
           "RArm": "forearmB", "LLeg": "footF", "LArm": "forearmF"}


def r4(v):
    v = round(v, 4)
    return 0 if v == 0 else v


def attachment(skin_name, part):
    """A region on its bone: the picture's centre relative to its pivot, y up."""
    x, y, w, h = art.PARTS[part]["box"]
    px, py = art.PARTS[part]["pivot"]
    cx, cy = x + w / 2, y + h / 2
    return {"sprite": "runner_%s_%s" % (skin_name, part), "x": r4((cx - px) * F),
            "y": r4((py - cy) * F), "width": r4(w * F), "height": r4(h * F)}


def skins():
    out = {}
    for name in art.SKINS:
        out[art.SKELETON_NAMES[name]] = {
            slot: {part: attachment(name, part)} for slot, _bone, part, _tint in SLOTS}
    return out


# ---------------------------------------------------------------- poses

JOINTS = {  # joint: (bone, property)
    "lean": ("torso", "rotate"), "head": ("head", "rotate"),
    "armF": ("upperArmF", "rotate"), "foreF": ("forearmF", "rotate"),
    "armB": ("upperArmB", "rotate"), "foreB": ("forearmB", "rotate"),
    "thighF": ("thighF", "rotate"), "shinF": ("shinF", "rotate"), "footF": ("footF", "rotate"),
    "thighB": ("thighB", "rotate"), "shinB": ("shinB", "rotate"), "footB": ("footB", "rotate"),
    "body": ("root", "rotate"),
}
NEUTRAL = {j: 0 for j in JOINTS}
NEUTRAL.update(hipX=0, hipY=0, sx=1, sy=1)


def pose(base=None, **changes):
    p = dict(NEUTRAL if base is None else base)
    p.update(changes)
    return p


def mirror(p):
    """The same pose with the near and far limbs swapped."""
    q = dict(p)
    for a, b in (("armF", "armB"), ("foreF", "foreB"), ("thighF", "thighB"),
                 ("shinF", "shinB"), ("footF", "footB")):
        q[a], q[b] = p[b], p[a]
    return q


def scaled(p, amount, keys=("armF", "foreF", "armB", "foreB", "thighF", "shinF", "footF",
                            "thighB", "shinB", "footB", "hipY")):
    q = dict(p)
    for k in keys:
        q[k] = p[k] * amount
    return q


def add(p, **deltas):
    q = dict(p)
    for k, v in deltas.items():
        q[k] = q[k] + v
    return q


# The stride, near leg leading. Arms counter-swing the legs; the elbows stay
# bent; the pelvis drops as the weight lands and rises on the push.
CONTACT = pose(thighF=38, shinF=-12, footF=12, thighB=-32, shinB=-62, footB=-22,
               armF=-42, foreF=62, armB=46, foreB=84, hipY=-1, head=4)
DOWN = pose(thighF=18, shinF=-30, footF=2, thighB=-12, shinB=-98, footB=-18,
            armF=-26, foreF=72, armB=30, foreB=80, hipY=-4, head=6)
PASS = pose(thighF=-6, shinF=-12, footF=-4, thighB=26, shinB=-84, footB=-8,
            armF=4, foreF=76, armB=-2, foreB=74, hipY=-1, head=3)
UP = pose(thighF=-34, shinF=-18, footF=-28, thighB=58, shinB=-52, footB=6,
          armF=38, foreF=84, armB=-40, foreB=58, hipY=3, head=1)
STRIDE = [CONTACT, DOWN, PASS, UP, mirror(CONTACT), mirror(DOWN), mirror(PASS), mirror(UP)]

SPEEDS = {  # speed class: stride amplitude, forward lean
    "slow": (0.7, -4), "normal": (1.0, -10), "fast": (1.22, -19)}
SURFACES = {  # surface: slope angle (degrees, up positive), extra lean, thigh shift
    "flat": (0, 0, 0), "halfUp": (26.57, -9, 8), "fullUp": (45, -16, 14),
    "halfDown": (-26.57, 7, 4), "fullDown": (-45, 12, 8)}

EASE = [0.42, 0, 0.58, 1]  # a soft in and out
SNAP = [0.2, 0.8, 0.3, 1]   # fast out of the key, settling into the next


def run_loop(surface, speed):
    amp, lean = SPEEDS[speed]
    angle, surface_lean, thigh_shift = SURFACES[surface]
    keys = []
    for i, p in enumerate(STRIDE + [STRIDE[0]]):
        q = scaled(p, amp)
        # Feet meet the slope; the body leans into a climb and back on a descent.
        q = add(q, lean=lean + surface_lean, head=-(lean + surface_lean) * 0.5,
                thighF=thigh_shift, thighB=thigh_shift,
                footF=angle * 0.5, footB=angle * 0.5)
        keys.append((i / 8.0, q, EASE))
    return {"loop": True, "duration": 1.0, "keys": keys,
            "events": [(0.0, "Left_Step"), (0.5, "Right_Step")]}


def loops():
    return {"run_%s_%s" % (surface, speed): run_loop(surface, speed)
            for surface in SURFACES for speed in SPEEDS}


# ---------------------------------------------------------------- seams

CROUCH = pose(thighF=40, shinF=-70, footF=18, thighB=30, shinB=-70, footB=22,
              armF=-50, foreF=40, armB=-40, foreB=40, lean=-22, head=10, hipY=-9)
TUCK = pose(thighF=85, shinF=-110, footF=-10, thighB=55, shinB=-120, footB=-10,
            armF=120, foreF=30, armB=100, foreB=40, lean=-12, head=2, hipY=6)
LAND = pose(thighF=30, shinF=-60, footF=20, thighB=-10, shinB=-60, footB=10,
            armF=30, foreF=60, armB=-30, foreB=60, lean=-20, head=8, hipY=-7)
REACH_DOWN = pose(thighF=45, shinF=-5, footF=-5, thighB=-20, shinB=-75, footB=-20,
                  armF=60, foreF=40, armB=-70, foreB=30, lean=4, head=-4, hipY=0)
SPREAD = pose(thighF=40, shinF=-40, footF=0, thighB=-30, shinB=-80, footB=-20,
              armF=130, foreF=20, armB=-120, foreB=20, lean=6, head=-6, hipY=2)


def seam(duration, keys):
    """A seam animation that starts and ends in the running stride."""
    start = add(scaled(CONTACT, 1.0), lean=-10)
    end = add(scaled(PASS, 1.0), lean=-10)
    body = [(0.0, start, EASE)] + [(t * duration, p, c) for t, p, c in keys] + [(duration, end, EASE)]
    return {"loop": False, "duration": duration, "keys": body}


def step_up(height):
    """Anticipation, a spring with the knees drawn up, a landing that gives."""
    h = height  # 0.25 .. 1 blocks
    crouch = scaled(CROUCH, 0.5 + 0.5 * h, keys=("thighF", "shinF", "thighB", "shinB", "hipY"))
    tuck = add(scaled(TUCK, 0.45 + 0.55 * h), hipY=10 * h)
    return seam(0.4 + 0.4 * h, [(0.22, crouch, SNAP), (0.5, tuck, EASE), (0.78, LAND, SNAP)])


def step_down(height):
    """The near foot reaches down; bigger drops throw the arms out and land deep."""
    h = height
    reach = scaled(REACH_DOWN, 0.6 + 0.4 * h)
    air = scaled(SPREAD, h)
    land = scaled(LAND, 0.6 + 0.6 * h, keys=("thighF", "shinF", "thighB", "shinB", "hipY"))
    return seam(0.35 + 0.4 * h, [(0.25, reach, EASE), (0.5, air, EASE), (0.75, land, SNAP)])


def into_slope(surface):
    angle, surface_lean, _ = SURFACES[surface]
    climb = angle > 0
    s = abs(angle) / 45
    if climb:
        dig = add(scaled(CROUCH, 0.6), lean=-24 - 14 * s, footF=angle * 0.5, footB=angle * 0.5)
        drive = add(UP, lean=-18 - 10 * s, thighB=10 * s)
        return seam(0.4 + 0.1 * s, [(0.35, dig, SNAP), (0.7, drive, EASE)])
    brake = add(REACH_DOWN, lean=10 + 10 * s, armF=40 * s, armB=-40 * s, footF=angle * 0.5)
    balance = add(SPREAD, lean=8 + 6 * s, hipY=-2)
    return seam(0.4 + 0.1 * s, [(0.35, brake, EASE), (0.7, balance, EASE)])


def out_of_slope(surface):
    angle, _, _ = SURFACES[surface]
    s = abs(angle) / 45
    if angle > 0:  # over the crest: a little hop forward
        crest = add(scaled(TUCK, 0.5 + 0.3 * s), lean=-6, hipY=4 * s)
        return seam(0.4 + 0.1 * s, [(0.4, crest, EASE), (0.75, LAND, SNAP)])
    absorb = scaled(LAND, 0.8 + 0.5 * s, keys=("thighF", "shinF", "thighB", "shinB", "hipY"))
    return seam(0.4 + 0.15 * s, [(0.35, absorb, SNAP), (0.7, add(PASS, lean=-6), EASE)])


STEPS = {"Quarter": 0.25, "Half": 0.5, "ThreeQuarter": 0.75, "Full": 1.0}


def transitions():
    out = {}
    for name, h in STEPS.items():
        out["seam_flat_up%s" % name] = step_up(h)
        out["seam_flat_down%s" % name] = step_down(h)
    for surface, tag in (("halfUp", "slopeUpHalf"), ("fullUp", "slopeUpFull"),
                         ("halfDown", "slopeDownHalf"), ("fullDown", "slopeDownFull")):
        out["seam_flat_%s" % tag] = into_slope(surface)
        out["seam_%s_flat" % tag] = out_of_slope(surface)
    return out


# ---------------------------------------------------------------- smash poses

# Held still (played at speed 0): what the runner does when the ceiling has
# come down around it. Full height: relief; half: squeezed into a crouch;
# dead: folded flat to the floor. A quarter space leans into the free side.
PHEW = pose(armF=150, foreF=120, armB=-20, foreB=30, lean=6, head=14, thighF=8, thighB=-6,
            shinF=-6, shinB=-8, hipY=-1)
CHEER = pose(armF=160, foreF=10, armB=150, foreB=15, lean=4, head=18, thighF=12, shinF=-24,
             thighB=-8, shinB=-10, hipY=-2)
SHRUG = pose(armF=75, foreF=95, armB=-75, foreB=100, lean=8, head=16, thighF=10, shinF=-14,
             thighB=-6, shinB=-6, hipY=-1)
SQUEEZED = pose(thighF=95, shinF=-150, footF=40, thighB=80, shinB=-150, footB=50,
                armF=70, foreF=120, armB=50, foreB=130, lean=-40, head=-18, hipY=-24)
DUCKED = pose(thighF=110, shinF=-140, footF=30, thighB=70, shinB=-150, footB=60,
              armF=160, foreF=60, armB=150, foreB=70, lean=-30, head=-22, hipY=-26)
FLAT = pose(thighF=90, shinF=-160, footF=60, thighB=90, shinB=-160, footB=60,
            armF=100, foreF=140, armB=90, foreB=150, lean=-70, head=-30, hipY=-40, sy=0.8)

HEIGHTS = {"full": [("phew", PHEW), ("cheer", CHEER), ("shrug", SHRUG)],
           "half": [("squeezed", SQUEEZED), ("ducked", DUCKED)],
           "dead": [("flat", FLAT)]}
WIDTHS = {"full": 0, "quarterLeft": 1, "quarterRight": -1}


def smash_pose(p, surface, width):
    angle, _, _ = SURFACES[surface]
    side = WIDTHS[width]
    q = add(p, lean=14 * side, head=8 * side, body=angle * 0.25,
            footF=angle * 0.6, footB=angle * 0.6, hipX=-4 * side)
    if side:  # the arm on the open side reaches into it, the other presses the wall
        q = add(q, armB=-40 * side, armF=30 * side)
    return {"loop": False, "duration": 0.5, "keys": [(0.0, q, None)]}


def poses():
    """name -> animation, and the records (name, surface, height, width)."""
    out, records = {}, []
    for surface in SURFACES:
        for height, variants in HEIGHTS.items():
            for width in WIDTHS:
                # the roomy case gets every variant, the tight ones fewer
                chosen = variants if width == "full" else variants[:2]
                for label, p in chosen:
                    name = "pose_%s_%s_%s_%s" % (surface, height, width, label)
                    out[name] = smash_pose(p, surface, width)
                    records.append((name, surface, height, width))
    return out, records


# ---------------------------------------------------------------- the rest

READY = pose(thighF=14, shinF=-20, thighB=-8, shinB=-26, armF=-20, foreF=70, armB=20,
             foreB=80, lean=-8, head=4, hipY=-2)


def revive():
    """Pops up from flat, shakes it off, gets ready to run."""
    flat = add(FLAT, sy=-0.6)
    spring = pose(thighF=10, shinF=-4, thighB=-6, shinB=-4, armF=170, foreF=10, armB=165,
                  foreB=10, lean=8, head=20, hipY=8, sy=0.22)
    shake_a = add(READY, head=22, lean=6, armF=-60, armB=60)
    shake_b = add(READY, head=-18, lean=-10, armF=40, armB=-40)
    keys = [(0.0, flat, SNAP), (0.35, spring, EASE), (0.6, add(READY, sy=-0.1), SNAP),
            (0.8, shake_a, EASE), (1.0, shake_b, EASE), (1.2, shake_a, EASE),
            (1.45, READY, EASE), (1.6, READY, None)]
    return {"loop": False, "duration": 1.6, "keys": keys,
            "colors": [(0.0, "#ffffff66"), (0.5, "#ffffffff")]}


def swap():
    """A hop and a turn on the spot: the near and far sides change over mid-turn."""
    up = pose(READY, armF=150, armB=150, foreF=20, foreB=20, hipY=10, head=14)
    keys = [(0.0, READY, EASE), (0.15, add(CROUCH, hipY=2), SNAP), (0.4, pose(up, sx=-1), EASE),
            (0.65, pose(up, sx=1), EASE), (0.8, READY, None)]
    order = [s[0] for s in SLOTS]
    near = ("thighF", "shinF", "footF", "upperArmF", "forearmF")
    turned = [s for s in order if s in near] + [s for s in order if s not in near]
    return {"loop": False, "duration": 0.8, "keys": keys,
            "drawOrder": [(0.27, turned), (0.53, [])]}


def squash():
    """Crushed: flattens with the limbs splayed (the figure's own scale does the rest)."""
    keys = [(0.0, READY, SNAP), (0.05, add(FLAT, sy=-0.5, sx=0.4), None)]
    return {"loop": False, "duration": 0.05, "keys": keys}


def death(surface):
    """Flattened on the block, lying along its surface; a wobble, a twitch, a fade."""
    angle, _, _ = SURFACES[surface]
    splat = pose(thighF=92, shinF=-6, footF=-60, thighB=-92, shinB=6, footB=60, armF=96,
                 foreF=-20, armB=-96, foreB=20, lean=0, head=0, hipY=-50, sx=1.35, sy=0.2,
                 body=angle)
    bounce = pose(splat, sy=0.32, sx=1.2, thighF=50, thighB=-50, armF=80, armB=-80)
    twitch = pose(splat, armF=120, foreF=-60, thighB=-85)
    keys = [(0.0, pose(splat, sy=0.12, sx=1.5), SNAP), (0.18, bounce, EASE), (0.36, splat, EASE),
            (0.6, twitch, SNAP), (0.7, splat, EASE), (1.2, splat, None)]
    return {"loop": False, "duration": 1.2, "keys": keys,
            "colors": [(0.0, "#ffffffff"), (0.9, "#ffffffff"), (1.2, "#ffffff00")]}


DEATHS = {"flat": "death_flat", "halfUp": "death_halfUp", "fullUp": "death_fullUp",
          "halfDown": "death_halfDown", "fullDown": "death_fullDown"}


def all_animations():
    anims = {}
    anims.update(loops())
    anims.update(transitions())
    pose_anims, _ = poses()
    anims.update(pose_anims)
    anims["revive"] = revive()
    anims["swap"] = swap()
    anims["squash"] = squash()
    for surface, name in DEATHS.items():
        anims[name] = death(surface)
    return anims


# ---------------------------------------------------------------- writing


def curve_of(c):
    return {} if c is None else {"curve": c}


def bone_timelines(keys):
    bones = {}
    for joint, (bone, prop) in JOINTS.items():
        bones.setdefault(bone, {})[prop] = [
            dict(time=r4(t), angle=r4(p[joint]), **curve_of(c)) for t, p, c in keys]
    bones.setdefault("hip", {})["translate"] = [
        dict(time=r4(t), x=r4(p["hipX"] * F), y=r4(p["hipY"] * F), **curve_of(c)) for t, p, c in keys]
    bones["root"]["scale"] = [dict(time=r4(t), x=r4(p["sx"]), y=r4(p["sy"]), **curve_of(c))
                              for t, p, c in keys]
    return bones


def write_animation(a):
    out = {"duration": r4(a["duration"]), "loop": a["loop"], "bones": bone_timelines(a["keys"])}
    if "colors" in a:
        # alpha (and a flash) on every slot over its own tint
        slots = {}
        for slot, _bone, _part, tint in SLOTS:
            keys = []
            for t, colour in a["colors"]:
                keys.append({"time": r4(t), "color": tint[:7] + colour[7:9]})
            slots[slot] = {"color": keys}
        out["slots"] = slots
    if "drawOrder" in a:
        out["drawOrder"] = [{"time": r4(t), "order": order} for t, order in a["drawOrder"]]
    if "events" in a:
        out["events"] = [{"time": r4(t), "name": n} for t, n in a["events"]]
    return out


def skeleton():
    return {
        "skeleton": "runner",
        "bones": [dict(name=n, **({"parent": p} if p else {}), x=r4(x * F), y=r4(y * F),
                       length=r4(length * F)) for n, p, x, y, length in BONES],
        "slots": [{"name": s, "bone": b, "attachment": part, "color": tint}
                  for s, b, part, tint in SLOTS],
        "skins": skins(),
        "events": ["Left_Step", "Right_Step"],
        "animations": {name: write_animation(a) for name, a in all_animations().items()},
    }


def render():
    return json.dumps(skeleton(), indent=1, sort_keys=False) + "\n"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", default=os.path.join(here, "..", "content", "Skeletons", "runner.json"))
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    text = render()
    if args.check:
        try:
            with open(args.out, encoding="utf-8") as f:
                same = f.read() == text
        except OSError:
            same = False
        if not same:
            print("differs from the generator:", args.out)
        return 0 if same else 1
    os.makedirs(os.path.dirname(args.out), exist_ok=True)
    with open(args.out, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
