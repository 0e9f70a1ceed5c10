"""The .docx of glassfin-cli report, read by independent readers: python-docx and LibreOffice."""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import docx
from docx.enum.text import WD_ALIGN_PARAGRAPH
from docx.oxml.ns import qn
from docx.shared import Pt

CLI = sys.argv.pop(1)

CASES = {
    "complete": {"projectName": "某大厦", "Lbxz": "250"},
    "laminated": {"panelKind": "夹层玻璃", "t1": "6", "t2": "6", "terrain": "B类地区", "Lbxz": 250},
    "insulating": {"panelKind": "中空玻璃", "panelPlyKind": "浮法玻璃", "terrain": "C类地区", "Lbxz": 250},
    "specials": {"projectName": "A&B <\"工程\"> 'x' ]]> \u0001\u0007\u001f\tend &amp;", "Lbxz": 250},
    "fin_rule": {"finT1": "10"},
    "edge_rule": {"a": "0"},
}


def report(folder, name, case, extension):
    out = os.path.join(folder, f"{name}.{extension}")
    done = subprocess.run([CLI, "report", "-", "-o", out], input=json.dumps(case).encode(),
                          capture_output=True)
    return done.returncode, out, done.stderr.decode()


class DocxReaders(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp()
        cls.status, cls.docx, cls.text = {}, {}, {}
        for name, case in CASES.items():
            cls.status[name], cls.docx[name], _ = report(cls.folder, name, case, "docx")
            status, path, _ = report(cls.folder, name, case, "txt")
            assert status == cls.status[name]
            with open(path, encoding="utf-8") as f:
                cls.text[name] = f.read()
        # One LibreOffice process for every file, with a profile of its own.
        converted = os.path.join(cls.folder, "libreoffice")
        soffice = shutil.which("soffice") or shutil.which("libreoffice")
        subprocess.run([soffice, f"-env:UserInstallation=file://{cls.folder}/profile", "--headless",
                        "--convert-to", "txt:Text (encoded):UTF8", "--outdir", converted,
                        *cls.docx.values()], check=True, capture_output=True, timeout=300)
        cls.libreoffice = {}
        for name in CASES:
            with open(os.path.join(converted, f"{name}.txt"), encoding="utf-8-sig") as f:
                cls.libreoffice[name] = f.read()

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder)

    def test_exit_statuses(self):
        self.assertEqual(self.status, {"complete": 0, "laminated": 0, "insulating": 0, "specials": 0,
                                       "fin_rule": 1, "edge_rule": 1})

    def test_python_docx_reads_the_paragraphs_of_the_text_output(self):
        for name in CASES:
            with self.subTest(name):
                paragraphs = [p.text for p in docx.Document(self.docx[name]).paragraphs]
                self.assertEqual(paragraphs, self.text[name].split("\n")[:-1])

    def test_libreoffice_reads_the_same_text(self):
        for name in CASES:
            with self.subTest(name):
                self.assertEqual(self.libreoffice[name], self.text[name])

    def test_finished_report_is_left_aligned_song_ti_11_pt(self):
        document = docx.Document(self.docx["complete"])
        self.assertEqual(document.paragraphs[0].text, "某大厦全玻幕墙设计计算书")
        runs = 0
        for paragraph in document.paragraphs:
            self.assertEqual(paragraph.alignment, WD_ALIGN_PARAGRAPH.LEFT)
            for run in paragraph.runs:
                runs += 1
                self.assertEqual(run.font.name, "宋体")
                self.assertEqual(run.font.size, Pt(11))
                self.assertEqual(run._r.rPr.rFonts.get(qn("w:eastAsia")), "宋体")
        self.assertGreater(runs, 200)

    def test_stopped_report_keeps_the_word_processor_defaults(self):
        document = docx.Document(self.docx["fin_rule"])
        self.assertEqual(document.paragraphs[-3].text, "    许用跨度L=1.718>=a=1.2可以满足要求!")
        for paragraph in document.paragraphs:
            self.assertIsNone(paragraph.alignment)
            for run in paragraph.runs:
                self.assertIsNone(run.font.name)
                self.assertIsNone(run.font.size)
        self.assertEqual([p.text for p in docx.Document(self.docx["edge_rule"]).paragraphs], [""])

    def test_xml_specials_and_control_characters_in_the_project_name(self):
        title = docx.Document(self.docx["specials"]).paragraphs[0].text
        self.assertEqual(title, "A&B <\"工程\"> 'x' ]]> \tend &amp;全玻幕墙设计计算书")

    def test_blanks_are_kept(self):
        paragraphs = [p.text for p in docx.Document(self.docx["complete"]).paragraphs]
        self.assertIn("    根据地面粗糙度,场地可划分为以下类别: ", paragraphs)
        self.assertIn("  校核依据: q*a/t≤f1=0.2N/mm^2                 (JGJ102-2003  7.4.2-2)", paragraphs)


class ReportArguments(unittest.TestCase):
    def test_unusable_output_and_width(self):
        with tempfile.TemporaryDirectory() as folder:
            status, _, err = report(folder, "r", {}, "odt")
            self.assertEqual(status, 2)
            self.assertIn(".docx, .txt or .pdf", err)
            status, _, err = report(folder, "r", {"Lbxz": "abc"}, "txt")
            self.assertEqual(status, 2)
            self.assertIn("Lbxz", err)
            status, _, err = report(os.path.join(folder, "missing", "deeper"), "r", {"Lbxz": 250}, "docx")
            self.assertEqual(status, 2)
            self.assertIn("could not be written", err)


if __name__ == "__main__":
    unittest.main()
