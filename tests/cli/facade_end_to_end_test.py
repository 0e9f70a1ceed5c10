"""The README's façade end to end: its schedule typed as Excel saves it (a GBK CSV with CRLF under
the window's captions, an .xlsx with a formula cell holding its cached result, the keys in UTF-8),
run by glassfin-cli to JSON Lines, CSV, .xlsx and the book, every row stating what `calc` states
of the row's case alone: verdict, governing check, ratio, depth and its source, the stop's code."""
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
import zipfile
from xml.etree import ElementTree

import openpyxl

CLI = sys.argv.pop(1)
EXAMPLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "docs", "examples")

KEYS = ["label", "a", "b", "Z", "t1", "finT1", "windZone", "Lbxz"]
# The window's captions of those columns, as its 导出 heads them.
CAPTIONS = ["名称", "玻璃短边", "玻璃长边", "地面标高", "玻璃厚度 外片", "玻璃肋厚度 外片", "风压分区", "肋宽 Lbxz"]
# The README's six panel types, then rows of every other kind: a depth left blank on a fin of its
# own (sized), one on the base case's fin, a fin too thin (a design rule stops the row) and a wind
# zone that is none (the row can't be run; no book is written with it).
README_ROWS = [
    ["A1 首层大堂", "2.0", "6.0", "6", "15", "19", "", "450"],
    ["A2 首层转角", "1.8", "6.0", "6", "15", "19", "墙角区", "500"],
    ["B1 标准层", "1.5", "3.6", "45", "12", "15", "", "350"],
    ["B2 标准层转角", "1.5", "3.6", "45", "12", "15", "墙角区", "450"],
    ["C1 顶层", "1.5", "4.2", "90", "12", "19", "", "400"],
    ["C2 顶层,雨篷", "1.2", "3.0", "92", "10", "12", "", "300"],
]
BOOK_ROWS = README_ROWS + [
    ["D1 无肋宽", "1.5", "3.6", "45", "12", "15", "", ""],
    ["D2 基准肋", "1.5", "4.2", "60", "12", "", "", ""],
    ["E1 薄肋", "1.5", "3.6", "45", "12", "10", "", ""],
]
ROWS = BOOK_ROWS + [["F1 东区", "1.5", "3.6", "45", "12", "15", "东区", "350"]]
# A1's 玻璃长边 typed as =2*3, B1's as =1.2+2.4, with the results Excel caches beside them
# (the second to 17 digits: 3.5999999999999996, which the sheet shows as 3.6).
FORMULAS = {(0, 2): ("2*3", "6"), (2, 2): ("1.2+2.4", repr(1.2 + 2.4))}


def csv_text(header, rows, terminator):
    text = io.StringIO(newline="")
    csv.writer(text, lineterminator=terminator).writerows([header] + rows)
    return text.getvalue()


def summary_verdict(verdict):
    return re.sub(r"^满足\((\d+)项未验算:.*\)$", r"满足(\1项未验算)", verdict)


class FacadeEndToEnd(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.base = os.path.join(EXAMPLES, "facade-base.gfcase")
        with open(cls.base, encoding="utf-8") as f:
            cls.base_fields = {k: v for k, v in json.load(f).items() if k not in ("format", "version")}
        cls.alone = [cls.single_case(row) for row in ROWS]

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    @classmethod
    def path(cls, name):
        return os.path.join(cls.folder.name, name)

    @classmethod
    def single_case(cls, row, depth=None):
        fields = dict(cls.base_fields)
        fields.update({k: v for k, v in zip(KEYS, row) if v and k != "label"})
        if depth is not None:
            fields["Lbxz"] = depth
        done = subprocess.run([CLI, "calc", "-"], input=json.dumps(fields, ensure_ascii=False).encode(),
                              capture_output=True)
        return json.loads(done.stdout.decode())

    @classmethod
    def inputs(cls, rows):
        """The schedule in every form an engineer hands it over: name → path."""
        made = {}
        made["keys.csv"] = cls.path("keys.csv")
        with open(made["keys.csv"], "w", encoding="utf-8", newline="") as f:
            f.write(csv_text(KEYS, rows, "\n"))
        # As Excel saves "CSV" on a Chinese Windows: the code page, CRLF; iconv does the encoding.
        gbk = subprocess.run(["iconv", "-f", "UTF-8", "-t", "GBK"], check=True, capture_output=True,
                             input=csv_text(CAPTIONS, rows, "\r\n").encode()).stdout
        made["gbk.csv"] = cls.path("gbk.csv")
        with open(made["gbk.csv"], "wb") as f:
            f.write(gbk)
        made["captions.xlsx"] = cls.path("captions.xlsx")
        cls.write_xlsx(made["captions.xlsx"], rows)
        return made

    @classmethod
    def write_xlsx(cls, path, rows):
        book = openpyxl.Workbook()
        sheet = book.active
        sheet.append(CAPTIONS)
        for r, row in enumerate(rows):
            cells = []
            for c, text in enumerate(row):
                if (r, c) in FORMULAS:
                    cells.append("=" + FORMULAS[(r, c)][0])
                elif c in (1, 2, 3, 4, 5, 7) and text:
                    cells.append(float(text))  # numbers as numbers, as a spreadsheet keeps them
                else:
                    cells.append(text or None)
            sheet.append(cells)
        book.save(path)
        # openpyxl writes a formula without its result; Excel saves the result beside it.
        with zipfile.ZipFile(path) as z:
            parts = {name: z.read(name) for name in z.namelist()}
        sheet_xml = parts["xl/worksheets/sheet1.xml"].decode()
        for formula, result in FORMULAS.values():
            sheet_xml, found = re.subn(f"<f>{re.escape(formula)}</f>(<v\\s*/>|<v></v>)?",
                                       f"<f>{formula}</f><v>{result}</v>", sheet_xml)
            assert found == 1, sheet_xml
        parts["xl/worksheets/sheet1.xml"] = sheet_xml.encode()
        with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
            for name, data in parts.items():
                z.writestr(name, data)

    def run_cli(self, *args):
        done = subprocess.run([CLI, *args], capture_output=True)
        return done.returncode, done.stdout, done.stderr.decode()

    def expected(self, index, depth_source, depth):
        """What `calc` states of the row's case alone, at the depth the row was checked with."""
        row = ROWS[index]
        # A depth the row takes from the base case is the base case's; a sized one is the one
        # `calc` sizes for the case alone, and a depth of the row's own is the row's.
        alone = self.alone[index] if depth_source != "基准案例" else self.single_case(row, depth)
        checks = alone["checks"]
        deciding = [c for c in checks if not c["advisory"]]
        if alone["stopped"] or not deciding:
            return {"stopped": True, "message": alone["message"], "code": alone["code"]}
        governing = max(deciding, key=lambda c: (c["verdict"] in ("fails", "not_covered"), c["ratio"]))
        return {"stopped": False, "governing": governing["id"], "ratio": governing["ratio"],
                "verdict": alone["conclusion"], "depth": alone["values"]["Lbxz"], "code": alone["code"],
                "checks": {c["id"]: c["ratio"] for c in checks}}

    def test_every_input_gives_every_output_the_single_cases_results(self):
        for name, schedule in self.inputs(ROWS).items():
            with self.subTest(schedule=name):
                status, out, err = self.run_cli("calc", schedule, "--base", self.base)
                self.assertEqual(status, 2, err)
                # The row is named with its column, the message the single case stops with.
                self.assertEqual(err.splitlines(), [f"row {len(ROWS)}: 风压分区:{self.alone[-1]['message']}"])
                lines = [json.loads(line) for line in out.decode().splitlines()]
                status, out, err = self.run_cli("calc", schedule, "--base", self.base, "--format", "csv",
                                                "--headers", "keys")
                table = list(csv.DictReader(io.StringIO(out.decode("utf-8-sig"), newline="")))
                workbook = self.path(name + ".results.xlsx")
                status, out, err = self.run_cli("calc", schedule, "--base", self.base, "--format", "xlsx",
                                                "--headers", "keys", "-o", workbook)
                header, *cells = [list(r) for r in openpyxl.load_workbook(workbook).active.iter_rows(values_only=True)]
                sheet = [dict(zip(header, r)) for r in cells]
                self.assertEqual((len(lines), len(table), len(sheet)), (len(ROWS),) * 3)
                for index, (line, text, cell) in enumerate(zip(lines, table, sheet)):
                    row = ROWS[index]
                    self.assertEqual((line["line"], line["label"], text["label"], cell["label"]),
                                     (index + 1, row[0], row[0], row[0]))
                    want = self.expected(index, line["Lbxz_source"], line["Lbxz"])
                    self.assertEqual(line["code"], want["code"], row[0])
                    if want["stopped"]:
                        self.assertTrue(line["stopped"], row[0])
                        self.assertIsNone(line["governing"])
                        self.assertEqual((text["governing"], text["governing_ratio"]), ("", ""))
                        self.assertIn(want["message"], line["verdict"])
                        self.assertEqual(text["verdict"], line["verdict"])
                        self.assertEqual(cell["verdict"], line["verdict"])
                        continue
                    # The depth: the row's own, else sized; its source named alike everywhere.
                    source = "本行" if row[7] else line["Lbxz_source"]
                    self.assertEqual(line["Lbxz_source"], source, row[0])
                    self.assertIn(source, ("本行", "计算取整", "基准案例"))
                    self.assertEqual(float(line["Lbxz"]), want["depth"], row[0])
                    self.assertEqual((text["Lbxz"], text["Lbxz_source"]), (line["Lbxz"], source))
                    self.assertEqual((float(cell["Lbxz"]), cell["Lbxz_source"]), (want["depth"], source))
                    self.assertEqual((line["governing"], line["governing_ratio"], line["verdict"]),
                                     (want["governing"], want["ratio"], want["verdict"]), row[0])
                    self.assertEqual((text["governing"], text["governing_ratio"], text["verdict"]),
                                     (want["governing"], f"{want['ratio']:.3f}", want["verdict"]), row[0])
                    self.assertEqual(cell["governing"], want["governing"])
                    self.assertAlmostEqual(cell["governing_ratio"], want["ratio"], places=12)
                    self.assertEqual(cell["verdict"], want["verdict"])
                    for check, ratio in want["checks"].items():
                        # A check left undone has no ratio: an empty cell, never 0.000.
                        self.assertEqual(text[check], "" if ratio is None else f"{ratio:.3f}", check)
                        if ratio is None:
                            self.assertIsNone(cell[check], check)
                        else:
                            self.assertAlmostEqual(cell[check], ratio, places=12)

    def test_formula_cells_are_read_by_their_results_as_the_sheet_shows_them(self):
        self.assertNotEqual(repr(1.2 + 2.4), "3.6")
        made = self.inputs(ROWS)
        status, out, err = self.run_cli("calc", made["captions.xlsx"], "--base", self.base)
        lines = [json.loads(line) for line in out.decode().splitlines()]
        for index in (0, 2):
            self.assertEqual(lines[index]["checks"], self.alone[index]["checks"], ROWS[index][0])
        # The workbook's results table and book are the CSV's: 3.6, never 3.5999999999999996.
        tables = [self.run_cli("calc", made[name], "--base", self.base, "--format", "csv")[1]
                  for name in ("captions.xlsx", "gbk.csv")]
        rows = [list(csv.reader(io.StringIO(t.decode("utf-8-sig"), newline=""))) for t in tables]
        self.assertEqual(rows[0][3][3], "3.6")
        # Numbers as numbers: 2.0 typed is the workbook's 2; every result the same.
        strip = lambda table: [[c for i, c in enumerate(r) if i not in range(2, 9)] for r in table]
        self.assertEqual(strip(rows[0]), strip(rows[1]))

    def test_a_csv_in_two_encodings_is_refused_naming_the_line(self):
        gbk = csv_text(CAPTIONS, README_ROWS[:3], "\r\n").encode("gbk")
        mixed = gbk + csv_text(CAPTIONS, README_ROWS[3:4], "\r\n").splitlines(True)[1].encode("utf-8")
        with open(self.path("mixed.csv"), "wb") as f:
            f.write(mixed)
        status, out, err = self.run_cli("calc", self.path("mixed.csv"), "--base", self.base)
        self.assertEqual((status, out), (2, b""), err)
        self.assertIn("文件第5行是UTF-8编码,而前面的行是GBK编码", err)

    def test_the_case_a_book_carries_runs_to_the_same_results(self):
        # The base case names its city alone: the case printed back from the book must not
        # carry that city's values as empty texts.
        made = self.inputs(BOOK_ROWS)
        docx = self.path("carried.docx")
        status, out, err = self.run_cli("report", made["gbk.csv"], "--base", self.base, "-o", docx)
        self.assertEqual(status, 1, err)
        status, case, err = self.run_cli("case", docx)
        self.assertEqual(status, 0, err)
        carried = self.path("carried.gfcase")
        with open(carried, "wb") as f:
            f.write(case)
        results = [self.run_cli("calc", *source, "--format", "csv", "--headers", "keys")[1]
                   for source in ((carried,), (made["gbk.csv"], "--base", self.base))]
        self.assertEqual(results[0], results[1])

    def book_table(self, docx):
        """The summary table's cells as the .docx holds them, row by row."""
        w = "{http://schemas.openxmlformats.org/wordprocessingml/2006/main}"
        with zipfile.ZipFile(docx) as z:
            body = ElementTree.fromstring(z.read("word/document.xml"))
        table = next(iter(body.iter(w + "tbl")))
        return [["".join(t.text or "" for t in cell.iter(w + "t")) for cell in row.iter(w + "tc")]
                for row in table.iter(w + "tr")]

    def test_the_book_summary_states_each_rows_results_and_renders_unbroken(self):
        made = self.inputs(BOOK_ROWS)
        status, out, err = self.run_cli("calc", made["gbk.csv"], "--base", self.base)
        lines = [json.loads(line) for line in out.decode().splitlines()]
        docx, pdf = self.path("facade.docx"), self.path("facade.pdf")
        for target in (docx, pdf):
            status, out, err = self.run_cli("report", made["gbk.csv"], "--base", self.base, "-o", target)
            self.assertEqual(status, 1, err)  # E1 is stopped by a design rule: in the book, exit 1
        heading, *rows = self.book_table(docx)
        self.assertEqual(heading, ["编号", "a × b (m)", "Z (m)", "面板", "玻璃肋", "控制验算", "比值", "结论"])
        self.assertEqual(len(rows), len(BOOK_ROWS))
        names = {}
        for cells, line, row in zip(rows, lines, BOOK_ROWS):
            self.assertEqual(cells[:3], [row[0], f"{row[1]} × {row[2]}", row[3]])
            self.assertEqual(cells[7], summary_verdict(line["verdict"]), row[0])
            if line["stopped"]:
                self.assertEqual(cells[5:7], ["", ""])
                continue
            self.assertTrue(cells[4].endswith(f" × {line['Lbxz']}mm ({line['Lbxz_source'][0]})"), cells[4])
            self.assertEqual(cells[6], f"{line['governing_ratio']:.3f}")
            names[line["governing"]] = cells[5]
        self.assertEqual(names, {"sealant": "胶缝强度", "fin_min_thickness": "玻璃肋最小截面厚度",
                                 "fin_strength": "玻璃肋强度"})
        # Laid out by LibreOffice and by glassfin's own PDF: every number of the summary stands
        # whole on a line, in the rows' order.
        soffice = shutil.which("soffice") or shutil.which("libreoffice")
        rendered = self.path("rendered")
        subprocess.run([soffice, f"-env:UserInstallation=file://{self.folder.name}/profile", "--headless",
                        "--convert-to", "pdf", "--outdir", rendered, docx], check=True, capture_output=True,
                       timeout=300)
        for name, file in (("LibreOffice", os.path.join(rendered, "facade.pdf")), ("glassfin", pdf)):
            with self.subTest(renderer=name):
                text = subprocess.run(["pdftotext", "-layout", file, "-"], check=True,
                                      capture_output=True).stdout.decode()
                summary = text[text.index("立面计算汇总"):text.index("注:")]
                sizes = re.findall(r"\d+\.\d × \d+\.\d", summary)
                self.assertEqual(sizes, [f"{r[1]} × {r[2]}" for r in BOOK_ROWS])
                ratios = re.findall(r"(?<![\d.])\d\.\d{3}(?![\d.])", summary)
                self.assertEqual(ratios, [f"{l['governing_ratio']:.3f}" for l in lines if not l["stopped"]])
                # Each depth whole, in the rows' order; its source may take the next line.
                start = 0
                for depth in [l["Lbxz"] for l in lines if not l["stopped"]]:
                    found = re.compile(rf"(?<![\d.+]){depth}mm(?!\d)(?! ×)").search(summary, start)
                    self.assertIsNotNone(found, depth)
                    start = found.end()
                verdicts = re.findall(r"满足\(7 ?项未验算\)|不满足", summary)
                self.assertEqual([v.replace(" ", "") for v in verdicts],
                                 [summary_verdict(l["verdict"]) for l in lines if not l["stopped"]])
                for infinite in ("nan", "inf", "NaN"):
                    self.assertNotIn(infinite, summary)


if __name__ == "__main__":
    unittest.main()
