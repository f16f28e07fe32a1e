#!/usr/bin/env python3
"""Writes platform/web/UnicodeTables.inc: the character properties that the
web build's bidi ordering and line breaking need (the web build has no ICU).

From the Unicode Character Database of Debian's unicode-data package:
  extracted/DerivedBidiClass.txt   bidi class of every code point
  BidiBrackets.txt                 paired brackets (opening, closing)
  LineBreak.txt                    line break class of every code point
  extracted/DerivedGeneralCategory.txt   marks of the SA class (Mn, Mc)
  EastAsianWidth.txt               wide brackets (OP, CP of widths F, W, H)

Each property is a table of range starts: one 32-bit entry per range,
(first code point << 8) | value, sorted, the range lasting up to the next
entry's start. The line break classes are stored after the default
resolution of the line breaking algorithm (AI, SG, XX become AL; the marks
of SA become CM); CJ stays, as it depends on the language. An opening or
closing bracket of East Asian width F, W or H has 0x80 added to its class.

Usage: tools/unicode_tables.py [--ucd FOLDER] [--out FILE] [--check]

--check writes nothing; it exits 1 when the file differs from what the data
produce (or is missing).
"""

import argparse
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_UCD = "/usr/share/unicode"
DEFAULT_OUT = os.path.join(HERE, "..", "platform", "web", "UnicodeTables.inc")

# The order of the enums in platform/web/UnicodeTables.h.
BIDI_CLASSES = ["L", "R", "AL", "EN", "ES", "ET", "AN", "CS", "NSM", "BN", "B", "S", "WS", "ON",
                "LRE", "LRO", "RLE", "RLO", "PDF", "LRI", "RLI", "FSI", "PDI"]
BIDI_LONG = {"Left_To_Right": "L", "Right_To_Left": "R", "Arabic_Letter": "AL",
             "European_Terminator": "ET"}
LINE_CLASSES = ["AL", "BK", "CR", "LF", "NL", "CM", "ZWJ", "SP", "ZW", "WJ", "GL", "BA", "BB",
                "B2", "HY", "CB", "CL", "CP", "EX", "IN", "NS", "OP", "QU", "IS", "NU", "PO",
                "PR", "SY", "EB", "EM", "H2", "H3", "HL", "ID", "JL", "JV", "JT", "RI", "SA", "CJ"]
LINE_RESOLVED = {"AI": "AL", "SG": "AL", "XX": "AL"}
WIDE = 0x80  # kWide of UnicodeTables.cpp

LINE = re.compile(r"^([0-9A-F]+)(?:\.\.([0-9A-F]+))?\s*;\s*([A-Za-z_0-9]+)")
MISSING = re.compile(r"^#\s*@missing:\s*([0-9A-F]+)\.\.([0-9A-F]+);\s*([A-Za-z_0-9]+)")


def read_property(path, default):
    """A list of 0x110000 values: the @missing defaults in file order, then the data."""
    values = [default] * 0x110000
    with open(path, encoding="utf-8") as f:
        lines = f.read().splitlines()
    for line in lines:
        m = MISSING.match(line)
        if m:
            values[int(m.group(1), 16):int(m.group(2), 16) + 1] = \
                [m.group(3)] * (int(m.group(2), 16) - int(m.group(1), 16) + 1)
    for line in lines:
        m = LINE.match(line)
        if m:
            first = int(m.group(1), 16)
            last = int(m.group(2) or m.group(1), 16)
            values[first:last + 1] = [m.group(3)] * (last - first + 1)
    return values


def starts(values):
    """(first, value) at every change of value, from U+0000."""
    out = []
    for c, v in enumerate(values):
        if not out or out[-1][1] != v:
            out.append((c, v))
    return out


def bidi_classes(ucd):
    values = read_property(os.path.join(ucd, "extracted", "DerivedBidiClass.txt"), "L")
    return starts([BIDI_CLASSES.index(BIDI_LONG.get(v, v)) for v in values])


def line_classes(ucd):
    values = read_property(os.path.join(ucd, "LineBreak.txt"), "XX")
    category = read_property(os.path.join(ucd, "extracted", "DerivedGeneralCategory.txt"), "Cn")
    width = read_property(os.path.join(ucd, "EastAsianWidth.txt"), "N")
    out = []
    for c, v in enumerate(values):
        v = "CM" if v == "SA" and category[c] in ("Mn", "Mc") else LINE_RESOLVED.get(v, v)
        wide = v in ("OP", "CP") and width[c] in ("F", "W", "H")
        out.append(LINE_CLASSES.index(v) | (WIDE if wide else 0))
    return starts(out)


def brackets(ucd):
    out = []
    with open(os.path.join(ucd, "BidiBrackets.txt"), encoding="utf-8") as f:
        for line in f:
            fields = [x.strip() for x in line.split("#")[0].split(";")]
            if len(fields) == 3:
                out.append((int(fields[0], 16), int(fields[1], 16), fields[2] == "o"))
    return sorted(out)


def table(name, entries, per_line=8):
    rows = []
    for i in range(0, len(entries), per_line):
        rows.append("    " + " ".join("0x%08X," % x for x in entries[i:i + per_line]))
    return "const std::uint32_t %s[] = {\n%s\n};\n" % (name, "\n".join(rows))


def render(ucd):
    with open(os.path.join(ucd, "ReadMe.txt"), encoding="utf-8") as f:
        version = re.search(r"Version (\d+\.\d+\.\d+)", f.read())
    bidi = [(c << 8) | v for c, v in bidi_classes(ucd)]
    line = [(c << 8) | v for c, v in line_classes(ucd)]
    pairs = brackets(ucd)
    bracket_rows = "\n".join("    {0x%04X, 0x%04X, %s}," % (c, p, "true" if o else "false")
                             for c, p, o in pairs)
    return f"""// Generated by tools/unicode_tables.py from the Unicode Character Database
// {version.group(1) if version else ""}; do not edit. Included by UnicodeTables.cpp. Each range
// table holds one entry per range of code points: (first code point << 8) |
// value, the range lasting up to the next entry.

{table("kBidiClasses", bidi)}
{table("kLineBreakClasses", line)}
// Paired brackets by code point: the other bracket, and whether it opens.
const Bracket kBrackets[] = {{
{bracket_rows}
}};
"""


def current(path):
    """The file's text, or None when it cannot be read."""
    try:
        with open(path, encoding="utf-8") as f:
            return f.read()
    except OSError:
        return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--ucd", default=DEFAULT_UCD)
    parser.add_argument("--out", default=DEFAULT_OUT)
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    text = render(args.ucd)
    if args.check:
        if current(args.out) == text:
            return 0
        print("unicode_tables: %s differs from the data; run tools/unicode_tables.py" % args.out)
        return 1
    with open(args.out, "w", encoding="utf-8") as f:
        f.write(text)
    print("unicode_tables: wrote %s" % args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
