#!/usr/bin/env python3
"""The text sheet tools: the master sheet and the language files of Textdata/.

The master sheet content/Textdata/MasterDoc.tsv is tab-separated. Its first
line holds the column headers; every column whose header is a language name
("German") holds that language's texts, one JSON member per cell, such as
    "tapToStart": "TIPPEN ZUM STARTEN"
and every other column (the "Key" column) is a note for translators. A cell
left empty keeps the English text of its key.

Usage: tools/text_sheet.py COMMAND [--folder TEXTDATA] [--out FOLDER]

  sheet      writes text_{language}.json for every language column of the sheet
  normalize  rewrites every language file over the English defaults, with the
             keys in record order and the game's layout
  from-files writes the sheet from the language files (the files' own order)
  app-names  writes res/values-{code}/strings.xml under --out with each
             language's appName
  --check    writes nothing; exits 1 and names what "sheet" or "normalize"
             would change

text_English.json holds the English defaults, the same as the game's built-in
record (a test of the game checks that). The game reads a language file with
the same rules as "normalize": a member of the wrong type, an empty list or an
unknown key is left out with a message, and the key stays English.
"""

import argparse
import json
import os
import sys
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_FOLDER = os.path.join(HERE, "..", "content", "Textdata")
SHEET = "MasterDoc.tsv"

# The device languages in the game's order, with the two-letter codes of the
# application-name resource folders.
LANGUAGES = [
    ("Afrikaans", "af"), ("Arabic", "ar"), ("Basque", "eu"), ("Belarusian", "be"),
    ("Bulgarian", "bg"), ("Catalan", "ca"), ("Chinese", "zh"), ("Czech", "cs"),
    ("Danish", "da"), ("Dutch", "nl"), ("English", "en"), ("Estonian", "et"),
    ("Faroese", "en"), ("Finnish", "fi"), ("French", "fr"), ("German", "de"),
    ("Greek", "el"), ("Hebrew", "iw"), ("Hungarian", "hu"), ("Icelandic", "is"),
    ("Indonesian", "id"), ("Italian", "it"), ("Japanese", "ja"), ("Korean", "ko"),
    ("Latvian", "lv"), ("Lithuanian", "lt"), ("Norwegian", "no"), ("Polish", "pl"),
    ("Portuguese", "pt"), ("Romanian", "ro"), ("Russian", "ru"), ("SerboCroatian", "sr"),
    ("Slovak", "sk"), ("Slovenian", "sl"), ("Spanish", "es"), ("Swedish", "sv"),
    ("Thai", "th"), ("Turkish", "tr"), ("Ukrainian", "uk"), ("Vietnamese", "vi"),
    ("ChineseSimplified", "zh"), ("ChineseTraditional", "zh"), ("Unknown", "en"),
]
LANGUAGE_NAMES = [name for name, _ in LANGUAGES]


def file_name(language):
    return "text_%s.json" % language


def english_defaults(folder):
    with open(os.path.join(folder, file_name("English")), encoding="utf-8-sig") as f:
        return json.load(f)


def load_file(path):
    """The members of a language file, or None and the problem."""
    try:
        with open(path, encoding="utf-8-sig") as f:
            members = json.load(f)
    except (OSError, ValueError) as error:  # ValueError: bad JSON or bad UTF-8
        return None, "%s does not parse (%s); left as it was" % (os.path.basename(path), error)
    if not isinstance(members, dict):
        return None, "%s is not a JSON object; left as it was" % os.path.basename(path)
    return members, None


def is_text_list(value):
    return isinstance(value, list) and value and all(isinstance(e, str) for e in value)


def over_defaults(defaults, members, source):
    """The record of `members` over the English defaults, and the problems."""
    record = dict(defaults)
    problems = []
    for key, value in members.items():
        if key not in defaults:
            problems.append("%s: unknown key '%s' left out" % (source, key))
        elif isinstance(defaults[key], list) and not is_text_list(value):
            problems.append("%s: key '%s' is not a non-empty list of texts" % (source, key))
        elif isinstance(defaults[key], str) and not isinstance(value, str):
            problems.append("%s: key '%s' is not a text" % (source, key))
        else:
            record[key] = value
    return record, problems


def layout(record):
    """The game's layout of a language file: one member per line."""
    lines = []
    for key, value in record.items():
        separators = (",", ":") if isinstance(value, list) else None
        lines.append("  %s: %s" % (json.dumps(key, ensure_ascii=False),
                                   json.dumps(value, ensure_ascii=False, separators=separators)))
    return "{\n" + ",\n".join(lines) + "\n}\n"


def read_sheet(folder):
    """{language: raw JSON text} of every language column of the sheet."""
    with open(os.path.join(folder, SHEET), encoding="utf-8-sig", newline="") as f:
        rows = [line.rstrip("\r\n").split("\t") for line in f if line.strip()]
    headers, cells = rows[0], rows[1:]
    columns = {}
    for index, header in enumerate(headers):
        if header not in LANGUAGE_NAMES:
            continue
        print("Generate Sub Lang:" + header)
        # An empty cell would leave a bare comma; it keeps the English text instead.
        members = [row[index] for row in cells if index < len(row) and row[index].strip()]
        if not members:
            continue  # an empty column writes no file
        columns[header] = "{" + "".join(
            ("\n" if i == 0 else ",\n") + m for i, m in enumerate(members)) + "\n}"
    return columns


def planned_sheet_files(folder):
    """{file name: content} that "sheet" writes; a column that does not parse is refused."""
    defaults = english_defaults(folder)
    planned, problems = {}, []
    for language, raw in read_sheet(folder).items():
        try:
            members = json.loads(raw)
        except json.JSONDecodeError as error:
            problems.append("%s column does not parse (%s); its file is left as it was" %
                            (language, error))
            continue
        record, found = over_defaults(defaults, members, SHEET + " " + language)
        problems += found
        planned[file_name(language)] = layout(record)
    return planned, problems


def planned_normalized_files(folder):
    """{file name: content} that "normalize" writes; languages without a file are skipped."""
    defaults = english_defaults(folder)
    planned, problems = {}, []
    for language in LANGUAGE_NAMES:
        path = os.path.join(folder, file_name(language))
        if not os.path.isfile(path):
            continue
        members, problem = load_file(path)
        if members is None:
            problems.append(problem)
            continue
        print("Generate Text Data for Language:" + language)
        record, found = over_defaults(defaults, members, file_name(language))
        problems += found
        planned[file_name(language)] = layout(record)
    return planned, problems


def sheet_from_files(folder):
    languages = [l for l in LANGUAGE_NAMES if os.path.isfile(os.path.join(folder, file_name(l)))]
    languages.sort(key=lambda l: (l != "English", l))
    records = {}
    for language in languages:
        members, problem = load_file(os.path.join(folder, file_name(language)))
        if members is None:
            print(problem, file=sys.stderr)
        records[language] = members or {}
    lines = ["\t".join(["Key"] + languages)]
    for key in records["English"]:
        cells = [key]
        for language in languages:
            value = records[language].get(key)
            cells.append("" if value is None else
                         "%s: %s" % (json.dumps(key), json.dumps(value, ensure_ascii=False)))
        lines.append("\t".join(cells))
    return {SHEET: "\n".join(lines) + "\n"}


def android_string(text):
    """A text as the content of an Android string resource."""
    text = escape(text).replace("\\", "\\\\").replace("'", "\\'").replace('"', '\\"')
    return "\\" + text if text.startswith(("@", "?")) else text


def planned_app_names(folder):
    """{relative path: content}: one strings.xml per code of a language with a file."""
    planned = {}
    for language, code in LANGUAGES:
        path = os.path.join(folder, file_name(language))
        if not os.path.isfile(path):
            continue  # another language's name must not stand in for it
        members, problem = load_file(path)
        if problem:
            print(problem, file=sys.stderr)
        name = (members or {}).get("appName")
        if not isinstance(name, str):
            name = english_defaults(folder)["appName"]
        print("Generate Android App Name for Language:" + language)
        planned[os.path.join("res", "values-" + code, "strings.xml")] = (
            '<?xml version="1.0" encoding="utf-8"?>\n<resources>\n'
            '    <string name="app_name">%s</string>\n</resources>\n' % android_string(name))
    return planned


def differences(folder, planned):
    changed = []
    for name, content in sorted(planned.items()):
        path = os.path.join(folder, name)
        old = open(path, encoding="utf-8").read() if os.path.isfile(path) else None
        if old != content:
            changed.append(name)
    return changed


def write(folder, planned):
    for name, content in sorted(planned.items()):
        path = os.path.join(folder, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        temporary = path + ".tmp"
        with open(temporary, "w", encoding="utf-8", newline="\n") as f:
            f.write(content)
        os.replace(temporary, path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("command", nargs="?", choices=["sheet", "normalize", "from-files",
                                                       "app-names"])
    parser.add_argument("--folder", default=DEFAULT_FOLDER, help="the Textdata folder")
    parser.add_argument("--out", help="the Android project folder of app-names")
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    folder = os.path.normpath(args.folder)

    if args.check:
        problems, changed = [], []
        for plan in (planned_sheet_files, planned_normalized_files):
            planned, found = plan(folder)
            problems += found
            changed += differences(folder, planned)
        for line in problems + ["would change: " + name for name in sorted(set(changed))]:
            print(line, file=sys.stderr)
        return 1 if problems or changed else 0

    if args.command == "app-names":
        if not args.out:
            parser.error("app-names needs --out")
        write(args.out, planned_app_names(folder))
        return 0
    if args.command == "from-files":
        write(folder, sheet_from_files(folder))
        return 0
    if args.command not in ("sheet", "normalize"):
        parser.error("name a command or --check")
    planned, problems = (planned_sheet_files if args.command == "sheet" else
                         planned_normalized_files)(folder)
    for line in problems:
        print(line, file=sys.stderr)
    write(folder, planned)
    return 0


if __name__ == "__main__":
    sys.exit(main())
