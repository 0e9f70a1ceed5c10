"""Sample books read by independent readers: python-docx, LibreOffice (to PDF) and pdftotext."""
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


class BookReaders(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp()
        subprocess.run([WRITER, cls.folder], check=True)
        cls.docx = {name[:-5]: os.path.join(cls.folder, name)
                    for name in sorted(os.listdir(cls.folder)) if name.endswith(".docx")}
        soffice = shutil.which("soffice") or shutil.which("libreoffice")
        pdf_folder = os.path.join(cls.folder, "pdf")
        # One LibreOffice process for every file, with a profile of its own.
        subprocess.run([soffice, f"-env:UserInstallation=file://{cls.folder}/profile", "--headless",
                        "--convert-to", "pdf", "--outdir", pdf_folder, *cls.docx.values()],
                       check=True, capture_output=True, timeout=300)
        cls.pdf_text, cls.pdf_words = {}, {}
        for name in cls.docx:
            pdf = os.path.join(pdf_folder, f"{name}.pdf")
            done = subprocess.run(["pdftotext", "-layout", pdf, "-"], check=True, capture_output=True)
            cls.pdf_text[name] = done.stdout.decode()
            # pdftotext puts blanks where the glyphs stand apart, not where the text has them.
            cls.pdf_words[name] = re.sub(r"[ \t\n]+", "", cls.pdf_text[name])

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder)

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
        for expected in ["全玻幕墙设计计算书", "计算：____", "校对：", "审核：", "日期：", "计算程序：glassfin1.0",
                         "一、设计依据", "1.风荷载标准值", "wk=βgzμslμzw0=1.700×1.2×1.000×0.550=1.122kN/m2",
                         "项目比值结论", "面板强度0.500满足", "肋挠度1.200不满足", "A&B<x>'y'粗体红字"]:
            self.assertIn(expected, words)
        pages = self.pdf_text["sample"].split("\f")[:-1]
        self.assertEqual(len(pages), 3)
        for number, page in enumerate(pages, 1):
            page_words = re.sub(r"\s+", "", page)
            self.assertTrue(page_words.startswith("滨江大厦"), page)
            self.assertTrue(page_words.endswith(f"第{number}页共{len(pages)}页"), page)


if __name__ == "__main__":
    unittest.main()
