"""glassfin-cli's -o as other tools take it: "-" is standard output, a FIFO, a socket or
/dev/stdout is written through and stays what it was, a link's target is replaced and the link
kept, a folder is refused. Run on the real executable."""
import json
import os
import socket
import stat
import subprocess
import sys
import tempfile
import threading
import unittest

CLI = sys.argv.pop(1)
HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(HERE, "..", "..", "data", "fy.txt")
CASE = '{"projectName": "滨江大厦", "Lbxz": "250"}'.encode()


def run(args, data=CASE):
    done = subprocess.run([CLI, *args], input=data, capture_output=True, timeout=120)
    return done.returncode, done.stdout, done.stderr.decode()


def report(output, *more):
    return run(["report", "-", "-o", output, "--table", TABLE, *more])


class Reader(threading.Thread):
    """Reads whatever comes through `open_stream` to its end."""

    def __init__(self, open_stream):
        super().__init__(daemon=True)
        self.open_stream = open_stream
        self.bytes = b""

    def run(self):
        with self.open_stream() as stream:
            while chunk := stream.read(1 << 16):
                self.bytes += chunk


def accepted(server):
    connection, _ = server.accept()
    stream = connection.makefile("rb")
    connection.close()  # the stream holds it open
    return stream


class OutputTargets(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = folder.name
        status, _, err = report(self.path("plain.txt"))
        self.assertIn(status, (0, 1), err)
        with open(self.path("plain.txt"), "rb") as f:
            self.expected = f.read()
        self.assertTrue(self.expected)

    def path(self, *names):
        return os.path.join(self.folder, *names)

    def leftovers(self, folder):
        return [n for n in os.listdir(folder) if n.endswith(".tmp")]

    def test_dash_and_dev_stdout_write_to_standard_output(self):
        for target, more in (("-", ["--format", "txt"]), ("/dev/stdout", ["--format", "txt"])):
            with self.subTest(target):
                status, out, err = report(target, *more)
                self.assertIn(status, (0, 1), err)
                self.assertEqual(out, self.expected)
                self.assertTrue(os.path.islink("/dev/stdout"))

    def test_dash_without_a_format_is_refused_with_a_message(self):
        status, out, err = report("-")
        self.assertEqual(status, 2)
        self.assertEqual(out, b"")
        self.assertIn("--format", err)

    def test_a_fifo_is_written_through_and_stays_a_fifo(self):
        fifo = self.path("pipe.txt")
        os.mkfifo(fifo)
        reader = Reader(lambda: open(fifo, "rb"))
        reader.start()
        status, _, err = report(fifo)
        reader.join(60)
        self.assertIn(status, (0, 1), err)
        self.assertEqual(reader.bytes, self.expected)
        self.assertTrue(stat.S_ISFIFO(os.lstat(fifo).st_mode))
        self.assertEqual(self.leftovers(self.folder), [])

    def test_a_fifo_nobody_reads_is_refused_within_seconds(self):
        fifo = self.path("nobody.pdf")
        os.mkfifo(fifo)
        # A wait without end shows as run()'s timeout.
        status, _, err = report(fifo)
        self.assertEqual(status, 2, err)
        self.assertIn("no program read the FIFO", err)
        self.assertTrue(stat.S_ISFIFO(os.lstat(fifo).st_mode))
        self.assertEqual(self.leftovers(self.folder), [])

    def test_a_socket_is_written_through_and_stays_a_socket(self):
        name = self.path("listening.txt")
        server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.addCleanup(server.close)
        server.bind(name)
        server.listen(1)
        reader = Reader(lambda: accepted(server))
        reader.start()
        status, _, err = report(name)
        reader.join(60)
        self.assertIn(status, (0, 1), err)
        self.assertEqual(reader.bytes, self.expected)
        self.assertTrue(stat.S_ISSOCK(os.lstat(name).st_mode))

    def test_a_link_keeps_its_place_and_its_target_is_replaced_in_its_folder(self):
        os.mkdir(self.path("books"))
        # An absolute link, a relative one, a chain of two and one to no file yet.
        links = {
            "absolute": (self.path("books", "a.txt"), True),
            "relative": (os.path.join("books", "b.txt"), True),
            "chain": ("relative.txt", False),
            "dangling": (os.path.join("books", "new.txt"), None),
        }
        for name, (to, exists) in links.items():
            if exists:
                with open(os.path.join(self.folder, to), "wb") as f:
                    f.write(b"old")
            os.symlink(to, self.path(name + ".txt"))
        for name in links:
            link = self.path(name + ".txt")
            with self.subTest(name):
                before = os.readlink(link)
                status, _, err = report(link, "--format", "txt")
                self.assertIn(status, (0, 1), err)
                self.assertTrue(os.path.islink(link))
                self.assertEqual(os.readlink(link), before)
                with open(link, "rb") as f:
                    self.assertEqual(f.read(), self.expected)
                self.assertEqual(self.leftovers(self.folder), [])
                self.assertEqual(self.leftovers(self.path("books")), [])

    def test_a_folder_is_refused_with_a_message_and_left_as_it_was(self):
        os.mkdir(self.path("folder.txt"))
        os.symlink(self.path("folder.txt"), self.path("link-to-folder.txt"))
        for name in ("folder.txt", "link-to-folder.txt"):
            with self.subTest(name):
                status, _, err = report(self.path(name), "--format", "txt")
                self.assertEqual(status, 2, err)
                self.assertIn("folder", err)
                self.assertTrue(os.path.isdir(self.path("folder.txt")))
                self.assertEqual(os.listdir(self.path("folder.txt")), [])

    def test_a_regular_file_is_replaced_keeping_its_permissions(self):
        target = self.path("kept.txt")
        with open(target, "wb") as f:
            f.write(b"old")
        os.chmod(target, 0o640)
        status, _, err = report(target)
        self.assertIn(status, (0, 1), err)
        self.assertEqual(stat.S_IMODE(os.stat(target).st_mode), 0o640)
        with open(target, "rb") as f:
            self.assertEqual(f.read(), self.expected)


class WorkbookTemporaries(unittest.TestCase):
    """A workbook is made beside its output, never in the system's temporary folder, and the
    temporaries a killed run left there go."""

    def test_the_workbook_is_made_beside_the_output_and_stale_ones_go(self):
        examples = os.path.join(HERE, "..", "..", "docs", "examples")
        with tempfile.TemporaryDirectory() as folder, tempfile.TemporaryDirectory() as tmp:
            stale = os.path.join(folder, ".out.xlsx.glassfin-0123456789abcdef.tmp")
            with open(stale, "wb") as f:
                f.write(b"left by a killed run")
            kept = os.path.join(folder, ".out.xlsx.glassfin-notours.tmp")
            with open(kept, "wb") as f:
                f.write(b"not this program's name")
            for command in ("calc", "design"):
                with self.subTest(command):
                    target = os.path.join(folder, "out.xlsx")
                    done = subprocess.run(
                        [CLI, command, os.path.join(examples, "facade.csv"), "--base",
                         os.path.join(examples, "facade-base.gfcase"), "--format", "xlsx",
                         "-o", target, "--table", TABLE],
                        capture_output=True, timeout=300, env={**os.environ, "TMPDIR": tmp})
                    self.assertIn(done.returncode, (0, 1, 3), done.stderr.decode())
                    self.assertTrue(os.path.getsize(target) > 0)
                    self.assertEqual(os.listdir(tmp), [])
                    self.assertEqual(sorted(os.listdir(folder)),
                                     [os.path.basename(kept), "out.xlsx"])


class BookTexts(unittest.TestCase):
    """The texts the book lays out as typed are bounded at 200 characters: at the limit the
    book is written, past it refused naming the field and nothing written."""

    def test_each_text_at_and_past_the_limit(self):
        fields = {"projectName": "项目名称", "designOrg": "设计单位", "projectNumber": None,
                  "calculatedBy": "计算人", "checkedBy": "校对人", "reviewedBy": "审核人",
                  "approvedBy": "审定人", "revision": "版次"}
        with tempfile.TemporaryDirectory() as folder:
            for key, caption in fields.items():
                for basis in ("2003", "2021"):
                    for length in (200, 201):
                        with self.subTest(key=key, basis=basis, length=length):
                            target = os.path.join(folder, f"{key}{basis}{length}.pdf")
                            case = json.dumps({"basis": basis, "Lbxz": "250",
                                               key: "幕" * length}, ensure_ascii=False)
                            status, _, err = run(["report", "-", "-o", target, "--table", TABLE],
                                                 case.encode())
                            if length == 200:
                                self.assertIn(status, (0, 1), err)
                                self.assertTrue(os.path.exists(target))
                            else:
                                self.assertEqual(status, 2, err)
                                self.assertIn("超过 200 个字符", err)
                                if caption:
                                    self.assertIn(caption, err)
                                self.assertFalse(os.path.exists(target))


if __name__ == "__main__":
    unittest.main()
