#!/usr/bin/env python3
"""Tests of tools/text_sheet.py on small Textdata folders of their own."""

import contextlib
import io
import json
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import text_sheet  # noqa: E402

ENGLISH = {"appName": "Quobble", "tapToStart": "TAP TO START", "dead": ["OH NO!"]}


class TextSheetTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.write("text_English.json", json.dumps(ENGLISH))

    def write(self, name, text):
        with open(os.path.join(self.folder, name), "w", encoding="utf-8") as f:
            f.write(text)

    def quietly(self, plan):
        with contextlib.redirect_stdout(io.StringIO()):
            return plan(self.folder)

    def test_sheet_keeps_english_for_empty_cells_and_refuses_a_broken_column(self):
        self.write(text_sheet.SHEET, "\n".join([
            "Key\tGerman\tFrench",
            'tapToStart\t"tapToStart": "TIPPEN ZUM STARTEN"\t"tapToStart": "TOUCHE',
            'dead\t\t"dead": ["OH NON !"]',
        ]) + "\n")
        planned, problems = self.quietly(text_sheet.planned_sheet_files)
        german = json.loads(planned["text_German.json"])
        self.assertEqual(german["tapToStart"], "TIPPEN ZUM STARTEN")
        self.assertEqual(german["dead"], ["OH NO!"])
        self.assertEqual(list(german), list(ENGLISH))
        self.assertNotIn("text_French.json", planned)
        self.assertIn("French column does not parse", problems[0])

    def test_normalize_keeps_english_for_bad_members_and_skips_unreadable_files(self):
        self.write("text_German.json", '{"tapToStart": 5, "dead": [], "extra": "x"}')
        self.write("text_French.json", '{"tapToStart": "TOUCHE')
        planned, problems = self.quietly(text_sheet.planned_normalized_files)
        self.assertEqual(json.loads(planned["text_German.json"]), ENGLISH)
        self.assertNotIn("text_French.json", planned)
        self.assertEqual(len(problems), 4)

    def test_app_names_are_android_strings_only_for_languages_with_a_file(self):
        self.write("text_German.json", '{"appName": "Quobble & Co\'s"}')
        planned = self.quietly(text_sheet.planned_app_names)
        self.assertEqual(sorted(planned), [os.path.join("res", "values-de", "strings.xml"),
                                           os.path.join("res", "values-en", "strings.xml")])
        german = planned[os.path.join("res", "values-de", "strings.xml")]
        self.assertIn('<string name="app_name">Quobble &amp; Co\\\'s</string>', german)


if __name__ == "__main__":
    unittest.main()
