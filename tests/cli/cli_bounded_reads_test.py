"""Every file glassfin-cli reads by name is read through the bounded reader: a FIFO nobody
writes, a link to /dev/zero and a file over the limit are refused with a message, at once and
without reading them. Run on the real executable."""
import os
import subprocess
import sys
import tempfile
import unittest

CLI = os.path.abspath(sys.argv.pop(1))
HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(HERE, "..", "..", "data", "fy.txt")
CASE = b'{"projectName": "x", "Lbxz": "250"}\n'
MB = 1 << 20

# What reads the file, its name, and the limit it is read with (None: streamed, no limit).
READERS = {
    "catalogue": (lambda f: ["design", "-", "--catalogue", f, "--table", TABLE], "c.json", 16 * MB),
    "schedule": (lambda f: ["calc", f, "--table", TABLE], "rows.csv", 64 * MB),
    "workbook": (lambda f: ["calc", f, "--table", TABLE], "rows.xlsx", 64 * MB),
    "saved schedule": (lambda f: ["calc", f, "--table", TABLE], "s.gfcase", None),
    "case file": (lambda f: ["report", f, "-o", "out.txt", "--table", TABLE], "one.json", None),
    "report": (lambda f: ["case", f], "book.docx", 256 * MB),
    "city table": (lambda f: ["calc", "-", "--table", f], "fy.txt", 16 * MB),
    "schedule's base case": (lambda f: ["calc", "rows-ok.csv", "--base", f, "--table", TABLE],
                             "base.gfcase", 64 * MB),
}


class BoundedReads(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = folder.name
        with open(os.path.join(self.folder, "rows-ok.csv"), "w", encoding="utf-8") as rows:
            rows.write("label,a\nA,1.2\n")

    def run_on(self, args):
        # A reader that waits on the FIFO or streams /dev/zero never ends: the timeout is the
        # fault shown, not a measure.
        done = subprocess.run([CLI, *args], input=CASE, capture_output=True, cwd=self.folder,
                              timeout=60)
        return done.returncode, done.stderr.decode()

    def kinds(self, name, limit):
        path = os.path.join(self.folder, name)
        yield "fifo", path, lambda: os.mkfifo(path)
        yield "/dev/zero", path, lambda: os.symlink("/dev/zero", path)
        if limit:
            def oversized():
                with open(path, "wb") as f:
                    f.truncate(limit + 1)  # sparse: nothing to read but its size
            yield "oversized", path, oversized

    def test_each_reader_refuses_what_is_not_a_bounded_regular_file(self):
        for reader, (args, name, limit) in READERS.items():
            for kind, path, make in self.kinds(name, limit):
                with self.subTest(reader=reader, kind=kind):
                    make()
                    try:
                        status, err = self.run_on(args(path))
                    finally:
                        os.remove(path)
                    self.assertNotEqual(status, 0, err)
                    self.assertIn(name, err)
                    wanted = "larger than" if kind == "oversized" else "regular file"
                    self.assertIn(wanted, err)
                    self.assertFalse(os.path.exists(os.path.join(self.folder, "out.txt")))


if __name__ == "__main__":
    unittest.main()
