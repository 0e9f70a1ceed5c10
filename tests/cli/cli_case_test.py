"""glassfin-cli and the case a report carries: `case REPORT.docx` prints it, and that case makes
the same report again, byte for byte. Run on the real executable."""
import json
import os
import re
import subprocess
import sys
import tempfile
import unittest
import zipfile

CLI = sys.argv.pop(1)
HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(HERE, "..", "..", "data", "fy.txt")


def run(args, data=b""):
    done = subprocess.run([CLI, *args], input=data, capture_output=True)
    return done.returncode, done.stdout, done.stderr.decode()


# Complete, stopped by a rule, the 2021 book, two panes, and odd texts in the fields.
CASES = {
    "complete": {"projectName": "滨江大厦", "Lbxz": "250"},
    "stopped": {"a": "0", "Lbxz": "250"},
    "no width": {"b": "4.5", "a": "1.8"},
    "2021": {"basis": "2021", "windZone": "墙角区", "support": "落地式", "Lbxz": 260},
    "two panes": {"panelKind": "中空玻璃", "t1": "10", "t2": "8", "Lbxz": "300"},
    "odd texts": {"projectName": "a \"b\" \\ c\td\u2028😀", "city": "上海", "Lbxz": "2.5e2"},
}


class ReportsCarryTheirCase(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)

    def path(self, name):
        return os.path.join(self.folder.name, name)

    def report(self, case_text, name):
        target = self.path(name)
        status, _, err = run(["report", "-", "-o", target, "--table", TABLE], case_text)
        self.assertIn(status, (0, 1), err)
        with open(target, "rb") as f:
            return f.read()

    def test_the_printed_case_makes_the_same_report_again(self):
        for name, case in CASES.items():
            with self.subTest(name):
                first = self.report(json.dumps(case, ensure_ascii=False).encode(), "first.docx")
                status, printed, err = run(["case", self.path("first.docx")])
                self.assertEqual((status, err), (0, ""))
                # As the shell pipes it: case r.docx | report - -o again.docx
                again = self.report(printed, "again.docx")
                self.assertEqual(again, first)
                # Case → report → case: the same case.
                self.assertEqual(run(["case", self.path("again.docx")])[1], printed)
                carried = json.loads(printed)
                self.assertEqual(carried["format"], "glassfin-case")
                self.assertEqual(carried["version"], 1)
                for key, value in case.items():
                    if key != "Lbxz":
                        self.assertEqual(carried[key], str(value))

    def test_the_width_carried_is_the_one_the_report_used(self):
        for case, width in ((CASES["complete"], "250"), (CASES["odd texts"], "250"),
                            (CASES["stopped"], "250"), (CASES["no width"], None)):
            with self.subTest(case):
                self.report(json.dumps(case, ensure_ascii=False).encode(), "r.docx")
                carried = json.loads(run(["case", self.path("r.docx")])[1])
                if width is None:
                    # Asked for and answered with the prompt's default.
                    self.assertRegex(carried["Lbxz"], r"^\d+$")
                else:
                    self.assertEqual(carried["Lbxz"], width)

    def test_core_properties_name_the_program_the_basis_and_the_case(self):
        hashes = set()
        for name in ("complete", "2021", "two panes"):
            with self.subTest(name):
                self.report(json.dumps(CASES[name], ensure_ascii=False).encode(), name + ".docx")
                with zipfile.ZipFile(self.path(name + ".docx")) as docx:
                    core = docx.read("docProps/core.xml").decode()
                    app = docx.read("docProps/app.xml").decode()
                    case = docx.read("customXml/item1.xml").decode()
                self.assertIn("<dc:creator>glassfin</dc:creator>", core)
                self.assertIn("<Application>glassfin</Application>", app)
                basis = "2021" if name == "2021" else "2003"
                found = re.search(r"<cp:keywords>glassfin; basis (\d+); case ([0-9a-f]{16})</cp:keywords>", core)
                self.assertIsNotNone(found, core)
                self.assertEqual(found.group(1), basis)
                self.assertIn(f'hash="{found.group(2)}"', case)
                hashes.add(found.group(2))
        self.assertEqual(len(hashes), 3)  # another case, another hash
        # The same case, the same hash.
        self.report(json.dumps(CASES["complete"], ensure_ascii=False).encode(), "same.docx")
        with zipfile.ZipFile(self.path("same.docx")) as docx:
            self.assertIn(re.search(r"case ([0-9a-f]{16})", docx.read("docProps/core.xml").decode()).group(1),
                          hashes)

    def test_case_refuses_what_is_no_report_of_a_case(self):
        text = self.path("case.json")
        with open(text, "w") as f:
            f.write('{"Lbxz": 250}')
        plain = self.path("r.txt")
        run(["report", text, "-o", plain, "--table", TABLE])
        bare = self.path("bare.docx")
        with zipfile.ZipFile(bare, "w") as docx:  # a Word document of another program
            docx.writestr("[Content_Types].xml", "<Types/>")
            docx.writestr("word/document.xml", "<w:document/>")
        for path, reason in ((text, "not a .docx document"), (plain, "not a .docx document"),
                             (self.folder.name, "a folder, not a report"),
                             (self.path("missing.docx"), "the file could not be read"),
                             (bare, "the document carries no case")):
            with self.subTest(reason):
                status, out, err = run(["case", path])
                self.assertEqual((status, out), (2, b""))
                self.assertTrue(err.startswith(f"{path}: {reason}"), err)
                self.assertEqual(err.count("\n"), 1)


class SavedCases(unittest.TestCase):
    def test_format_and_version_are_read_and_not_fields(self):
        status, out, err = run(["calc", "-", "--table", TABLE],
                               b'{"format": "glassfin-case", "version": 1, "Lbxz": 250}')
        plain = run(["calc", "-", "--table", TABLE], b'{"Lbxz": 250}')
        self.assertEqual((status, err), (0, ""))
        self.assertEqual(out, plain[1])

    def test_a_newer_case_with_unknown_keys_is_refused_whole(self):
        case = b'{"format": "glassfin-case", "version": 3, "facets": [1, 2], "Lbxz": 250}'
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        target = os.path.join(folder.name, "r.docx")
        for args in (["calc", "-"], ["report", "-", "-o", target]):
            with self.subTest(args[0]):
                status, out, err = run([*args, "--table", TABLE], case)
                self.assertEqual(status, 2)
                if args[0] == "calc":  # the case's line, stopped, with why
                    result = json.loads(out)
                    self.assertEqual((result["stopped"], result["code"]), (True, "case_format"))
                    self.assertEqual(result["values"], {})
                else:
                    self.assertEqual(out, b"")
                self.assertIn("the case comes from a newer glassfin (case version 3", err)
                self.assertIn('field "facets" is unknown to it', err)
                self.assertFalse(os.path.exists(target))

    def test_another_format_is_refused(self):
        status, _, err = run(["calc", "-"], b'{"format": "glassfin-result", "Lbxz": 250}')
        self.assertEqual(status, 2)
        self.assertEqual(err, 'case 1: field format: "glassfin-result" is not "glassfin-case"\n')


if __name__ == "__main__":
    unittest.main()
