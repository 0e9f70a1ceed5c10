"""A façade book as engineers print it: the .docx rendered by LibreOffice and glassfin's own PDF,
read back with pdftotext -layout. The summary table keeps every number, unit and heading on one
line; the cover and each row's chapter say what the single-case book says."""
import csv
import io
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

CLI = sys.argv.pop(1)

BASE = {"format": "glassfin-case", "version": 1, "basis": "2021", "city": "北京", "projectName": "滨江中心",
        "designOrg": "华东建筑设计院", "projectNumber": "HD-2027-015", "a": "2.0", "b": "3.0", "Lbxz": "200",
        "revision": "B版 2027-01-04", "calculatedBy": "张工", "checkedBy": "李工", "reviewedBy": "王工",
        "approvedBy": "赵工"}
# Rows of every kind: the base case's fin, fins sized from the base's height, a depth of its own
# that fails, a long label, and a row a design rule stops.
SCHEDULE = ("label,玻璃长边,finT1,肋宽\n"
            "A 基准,,,\n"
            "B 高 8.5m,8.5,,\n"
            "C 自定,8.5,,300\n"
            "D 首层转角大堂雨篷下,6,,\n"
            "A1 首层大堂,6,,\n"
            "E 薄肋,6,10,\n")


def summary_verdict(verdict):
    """The summary's verdict: the checks left undone counted, their names under the table."""
    return re.sub(r"^满足\((\d+)项未验算:.*\)$", r"满足(\1项未验算)", verdict)


class ScheduleBookLayout(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        folder = cls.folder.name
        base = os.path.join(folder, "base.gfcase")
        with open(base, "w", encoding="utf-8") as f:
            json.dump(BASE, f, ensure_ascii=False)
        schedule = os.path.join(folder, "facade.csv")
        with open(schedule, "wb") as f:
            f.write(SCHEDULE.encode("gb18030"))
        done = subprocess.run([CLI, "calc", schedule, "--base", base, "--format", "csv", "--headers", "keys"],
                              capture_output=True)
        cls.rows = list(csv.DictReader(io.StringIO(done.stdout.decode("utf-8-sig"), newline="")))
        cls.docx = os.path.join(folder, "facade.docx")
        cls.pdf = os.path.join(folder, "facade.pdf")
        for out in (cls.docx, cls.pdf):
            done = subprocess.run([CLI, "report", schedule, "--base", base, "-o", out], capture_output=True)
            assert done.returncode in (0, 1), done.stderr.decode()
        soffice = shutil.which("soffice") or shutil.which("libreoffice")
        rendered = os.path.join(folder, "rendered")
        subprocess.run([soffice, f"-env:UserInstallation=file://{folder}/profile", "--headless", "--convert-to",
                        "pdf", "--outdir", rendered, cls.docx], check=True, capture_output=True, timeout=300)
        cls.texts = {}
        for name, pdf in (("LibreOffice", os.path.join(rendered, "facade.pdf")), ("glassfin", cls.pdf)):
            done = subprocess.run(["pdftotext", "-layout", pdf, "-"], check=True, capture_output=True)
            cls.texts[name] = done.stdout.decode()

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def summary(self, text):
        start = text.index("立面计算汇总")
        end = text.find("\f", start)
        return text[start:end if end > 0 else len(text)]

    def test_no_number_unit_or_heading_breaks_in_the_summary(self):
        self.assertEqual(len(self.rows), 6)
        for name, text in self.texts.items():
            summary = self.summary(text)
            lines = summary.splitlines()
            heading = next(line for line in lines if "编号" in line)
            for title in ("编号", "a × b (m)", "Z (m)", "面板", "玻璃肋", "控制验算", "比值", "结论"):
                self.assertIn(title, heading, name)
            for row in self.rows:
                # Each ratio and each depth stands whole on one line: "1.030", never "1.0" over "30".
                for whole in (row["governing_ratio"], f"{row['Lbxz']}mm" if row["Lbxz"] else ""):
                    if whole:
                        pattern = r"(?<![\d.])" + re.escape(whole) + r"(?![\d])"
                        self.assertRegex(summary, pattern, f"{name}: {whole}")
            for a_b in ("2.0 × 3.0", "2.0 × 8.5", "2.0 × 6"):
                self.assertIn(a_b, summary, name)
            # No word breaks across lines: a label of six characters, a glass's kind, a depth
            # and its source each stand whole ("钢化玻/璃" and "A1 首/层大堂" were marked).
            for word in ("A1 首层大堂", "钢化玻璃", "(计)", "(本)", "(基)"):
                self.assertIn(word, summary, f"{name}: {word}")

    def test_the_summary_names_each_rows_depth_and_where_it_came_from(self):
        import docx
        sources = [r["Lbxz_source"] for r in self.rows[:4]]
        self.assertEqual(sources, ["基准案例", "计算取整", "本行", "计算取整"])
        summary = docx.Document(self.docx).tables[0]
        for row, cells in zip(self.rows, summary.rows[1:]):
            fin = cells.cells[4].text
            if row["Lbxz"]:
                self.assertTrue(fin.endswith(f" × {row['Lbxz']}mm ({row['Lbxz_source'][0]})"), fin)
            self.assertEqual(cells.cells[6].text, row["governing_ratio"])
            self.assertEqual(cells.cells[7].text, summary_verdict(row["verdict"]))
        # The source's first character stands for it, and the note under the table says so.
        notes = [p.text for p in docx.Document(self.docx).paragraphs if p.text.startswith("注:玻璃肋宽度")]
        self.assertEqual(notes, ["注:玻璃肋宽度后括号内注明其来源,“本”为本行、“基”为基准案例、“计”为计算取整。"])

    def test_a_passing_rows_undone_checks_are_counted_in_the_summary_and_named_under_it(self):
        import docx
        folder = self.folder.name
        base = os.path.join(folder, "passing.gfcase")
        with open(base, "w", encoding="utf-8") as f:
            json.dump({"basis": "2021", "city": "北京"}, f)
        schedule = os.path.join(folder, "passing.csv")
        with open(schedule, "w", encoding="utf-8") as f:
            f.write("label,a,b,Z,t1,finT1,Lbxz\nA1 首层大堂,1.5,3.6,20,12,19,300\nzero,0,3.6,20,12,15,\n"
                    "B2,1.2,3.0,20,12,19,\n")
        book = os.path.join(folder, "passing.docx")
        subprocess.run([CLI, "report", schedule, "--base", base, "-o", book], capture_output=True)
        done = subprocess.run([CLI, "calc", schedule, "--base", base, "--format", "csv", "--headers", "keys"],
                              capture_output=True)
        rows = list(csv.DictReader(io.StringIO(done.stdout.decode("utf-8-sig"), newline="")))
        undone = rows[0]["verdict"]
        self.assertRegex(undone, r"^满足\(\d+项未验算:")
        cells = [row.cells[7].text for row in docx.Document(book).tables[0].rows[1:]]
        self.assertEqual(cells, [summary_verdict(row["verdict"]) for row in rows])
        soffice = shutil.which("soffice") or shutil.which("libreoffice")
        rendered = os.path.join(folder, "rendered")
        subprocess.run([soffice, f"-env:UserInstallation=file://{folder}/profile", "--headless", "--convert-to",
                        "pdf", "--outdir", rendered, book], check=True, capture_output=True, timeout=300)
        text = subprocess.run(["pdftotext", "-layout", os.path.join(rendered, "passing.pdf"), "-"], check=True,
                              capture_output=True).stdout.decode()
        summary = self.summary(text)
        # The verdict stands on its row's line, not in a tall column of broken words.
        self.assertRegex(summary, r"满足\(\d+ ?项未验算\)")
        names = undone[undone.index(":") + 1:-1]
        self.assertIn(names, re.sub(r"\s+", "", summary))

    def test_the_cover_and_each_row_chapter_say_what_the_single_case_book_says(self):
        for name, text in self.texts.items():
            cover = text[:text.index("\f")]
            words = re.sub(r"\s+", "", cover)
            for line in ("工程名称：滨江中心", "设计单位：华东建筑设计院", "工程编号：HD-2027-015",
                         "版次：B版2027-01-04", "计算：张工年月日", "校对：李工年月日", "审核：王工年月日",
                         "审定：赵工年月日"):
                self.assertIn(line, words, name)
            self.assertRegex(words, r"日期：\d{4}年\d{1,2}月\d{1,2}日", name)
            words = re.sub(r"\s+", "", text)
            completed = [r for r in self.rows if r["verdict"] and r["governing"]]
            # Every row that ran has its own 基本参数 with the project and W0's source.
            self.assertGreaterEqual(words.count("滨江中心"), 1 + len(completed), name)
            self.assertGreaterEqual(words.count("城市气候表:北京"), len(completed), name)


if __name__ == "__main__":
    unittest.main()
