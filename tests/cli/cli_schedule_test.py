"""glassfin-cli calc on schedules: CSV and .xlsx in, JSON Lines, CSV and .xlsx out, read back with
python's csv module and openpyxl."""
import csv
import io
import json
import os
import re
import subprocess
import sys
import tempfile
import unittest
import zipfile

import openpyxl

CLI = sys.argv.pop(1)

SCHEDULE = (
    "label,玻璃短边,玻璃长边,地面标高,t1,finT1,windZone\n"
    "A1 首层大堂,2.0,6.0,6,15,19,\n"
    "A2 首层转角,1.8,6.0,6,15,19,墙角区\n"
    "B1 标准层,1.5,3.6,45,12,15,\n"
    "\"C2 顶层,\"\"雨篷\"\"\n北面\",1.2,3.0,92,10,12,\n"
)
KEYS = {"玻璃短边": "a", "玻璃长边": "b", "地面标高": "Z"}  # a case file names the keys


class Schedules(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.base = self.path("base.gfcase")
        with open(self.base, "w", encoding="utf-8") as f:
            json.dump({"format": "glassfin-case", "version": 1, "basis": "2021", "city": "北京"}, f,
                      ensure_ascii=False)

    def tearDown(self):
        self.folder.cleanup()

    def path(self, name):
        return os.path.join(self.folder.name, name)

    def write(self, name, data):
        with open(self.path(name), "wb") as f:
            f.write(data)
        return self.path(name)

    def calc(self, schedule, *args):
        done = subprocess.run([CLI, "calc", schedule, "--base", self.base, *args], capture_output=True)
        return done.returncode, done.stdout, done.stderr.decode()

    def json_results(self, schedule):
        status, out, err = self.calc(schedule)
        return status, [json.loads(line) for line in out.decode().splitlines()], err

    def single_case(self, fields):
        """The JSON line glassfin-cli calc writes for one case, given as its fields."""
        done = subprocess.run([CLI, "calc", "-"], input=json.dumps(fields, ensure_ascii=False).encode(),
                              capture_output=True)
        lines = done.stdout.decode().splitlines()
        self.assertEqual(len(lines), 1, done.stderr.decode())
        return json.loads(lines[0])

    def expect_rows_state_their_single_cases(self, base, schedule_text):
        """Every row of the results states what glassfin-cli calc states of the row's case alone:
        the governing check (a failing one before any passing one, advisory ones apart), its
        ratio, and the conclusion with the checks left undone."""
        schedule = self.write("s.csv", schedule_text.encode())
        done = subprocess.run([CLI, "calc", schedule, "--base", base, "--format", "csv", "--headers", "keys"],
                              capture_output=True)
        rows = list(csv.DictReader(io.StringIO(done.stdout.decode("utf-8-sig"), newline="")))
        given = list(csv.DictReader(io.StringIO(schedule_text)))
        self.assertEqual(len(rows), len(given))
        with open(base, encoding="utf-8") as f:
            base_fields = {k: v for k, v in json.load(f).items() if k not in ("format", "version")}
        for row, own in zip(rows, given):
            fields = dict(base_fields)
            fields.update({KEYS.get(k, k): v for k, v in own.items() if v and k != "label"})
            alone = self.single_case(fields)
            checks = alone["checks"]
            deciding = [c for c in checks if not c["advisory"]]
            governing = max(deciding, key=lambda c: (c["verdict"] in ("fails", "not_covered"), c["ratio"]))
            self.assertEqual((row["governing"], row["governing_ratio"], row["verdict"]),
                             (governing["id"], f"{governing['ratio']:.3f}", alone["conclusion"]), row["label"])
            for c in checks:
#A check left undone has no ratio : an empty cell, never 0.000.
                if c["ratio"] is None:
                    self.assertTrue(c["not_computed"], c["id"])
                    self.assertEqual(row[c["id"]], "", c["id"])
                else:
                    self.assertEqual(row[c["id"]], f"{c['ratio']:.3f}", c["id"])
        return rows

    def test_each_row_states_what_the_single_case_states(self):
        rows = self.expect_rows_state_their_single_cases(self.base, SCHEDULE)
#A passing row names the checks the base case gives no input for, as the JSON does.
        self.assertEqual(rows[0]["verdict"], "满足(7项未验算:胶缝最小厚度、胶缝变位厚度、面板吊夹承载力、"
                                             "玻璃肋吊夹承载力、板面空隙、槽壁空隙、吊挂玻璃下槽底空隙)")

    def test_a_failing_check_governs_before_a_passing_one_of_higher_ratio(self):
        base = self.path("beijing.gfcase")
        with open(base, "w", encoding="utf-8") as f:
            json.dump({"format": "glassfin-case", "version": 1, "basis": "2021", "city": "北京", "W0": "0.45",
                       "intensity": "8", "acceleration": "0.20g"}, f, ensure_ascii=False)
        rows = self.expect_rows_state_their_single_cases(
            base, "label,basis,support,t1,a,b,Lbxz\nS1,2021,落地式,8,1.2,3,151\nH1,2021,吊挂式,12,1.2,3,150\n")
#Standing glass of 8 mm fails at 0.750, though the fin's least thickness reaches 1.000.
        self.assertEqual((rows[0]["governing"], rows[0]["governing_ratio"], rows[0]["verdict"]),
                         ("support_height", "0.750", "不满足"))
        self.assertEqual(rows[0]["fin_min_thickness"], "1.000")

    def test_results_csv_holds_the_ratios_of_the_json_lines(self):
        schedule = self.write("s.csv", SCHEDULE.encode())
        status, lines, err = self.json_results(schedule)
        self.assertIn(status, (0, 3), err)
        self.assertEqual([r["line"] for r in lines], [1, 2, 3, 4])
        self.assertEqual(lines[3]["label"], "C2 顶层,\"雨篷\"\n北面")
        status, out, err = self.calc(schedule, "--format", "csv", "--headers", "keys")
        self.assertTrue(out.startswith(b"\xef\xbb\xbf"))
        self.assertIn(b"\r\n", out)
        rows = list(csv.DictReader(io.StringIO(out.decode("utf-8-sig"), newline="")))
        self.assertEqual(len(rows), 4)
        for row, result in zip(rows, lines):
            self.assertEqual(row["label"], result["label"])
            self.assertEqual(row["a"], SCHEDULE.splitlines()[int(row["line"])].split(",")[1]
                             if row["line"] != "4" else "1.2")
            for c in result["checks"]:
                if c["ratio"] is None:
                    self.assertEqual(row[c["id"]], "")
                else:
                    self.assertAlmostEqual(float(row[c["id"]]), c["ratio"], places=3)
            self.assertEqual(row["verdict"], result["conclusion"])

    def test_gbk_semicolons_and_crlf_give_the_same_results(self):
        utf8 = self.write("u.csv", SCHEDULE.encode())
        text = io.StringIO(newline="")
        csv.writer(text, delimiter=";", lineterminator="\r\n").writerows(csv.reader(io.StringIO(SCHEDULE)))
        gbk = self.write("g.csv", text.getvalue().encode("gb18030"))
        self.assertEqual(self.calc(utf8, "--format", "csv")[1], self.calc(gbk, "--format", "csv")[1])

    def test_a_bad_row_is_named_and_the_others_run(self):
        bad = SCHEDULE + "D1 错的,1.5,3.6,45,12,15,东区\nD2,1.5,3.6,45,12,15,,多余\n"
        status, lines, err = self.json_results(self.write("bad.csv", bad.encode()))
        self.assertEqual(status, 2)
        self.assertEqual(len(lines), 6)
        self.assertTrue(all("checks" in r and r["checks"] for r in lines[:4]))
        reasons = err.splitlines()
        self.assertEqual(len(reasons), 2, err)
        self.assertTrue(reasons[0].startswith("row 5: 风压分区:"), err)
        self.assertTrue(reasons[1].startswith("row 6: 第8列“多余”"), err)
        self.assertTrue(lines[4]["stopped"])

    def test_an_unknown_column_refuses_the_schedule(self):
        status, out, err = self.calc(self.write("x.csv", "label,宽度\nA,1\n".encode()))
        self.assertEqual(status, 2)
        self.assertEqual(out, b"")
        self.assertIn("宽度", err)

    def test_xlsx_made_by_openpyxl_reads_and_results_are_formatted(self):
        book = openpyxl.Workbook()
        sheet = book.active
        for r, line in enumerate(csv.reader(io.StringIO(SCHEDULE))):
            for c, text in enumerate(line):
                value = float(text) if r > 0 and c in (1, 2, 3) else text
                sheet.cell(row=r + 1, column=c + 1, value=value if text != "" else None)
        book.save(self.path("in.xlsx"))
        from_csv = self.calc(self.write("s.csv", SCHEDULE.encode()), "--format", "csv", "--headers", "keys")[1]
        from_xlsx = self.calc(self.path("in.xlsx"), "--format", "csv", "--headers", "keys")[1]
#Numbers typed as 2.0 are numbers in the workbook, and read back as 2.
        def table(out):
            rows = list(csv.DictReader(io.StringIO(out.decode("utf-8-sig"), newline="")))
            for row in rows:
                for key in ("a", "b", "Z"):
                    row[key] = float(row[key])
            return rows
        self.assertEqual(table(from_xlsx), table(from_csv))
        out = self.path("out.xlsx")
        status, _, err = self.calc(self.path("in.xlsx"), "--format", "xlsx", "-o", out, "--headers", "keys")
        self.assertIn(status, (0, 3), err)
        sheet = openpyxl.load_workbook(out).active
        header = [c.value for c in sheet[1]]
        self.assertEqual(header[:2], ["line", "label"])
        self.assertEqual(header[-3:], ["governing", "governing_ratio", "verdict"])
        self.assertEqual(sheet.freeze_panes, "A2")
        rows = list(sheet.iter_rows(min_row=2))
        self.assertEqual(len(rows), 4)
        for row in rows:
            cells = dict(zip(header, row))
            self.assertIsInstance(cells["line"].value, int)
            governing = cells[cells["governing"].value]
            self.assertTrue(governing.font.b)
            self.assertEqual(governing.number_format, "0.000")
            self.assertAlmostEqual(governing.value, cells["governing_ratio"].value)
            failing = not cells["verdict"].value.startswith("满足")
            self.assertEqual(cells["verdict"].font.color is not None and cells["verdict"].font.color.rgb == "FFFF0000",
                             failing)
#The results read back as the schedule they came from.
        again = self.calc(out, "--format", "csv", "--headers", "keys")[1]
        self.assertEqual(again, from_xlsx)

    def test_a_case_file_holding_a_schedule_runs_it_over_its_case(self):
        rows = list(csv.DictReader(io.StringIO(SCHEDULE)))
        saved = {"format": "glassfin-case", "version": 2, "basis": "2021", "city": "北京",
                 "schedule": [{KEYS.get(k, k): v for k, v in row.items() if v} for row in rows]}
        case = self.write("facade.gfcase", json.dumps(saved, ensure_ascii=False).encode())
        done = subprocess.run([CLI, "calc", case, "--format", "csv"], capture_output=True)
        from_csv = self.calc(self.write("s.csv", SCHEDULE.encode()), "--format", "csv")[1]
        self.assertEqual(done.stdout.decode("utf-8-sig").splitlines()[1:],
                         from_csv.decode("utf-8-sig").splitlines()[1:])
        self.assertEqual(subprocess.run([CLI, "calc", case, "--base", self.base], capture_output=True).returncode, 2)

    def test_one_book_for_the_whole_schedule(self):
        import docx
        schedule = self.write("s.csv", SCHEDULE.encode())
        rows = list(csv.DictReader(io.StringIO(
            self.calc(schedule, "--format", "csv", "--headers", "keys")[1].decode("utf-8-sig"), newline="")))
        for basis, base in (("2021", ["--base", self.base]), ("2003", [])):
            out = self.path(f"facade{basis}.docx")
            done = subprocess.run([CLI, "report", schedule, *base, "-o", out], capture_output=True)
            self.assertIn(done.returncode, (0, 1), done.stderr.decode())
            book = docx.Document(out)
            summary = book.tables[0]
            self.assertEqual(summary.rows[0].cells[0].text, "编号")
            self.assertEqual(len(summary.rows), len(rows) + 1)
            headings = [p.text for p in book.paragraphs if p.style.name == "Heading 1"]
#The row chapters follow the summary, each under its row's label.
            labels = [r["label"].replace("\n", " ") for r in rows]
            self.assertEqual(headings[-len(rows):], labels)
            if basis == "2021":
                for row, cells in zip(rows, summary.rows[1:]):
                    texts = [c.text for c in cells.cells]
                    self.assertEqual(texts[0], row["label"].replace("\n", " "))
                    self.assertEqual(texts[1], f"{row['a']} × {row['b']}")
                    self.assertEqual(texts[6], row["governing_ratio"])
                    # The checks left undone are counted in the summary and named under it.
                    self.assertEqual(texts[7], re.sub(r"^满足\((\d+)项未验算:.*\)$", r"满足(\1项未验算)",
                                                      row["verdict"]))
                    red = any(r.font.color is not None and r.font.color.rgb is not None and str(r.font.color.rgb) == "FF0000"
                              for p in cells.cells[7].paragraphs for r in p.runs)
                    self.assertEqual(red, not row["verdict"].startswith("满足"), texts)
            footer = book.sections[0].footer._element.xml
            self.assertIn("PAGE", footer)
#The book carries the base case with its schedule : glassfin - cli case gives it back.
        carried = subprocess.run([CLI, "case", self.path("facade2021.docx")], capture_output=True)
        saved = json.loads(carried.stdout)
        self.assertEqual(saved["version"], 2)
        self.assertEqual([r.get("label") for r in saved["schedule"]], [r["label"] for r in rows])

    def test_no_book_while_a_row_cannot_run(self):
        bad = self.write("bad.csv", (SCHEDULE + "D1,1.5,3.6,45,12,15,东区\n").encode())
        out = self.path("bad.docx")
        done = subprocess.run([CLI, "report", bad, "--base", self.base, "-o", out], capture_output=True)
        self.assertEqual(done.returncode, 2)
        self.assertIn("row 5: 风压分区:", done.stderr.decode())
        self.assertFalse(os.path.exists(out))

    def test_chinese_headers_in_gbk_and_xlsx_read_and_glassfins_outputs_read_back(self):
        """A schedule as an engineer keeps it in Excel: the window's captions, GBK CSV or .xlsx. The
        results glassfin writes (captions by default, keys on request, CSV or .xlsx) read back as the
        same schedule, giving the same results."""
        captions = ("名称,玻璃短边,玻璃长边,地面标高,玻璃厚度 外片,肋宽 Lbxz\n"
                    "A1 首层大堂,2.0,6.0,6,15,\n"
                    "B1 标准层,1.5,3.6,45,12,260\n"
                    "C 高肋,2.0,8.5,92,15,\n")
        gbk = self.write("gbk.csv", captions.encode("gb18030"))
        book = openpyxl.Workbook()
        for r, line in enumerate(csv.reader(io.StringIO(captions))):
            for c, text in enumerate(line):
                if text:
                    book.active.cell(row=r + 1, column=c + 1, value=float(text) if r and c else text)
        book.save(self.path("captions.xlsx"))
        def numbers(out):
            """The table with each number as a number: a workbook reads 2.0 back as 2."""
            def value(text):
                try:
                    return float(text)
                except ValueError:
                    return text
            return [[value(t) for t in line] for line in csv.reader(io.StringIO(out.decode("utf-8-sig"), newline=""))]
        first = self.calc(gbk, "--format", "csv", "--headers", "keys")[1]
        self.assertEqual(numbers(self.calc(self.path("captions.xlsx"), "--format", "csv", "--headers", "keys")[1]),
                         numbers(first))
        rows = list(csv.DictReader(io.StringIO(first.decode("utf-8-sig"), newline="")))
        self.assertEqual([r["Lbxz_source"] for r in rows], ["计算取整", "本行", "计算取整"])
        self.assertEqual(rows[1]["Lbxz"], "260")
        for headers in ("captions", "keys"):
            for fmt in ("csv", "xlsx"):
                out = self.path(f"out-{headers}.{fmt}")
                status, _, err = self.calc(gbk, "--format", fmt, "--headers", headers, "-o", out)
                self.assertIn(status, (0, 3), err)
                again = self.calc(out, "--format", "csv", "--headers", "keys")[1]
                self.assertEqual(numbers(again), numbers(first), (headers, fmt))
        # The window's captions by default, the governing check named in Chinese.
        table = list(csv.reader(io.StringIO(self.calc(gbk, "--format", "csv")[1].decode("utf-8-sig"),
                                            newline="")))
        header = table[0]
        self.assertEqual(header[:2], ["行号", "名称"])
        self.assertEqual(header[-5:], ["肋宽 Lbxz", "肋宽来源", "控制验算", "比值", "结论"])
        for line, row in zip(table[1:], rows):
            cells = dict(zip(header, line))
            self.assertEqual(cells["结论"], row["verdict"])
            self.assertEqual(cells["比值"], row["governing_ratio"])
            self.assertNotEqual(cells["控制验算"], row["governing"])
            self.assertTrue(any(ord(ch) > 0x2E80 for ch in cells["控制验算"]), cells["控制验算"])
        # The workbook holds numbers as numbers and prints as an engineer files it.
        sheet = openpyxl.load_workbook(self.path("out-captions.xlsx")).active
        header = [c.value for c in sheet[1]]
        cells = dict(zip(header, sheet[2]))
        for caption in ("玻璃短边", "地面标高", "肋宽 Lbxz", "比值"):
            self.assertIsInstance(cells[caption].value, (int, float), caption)
        self.assertEqual(sheet.page_setup.orientation, "landscape")
        self.assertTrue(sheet.sheet_properties.pageSetUpPr.fitToPage)
        # One page wide (an absent fitToWidth is 1), as many pages high as it takes.
        self.assertEqual((sheet.page_setup.fitToWidth or 1, sheet.page_setup.fitToHeight), (1, 0))
        self.assertEqual(sheet.print_title_rows.replace("$", ""), "1:1")

    def test_a_formula_without_its_result_and_a_mixed_encoding_are_refused(self):
        book = openpyxl.Workbook()
        book.active.append(["label", "a"])
        book.active.append(["A", "=1+1"])  # openpyxl keeps no result: as another program writes it
        book.save(self.path("formula.xlsx"))
        status, out, err = self.calc(self.path("formula.xlsx"))
        self.assertEqual((status, out), (2, b""))
        self.assertIn("B2 是公式,无计算结果;请在Excel中保存后再导入", err)
        mixed = self.write("mixed.csv", "label,a\nA 首层,1\n".encode("gb18030") + "B 标准层,2\n".encode())
        status, out, err = self.calc(mixed)
        self.assertEqual((status, out), (2, b""))
        self.assertIn("文件第3行是UTF-8编码", err)

    def test_a_row_whose_city_the_table_lacks_says_so_in_chinese(self):
        status, lines, err = self.json_results(self.write("city.csv", "label,city\nA,火星\n".encode()))
        self.assertEqual(status, 2)
        # As the schedule window says it: a row has columns, not a case file's keys.
        self.assertEqual(lines[0]["message"], "城市:城市气候表中没有“火星”,请给出基本风压W0和抗震烈度")
        self.assertEqual(lines[0]["verdict"], lines[0]["message"])
        self.assertIn("row 1: 城市:", err)

    def test_xlsx_needs_an_output_file(self):
        status, out, err = self.calc(self.write("s.csv", SCHEDULE.encode()), "--format", "xlsx")
        self.assertEqual(status, 2)
        self.assertIn("-o", err)

    def test_tables_at_the_limits_are_refused_with_the_limit_and_never_abort(self):
        sheet = ('<?xml version="1.0"?><worksheet xmlns="http://schemas.openxmlformats.org/'
                 'spreadsheetml/2006/main"><sheetData>'
                 + '<row><c t="inlineStr"><is><t>label</t></is></c></row>' * 1048580
                 + '</sheetData></worksheet>')
        workbook = io.BytesIO()
        with zipfile.ZipFile(workbook, "w", zipfile.ZIP_DEFLATED) as z:
            z.writestr("xl/workbook.xml", '<workbook xmlns:r="http://schemas.openxmlformats.org/'
                       'officeDocument/2006/relationships"><sheets><sheet r:id="rId1"/></sheets>'
                       '</workbook>')
            z.writestr("xl/_rels/workbook.xml.rels", '<Relationships><Relationship Id="rId1" '
                       'Target="worksheets/sheet1.xml"/></Relationships>')
            z.writestr("xl/worksheets/sheet1.xml", sheet)
        del sheet
        cases = [
            ("rows.xlsx", workbook.getvalue(), "多于1048575行"),
            # 62 MB, under the 64 MB a file may have: one row wider than any sheet, and more
            # rows than a sheet holds.
            ("wide.csv", b"label,a\nP" + b"," * (62 << 20) + b"\n", "多于一个工作表的16384列"),
            ("long.csv", b"label,a\n" + b"P,1\n" * (62 << 18), "多于1048575行"),
        ]
        for name, data, said in cases:
            with self.subTest(name):
                status, out, err = self.calc(self.write(name, data))
                self.assertIn(status, (1, 2), err)
                self.assertIn(said, err)

    def test_results_written_to_a_file_as_the_rows_run_replace_it_whole(self):
        rows = "label,a\n" + "".join(f"P{i},{1.2 + i % 5 / 10:.1f}\n" for i in range(3000))
        schedule = self.write("many.csv", rows.encode())
        for fmt in ("jsonl", "csv"):
            with self.subTest(fmt):
                target = self.path("results." + fmt)
                self.write("results." + fmt, b"old")
                os.chmod(target, 0o640)
                status, out, err = self.calc(schedule, "--format", fmt, "-o", target)
                self.assertEqual(out, b"")
                _, streamed, _ = self.calc(schedule, "--format", fmt)
                with open(target, "rb") as f:
                    self.assertEqual(f.read(), streamed)
                self.assertEqual(len(streamed.decode("utf-8-sig").splitlines()),
                                 3000 + (fmt == "csv"))
                self.assertEqual(os.stat(target).st_mode & 0o777, 0o640)
                self.assertEqual([n for n in os.listdir(self.folder.name) if n.endswith(".tmp")], [])

    def test_a_large_schedule_gets_the_summary_book_unless_the_full_one_is_asked(self):
        import docx

        def schedule(rows):
            return self.write(f"rows{rows}.csv", ("label,a,Z\n" + "".join(
                f"P{i},{2.4 if i == 7 else 1.2},20\n" for i in range(rows))).encode())

        cases = [(200, [], 200, False), (201, [], 1, True), (201, ["--book", "full"], 201, False),
                 (3, ["--book", "summary"], 1, False)]
        for rows, args, chapters, noted in cases:
            with self.subTest(rows=rows, args=args):
                out = self.path("book.docx")
                done = subprocess.run([CLI, "report", schedule(rows), "--base", self.base, *args, "-o", out],
                                      capture_output=True)
                self.assertIn(done.returncode, (0, 1), done.stderr.decode())
                headings = [p.text for p in docx.Document(out).paragraphs if p.style.name == "Heading 1"]
                written = headings[headings.index("立面计算汇总") + 1:]
                self.assertEqual(len(written), chapters)
                if chapters == 1 and rows > 7:
                    self.assertEqual(written, ["P7"])  # the widest panel governs the façade
                self.assertEqual("the summary book is written" in done.stderr.decode(), noted)
        done = subprocess.run([CLI, "report", schedule(3), "--base", self.base, "--book", "some", "-o", out],
                              capture_output=True)
        self.assertEqual(done.returncode, 2)
        # A book beyond its rows is refused before they are run, and none is written.
        os.remove(out)
        done = subprocess.run([CLI, "report", schedule(10001), "--base", self.base, "-o", out],
                              capture_output=True)
        self.assertEqual(done.returncode, 2)
        self.assertIn("at most 10000 rows", done.stderr.decode())
        self.assertFalse(os.path.exists(out))


if __name__ == "__main__":
    unittest.main()
