#!/usr/bin/env python3
"""The game's fonts: subsets of free fonts from Debian's packages, cut to the
characters that the language files and the numbers the game formats use.

content/Fonts/fonts.json names each shipped font, the Debian package and file
it is cut from ("sources"), the fallback order in which the game looks for a
character its font lacks ("fallback", the first is the default font) and the
font of each language that needs its own ("languages"). A character of a text
goes to the first font of [the language's font] + fallback that has it, the
same rule as the game's layout, so each font keeps exactly the characters it
will draw.

Usage: tools/font_subset.py [--check] [--fonts FOLDER] [--texts FOLDER]

  (no option)  cuts every font from its package's file (install the packages
               of scripts/setup first) into content/Fonts/ and prints the sizes
  --check      writes nothing; exits 1 and names every character of a text
               that the shipped fonts of its language lack

Needs python3-fonttools.
"""

import argparse
import json
import os
import subprocess
import sys
import unicodedata

from fontTools import subset
from fontTools.ttLib import TTFont

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import text_sheet  # noqa: E402

DEFAULT_FONTS = os.path.join(HERE, "..", "content", "Fonts")
DEFAULT_TEXTS = os.path.join(HERE, "..", "content", "Textdata")
CONFIG = "fonts.json"

# What the game formats at run time besides the texts: digits, signs and the
# separators of every culture's numbers (no-break and narrow no-break spaces,
# the minus sign), and for Arabic its digits and separators.
# Characters the game writes itself, beside the texts of the language files:
# numbers and their signs in every culture, the tally's "+12x2", the debug
# read-outs, the dump's names. All of printable ASCII, so code may write any.
RUNTIME = "".join(chr(c) for c in range(0x20, 0x7F)) + "\u00a0\u202f\u2212\u2019"
RUNTIME_BY_LANGUAGE = {"Arabic": "\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669"
                                 "\u066b\u066c\u066a"}


def invisible(c):
    """Characters drawn by no glyph: controls, joiners, direction marks and
    variation selectors (the game's layout skips them the same way)."""
    o = ord(c)
    return (o < 0x20 or o == 0x7F or o == 0xAD or 0x200B <= o <= 0x200F or 0x202A <= o <= 0x202E
            or 0x2060 <= o <= 0x2069 or o == 0xFEFF or 0xFE00 <= o <= 0xFE0F
            or 0xE0000 <= o <= 0xE01EF or o == 0x061C)


def load_config(fonts_folder):
    with open(os.path.join(fonts_folder, CONFIG), encoding="utf-8") as f:
        return json.load(f)


def chain(config, language):
    first = config["languages"].get(language)
    names = ([first] if first else []) + config["fallback"]
    return list(dict.fromkeys(names))


def language_texts(texts_folder):
    """{language: [(key, text)]} of every language the game shows: its file
    over the English defaults (Unknown and a language without a file show
    English)."""
    defaults = text_sheet.english_defaults(texts_folder)
    result = {}
    for language in text_sheet.LANGUAGE_NAMES:
        path = os.path.join(texts_folder, text_sheet.file_name(language))
        members = {}
        if os.path.isfile(path):
            members, _ = text_sheet.load_file(path)
        record, _ = text_sheet.over_defaults(defaults, members or {}, language)
        pairs = []
        for key, value in record.items():
            for text in (value if isinstance(value, list) else [value]):
                pairs.append((key, text))
        pairs.append(("(numbers)", RUNTIME + RUNTIME_BY_LANGUAGE.get(language, "")))
        result[language] = pairs
    return result


def assign(config, texts, cmaps):
    """({font: set of characters}, [problems]): each character to the first
    font of its language's chain that has it."""
    needed = {name: set(" \u00a0") for name in config["fallback"]}
    problems = []
    for language, pairs in texts.items():
        names = chain(config, language)
        for key, text in pairs:
            for c in text:
                if invisible(c):
                    continue
                if unicodedata.category(c) == "Zs":
                    c = " "  # HarfBuzz draws a missing space as the font's own, resized
                font = next((n for n in names if ord(c) in cmaps.get(n, {})), None)
                if font is None:
                    problems.append("%s %s: U+%04X '%s' is in none of its fonts (%s)" %
                                    (language, key, ord(c), c, ", ".join(names)))
                else:
                    needed.setdefault(font, set()).add(c)
                    # HarfBuzz may draw a character from its parts (Thai
                    # SARA AM as NIKHAHIT + SARA AA): the font keeps them.
                    needed[font].update(p for p in parts(c) if ord(p) in cmaps[font])
    return needed, problems


def parts(c):
    """The characters a character decomposes into, canonically or not."""
    fields = [f for f in unicodedata.decomposition(c).split() if not f.startswith("<")]
    return [chr(int(f, 16)) for f in fields]


def shipped_file(fonts_folder, name):
    for extension in (".ttf", ".otf"):
        path = os.path.join(fonts_folder, name + extension)
        if os.path.isfile(path):
            return path
    return None


def shipped_cmaps(config, fonts_folder):
    cmaps, problems = {}, []
    for name in config["fallback"]:
        path = shipped_file(fonts_folder, name)
        if path is None:
            problems.append("%s is not in %s" % (name, fonts_folder))
            continue
        cmaps[name] = TTFont(path, lazy=True).getBestCmap()
    return cmaps, problems


def package_file(source):
    """The path of a font file of a Debian package, from the package's own list."""
    listing = subprocess.run(["dpkg", "-L", source["package"]], capture_output=True, text=True)
    for line in listing.stdout.splitlines():
        if os.path.basename(line) == source["file"]:
            return line
    raise SystemExit("%s is not installed (it has %s); run scripts/setup" %
                     (source["package"], source["file"]))


def open_source(source):
    # The source's own timestamp stays, so the same packages always give the same files.
    return TTFont(package_file(source), fontNumber=source.get("index", -1), recalcTimestamp=False)


def rename(font, family):
    """A cut font is a modified version: it carries a name of its own."""
    postscript = family.replace(" ", "") + "-Bold"
    for record in font["name"].names:
        if record.nameID in (1, 16):
            record.string = family
        elif record.nameID == 4:
            record.string = family + " Bold"
        elif record.nameID in (3, 6):
            record.string = postscript


def cut(config, fonts_folder, needed):
    sizes = {}
    for name in config["fallback"]:
        source = config["sources"][name]
        font = open_source(source)
        options = subset.Options()
        options.layout_features = ["*"]  # joining, marks, kerning, locale forms
        options.name_IDs = ["*"]
        options.name_languages = ["*"]
        options.notdef_outline = True
        options.hinting = False  # drawn at one size into the glyph picture
        options.desubroutinize = True
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=[ord(c) for c in sorted(needed.get(name, ()))])
        subsetter.subset(font)
        if "family" in source:
            rename(font, source["family"])
        extension = ".otf" if font.sfntVersion == "OTTO" else ".ttf"
        for old in (".ttf", ".otf"):
            stale = os.path.join(fonts_folder, name + old)
            if os.path.isfile(stale):
                os.remove(stale)
        path = os.path.join(fonts_folder, name + extension)
        font.save(path)
        sizes[name + extension] = (os.path.getsize(path), len(needed.get(name, ())))
    return sizes


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--fonts", default=DEFAULT_FONTS)
    parser.add_argument("--texts", default=DEFAULT_TEXTS)
    args = parser.parse_args()
    config = load_config(args.fonts)
    texts = language_texts(args.texts)
    if args.check:
        cmaps, problems = shipped_cmaps(config, args.fonts)
        _, missing = assign(config, texts, cmaps)
        for problem in problems + missing:
            print(problem, file=sys.stderr)
        print("%d languages, %d fonts: %d characters missing" %
              (len(texts), len(cmaps), len(missing)))
        return 1 if problems or missing else 0
    cmaps = {name: open_source(config["sources"][name]).getBestCmap()
             for name in config["fallback"]}
    needed, missing = assign(config, texts, cmaps)
    for problem in missing:
        print(problem, file=sys.stderr)
    sizes = cut(config, args.fonts, needed)
    total = 0
    for file, (size, count) in sizes.items():
        print("%-26s %5d characters %8d bytes" % (file, count, size))
        total += size
    print("%-26s %25d bytes" % ("total", total))
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
