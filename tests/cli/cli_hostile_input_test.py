"""glassfin-cli on hostile and broken input: a message naming the file, line or field, exit 2,
no crash, no file touched, bounded memory."""
import fcntl
import json
import os
import resource
import signal
import struct
import subprocess
import sys
import tempfile
import time
import unittest
import zipfile
import zlib

CLI = sys.argv.pop(1)
CASE = {"Lbxz": 250}


def sanitized():
    global SANITIZED
    if SANITIZED is None:
        with open(CLI, "rb") as f:
            SANITIZED = b"__asan_init" in f.read()
    return SANITIZED


SANITIZED = None


def stopped(lines):
    """(line, code) of each result line that stopped: an unusable case still has its line."""
    results = [json.loads(line) for line in lines]
    return [(r["line"], r["code"]) for r in results if r["stopped"]]


def wait(child):
    """Exit status and resource use; a run that never ends (a FIFO waited on) fails the test."""
    for _ in range(1200):
        pid, status, usage = os.wait4(child.pid, os.WNOHANG)
        if pid:
            return status, usage
        time.sleep(0.05)
    child.kill()
    os.wait4(child.pid, 0)
    raise AssertionError(f"{CLI} did not end")


def run(args, data=b"", limit_memory=False, file_size=None):
    """Status, stdout lines, stderr and the peak resident memory (kB) of one run. `file_size`
    caps the files the run writes, as a full disk would (the write fails; no signal)."""
    def limit():
        # An address-space cap turns reading without end into a quick failure; the sanitizer
        # build reserves terabytes of shadow memory, so it runs without one.
        if limit_memory and not sanitized():
            resource.setrlimit(resource.RLIMIT_AS, (1 << 30, 1 << 30))
        if file_size is not None:
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (file_size, file_size))
    with tempfile.TemporaryFile() as source, tempfile.TemporaryFile() as out, \
            tempfile.TemporaryFile() as err:
        source.write(data)
        source.seek(0)
        del data  # the child is forked from this process: its peak memory counts what we hold
        # Through a pipe, as a stream arrives, not as a file that could be mapped whole.
        feeder = subprocess.Popen(["cat"], stdin=source, stdout=subprocess.PIPE)
        env = dict(os.environ)
        if sanitized():
            # Freed memory waits in the sanitizer's quarantine (256 MB by default): not ours.
            env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "") + ":quarantine_size_mb=8"
        child = subprocess.Popen([CLI, *args], stdin=feeder.stdout, stdout=out, stderr=err,
                                 preexec_fn=limit, env=env)
        feeder.stdout.close()
        status, usage = wait(child)
        feeder.kill()
        feeder.wait()
        out.seek(0)
        err.seek(0)
        return (os.waitstatus_to_exitcode(status), out.read().decode().splitlines(),
                err.read().decode(), usage.ru_maxrss)


def jsonl(*cases):
    return "".join(json.dumps(c, ensure_ascii=False) + "\n" for c in cases).encode()


class Folder(unittest.TestCase):
    def setUp(self):
        self._folder = tempfile.TemporaryDirectory()
        self.folder = self._folder.name

    def tearDown(self):
        self._folder.cleanup()

    def path(self, name, data=None):
        path = os.path.join(self.folder, name)
        if data is not None:
            with open(path, "wb") as f:
                f.write(data)
        return path


class CityTableFiles(Folder):
    def test_unusable_tables_are_named_and_refused(self):
        os.mkfifo(self.path("fifo"))
        big = b"\xe7\x94\xb2,0.30,6\n" * ((16 << 20) // 11 + 1)
        surrogate = "甲,0.30,6\n".encode() + b"\xed\xa0\x80,0.4,7\n"
        overlong = "甲,0.30,6\r\n".encode() + b"\xc0\xaf,0.4,7\r\n"
        lead_f5 = "甲,0.30,6\n乙".encode() + b"\xf5\x80\x80\x80,0.4,7\n"
        cases = [
            ("a folder", self.folder, "not a regular file"),
            ("/dev/zero", "/dev/zero", "not a regular file"),
            ("a FIFO", self.path("fifo"), "not a regular file"),
            ("over 16 MB", self.path("big.txt", big), "larger than 16 MB"),
            ("surrogate", self.path("s.txt", surrogate), "line 2, byte 1: neither UTF-8 nor GB18030"),
            ("overlong", self.path("o.txt", overlong), "line 2, byte 1: neither UTF-8 nor GB18030"),
            ("lead byte F5", self.path("f.txt", lead_f5), "line 2, byte 4: neither UTF-8 nor GB18030"),
            ("NUL byte", self.path("n.txt", "甲,0.30,6\n乙,0.4\0,7\n".encode()), "line 2, byte 8: a NUL"),
        ]
        for name, table, reason in cases:
            for command in (["calc", "-"], ["report", "-", "-o", self.path("r.docx")]):
                with self.subTest(name, command=command[0]):
                    status, lines, err, _ = run([*command, "--table", table], jsonl({"city": "乙"}),
                                                limit_memory=True)
                    self.assertEqual(status, 2, err)
                    self.assertEqual(stopped(lines), [(1, "city_table_unreadable")] if command[0] == "calc" else [])
                    self.assertEqual(len(lines), 1 if command[0] == "calc" else 0)
                    self.assertIn(f"the city table {table} could not be read: {reason}", err)
        self.assertFalse(os.path.exists(self.path("r.docx")))

    def test_every_line_end_finds_every_city(self):
        for name, end in (("LF", b"\n"), ("CRLF", b"\r\n"), ("CR", b"\r")):
            with self.subTest(name):
                table = self.path(f"{name}.txt", end.join(c.encode("gb18030") for c in
                                                          ("甲城,0.30,6", "乙城,0.75,8", "")))
                status, [line], err, _ = run(["calc", "-", "--table", table],
                                             jsonl({"city": "乙城", "Lbxz": 200}))
                self.assertEqual(status, 0, err)
                self.assertEqual(json.loads(line)["values"]["alpha_max"], 0.16)


class CaseFiles(Folder):
    def test_a_folder_as_case_file(self):
        status, lines, err, _ = run(["calc", self.folder])
        self.assertEqual((status, lines), (2, []))
        self.assertIn(f"{self.folder}: a folder, not a case file", err)

    def test_endless_input_ends_with_a_message_and_bounded_memory(self):
        # Named, a device is no case file and is not read at all.
        status, lines, err, _ = run(["calc", "/dev/zero"], limit_memory=True)
        self.assertEqual((status, lines), (2, []))
        self.assertIn("/dev/zero: not a regular file", err)
        # On standard input the stream is read, and ends at a line's limit.
        def limit():
            if not sanitized():
                resource.setrlimit(resource.RLIMIT_AS, (1 << 30, 1 << 30))
        with open("/dev/zero", "rb") as zero:
            done = subprocess.run([CLI, "calc", "-"], stdin=zero, capture_output=True,
                                  preexec_fn=limit, timeout=300)
        lines = done.stdout.decode().splitlines()
        self.assertEqual((done.returncode, stopped(lines), len(lines)),
                         (2, [(1, "case_not_json")], 1))
        self.assertIn("case 1: line 1 is longer than 16 MB; the rest of the file is not read",
                      done.stderr.decode())

    def test_line_over_16_mb_is_refused_by_number(self):
        data = jsonl(CASE) + b'{"projectName": "' + b"x" * (16 << 20) + b'"}\n' + jsonl(CASE)
        status, lines, err, _ = run(["calc", "-"], data)
        self.assertEqual(status, 2)
        self.assertEqual(len(lines), 2)  # nothing after the long line is read
        self.assertEqual(stopped(lines), [(2, "case_not_json")])
        self.assertEqual(err, "case 2: line 2 is longer than 16 MB; the rest of the file is not read\n")

    def test_a_case_file_is_streamed_with_flat_memory(self):
        # 96 MB of blank lines around two cases: a reader that holds the file would need it all.
        # Measured against the same two cases alone, so that what the program links (and a
        # sanitizer build's own memory) does not count.
        _, _, _, alone_kb = run(["calc", "-"], jsonl(CASE) + jsonl(CASE))
        status, lines, err, peak_kb = run(["calc", "-"], jsonl(CASE) + (b" " * 1023 + b"\n") * (96 << 10)
                                          + jsonl(CASE))
        self.assertEqual((status, len(lines)), (0, 2), err)
        self.assertLess(peak_kb - alone_kb, 32 << 10)

    def test_bytes_json_cannot_hold_name_the_line(self):
        data = jsonl(CASE) + b'{"Lbxz": 250}\0{"a": "0"}\n' + b"\0\n" + jsonl(CASE)
        status, lines, err, _ = run(["calc", "-"], data)
        self.assertEqual(status, 2)
        self.assertEqual(len(lines), 4)  # one per case, the cases on lines 1 and 4 computed
        self.assertEqual(stopped(lines), [(2, "case_not_json"), (3, "case_not_json")])
        self.assertEqual(err.splitlines(), [
            "case 2: line 2 holds a NUL byte (byte 14), which JSON text cannot hold",
            "case 3: line 3 holds a NUL byte (byte 1), which JSON text cannot hold"])

    def test_duplicate_keys_are_refused_by_name(self):
        for text, key in (('{"a":"1.2","a":"0"}', "a"), ('{"Lbxz":250,"b":"1","Lbxz":1}', "Lbxz")):
            with self.subTest(text):
                status, lines, err, _ = run(["calc", "-"], text.encode())
                self.assertEqual((status, stopped(lines), len(lines)), (2, [(1, "case_field_twice")], 1))
                self.assertEqual(err, f'case 1: field "{key}" is given twice\n')

    def test_long_texts_are_quoted_by_their_first_40_characters(self):
        long = "宽" * 40 + "x" * (1 << 20)
        cases = [
            ({"Lbxz": long}, "field Lbxz: \"" + "宽" * 40 + "\"… is not a fin width greater than 0"),
            ({long: 1}, "unknown field \"" + "宽" * 40 + "\"…"),
            ({"city": long, "W0": "0.5"}, "field city: \"" + "宽" * 40 + "\"… is not in the city table"),
            ({"Lbxz": [long]}, "field \"Lbxz\" must be a text or a number"),
        ]
        for case, reason in cases:
            with self.subTest(reason[:20]):
                status, _, err, _ = run(["calc", "-"], jsonl(case))
                self.assertEqual(status, 2)
                self.assertEqual(err, f"case 1: {reason}\n")
        status, _, err, _ = run(["calc", "-"], b'{"a": "' + b"e" * (1 << 20) + b'\t"}\n')
        self.assertEqual(status, 2)
        self.assertLess(len(err), 400)
        self.assertTrue(err.startswith("case 1: not JSON: "), err)

    def test_one_object_over_many_lines_then_more_is_json_lines(self):
        status, lines, err, _ = run(["calc", "-"], b'{\n"Lbxz": 250\n}\n{"Lbxz": 250}\n')
        self.assertEqual(status, 2)
        self.assertEqual(len(lines), 4)
        self.assertEqual(stopped(lines), [(1, "case_not_json"), (2, "case_not_object"), (3, "case_not_json")])
        self.assertEqual([line.split(":")[0] for line in err.splitlines()], ["case 1", "case 2", "case 3"])


class ReportFiles(Folder):
    def test_unusable_input_leaves_the_existing_report_whole(self):
        target = self.path("existing.docx", b"the engineer's report")
        for case in ("not json", '{"Z": "abc"}', '{"Lbxz": "abc"}', '{"a":"1","a":"2"}'):
            with self.subTest(case):
                status, _, err, _ = run(["report", "-", "-o", target], case.encode())
                self.assertEqual(status, 2, err)
                with open(target, "rb") as f:
                    self.assertEqual(f.read(), b"the engineer's report")
                self.assertEqual(os.listdir(self.folder), ["existing.docx"])

    def test_a_made_report_replaces_the_file_and_leaves_nothing_else(self):
        target = self.path("existing.txt", b"old")
        os.chmod(target, 0o640)
        status, _, err, _ = run(["report", "-", "-o", target], jsonl(CASE))
        self.assertEqual(status, 0, err)
        with open(target, encoding="utf-8") as f:
            self.assertTrue(f.read().startswith("全玻幕墙设计计算书"))
        self.assertEqual(os.stat(target).st_mode & 0o777, 0o640)
        self.assertEqual(os.listdir(self.folder), ["existing.txt"])


def rezipped(docx, name, content, method=zipfile.ZIP_DEFLATED):
    """The .docx with the part `name` holding `content`, compressed by `method`."""
    with tempfile.SpooledTemporaryFile() as out:
        with zipfile.ZipFile(docx) as old, zipfile.ZipFile(out, "w") as new:
            for info in old.infolist():
                content_of = content if info.filename == name else old.read(info.filename)
                new.writestr(info.filename, content_of,
                             compress_type=method if info.filename == name else
                             zipfile.ZIP_DEFLATED)
        out.seek(0)
        return out.read()


def overlapping_entries(count, payload):
    """A zip whose `count` custom XML entries all point at one deflated member of `payload`
    (beside a main document), as a zip bomb is made."""
    packer = zlib.compressobj(9, zlib.DEFLATED, -15)
    deflated = packer.compress(payload) + packer.flush()
    out = bytearray()
    directory = bytearray()

    def member(name, method, data, crc, size):
        offset = len(out)
        out.extend(struct.pack("<IHHHHHIIIHH", 0x04034B50, 20, 0, method, 0, 0x21, crc,
                               len(data), size, len(name), 0) + name + data)
        return offset

    def entry(name, method, crc, compressed, size, offset):
        directory.extend(struct.pack("<IHHHHHHIIIHHHHHII", 0x02014B50, 20, 20, 0, method, 0,
                                     0x21, crc, compressed, size, len(name), 0, 0, 0, 0, 0,
                                     offset) + name)

    document = b"<w:document/>"
    at = member(b"word/document.xml", 0, document, zlib.crc32(document), len(document))
    entry(b"word/document.xml", 0, zlib.crc32(document), len(document), len(document), at)
    crc = zlib.crc32(payload)
    at = member(b"customXml/item1.xml", 8, deflated, crc, len(payload))
    for i in range(count):
        entry(b"customXml/item%d.xml" % (i + 1), 8, crc, len(deflated), len(payload), at)
    return bytes(out + directory + struct.pack("<IHHHHIIH", 0x06054B50, 0, 0, count + 1,
                                                count + 1, len(directory), len(out), 0))


ITEM = '<glassfinCase xmlns="urn:glassfin:case">{}</glassfinCase>'


class ReportsOfHostileMaking(Folder):
    """`case` on files made to break it: each ends at once with exit 2 and one line saying
    why, printing nothing, in bounded memory."""

    def report(self):
        target = self.path("made.docx")
        status, _, err, _ = run(["report", "-", "-o", target], jsonl(CASE))
        self.assertEqual(status, 0, err)
        return target

    def docx(self, name, item, method=zipfile.ZIP_DEFLATED):
        return self.path(name, rezipped(self.report(), "customXml/item1.xml",
                                        item.encode() if isinstance(item, str) else item, method))

    def test_hostile_reports_are_refused_by_what_is_wrong(self):
        made = self.report()
        with open(made, "rb") as f:
            whole = f.read()
        os.mkfifo(self.path("fifo.docx"))
        os.symlink("/dev/zero", self.path("zero.docx"))
        os.symlink(self.path("loop.docx"), self.path("loop.docx"))
        stored = rezipped(made, "customXml/item1.xml", ITEM.format('{"Lbxz": "250"}'),
                          zipfile.ZIP_STORED)
        damaged = "the document is damaged or not readable"
        unreadable = "the document carries no readable case: "
        cases = [
            ("/dev/zero", "/dev/zero", "not a regular file, not a report"),
            ("a link to /dev/zero", self.path("zero.docx"), "not a regular file, not a report"),
            ("a FIFO", self.path("fifo.docx"), "not a regular file, not a report"),
            ("/proc/self/mem", "/proc/self/mem", "the file could not be read: Input/output error"),
            ("a link to itself", self.path("loop.docx"),
             "the file could not be read: Too many levels of symbolic links"),
            ("cut in half", self.path("half.docx", whole[:len(whole) // 2]), damaged),
            ("8 M ampersands", self.docx("amp.docx", ITEM.format("&" * (8 << 20))), damaged),
            ("4000 entries on one 64 MB member",
             self.path("bomb.docx", overlapping_entries(4000, b"\0" * (64 << 20))), damaged),
            ("4000 entries on one 16 MB part",
             self.path("bomb16.docx", overlapping_entries(
                 4000, b"<other>" + b" " * ((16 << 20) - 15) + b"</other>")), damaged),
            ("a changed byte", self.path("crc.docx", stored.replace(b'"250"', b'"150"')), damaged),
            ("LZMA", self.docx("lzma.docx", ITEM.format("{}"), zipfile.ZIP_LZMA), damaged),
            ("a NUL", self.docx("nul.docx", ITEM.format("{&#0;}")), damaged),
            ("ill-formed UTF-8", self.docx("utf8.docx", ITEM.format('{"a": "\xff"}').encode(
                "latin-1")), damaged),
            ("a terminal's escape", self.docx("esc.docx", ITEM.format(
                '{"projectName": "&#27;]0;PWNED&#7;"}')), damaged),
            ("hello world", self.docx("hello.docx", ITEM.format("hello world")),
             unreadable + "not JSON"),
            ("a key twice", self.docx("twice.docx", ITEM.format('{"Z": "1", "Z": "2"}')),
             unreadable + 'field "Z" is given twice'),
            ("two cases", self.docx("two.docx", ITEM.format('{"Z": "1"}&#10;{"Z": "2"}')),
             unreadable + "the file holds 2 cases"),
            ("the case in a comment", self.docx("comment.docx", "<!-- " + ITEM.format("{}") +
                                                " --><other/>"),
             "the document carries no case"),
        ]
        for name, path, reason in cases:
            with self.subTest(name):
                status, lines, err, _ = run(["case", path], limit_memory=True)
                self.assertEqual((status, lines), (2, []), err)
                self.assertTrue(err.startswith(f"{path}: {reason}"), err)
                self.assertEqual(err.count("\n"), 1, err)

    def test_what_is_printed_is_the_case_as_carried(self):
        item = ITEM.format('{&#10;  "projectName": "a\\u001b]0;x\\u0007",&#10;  "Lbxz": "250"&#10;}')
        status, lines, err, _ = run(["case", self.docx("escaped.docx", item)])
        self.assertEqual((status, err), (0, ""))
        # JSON's own escapes stay escapes: nothing reaches the terminal raw.
        self.assertEqual(lines, ["{", '  "projectName": "a\\u001b]0;x\\u0007",', '  "Lbxz": "250"',
                                 "}"])


class FullDisk(Folder):
    """A report that can't be written whole leaves the old file as it was and no other."""

    def check_left_whole(self, folder, target):
        with open(target, "rb") as f:
            self.assertEqual(f.read(), b"the engineer's report")
        self.assertEqual(os.listdir(folder), [os.path.basename(target)])

    def test_a_file_size_limit(self):
        target = self.path("existing.docx", b"the engineer's report")
        status, _, err, _ = run(["report", "-", "-o", target], jsonl(CASE), file_size=4096)
        self.assertEqual(status, 2)
        self.assertIn("could not be written: File too large", err)
        self.check_left_whole(self.folder, target)

    def test_a_full_tmpfs(self):
        # A file system of its own, where this machine lets a user namespace mount one.
        mount = self.path("small")
        os.mkdir(mount)
        script = ('mount -t tmpfs -o size=64k tmpfs "$1" || exit 99; '
                  'printf "%s" "the engineer\'s report" > "$1/existing.docx"; '
                  'head -c 1M /dev/zero > "$1/filler" 2>/dev/null; '
                  '"$2" report - -o "$1/existing.docx"; echo "status $?"; '
                  'cat "$1/existing.docx"; echo; rm "$1/filler"; ls -A "$1"')
        done = subprocess.run(["unshare", "-rm", "sh", "-c", script, "sh", mount, CLI],
                              input=jsonl(CASE), capture_output=True)
        if done.returncode == 99 or done.stderr.startswith(b"unshare"):
            self.skipTest("no tmpfs can be mounted here")
        out = done.stdout.decode().splitlines()
        self.assertEqual(out, ["status 2", "the engineer's report", "existing.docx"],
                         done.stderr.decode())
        self.assertIn("could not be written: No space left on device", done.stderr.decode())


class ReportNames(Folder):
    def test_a_name_near_the_limit_is_written(self):
        for name in ("甲" * 78 + ".docx", "a" * 250 + ".docx", "乙" * 83 + ".txt"):
            with self.subTest(len(name.encode())):
                target = self.path(name)
                status, _, err, _ = run(["report", "-", "-o", target], jsonl(CASE))
                self.assertEqual(status, 0, err)
                self.assertEqual(os.listdir(self.folder), [name])
                os.remove(target)

    def test_temporary_files_a_killed_run_left_are_removed(self):
        stale = self.path(".r.txt.glassfin-0123456789abcdef.tmp", b"half a report")
        other = self.path(".x.docx.glassfin-fedcba9876543210.tmp", b"being written")
        mine = self.path(".notes.2023.tmp", b"the engineer's own")
        os.symlink(stale + ".gone", self.path(".y.glassfin-00000000000000aa.tmp"))
        with open(other, "rb") as held:
            # A run still writing holds its file locked: it stays.
            fcntl.flock(held, fcntl.LOCK_EX)
            status, _, err, _ = run(["report", "-", "-o", self.path("r.txt")], jsonl(CASE))
        self.assertEqual(status, 0, err)
        self.assertEqual(sorted(os.listdir(self.folder)),
                         sorted(["r.txt", os.path.basename(other), os.path.basename(mine),
                                 ".y.glassfin-00000000000000aa.tmp"]))


if __name__ == "__main__":
    unittest.main()
