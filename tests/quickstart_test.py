"""docs/快速入门.md as an engineer follows it: every picture it names exists, and its terminal
commands run on the build, on the case file it gives, in the order it gives them."""
import os
import re
import subprocess
import sys
import tempfile
import unittest

CLI = os.path.abspath(sys.argv.pop(1))
DOC = sys.argv.pop(1)


class QuickStart(unittest.TestCase):
    def setUp(self):
        with open(DOC, encoding="utf-8") as f:
            self.text = f.read()

    def test_every_picture_it_names_exists(self):
        pictures = re.findall(r"!\[[^\]]*\]\(([^)]+)\)", self.text)
        self.assertGreaterEqual(len(pictures), 3)
        for picture in pictures:
            path = os.path.join(os.path.dirname(DOC), picture)
            self.assertTrue(os.path.isfile(path), picture)
            with open(path, "rb") as f:
                self.assertEqual(f.read(8), b"\x89PNG\r\n\x1a\n", picture)

    def test_its_commands_run_on_the_case_it_gives(self):
        blocks = re.findall(r"```(\w+)([^\n]*)\n(.*?)```", self.text, re.S)
        files = [(name.strip(), body) for kind, name, body in blocks if kind == "json"]
        commands = [line for kind, _, body in blocks if kind == "sh" for line in body.splitlines()]
        self.assertTrue(files)
        self.assertGreaterEqual(len(commands), 3)
        with tempfile.TemporaryDirectory() as folder:
            for name, body in files:
                with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
                    f.write(body)
            for command in commands:
                line, _, target = command.partition(" > ")
                words = line.split()
                self.assertEqual(words[0], "glassfin-cli", command)
                done = subprocess.run([CLI, *words[1:]], cwd=folder, capture_output=True,
                                      env={**os.environ, "LC_ALL": "zh_CN.UTF-8"})
                self.assertEqual(done.returncode, 0, (command, done.stderr.decode()))
                if target:
                    with open(os.path.join(folder, target.strip()), "wb") as f:
                        f.write(done.stdout)


if __name__ == "__main__":
    unittest.main()
