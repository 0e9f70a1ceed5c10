"""The 2021 book's .docx as LibreOffice lays it out, read back with pdftotext -layout: no page
ends with a line that introduces what follows (it ends with a colon), and the cover splits no
code number over two lines ("GB55001-" / "2021"), whatever the length of its other lines."""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import zipfile

CLI = sys.argv.pop(1)

CASE = {"format": "glassfin-case", "version": 1, "basis": "2021", "city": "北京"}
CASES = {
    "quick-start": dict(CASE, projectName="滨江大厦", Z="15", t1="10", a="1.8", b="3.6", finT1="15",
                        Lbxz="215"),
    "laminated-double-fin": dict(CASE, panelKind="夹层玻璃", panelPlyKind="钢化玻璃", t1="10", t2="10",
                                 finKind="夹层玻璃", finT1="12", finT2="12", finType="双肋", support="落地式",
                                 windZone="墙角区", a="1.8", b="3.6", Lbxz="300"),
    "long-cover": dict(CASE, projectName="某某市某某区某某路某某号某某国际金融中心二期超高层办公塔楼",
                       designOrg="某某建筑设计研究院有限公司幕墙分院第三设计所", projectNumber="GF-2027-0001-A"),
}
FOOTER = re.compile(r"第\s*\d+\s*页\s*共\s*\d+\s*页")
SPLIT_CODE = re.compile(r"\b[A-Z]{2,}\d+-$")


class BookLayout(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        folder = cls.folder.name
        books = []
        for name, case in CASES.items():
            path = os.path.join(folder, name + ".gfcase")
            with open(path, "w", encoding="utf-8") as f:
                json.dump(case, f, ensure_ascii=False)
            book = os.path.join(folder, name + ".docx")
            done = subprocess.run([CLI, "report", path, "-o", book], capture_output=True)
            assert done.returncode == 0, done.stderr.decode()
            books.append(book)
        cls.books = dict(zip(CASES, books))
        soffice = shutil.which("soffice") or shutil.which("libreoffice")
        rendered = os.path.join(folder, "rendered")
        subprocess.run([soffice, f"-env:UserInstallation=file://{folder}/profile", "--headless", "--convert-to",
                        "pdf", "--outdir", rendered, *books], check=True, capture_output=True, timeout=300)
        cls.pages = {}
        for name in CASES:
            done = subprocess.run(["pdftotext", "-layout", os.path.join(rendered, name + ".pdf"), "-"],
                                  check=True, capture_output=True)
            cls.pages[name] = [page.splitlines() for page in done.stdout.decode().split("\f") if page.strip()]

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_no_page_ends_with_a_line_that_introduces_what_follows(self):
        for name, pages in self.pages.items():
            self.assertGreater(len(pages), 5, name)
            for number, page in enumerate(pages, 1):
                body = [line.strip() for line in page if line.strip() and not FOOTER.search(line)]
                self.assertFalse(body[-1].endswith((":", "：")), (name, number, body[-1]))

    def test_every_paragraph_that_introduces_what_follows_is_kept_with_it(self):
        # Whichever page LibreOffice or Word would end there.
        for name, book in self.books.items():
            with zipfile.ZipFile(book) as package:
                document = package.read("word/document.xml").decode()
            introducing = 0
            for paragraph in re.findall(r"<w:p>(.*?)</w:p>", document):
                text = "".join(re.findall(r"<w:t[^>]*>([^<]*)</w:t>", paragraph)).rstrip()
                if text.endswith((":", "：")):
                    introducing += 1
                    self.assertIn("<w:keepNext/>", paragraph, (name, text))
            self.assertGreater(introducing, 20, name)

    def test_the_cover_splits_no_code_number(self):
        for name, pages in self.pages.items():
            cover = [line.strip() for line in pages[0] if line.strip()]
            self.assertTrue(any("GB55001-2021" in line for line in cover), (name, cover))
            for line in cover:
                self.assertIsNone(SPLIT_CODE.search(line), (name, line))


if __name__ == "__main__":
    unittest.main()
