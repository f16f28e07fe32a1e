#!/usr/bin/env python3
"""Writes the runner's skin pictures into content/Art/Sprites/.

Every skin is the same running figure (64 x 96 units, y down, feet at the
bottom) dressed from a small set of parts: body and limb colours, a head
shape, a face, a body pattern and headgear. The table SKINS below picks the
parts of each skin; the catalogue's names are identifiers only and every look
is an abstract design of this game.

Two kinds of picture come from the same table:
- skin_<name>.json: the whole figure, for the menus;
- runner_<name>_<part>.json: the skeleton's attachments, one picture per body
  part (PARTS), cut from the same drawing so that the animated runner and the
  menu picture always agree. tools/runner_skeleton.py places them on bones.

Usage: tools/skin_art_generator.py [--out FOLDER] [--check]

--check writes nothing; it exits 1 and names the files that differ from what
the table produces (or are missing).
"""

import argparse
import json
import os
import sys

HEAD = (34, 22)  # centre of the head, units
HEAD_R = 15      # head radius, units
BODY = (20, 34, 26, 32)  # x, y, w, h of the torso


def legs(colour):
    return [
        {"stroke": colour, "width": 7, "polyline": [[30, 62], [22, 78], [26, 92]]},
        {"stroke": colour, "width": 7, "polyline": [[34, 62], [44, 76], [52, 88]]},
    ]


def back_arm(colour):
    return [{"stroke": colour, "width": 6, "polyline": [[30, 44], [20, 54], [14, 48]]}]


def front_arm(colour):
    return [{"stroke": colour, "width": 6, "polyline": [[38, 44], [48, 52], [56, 44]]}]


def torso(colour):
    x, y, w, h = BODY
    return [{"fill": colour, "rect": [x, y, w, h], "radius": 12}]


def pattern(kind, colour):
    """Marks on the torso, drawn over it."""
    x, y, w, h = BODY
    if kind == "stripes":
        return [{"fill": colour, "rect": [x + 2, y + 8 + 8 * i, w - 4, 4]} for i in range(3)]
    if kind == "stripe":
        return [{"fill": colour, "rect": [x + w / 2 - 3, y + 2, 6, h - 4]}]
    if kind == "belt":
        return [{"fill": colour, "rect": [x, y + h - 12, w, 5]}]
    if kind == "dots":
        return [{"fill": colour, "circle": [cx, cy, 2.5]}
                for cx, cy in ((27, 44), (38, 48), (29, 56), (39, 59))]
    if kind == "badge":
        return [{"fill": colour, "circle": [36, 48, 5]}]
    if kind == "zigzag":
        return [{"stroke": colour, "width": 3,
                 "polyline": [[x + 2, 50], [27, 44], [33, 52], [39, 44], [x + w - 2, 50]]}]
    if kind == "chevron":
        return [{"stroke": colour, "width": 4, "polyline": [[x + 3, 42], [33, 50], [x + w - 3, 42]]}]
    if kind == "patch":
        return [{"fill": colour, "rect": [24, 50, 9, 8]}, {"fill": colour, "rect": [36, 40, 7, 7]}]
    return []


def head(shape, colour):
    cx, cy = HEAD
    if shape == "square":
        return [{"fill": colour, "rect": [cx - 14, cy - 14, 28, 28], "radius": 5}]
    if shape == "oval":
        return [{"fill": colour, "ellipse": [cx, cy + 1, 13, 16]}]
    if shape == "wide":
        return [{"fill": colour, "ellipse": [cx, cy + 2, 18, 13]}]
    if shape == "ball":
        return [{"fill": colour, "circle": [cx, cy - 2, 18]}]
    return [{"fill": colour, "circle": [cx, cy, HEAD_R]}]


def face(kind, ink, accent):
    """Eyes and mouth, looking to the right (the running direction)."""
    eye = [{"fill": ink, "circle": [42, 22, 3]}]
    mouth = [{"stroke": ink, "width": 2, "polyline": [[40, 30], [46, 29]]}]
    if kind == "visor":
        return [{"fill": accent, "rect": [28, 17, 22, 8], "radius": 4}] + mouth
    if kind == "glasses":
        return [{"stroke": accent, "width": 2, "circle": [36, 22, 4]},
                {"stroke": accent, "width": 2, "circle": [45, 22, 4]},
                {"fill": ink, "circle": [36, 22, 1.5]}, {"fill": ink, "circle": [45, 22, 1.5]}] + mouth
    if kind == "hearts":
        return [{"fill": accent, "polygon": [[33, 20], [36, 17], [39, 20], [36, 25]]},
                {"fill": accent, "polygon": [[41, 20], [44, 17], [47, 20], [44, 25]]}] + mouth
    if kind == "band":
        return [{"fill": accent, "rect": [20, 18, 30, 8]}, {"fill": "paper", "circle": [42, 22, 2.5]}] + mouth
    if kind == "two":
        return [{"fill": ink, "circle": [37, 21, 2.5]}, {"fill": ink, "circle": [45, 21, 2.5]},
                {"stroke": ink, "width": 2, "polyline": [[37, 29], [41, 31], [46, 28]]}]
    if kind == "grin":
        return eye + [{"fill": ink, "polygon": [[34, 27], [48, 26], [44, 33], [37, 32]]}]
    if kind == "cheeks":
        return eye + mouth + [{"fill": accent, "circle": [38, 28, 3], "opacity": 0.7}]
    if kind == "sleepy":
        return [{"stroke": ink, "width": 2, "polyline": [[39, 22], [45, 22]]}] + mouth
    if kind == "big":
        return [{"fill": "paper", "circle": [42, 21, 5]}, {"fill": ink, "circle": [43, 21, 2.5]}] + mouth
    if kind == "mask":
        return [{"fill": accent, "polygon": [[26, 14], [50, 14], [50, 30], [38, 34], [26, 30]]},
                {"fill": ink, "circle": [36, 21, 2.5]}, {"fill": ink, "circle": [45, 21, 2.5]}]
    if kind == "stitch":
        return eye + [{"stroke": ink, "width": 1.5,
                       "polyline": [[36, 30], [38, 28], [40, 31], [42, 28], [44, 31], [46, 28]]}]
    if kind == "wide":
        return [{"fill": ink, "circle": [43, 20, 2.5]},
                {"fill": accent, "rect": [34, 26, 16, 6], "radius": 3}]
    return eye + mouth


def hat(kind, colour, dark):
    """Headgear, drawn over the head."""
    cx, cy = HEAD
    if kind == "hair":
        return [{"fill": colour, "polygon": [[20, 16], [28, 6], [46, 8], [50, 18], [36, 14]]}]
    if kind == "cap":
        return [{"fill": colour, "polygon": [[20, 16], [24, 7], [40, 5], [48, 12], [58, 14], [48, 16]]}]
    if kind == "crown":
        return [{"fill": colour, "polygon": [[22, 12], [22, 0], [28, 6], [34, -2], [40, 6], [46, 0], [46, 12]]},
                {"fill": dark, "circle": [34, 8, 2]}]
    if kind == "tophat":
        return [{"fill": colour, "rect": [18, 8, 32, 4]}, {"fill": colour, "rect": [23, -6, 22, 15]},
                {"fill": dark, "rect": [23, 4, 22, 3]}]
    if kind == "beanie":
        return [{"fill": colour, "polygon": [[18, 16], [22, 5], [34, 0], [46, 5], [50, 16]]},
                {"fill": dark, "rect": [18, 12, 32, 5]}, {"fill": dark, "circle": [34, 0, 4]}]
    if kind == "santa":
        return [{"fill": colour, "polygon": [[19, 14], [30, 0], [46, -2], [56, 8], [49, 14]]},
                {"fill": "paper", "rect": [18, 11, 32, 5], "radius": 2.5}, {"fill": "paper", "circle": [57, 9, 4]}]
    if kind == "ears_round":
        return [{"fill": colour, "circle": [22, 9, 6]}, {"fill": colour, "circle": [45, 8, 6]}]
    if kind == "ears_long":
        return [{"fill": colour, "ellipse": [28, -2, 4, 13]}, {"fill": colour, "ellipse": [39, -3, 4, 13]},
                {"fill": dark, "ellipse": [28, -2, 2, 9]}, {"fill": dark, "ellipse": [39, -3, 2, 9]}]
    if kind == "ears_pointed":
        return [{"fill": colour, "polygon": [[21, 14], [22, 0], [31, 9]]},
                {"fill": colour, "polygon": [[38, 9], [46, 0], [48, 14]]}]
    if kind == "horns":
        return [{"fill": colour, "polygon": [[22, 12], [14, 0], [27, 8]]},
                {"fill": colour, "polygon": [[42, 8], [54, 0], [47, 13]]}]
    if kind == "antenna":
        return [{"stroke": dark, "width": 2, "polyline": [[34, 7], [34, -4]]}, {"fill": colour, "circle": [34, -5, 4]}]
    if kind == "halo":
        return [{"stroke": colour, "width": 3, "ellipse": [34, 2, 12, 4]}]
    if kind == "fin":
        return [{"fill": colour, "polygon": [[24, 10], [26, 0], [31, 6], [34, -3], [38, 6], [43, 1], [44, 10]]}]
    if kind == "mohawk":
        return [{"fill": colour, "polygon": [[26, 9], [30, -4], [34, 7], [37, -5], [40, 8], [44, -2], [44, 11]]}]
    if kind == "headband":
        return [{"fill": colour, "rect": [19, 10, 30, 5]},
                {"stroke": colour, "width": 3, "polyline": [[20, 12], [10, 8], [6, 16]]}]
    if kind == "headphones":
        return [{"stroke": dark, "width": 3, "polyline": [[20, 20], [22, 6], [34, 2], [46, 6], [48, 20]]},
                {"fill": colour, "rect": [16, 16, 8, 12], "radius": 3}, {"fill": colour, "rect": [44, 16, 8, 12], "radius": 3}]
    if kind == "straw":
        return [{"fill": colour, "ellipse": [34, 10, 24, 4]}, {"fill": colour, "polygon": [[24, 10], [28, -1], [40, -1], [44, 10]]},
                {"fill": dark, "rect": [25, 5, 18, 3]}]
    if kind == "circlet":
        return [{"stroke": colour, "width": 3, "polyline": [[19, 14], [34, 8], [49, 14]]},
                {"fill": dark, "circle": [34, 8, 3]}]
    if kind == "helmet":
        return [{"fill": colour, "polygon": [[18, 22], [18, 12], [26, 4], [42, 4], [50, 12], [50, 18], [30, 18], [30, 22]]},
                {"fill": dark, "rect": [30, 4, 4, 14]}]
    if kind == "globe":
        return [{"stroke": colour, "width": 2, "ellipse": [cx, cy, 21, 21]},
                {"stroke": colour, "width": 1.5, "ellipse": [cx, cy, 21, 7]}]
    if kind == "question":
        return [{"stroke": colour, "width": 3, "polyline": [[28, 0], [32, -5], [38, -4], [40, 1], [35, 5], [34, 9]]},
                {"fill": colour, "circle": [34, 13, 2]}]
    return []


# name: body, limbs, arm, head colour, head shape, face, face accent,
#       body pattern, pattern colour, hat, hat colour, hat dark
SKINS = {
    "base": ("coral", "ink", "coralDark", "sand", "circle", "eye", "ink", "", "", "hair", "ink", "ink"),
    "ballhead": ("sage", "ink", "sageDark", "#f7e1b5", "ball", "two", "ink", "belt", "sageDark", "", "", ""),
    "catface": ("#f4a259", "ink", "#c97c3a", "#f4a259", "circle", "cheeks", "#e76f51", "stripes", "#c97c3a", "ears_pointed", "#f4a259", "#c97c3a"),
    "panda": ("#f5f5f5", "ink", "ink", "#ffffff", "circle", "big", "ink", "patch", "ink", "ears_round", "ink", "ink"),
    "bunny": ("#e9c6d9", "ink", "#c99bb5", "#f7e4ee", "oval", "two", "#d77fa1", "dots", "#ffffff", "ears_long", "#f7e4ee", "#e7a3c0"),
    "crown": ("#7b2cbf", "ink", "#5a189a", "sand", "circle", "eye", "ink", "chevron", "#ffd60a", "crown", "#ffd60a", "#e63946"),
    "globe": ("#2a9d8f", "ink", "#1d7066", "#8ecae6", "circle", "eye", "ink", "badge", "#e9c46a", "globe", "#264653", "#264653"),
    "pighead": ("#f7a8b8", "ink", "#e07a8f", "#ffc2cf", "wide", "cheeks", "#e07a8f", "", "", "ears_pointed", "#ffc2cf", "#e07a8f"),
    "hitman": ("#1b1b1e", "#1b1b1e", "#2e2e33", "sand", "square", "sleepy", "ink", "stripe", "#c1121f", "tophat", "#1b1b1e", "#c1121f"),
    "mystery": ("#5a5d83", "ink", "#3d405b", "#3d405b", "circle", "big", "ink", "dots", "#bfc3d6", "question", "#f2cc8f", "#f2cc8f"),
    "smilemask": ("#06d6a0", "ink", "#05a57b", "sand", "circle", "mask", "#ffffff", "zigzag", "#ffffff", "", "", ""),
    "batman": ("#14213d", "ink", "#0b132b", "sand", "circle", "band", "#0b132b", "badge", "#fca311", "ears_pointed", "#14213d", "#0b132b"),
    "rooster": ("#f8f9fa", "#f4a261", "#dee2e6", "#f8f9fa", "oval", "eye", "ink", "", "", "fin", "#d62828", "#d62828"),
    "pacman": ("#4cc9f0", "ink", "#3a9fc0", "#b5ead7", "ball", "wide", "#ef476f", "stripes", "#ffffff", "antenna", "#ef476f", "ink"),
    "tron": ("#0b0c10", "#0b0c10", "#45f0df", "#1f2833", "square", "visor", "#45f0df", "stripe", "#45f0df", "helmet", "#1f2833", "#45f0df"),
    "ninja": ("#3a3a55", "#2b2d42", "#2b2d42", "#3a3a55", "circle", "band", "#f2cc8f", "belt", "#e07a5f", "headband", "#e07a5f", "#e07a5f"),
    "ghostface": ("#e5e5e5", "#bfc3d6", "#bfc3d6", "#ffffff", "oval", "big", "ink", "", "", "halo", "#bfc3d6", "#bfc3d6"),
    "heartglasses": ("#ff70a6", "ink", "#d9578a", "sand", "circle", "hearts", "#ef233c", "dots", "#ffd6e8", "hair", "#8d5524", "#8d5524"),
    "santahat": ("#2d6a4f", "ink", "#1b4332", "sand", "circle", "cheeks", "#e5989b", "belt", "ink", "santa", "#d62828", "#d62828"),
    "streetfighter": ("#ffffff", "ink", "#dcdcdc", "sand", "square", "eye", "ink", "belt", "ink", "headband", "#d62828", "#d62828"),
    "dj": ("#ffbe0b", "ink", "#d99e00", "#c68b59", "circle", "glasses", "ink", "zigzag", "#3a86ff", "headphones", "#3a86ff", "ink"),
    "zombie": ("#6a994e", "#386641", "#386641", "#a7c957", "square", "stitch", "ink", "patch", "#386641", "mohawk", "#386641", "#386641"),
    "chineseoperafacial": ("#c1121f", "ink", "#780000", "#ffffff", "oval", "mask", "#c1121f", "chevron", "#fdf0d5", "circlet", "#ffd60a", "#003049"),
    "monkeyking": ("#bc6c25", "ink", "#8a4f1b", "#dda15e", "circle", "grin", "ink", "stripes", "#fefae0", "circlet", "#ffd60a", "#d62828"),
    "megaman": ("#577590", "ink", "#43586e", "sand", "square", "two", "ink", "chevron", "#f9c74f", "antenna", "#f9c74f", "#43586e"),
    "bigmouth": ("#9d4edd", "ink", "#7b2cbf", "#c77dff", "wide", "wide", "#ff006e", "dots", "#e0aaff", "", "", ""),
    "scarecrow": ("#a98467", "#6c584c", "#6c584c", "#f0ead2", "square", "stitch", "ink", "patch", "#dde5b6", "straw", "#e9c46a", "#bc6c25"),
}


# Skeleton skin name of each table entry (the catalogue's skeletonName).
SKELETON_NAMES = {
    "base": "Base", "ballhead": "BallHead", "catface": "CatFace", "panda": "Panda",
    "bunny": "Bunny", "crown": "Crown", "globe": "Globe", "pighead": "Pighead",
    "hitman": "Hitman", "mystery": "Mystery", "smilemask": "Smilemask", "batman": "Batman",
    "rooster": "Rooster", "pacman": "Pacman", "tron": "Tron", "ninja": "Ninja",
    "ghostface": "GhostFace", "heartglasses": "HeartGlasses", "santahat": "Santahat",
    "streetfighter": "Streetfighter", "dj": "DJ", "zombie": "Zombie",
    "chineseoperafacial": "ChineseOperaFacial", "monkeyking": "Monkeyking",
    "megaman": "Megaman", "bigmouth": "Bigmouth", "scarecrow": "Scarecrow",
}

# Body parts of the skeleton. Each has a view box in figure units (x, y, w, h;
# y down) and a pivot: the figure point that sits on its bone's origin. The
# head and torso are cut from the figure drawing; limbs are drawn hanging
# straight down from the pivot, so the bone turns them.
LIMB = {  # length and width, figure units
    "upperarm": (20, 7), "forearm": (19, 6.5), "thigh": (27, 9), "shin": (27, 8),
}
PARTS = {
    "head": {"box": (4, -16, 58, 56), "pivot": (34, 37)},
    "torso": {"box": (18, 32, 30, 36), "pivot": (33, 66)},
    "pelvis": {"box": (0, 0, 28, 16), "pivot": (14, 6)},
    "upperarm": {"box": (0, 0, 10, 26), "pivot": (5, 4)},
    "forearm": {"box": (0, 0, 12, 30), "pivot": (6, 3)},
    "thigh": {"box": (0, 0, 12, 34), "pivot": (6, 4)},
    "shin": {"box": (0, 0, 11, 33), "pivot": (5.5, 3)},
    "foot": {"box": (0, 0, 20, 10), "pivot": (6, 2)},
}
PART_SCALE = 1.5  # raster pixels per figure unit


def capsule(colour, part):
    length, width = LIMB[part]
    px, py = PARTS[part]["pivot"]
    return {"fill": colour, "rect": [px - width / 2, py - width / 2, width, length + width],
            "radius": width / 2}


def part_shapes(part, parts):
    """Shapes of one body part, in figure units (before cropping)."""
    (body, limbs, arm, skin, shape, face_kind, accent, pat, pat_colour,
     hat_kind, hat_colour, hat_dark) = parts
    if part == "head":
        return head(shape, skin) + face(face_kind, "ink", accent) + hat(hat_kind, hat_colour, hat_dark)
    if part == "torso":
        return torso(body) + pattern(pat, pat_colour)
    if part == "pelvis":
        return [{"fill": arm, "rect": [2, 0, 24, 13], "radius": 6}]
    if part == "upperarm":
        return [capsule(arm, part)]
    if part == "forearm":
        px, py = PARTS[part]["pivot"]
        return [capsule(arm, part), {"fill": skin, "circle": [px, py + LIMB[part][0], 4.5]}]
    if part in ("thigh", "shin"):
        return [capsule(limbs, part)]
    # The shoe points forward (to the right), its heel under the pivot.
    return [{"fill": body, "polygon": [[2, 0], [10, 0], [19, 5], [19, 9], [1, 9]]},
            {"fill": "ink", "rect": [1, 7.5, 18, 1.5]}]


def shift2(shape, dx, dy):
    for key in ("polygon", "polyline"):
        if key in shape:
            shape[key] = [[x + dx, y + dy] for x, y in shape[key]]
    for key in ("circle", "ellipse", "rect"):
        if key in shape:
            shape[key][0] += dx
            shape[key][1] += dy


def part_picture(part, parts):
    x, y, w, h = PARTS[part]["box"]
    shapes = part_shapes(part, parts)
    for s in shapes:
        shift2(s, -x, -y)
    return {"size": [w, h], "scale": PART_SCALE, "shapes": shapes}


def outputs():
    """File name and text of every picture the table makes."""
    for name, parts in SKINS.items():
        yield "skin_%s.json" % name, render(parts)
        for part in PARTS:
            text = json.dumps(part_picture(part, parts), separators=(", ", ": ")) + "\n"
            yield "runner_%s_%s.json" % (name, part), text


def picture(parts):
    (body, limbs, arm, skin, shape, face_kind, accent, pat, pat_colour,
     hat_kind, hat_colour, hat_dark) = parts
    shapes = (legs(limbs) + back_arm(arm) + torso(body) + pattern(pat, pat_colour) +
              front_arm(arm) + head(shape, skin) + face(face_kind, "ink", accent) +
              hat(hat_kind, hat_colour, hat_dark))
    # Headgear may rise above the head: the view box starts 8 units higher.
    for s in shapes:
        shift(s, 8)
    return {"size": [64, 104], "scale": 2, "shapes": shapes}


def shift(shape, dy):
    for key in ("polygon", "polyline"):
        if key in shape:
            shape[key] = [[x, y + dy] for x, y in shape[key]]
    for key in ("circle", "ellipse", "rect"):
        if key in shape:
            shape[key][1] += dy


def render(parts):
    text = json.dumps(picture(parts), separators=(", ", ": "))
    return text + "\n"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", default=os.path.join(here, "..", "content", "Art", "Sprites"))
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    differ = []
    for file_name, text in outputs():
        path = os.path.join(args.out, file_name)
        if args.check:
            try:
                with open(path, encoding="utf-8") as f:
                    same = f.read() == text
            except OSError:
                same = False
            if not same:
                differ.append(path)
        else:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    for path in differ:
        print("differs from the generator:", path)
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
