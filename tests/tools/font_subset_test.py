#!/usr/bin/env python3
"""Tests of tools/font_subset.py: which font keeps a character, and the check
of the shipped fonts."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import font_subset  # noqa: E402

CONFIG = {
    "fallback": ["Display", "Arabic", "JP", "SC"],
    "languages": {"Arabic": "Arabic", "Japanese": "JP", "ChineseSimplified": "SC"},
}
HAN = "\u4e2d"  # in both CJK fonts: its language decides which one draws it


class AssignTest(unittest.TestCase):
    def setUp(self):
        self.cmaps = {
            "Display": {ord(c): "g" for c in " AGO!0123456789"},
            "Arabic": {ord(c): "g" for c in " \u0627\u0644!0123456789"},
            "JP": {ord(c): "g" for c in " \u30cf" + HAN},
            "SC": {ord(c): "g" for c in " " + HAN},
        }

    def test_a_character_goes_to_the_first_font_of_its_language_that_has_it(self):
        texts = {
            "English": [("startGameGo", "GO!")],
            "Arabic": [("startGameGo", "\u0627\u0644 1!"), ("skin_dist", "GO")],
            "Japanese": [("tutorialHide", "\u30cf" + HAN)],
            "ChineseSimplified": [("tutorialHide", HAN + "!")],
        }
        needed, problems = font_subset.assign(CONFIG, texts, self.cmaps)
        self.assertEqual(problems, [])
        self.assertEqual(needed["Display"], set(" \u00a0GO!"))
        self.assertEqual(needed["Arabic"], set(" \u00a0\u0627\u06441!"),
                         "Arabic digits and marks come from the Arabic font, Latin from the display font")
        self.assertIn(HAN, needed["JP"])
        self.assertIn(HAN, needed["SC"])

    def test_invisible_marks_need_no_glyph_and_odd_spaces_need_the_space(self):
        texts = {"Arabic": [("dead", "\u200f\u0627\u202f\u0644\u061c")]}
        needed, problems = font_subset.assign(CONFIG, texts, self.cmaps)
        self.assertEqual(problems, [])
        self.assertEqual(needed["Arabic"], set(" \u00a0\u0627\u0644"))

    def test_a_font_keeps_the_parts_harfbuzz_draws_a_character_from(self):
        cmaps = dict(self.cmaps, Thai={ord(c): "g" for c in " \u0e0d\u0e33\u0e4d\u0e32"})
        config = dict(CONFIG, fallback=CONFIG["fallback"] + ["Thai"], languages={"Thai": "Thai"})
        needed, problems = font_subset.assign(config, {"Thai": [("stat_runs", "\u0e0d\u0e33")]}, cmaps)
        self.assertEqual(problems, [])
        self.assertEqual(needed["Thai"], set(" \u00a0\u0e0d\u0e33\u0e4d\u0e32"),
                         "SARA AM is drawn as NIKHAHIT and SARA AA")

    def test_a_character_no_font_has_is_named_with_its_language_and_key(self):
        texts = {"Japanese": [("skin_next", "\u2603")]}
        _, problems = font_subset.assign(CONFIG, texts, self.cmaps)
        self.assertEqual(len(problems), 1)
        self.assertIn("Japanese skin_next: U+2603", problems[0])


class ShippedFontsTest(unittest.TestCase):
    def test_the_shipped_fonts_are_found_and_cover_a_sample(self):
        config = font_subset.load_config(font_subset.DEFAULT_FONTS)
        cmaps, problems = font_subset.shipped_cmaps(config, font_subset.DEFAULT_FONTS)
        self.assertEqual(problems, [])
        texts = {"Hebrew": [("tapToStart", "\u05d4\u05e7\u05e9 GO \u2603")]}
        needed, missing = font_subset.assign(config, texts, cmaps)
        self.assertEqual(len(missing), 1, "the snowman is in no shipped font")
        self.assertIn("\u05d4", needed["NotoSansHebrew-Bold"])
        self.assertIn("G", needed["QuobbleRounded-Bold"])


if __name__ == "__main__":
    unittest.main()
