"""Sample books read by independent readers: python-docx, LibreOffice (to PDF) and pdftotext."""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

import docx
from docx.oxml.ns import qn

WRITER = sys.argv.pop(1)


def texts_of_cells(table):
    return [[cell.text for cell in row.cells] for row in table.rows]


class Written(unittest.TestCase):
    """The books as written and read, once for the whole module; holds no tests of its own."""
    folder = None
    docx = {}
    pdf_text = {}
    pdf_words = {}


def setUpModule():
    Written.folder = tempfile.mkdtemp()
    unittest.addModuleCleanup(shutil.rmtree, Written.folder)
    subprocess.run([WRITER, Written.folder], check=True)
    Written.docx = {name[:-5]: os.path.join(Written.folder, name)
                    for name in sorted(os.listdir(Written.folder)) if name.endswith(".docx")}
    soffice = shutil.which("soffice") or shutil.which("libreoffice")
    pdf_folder = os.path.join(Written.folder, "pdf")
    # One LibreOffice process for every file, with a profile of its own.
    subprocess.run([soffice, f"-env:UserInstallation=file://{Written.folder}/profile", "--headless",
                    "--convert-to", "pdf", "--outdir", pdf_folder, *Written.docx.values()],
                   check=True, capture_output=True, timeout=300)
    for name in Written.docx:
        pdf = os.path.join(pdf_folder, f"{name}.pdf")
        done = subprocess.run(["pdftotext", "-layout", pdf, "-"], check=True, capture_output=True)
        Written.pdf_text[name] = done.stdout.decode()
        # pdftotext puts blanks where the glyphs stand apart, not where the text has them.
        Written.pdf_words[name] = re.sub(r"[ \t\n]+", "", Written.pdf_text[name])


class SampleBook(Written):
    """The hand-built sample book: styles, runs, fields and properties."""

    def test_headings_carry_the_heading_styles(self):
        document = docx.Document(self.docx["sample"])
        headings = [(p.style.name, p.text) for p in document.paragraphs if p.style.name.startswith("Heading")]
        self.assertEqual(headings, [("Heading 1", "一、设计依据"), ("Heading 1", "二、风荷载"),
                                    ("Heading 2", "1. 风荷载标准值"), ("Heading 1", "三、结论")])

    def test_table_cells_one_by_one_and_the_red_row(self):
        table = docx.Document(self.docx["sample"]).tables[0]
        self.assertEqual(texts_of_cells(table), [["项目", "比值", "结论"], ["面板强度", "0.500", "满足"],
                                                 ["肋挠度", "1.200", "不满足"]])
        red = [[run.font.color.rgb is not None and str(run.font.color.rgb) == "FF0000"
                for cell in row.cells for p in cell.paragraphs for run in p.runs] for row in table.rows]
        self.assertEqual(red, [[False] * 3, [False] * 3, [True] * 3])
        self.assertTrue(all(run.bold for cell in table.rows[0].cells for p in cell.paragraphs for run in p.runs))

    def test_superscripts_and_subscripts_are_real_runs(self):
        document = docx.Document(self.docx["sample"])
        wind = next(p for p in document.paragraphs if p.text.startswith("wk=βgz"))
        self.assertEqual(wind.text, "wk=βgzμslμzw0=1.700×1.2×1.000×0.550=1.122kN/m2")
        self.assertEqual([r.text for r in wind.runs if r.font.subscript], ["k", "gz", "sl", "z", "0"])
        self.assertEqual([r.text for r in wind.runs if r.font.superscript], ["2"])
        rigidity = next(p for p in document.paragraphs if p.text.startswith("D="))
        self.assertEqual([(r.text, r.font.superscript) for r in rigidity.runs],
                         [("D=1.234×10", None), ("7", True), ("N·mm", None)])

    def test_footer_holds_page_and_page_count_fields_and_header_the_project(self):
        section = docx.Document(self.docx["sample"]).sections[0]
        footer = section.footer._element.xml
        instructions = [e.text.strip() for e in section.footer._element.iter(qn("w:instrText"))]
        self.assertEqual(instructions, ["PAGE", "NUMPAGES"])
        self.assertEqual(section.footer.paragraphs[0].text, "第 1 页 共 1 页")
        self.assertIn("fldChar", footer)
        self.assertEqual(section.header.paragraphs[0].text, "滨江大厦")
        self.assertAlmostEqual(section.page_width.mm, 210, delta=0.5)
        self.assertAlmostEqual(section.page_height.mm, 297, delta=0.5)

    def test_fonts_are_song_ti_and_times_new_roman(self):
        styles = docx.Document(self.docx["sample"]).styles.element
        fonts = styles.find(qn("w:docDefaults")).find(qn("w:rPrDefault")).find(qn("w:rPr")).find(qn("w:rFonts"))
        self.assertEqual((fonts.get(qn("w:eastAsia")), fonts.get(qn("w:ascii"))), ("宋体", "Times New Roman"))

    def test_core_properties_name_the_program(self):
        core = docx.Document(self.docx["sample"]).core_properties
        self.assertEqual(core.author, "glassfin")
        self.assertEqual(core.title, "滨江大厦全玻幕墙设计计算书")
        self.assertRegex(core.keywords, r"^glassfin; basis 2021; case [0-9a-f]{16}$")

    def test_libreoffice_renders_every_text_and_counts_the_pages(self):
        words = self.pdf_words["sample"]
        for expected in ["全玻幕墙设计计算书", "计算：____", "校对：", "审核：", "日期：", "计算程序：glassfin1.",
                         "一、设计依据", "1.风荷载标准值", "wk=βgzμslμzw0=1.700×1.2×1.000×0.550=1.122kN/m2",
                         "项目比值结论", "面板强度0.500满足", "肋挠度1.200不满足", "A&B<x>'y'粗体红字"]:
            self.assertIn(expected, words)
        pages = self.pdf_text["sample"].split("\f")[:-1]
        self.assertEqual(len(pages), 3)
        for number, page in enumerate(pages, 1):
            page_words = re.sub(r"\s+", "", page)
            self.assertTrue(page_words.startswith("滨江大厦"), page)
            self.assertTrue(page_words.endswith(f"第{number}页共{len(pages)}页"), page)


CHAPTERS = ["一、设计依据", "二、设计前提", "三、基本参数", "四、计算简图", "五、风荷载", "六、地震作用及荷载组合",
            "七、大片玻璃强度计算", "八、大片玻璃挠度计算", "九、大片玻璃厚度", "十、玻璃肋计算", "十一、结构胶缝计算",
            "十二、自重与吊挂", "十三、变形与构造", "十四、适用范围与安全", "十五、结论"]
PARAMETERS = ["工程名称", "工程地点", "基本风压W0", "基本风压w0(采用值)", "抗震设防烈度", "设计基本地震加速度",
              "地面粗糙度类别", "计算标高Z(幕墙顶部离地面的高度)", "风压分区", "支承方式", "面板玻璃", "面板玻璃厚度", "面板短边a(玻璃肋间距)",
              "面板长边b(玻璃肋高度, 肋的跨度h = b)", "玻璃肋玻璃", "玻璃肋厚度", "玻璃肋型式", "胶缝型式", "选用截面高度hr(玻璃肋宽度)"]


class Books2021(Written):
    """The 2021 books of a single, a laminated and an insulating panel on single and double fins."""

    def books(self):
        names = [name for name in self.docx if name.startswith("book2021_")]
        self.assertEqual(len(names), 6)
        for name in names:
            with open(os.path.join(self.folder, f"{name}.json"), encoding="utf-8") as f:
                yield name, docx.Document(self.docx[name]), json.load(f)

    def test_headings(self):
        for name, document, _ in self.books():
            with self.subTest(name):
                level1 = [p.text for p in document.paragraphs if p.style.name == "Heading 1"]
                self.assertEqual(level1, CHAPTERS)
                level2 = [p.text for p in document.paragraphs if p.style.name == "Heading 2"]
                self.assertIn("1. 风压高度变化系数", level2)
                self.assertIn("4. 玻璃肋挠度", level2)

    def test_a_quantity_keeps_with_its_value(self):
        for name, document, _ in self.books():
            with self.subTest(name):
                texts = [p for p in document.paragraphs]
                at = next(i for i, p in enumerate(texts) if p.text.startswith("计算高度, "))
                self.assertEqual([p.paragraph_format.keep_with_next for p in texts[at:at + 3]],
                                 [True, True, None])

    def test_parameter_table_cell_by_cell(self):
        for name, document, expected in self.books():
            with self.subTest(name):
                cells = texts_of_cells(document.tables[0])
                self.assertEqual(cells[0], ["参数", "取值"])
                self.assertEqual([row[0] for row in cells[1:]], PARAMETERS)
                values = dict(cells[1:])
                self.assertEqual(values["工程名称"], "滨江大厦")
                self.assertEqual(values["选用截面高度hr(玻璃肋宽度)"], expected["Lbxz"] + "mm")
                self.assertEqual(values["玻璃肋型式"], "双肋" if name.endswith("double_fin") else "单肋")
                self.assertEqual(values["支承方式"], "落地式" if "insulating" in name else "吊挂式")

    def test_conclusion_table_cell_by_cell(self):
        for name, document, expected in self.books():
            with self.subTest(name):
                table = document.tables[-1]
                cells = texts_of_cells(table)
                self.assertEqual(cells[0], ["验算项目", "条文", "计算值", "限值", "比值", "结论"])
                records = expected["records"]
                undone = expected["undone"]
                computed = cells[1:1 + len(records)]
                self.assertEqual([(r[0], r[1], r[4]) for r in computed],
                                 [(r["what"], r["clause"], r["ratio"]) for r in records])
                self.assertEqual([r[5] for r in computed], expected["verdicts"])
                # The checks left undone follow under a heading of their own.
                rest = cells[1 + len(records):]
                self.assertEqual(len(rest), 1 + len(undone) if undone else 0)
                if undone:
                    # One cell merged across the table: every column reads the same cell.
                    self.assertEqual(rest[0], ["以下各项未验算(设计人未给出所需参数)"] * 6)
                    self.assertEqual([(r[0], r[5]) for r in rest[1:]], [(w, "未验算") for w in undone])
                for row, record in zip(table.rows[1:], records):
                    red = {str(run.font.color.rgb) if run.font.color.rgb else None
                           for cell in row.cells for p in cell.paragraphs for run in p.runs}
                    failing = not record["passes"] and not record["advisory"]
                    self.assertEqual(red, {"FF0000"} if failing else {None})
                last = document.paragraphs[-1].text
                if not expected["passes"]:
                    verdict = "结论: 本全玻幕墙有验算项目不满足要求(见上表红色行), 应修改设计。"
                elif undone:
                    # Every check left undone is named, and said to be still to do.
                    verdict = f"结论: 满足({len(undone)}项未验算:" + "、".join(undone) + ")。"
                    self.assertEqual(last, "未验算的项目应另行验算, 满足后方可确认本全玻幕墙满足要求。")
                    last = document.paragraphs[-2].text
                else:
                    verdict = "结论: 本全玻幕墙各项验算均满足要求。"
                self.assertEqual(last, verdict)

    def test_units_and_symbols_are_real_superscripts_and_subscripts(self):
        for name, document, _ in self.books():
            with self.subTest(name):
                runs = [r for p in document.paragraphs for r in p.runs]
                self.assertTrue(any(r.font.superscript and r.text == "2" for r in runs))
                self.assertTrue(any(r.font.subscript and r.text == "gz" for r in runs))
                self.assertFalse(any("^" in p.text for p in document.paragraphs))
                instructions = [e.text.strip() for e in document.sections[0].footer._element.iter(qn("w:instrText"))]
                self.assertEqual(instructions, ["PAGE", "NUMPAGES"])

    def test_case_and_basis_in_the_properties(self):
        for name, document, _ in self.books():
            with self.subTest(name):
                core = document.core_properties
                self.assertEqual(core.author, "glassfin")
                self.assertRegex(core.keywords, r"^glassfin; basis 2021; case [0-9a-f]{16}$")
                self.assertIn("GB55001-2021", core.comments)

    def test_libreoffice_shows_the_three_figures_and_the_contents_pages(self):
        # State: the .docx embeds 计算简图 as pictures and pre-fills 目录.
        # Action: LibreOffice's PDF of it: its images, and 目录's first lines.
        # Expected: the three figures as pictures, each above its caption; 目录 with a page number
        # on every line, as LibreOffice never updates the field itself.
        for name, document, _ in self.books():
            with self.subTest(name):
                pdf = os.path.join(self.folder, "pdf", f"{name}.pdf")
                listed = subprocess.run(["pdfimages", "-list", pdf], check=True, capture_output=True)
                self.assertEqual(len(listed.stdout.decode().splitlines()) - 2, 3)
                for caption in ("图1单跨立面", "图2胶缝处平面节点", "图3玻璃肋计算模型"):
                    self.assertIn(caption, self.pdf_words[name])
                headings = [p.text for p in document.paragraphs if p.style.name == "Heading 1"]
                contents = self.pdf_words[name][self.pdf_words[name].index("目录"):]
                for heading in headings[:5]:
                    self.assertRegex(contents, re.escape(heading) + r"\.+\d+")

    def test_pdf_holds_every_check_of_the_conclusion_table(self):
        for name, _, expected in self.books():
            with self.subTest(name):
                words = self.pdf_words[name]
                tail = words[words.rindex("十五、结论"):]
                for record in expected["records"]:
                    self.assertIn(record["what"], tail)
                    self.assertIn(record["ratio"], tail)
                pages = self.pdf_text[name].split("\f")[:-1]
                self.assertGreater(len(pages), 3)
                self.assertTrue(re.sub(r"\s+", "", pages[-1]).endswith(f"第{len(pages)}页共{len(pages)}页"))


if __name__ == "__main__":
    unittest.main()
