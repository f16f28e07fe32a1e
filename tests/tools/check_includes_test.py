#!/usr/bin/env python3
"""Tests of scripts/check-includes on small source trees of their own."""

import os
import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parent.parent.parent / "scripts" / "check-includes"


class CheckIncludesTest(unittest.TestCase):
    def run_on(self, files):
        with tempfile.TemporaryDirectory() as root:
            for name, text in files.items():
                path = pathlib.Path(root, name)
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(text, encoding="utf-8")
            return subprocess.run([sys.executable, str(SCRIPT), root], capture_output=True,
                                  text=True)

    def test_allowed_directions_pass(self):
        result = self.run_on({
            "core/GameManager.cpp": '#include "core/GameManager.h"\n#include "terrain/Block.h"\n',
            "persistence/PlayerSave.cpp": '#include "localization/StatText.h"\n#include <vector>\n',
            "platform/render/gl/GlRenderer.cpp": '#include "platform/Log.h"\n',
            "app/main.cpp": '#include "platform/sdl/SdlWindow.h"\n#include "ui/UIManager.h"\n',
        })
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_upward_includes_are_refused_with_file_and_line(self):
        cases = {
            "platform/Scene.cpp": '#include "core/GameManager.h"\n',
            "persistence/PlayerSave.cpp": '\n#include "ui/UIManager.h"\n',
            "platform/Resources.cpp": '#include "platform/text/Font.h"\n',
            "localization/TextData.cpp": '#  include "app/Options.h"\n',
            "screens/Menu.cpp": '#include "core/GameManager.h"\n',
        }
        for name, text in cases.items():
            with self.subTest(name):
                result = self.run_on({name: text})
                self.assertEqual(result.returncode, 1)
                self.assertIn(name, result.stderr)
        self.assertIn("PlayerSave.cpp:2:", self.run_on({
            "persistence/PlayerSave.cpp": cases["persistence/PlayerSave.cpp"]}).stderr)


if __name__ == "__main__":
    unittest.main()
