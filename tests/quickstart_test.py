"""docs/快速入门.md as an engineer follows it: every picture it names exists and was made from the
build by scripts/quickstart-screenshots.sh, which makes no picture the guide does not show, and
its terminal commands run on the build, on the files it gives, in the order it gives them."""
import os
import re
import struct
import subprocess
import sys
import tempfile
import unittest

CLI = os.path.abspath(sys.argv.pop(1))
DOC = sys.argv.pop(1)
SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scripts",
                      "quickstart-screenshots.sh")


def png_texts(data):
    """The tEXt chunks of a PNG, keyword to text."""
    texts, at = {}, 8
    while at + 8 <= len(data):
        length, tag = struct.unpack(">I4s", data[at:at + 8])
        if tag == b"tEXt":
            keyword, _, text = data[at + 8:at + 8 + length].partition(b"\0")
            texts[keyword.decode("latin-1")] = text.decode("latin-1")
        at += 12 + length
    return texts


class QuickStart(unittest.TestCase):
    def setUp(self):
        with open(DOC, encoding="utf-8") as f:
            self.text = f.read()

    def test_every_picture_it_names_exists_and_was_made_by_the_script(self):
        pictures = re.findall(r"!\[[^\]]*\]\(([^)]+)\)", self.text)
        self.assertGreaterEqual(len(pictures), 5)
        for picture in pictures:
            path = os.path.join(os.path.dirname(DOC), picture)
            self.assertTrue(os.path.isfile(path), picture)
            with open(path, "rb") as f:
                data = f.read()
            self.assertEqual(data[:8], b"\x89PNG\r\n\x1a\n", picture)
            self.assertEqual(png_texts(data).get("Software"), "scripts/quickstart-screenshots.sh",
                             picture)
        with open(SCRIPT, encoding="utf-8") as f:
            shots = re.findall(r"^\s*shot (\S+)$", f.read(), re.M)
        self.assertEqual(sorted(f"quickstart-{name}.png" for name in shots), sorted(pictures))

    def test_its_commands_run_on_the_case_it_gives(self):
        blocks = re.findall(r"```(\w+)([^\n]*)\n(.*?)```", self.text, re.S)
        files = [(kind, name.strip(), body) for kind, name, body in blocks if kind in ("json", "csv")]
        commands = [line for kind, _, body in blocks if kind == "sh" for line in body.splitlines()]
        self.assertEqual(sorted(kind for kind, _, _ in files), ["csv", "json"])
        self.assertGreaterEqual(len(commands), 6)
        with tempfile.TemporaryDirectory() as folder:
            for kind, name, body in files:
                # A table as a spreadsheet saves it on a Chinese desktop.
                encoding = "gbk" if kind == "csv" else "utf-8"
                with open(os.path.join(folder, name), "w", encoding=encoding) as f:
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
